/*
 * Shows one player's board and plays out its turns, a tick at a time. Fire takes the waiting piece
 * and starts a flight, Tick advances it, and Land gives its target to the rules, which change the
 * board at once. PlayLanding then queues effects that show the removed pieces leaving on views of
 * their own, while Sync redraws the cells from the board's new state. busy_ bars the next shot
 * from Fire until the landing, or an effect that holds it, is over; idle_ bars shots and also
 * stops penalties and ceiling pushes.
 */
#include "games/flindle/flindleboardview.h"

#include <algorithm>
#include <cstdlib>

#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"

namespace {

// Priorities, higher drawn later.
constexpr int32_t kBoardPriority = 1000;
constexpr int32_t kShooterPriority = 1010;
constexpr int32_t kBackPlatePriority = 2000;
// One below the waiting pieces, so that the glow lies behind the piece it brings in.
constexpr int32_t kGlowPriority = 2999;
constexpr int32_t kWaitingPriority = 3000;
constexpr int32_t kFlyingPriority = 3999;
constexpr int32_t kFramePriority = 4000;
constexpr int32_t kFrontPlatePriority = 5000;
constexpr int32_t kLightPriority = 5001;
constexpr int32_t kOverlayPriority = 6000;
constexpr int32_t kExplosionPriority = 6100;

constexpr int32_t kLightSpacing = 60;
// Offsets from the board's origin. The second waiting piece uses entry seat and the first uses
// seat + 2: seat 0 shows them at 37 and 77, seat 1 at 225 and 185. The seat must therefore be 0 or
// 1.
constexpr int32_t kNextPieceX[4] = {37, 225, 77, 185};
constexpr uint8_t kDimAlpha = 64;
constexpr int32_t kTouchTicks = 9;
// A match plays out in steps, one a tick, after a pause: the matched pieces fade in three
// steps and go, then the pieces cut off drop and fade until the last step.
constexpr int32_t kMatchPause = 4;
// With a drop every 2 ticks the opacity is 191 at age 2, 127 at age 4 and 63 at age 6; the piece
// goes at age 8.
constexpr int32_t kMatchFadeDrop = 64;
constexpr int32_t kMatchFadeEvery = 2;
constexpr int32_t kMatchGone = 8;
constexpr int32_t kFallSoundStep = 9;
// Steps 11 to 19 each move the piece 20 pixels down, 180 in all, while its opacity goes from 255 -
// 10 * 12 = 135 to 55. At step 20 it is removed.
constexpr int32_t kFallStart = 11;
constexpr int32_t kFallDrop = 20;
constexpr int32_t kFallFade = 10;
constexpr int32_t kMatchSteps = 20;
// A bomb's pieces fade a little every tick while its explosion plays.
constexpr int32_t kBombFadeDrop = 19;
constexpr int32_t kExplosionCels = 8;
constexpr int32_t kExplosionTicksPerCel = 3;
// A penalty piece's glow plays one cel a tick, then the piece takes opacity 25, 50, 100 and 200
// and shows whole.
constexpr int32_t kArrivalGlowSteps = 14;
constexpr int32_t kArrivalFadeFirst = 25;
constexpr int32_t kArrivalFadeSteps = 4;
// A wipe-out piece sweeps its row in nine cels: the first for a tick, the second 15 pixels on, then
// 31 pixels a step, five ticks each; then its fading picture shows for 9, 4 and 4 ticks.
constexpr int32_t kWipeStepTicks = 5;
constexpr int32_t kWipeSweepCels = 9;
constexpr int32_t kWipeFadeStart[4] = {0, 9, 13, 17};
// The tick after the landing at which the sweep shows a cel (the fade follows the last one).
constexpr int32_t WipeStepTick(int32_t cel) {
  // Cel 1 shows at tick 2, cel 2 at 7 and cel 8 at 37. Asking for cel 9, one past the last, gives
  // 42, the tick at which the fade begins.
  return cel == 0 ? 1 : 2 + kWipeStepTicks * (cel - 1);
}
constexpr int32_t WipeOffset(int32_t cel) {
  // Cel 1 stands 15 pixels from the start and cel 8 stands 15 + 31 * 7 = 232; the caller turns the
  // sign for a sweep to the left.
  return cel == 0 ? 0 : 15 + 31 * (cel - 1);
}
// A wild card shows lit over the colour it became for a pause, then fades out by 10 a tick; the
// match starts the tick after it has gone.
constexpr int32_t kWildPause = 11;
constexpr int32_t kWildFadeDrop = 10;
constexpr int32_t kWildFadeSteps = 26;
// 11 + 26 + 1 + 4 = 42 ticks after the landing. The fade needs 26 steps because 25 of them still
// leave an opacity of 5.
constexpr int32_t kWildMatchDelay = kWildPause + kWildFadeSteps + 1 + kMatchPause;
// The new second waiting piece waits under its glow, which plays at two ticks a cel; then the
// piece gains 63 every two ticks while the glow fades.
constexpr int32_t kAppearTicksPerCel = 2;
// Five gains make the piece whole: 63, 126, 189, 252, and then 255 because the sum is capped.
constexpr int32_t kAppearGain = 63;
constexpr uint8_t kAimGuideAlpha = 128;
// The test point of a piece lies this far inside its cell: a hit rectangle sits there.
constexpr FlindlePoint kHitOffset = {15, 4};
constexpr int32_t kRowWidth = FLINDLE_COLUMNS * FLINDLE_CELL_SIZE;

struct OutlineStyle {
  uint8_t red, green, blue;
  int32_t priority;
};
constexpr OutlineStyle kCellOutline = {240, 240, 240, 9000};
constexpr OutlineStyle kRowOutline = {240, 240, 0, 7000};
constexpr OutlineStyle kCellHitOutline = {24, 247, 255, 9000};
constexpr OutlineStyle kRowHitOutline = {240, 140, 0, 7000};
constexpr OutlineStyle kPlayAreaOutline = {0, 240, 255, 7000};

std::unique_ptr<gexRect> MakeOutline(const OutlineStyle& style, int32_t x, int32_t y, int32_t width,
                                     int32_t height) {
  auto outline = std::make_unique<gexRect>();
  outline->Setup(width, height, x, y, style.priority, -1);
  outline->SetOutlineColor(style.red, style.green, style.blue);
  outline->Show();
  return outline;
}

// A lower row lies over a higher one and, in a row, the left piece over the right one: row 2,
// column 3 gets 3007 + 20 - 3 = 3024. Bursts and arrival glows add 1 to lie over their own piece.
int32_t CellPriority(FlindleCell cell) {
  return 3007 + 10 * FlindleRowOf(cell) - FlindleColumnOf(cell);
}

}  // namespace

// How a removed piece leaves the board.
struct FlindleRemovalStyle {
  bool falls;
  int32_t fadeDrop;
  int32_t fadeEvery;
  int32_t lastTick;
};

namespace {

constexpr FlindleRemovalStyle kMatched = {false, kMatchFadeDrop, kMatchFadeEvery, kMatchGone};
// The fade fields go unused here, since TickEffects tests falls first and fades a falling piece by
// kFallFade.
constexpr FlindleRemovalStyle kFalling = {true, 0, 1, kMatchSteps};
// A bomb's pieces go with the end of its explosion, the pause before they start fading included.
constexpr FlindleRemovalStyle kBlown = {false, kBombFadeDrop, 1,
                                        kExplosionCels* kExplosionTicksPerCel - 1};
// A swept piece goes as the sweep reaches it.
constexpr FlindleRemovalStyle kSwept = {false, 255, 1, 1};

}  // namespace

// A picture that plays out after a landing: a removed piece fading or falling, a burst, an
// explosion, a sweep.
struct FlindleBoardView::Effect {
  // Null for a cue, which has nothing to draw: it plays its sound or passes its penalty as the
  // delay runs out and is then dropped.
  std::unique_ptr<gexView> view;
  int32_t delay = 0;  // ticks before it shows
  int32_t age = 0;
  bool falls = false;    // from its kFallStart-th step it drops and fades
  int32_t fadeDrop = 0;  // opacity lost every fadeEvery ticks
  int32_t fadeEvery = 1;
  int32_t lastTick = 0;                   // a fading piece goes at this age
  FlindleCell arrival = FLINDLE_NO_CELL;  // the cell of a penalty piece this glow brings in
  int32_t firstCel = 0;
  int32_t cels = 1;  // cels played once, then gone
  int32_t ticksPerCel = 3;
  int32_t sound = 0;       // played as it shows
  int32_t penalty = 0;     // pieces passed to the other board as it shows
  bool holdsBusy = false;  // the board may not fire again until it has gone
};

FlindleBoardView::FlindleBoardView(int32_t x, int32_t y, int32_t seat, bool solo, FlindleHost& host,
                                   FlindleBoardEvents& events, const FlindleSettings& settings)
    : board_(x, y, seat, solo), host_(host), events_(events), settings_(settings) {
  board_.Clear();
  shooter_.Configure(settings);
  aims_ = BuildFlindleAimTable(board_.PlayRect());
  frames_.fill(0);
  appear_.fill(255);
  // Build creates the views that Sync writes to, and Sync reads frames_ and appear_ through
  // ShowCell, so both tables are filled before it.
  Build();
  Sync();
}

// Defined in this file, where Effect is complete, because destroying a std::unique_ptr<Effect>
// needs the full type.
FlindleBoardView::~FlindleBoardView() = default;

std::unique_ptr<gexView> FlindleBoardView::MakeView(int32_t picture, int32_t cel, FlindlePoint at,
                                                    int32_t priority) {
  auto view = std::make_unique<gexView>();
  view->InitWithView(picture, at.x, at.y, priority, -1);
  view->SetCel(cel);
  return view;
}

void FlindleBoardView::Build() {
  const FlindlePoint origin = board_.Origin();
  const int32_t boardPicture = FLINDLE_VIEW_BOARD_SPACE;
  // The cel numbers follow the order in which Board in flindle_art.h adds its cels: well, back
  // plate, frame, front plate and overlay. A change of order there must be matched here.
  boardView_ = MakeView(boardPicture, 0, origin, kBoardPriority);
  backPlate_ = MakeView(boardPicture, 1, origin, kBackPlatePriority);
  frameView_ = MakeView(boardPicture, 2, origin, kFramePriority);
  frontPlate_ = MakeView(boardPicture, 3, origin, kFrontPlatePriority);
  overlay_ = MakeView(boardPicture, 4, origin, kOverlayPriority);
  shaft_ = MakeView(FLINDLE_VIEW_CEILING_SHAFT, 0, {origin.x, origin.y + FLINDLE_ROW_TOP},
                    kFrontPlatePriority - 1);
  for (auto* view :
       {boardView_.get(), backPlate_.get(), frameView_.get(), frontPlate_.get(), overlay_.get()})
    view->Show();
  for (int32_t i = 0; i < FLINDLE_LIGHTS; ++i) {
    lightViews_[i] = MakeView(FLINDLE_VIEW_LIGHT, 0, origin, kLightPriority);
    lightViews_[i]->Show();
  }
  PlaceLights();
  // Each cell keeps one view for good; ShowCell changes its picture, place and opacity as pieces
  // come and go.
  for (FlindleCell cell = 0; cell < FLINDLE_CELLS; ++cell)
    cellViews_[cell] =
        MakeView(FLINDLE_VIEW_PIECES_SOLID, 0, board_.CellPosition(cell), CellPriority(cell));
  const FlindlePoint shooter = board_.ShooterPosition();
  const int32_t seat = board_.Seat();
  current_ = MakeView(FLINDLE_VIEW_PIECES_SOLID, 0, shooter, kWaitingPriority);
  next_ = MakeView(FLINDLE_VIEW_PIECES_SOLID, 0, {origin.x + kNextPieceX[seat + 2], shooter.y},
                   kWaitingPriority);
  next2_ = MakeView(FLINDLE_VIEW_PIECES_SOLID, 0, {origin.x + kNextPieceX[seat], shooter.y},
                    kWaitingPriority);
  glow_ = MakeView(FLINDLE_VIEW_GLOW, 0, {origin.x + kNextPieceX[seat], shooter.y}, kGlowPriority);
  flying_ = MakeView(FLINDLE_VIEW_SPIN_SOLID, 0, shooter, kFlyingPriority);
  // The shooter's cel is 80 pixels square and turns about (40, 50), so a corner at (105, 332) puts
  // the pivot at (145, 382), a pixel below the middle of the bay that Board draws. The aim is also
  // the cel number.
  shooterView_ = MakeView(FLINDLE_VIEW_SHOOTER, FLINDLE_AIM_CENTER,
                          {origin.x + 105, origin.y + 332}, kShooterPriority);
  shooterView_->Show();
  touch_ = MakeView(FLINDLE_VIEW_TOUCH, 0, origin, kFlyingPriority);
  aimGuide_ = MakeView(FLINDLE_VIEW_PIECES_SOLID, 0, shooter, kWaitingPriority);
  debugCell_ = std::make_unique<gexRect>();
  debugCell_->Setup(FLINDLE_CELL_SIZE, FLINDLE_CELL_SIZE, origin.x, origin.y,
                    kCellHitOutline.priority, -1);
  debugCell_->SetOutlineColor(kCellHitOutline.red, kCellHitOutline.green, kCellHitOutline.blue);
}

void FlindleBoardView::PlaceOutlines() {
  // Hidden first, so that the screen under them is drawn again.
  for (auto& outline : outlines_) outline->Hide();
  outlines_.clear();
  for (int32_t row = 0; row < FLINDLE_ROWS; ++row) {
    const int32_t x = board_.RowX(row), y = board_.RowY(row);
    if (IsOverlayOn(FlindleOverlay::kRowOutlines))
      outlines_.push_back(MakeOutline(kRowOutline, x, y, kRowWidth, FLINDLE_CELL_SIZE));
    if (IsOverlayOn(FlindleOverlay::kRowHitRects))
      outlines_.push_back(MakeOutline(kRowHitOutline, x + kHitOffset.x, y + kHitOffset.y, kRowWidth,
                                      FLINDLE_CELL_SIZE));
  }
  for (FlindleCell cell = 0; cell < FLINDLE_CELLS; ++cell) {
    const FlindlePoint at = board_.CellPosition(cell);
    if (IsOverlayOn(FlindleOverlay::kCellOutlines))
      outlines_.push_back(
          MakeOutline(kCellOutline, at.x, at.y, FLINDLE_CELL_SIZE, FLINDLE_CELL_SIZE));
    if (IsOverlayOn(FlindleOverlay::kCellHitRects))
      outlines_.push_back(MakeOutline(kCellHitOutline, at.x + kHitOffset.x, at.y + kHitOffset.y,
                                      FLINDLE_CELL_SIZE, FLINDLE_CELL_SIZE));
  }
  if (IsOverlayOn(FlindleOverlay::kPlayArea)) {
    const FlindlePlayRect& play = board_.PlayRect();
    outlines_.push_back(MakeOutline(kPlayAreaOutline, play.left, play.top, play.right - play.left,
                                    play.bottom - play.top));
  }
}

// The guide shows the current piece, half transparent, in the cell where a shot at this aim would
// land. It needs a fresh call whenever the aim, the pile or the slots change; Sync, Tick and
// ToggleOverlay make it.
void FlindleBoardView::UpdateAimGuide() {
  const int32_t kind = board_.Slots().current;
  if (!IsOverlayOn(FlindleOverlay::kAimGuide) || busy_ || idle_ || kind == FLINDLE_EMPTY) {
    aimGuide_->Hide();
    return;
  }
  const FlindleTarget target =
      PrecalcAim(board_, aims_, std::clamp(shooter_.Aim(), 0, FLINDLE_AIMS - 1));
  if (target.cell == FLINDLE_NO_CELL) {
    aimGuide_->Hide();
    return;
  }
  const FlindlePoint at = board_.CellPosition(target.cell);
  ShowPieceView(*aimGuide_, kind, 0, false);
  aimGuide_->MoveTo(at.x, at.y);
  aimGuide_->SetPriority(CellPriority(target.cell));
  aimGuide_->SetAlpha(kAimGuideAlpha);
}

void FlindleBoardView::ShowLandingCell() {
  if (!IsOverlayOn(FlindleOverlay::kLandingCell) || !flight_) return;
  const int32_t x = flight_->X(), y = flight_->Y();
  // Rows are tried from the bottom up and the first that contains y decides. If that row has no
  // cell at x, the box stays where it was and no higher row is tried.
  for (int32_t row = FLINDLE_ROWS - 1; row >= 0; --row) {
    if (!board_.RowContainsY(row, y)) continue;
    const FlindleCell cell = board_.FindCellAt(row, x, y);
    if (cell == FLINDLE_NO_CELL) return;
    const FlindlePoint at = board_.CellPosition(cell);
    debugCell_->MoveTo(at.x + kHitOffset.x, at.y + kHitOffset.y);
    debugCell_->Show();
    return;
  }
}

void FlindleBoardView::ToggleOverlay(FlindleOverlay overlay) {
  overlays_[size_t(overlay)] = !overlays_[size_t(overlay)];
  if (!IsOverlayOn(FlindleOverlay::kLandingCell)) debugCell_->Hide();
  PlaceOutlines();
  UpdateAimGuide();
}

void FlindleBoardView::PlaceLights() {
  const FlindlePoint origin = board_.Origin();
  // The plates and lights ride down one row step for each push, while the shaft keeps the place
  // Build gave it and grows by its cel number.
  const int32_t plateY = origin.y + FLINDLE_ROW_STEP * board_.PushCount();
  backPlate_->MoveTo(origin.x, plateY);
  frontPlate_->MoveTo(origin.x, plateY);
  for (int32_t i = 0; i < FLINDLE_LIGHTS; ++i)
    lightViews_[i]->MoveTo(origin.x + kLightSpacing * i, plateY);
  // Above a lowered ceiling its shaft fills the rows it has come down.
  shaft_->SetCel(board_.PushCount());
  if (board_.PushCount() > 0)
    shaft_->Show();
  else
    shaft_->Hide();
}

// The two piece sets differ in their colours only. A spinning wild card and the wipe-out piece
// have pictures of their own; a bomb, spinning or not, and a resting wild card come from the
// specials.
int32_t FlindleBoardView::PiecePicture(int32_t kind, bool spinning) const {
  if (IsFlindleColour(kind)) {
    if (spinning) return pieceSet_ ? FLINDLE_VIEW_SPIN_MARBLED : FLINDLE_VIEW_SPIN_SOLID;
    return pieceSet_ ? FLINDLE_VIEW_PIECES_MARBLED : FLINDLE_VIEW_PIECES_SOLID;
  }
  if (kind == FLINDLE_WILDCARD && spinning) return FLINDLE_VIEW_SPIN_WILD;
  if (kind == FLINDLE_WIPEOUT) return FLINDLE_VIEW_WIPEOUT;
  return FLINDLE_VIEW_SPECIALS;
}

// A resting colour has its plain frames first and then the same frames lit, while a spinning one
// has no lit half. With the twelve frames that Pieces draws, colour 2 at frame 3 is cel 24 * 2 + 3
// = 51 at rest, 63 when hinted and 12 * 2 + 3 = 27 in flight. The wipe-out piece has four frames
// and ignores the hint.
int32_t FlindleBoardView::PieceCel(int32_t kind, int32_t frame, bool hinted, bool spinning) const {
  frame %= FLINDLE_FRAMES;
  const int32_t lit = hinted ? FLINDLE_FRAMES : 0;
  if (IsFlindleColour(kind))
    return spinning ? FLINDLE_FRAMES * kind + frame : FLINDLE_CELS_PER_COLOUR * kind + frame + lit;
  if (kind == FLINDLE_WILDCARD) return spinning ? frame : FLINDLE_CELS_PER_COLOUR + frame + lit;
  if (kind == FLINDLE_WIPEOUT) return frame % 4;
  return frame + lit;
}

void FlindleBoardView::ShowPieceView(gexView& view, int32_t kind, int32_t frame, bool spinning) {
  if (kind == FLINDLE_EMPTY) {
    view.Hide();
    return;
  }
  const int32_t picture = PiecePicture(kind, spinning);
  // The picture is loaded again only when it changes, and the cel is set afterwards because its
  // number has a meaning only within the picture.
  if (view.GetView() != picture) {
    view.SetView(picture);
    view.LoadView();
  }
  view.SetCel(PieceCel(kind, frame, false, spinning));
  view.Show();
}

void FlindleBoardView::ShowCell(FlindleCell cell) {
  gexView& view = *cellViews_[cell];
  const int32_t kind = board_.KindAt(cell);
  if (kind == FLINDLE_EMPTY) {
    view.Hide();
    return;
  }
  const int32_t picture = PiecePicture(kind, false);
  if (view.GetView() != picture) {
    view.SetView(picture);
    view.LoadView();
  }
  // The place is read again each time, since a push or a shift of the rows moves the cell on the
  // screen.
  const FlindlePoint at = board_.CellPosition(cell);
  view.MoveTo(at.x, at.y);
  view.SetCel(PieceCel(kind, frames_[cell], board_.IsHinted(cell), false));
  // The lower opacity wins: on a dimmed board an arriving piece at 25 stays at 25, and a whole one
  // shows at 64.
  view.SetAlpha(std::min(appear_[cell], dimmed_ ? kDimAlpha : uint8_t(255)));
  view.Show();
}

void FlindleBoardView::SyncSlots() {
  const FlindleSlots& slots = board_.Slots();
  ShowPieceView(*current_, slots.current, 0, false);
  ShowPieceView(*next_, slots.next, 0, false);
  ShowPieceView(*next2_, slots.next2, 0, false);
  // ShowPieceView leaves the opacity alone, so a piece still appearing has to be given its own
  // here.
  next2_->SetAlpha(uint8_t(appearAlpha_));
  if (appearAlpha_ >= 255) glow_->Hide();
}

void FlindleBoardView::Sync() {
  for (FlindleCell cell = 0; cell < FLINDLE_CELLS; ++cell) ShowCell(cell);
  SyncSlots();
  shooterView_->SetView(shooter_.IsFiring() ? FLINDLE_VIEW_SHOOTER_LIT : FLINDLE_VIEW_SHOOTER);
  shooterView_->LoadView();
  shooterView_->SetCel(shooter_.Aim());
  PlaceLights();
  // Outlines are rebuilt at each Sync while an overlay is on, because the rows may have moved.
  // ToggleOverlay clears them when the last one goes off, which leaves just the guide to hide.
  if (std::any_of(overlays_.begin(), overlays_.end(), [](bool on) { return on; })) {
    PlaceOutlines();
    UpdateAimGuide();
  } else {
    aimGuide_->Hide();
  }
}

void FlindleBoardView::LoadNextBoard(FlindleLevelChain& chain, bool restart) {
  LoadNextFlindleBoard(board_, chain, open_, settings_, host_, restart);
  for (FlindleCell cell = 0; cell < FLINDLE_CELLS; ++cell)
    frames_[cell] = host_.RandomInt(FLINDLE_FRAMES);
  // The aim table is worked out from the play area, so whatever changes that area must rebuild the
  // table before the next shot; the pushes do the same.
  aims_ = BuildFlindleAimTable(board_.PlayRect());
  ResetWarnings();
  Sync();
}

void FlindleBoardView::CopyBoardFrom(const FlindleBoardView& other) {
  CopyFlindleBoardFrom(board_, other.board_);
  for (FlindleCell cell = 0; cell < FLINDLE_CELLS; ++cell)
    frames_[cell] = host_.RandomInt(FLINDLE_FRAMES);
  ResetWarnings();
  Sync();
}

void FlindleBoardView::Stop() {
  idle_ = true;
  flight_.reset();
  flyingKind_ = FLINDLE_EMPTY;
  flying_->Hide();
  glow_->Hide();
  // Full opacity ends the second waiting piece's appearance; a lower value would let Tick go on
  // playing the glow. Effects already queued are left to play out.
  appearAlpha_ = 255;
  // The pile stays; the shooter's pieces go.
  FlindleSlots none;
  board_.SetSlots(none);
  SyncSlots();
}

void FlindleBoardView::Reset() {
  Stop();
  shooter_.CenterAim();
  shooter_.ResetAim();
  // The number of boards is kept across Clear. idle_, set by Stop, is not lifted here, so a reset
  // board does not fire yet.
  const int32_t count = board_.BoardCount();
  board_.Clear();
  board_.SetBoardCount(count);
  // Dropped effects do not run their cues: a penalty still waiting for its match to play out is
  // never passed on.
  effects_.clear();
  appear_.fill(255);
  busy_ = false;
  pushPending_ = false;
  dimmed_ = false;
  touch_->Hide();
  touchTicks_ = -1;
  aims_ = BuildFlindleAimTable(board_.PlayRect());
  ResetWarnings();
  Sync();
}

void FlindleBoardView::DimPieces() {
  dimmed_ = true;
  for (FlindleCell cell = 0; cell < FLINDLE_CELLS; ++cell) ShowCell(cell);
}

void FlindleBoardView::ClearBoard() {
  if (busy_) return;
  for (FlindleCell cell = 0; cell < FLINDLE_CELLS; ++cell) board_.ClearPiece(cell);
  Sync();
}

void FlindleBoardView::SetPieceSet(int32_t set) {
  pieceSet_ = set == 1 ? 1 : 0;
  Sync();
}

void FlindleBoardView::SetBoardStyle(int32_t style) {
  boardStyle_ = style == 1 ? 1 : 0;
  const int32_t picture = boardStyle_ ? FLINDLE_VIEW_BOARD_STARS : FLINDLE_VIEW_BOARD_SPACE;
  for (auto* view :
       {boardView_.get(), backPlate_.get(), frameView_.get(), frontPlate_.get(), overlay_.get()}) {
    // The cel says which part of the board this view shows, so it is read before the picture
    // changes and put back afterwards.
    const int32_t cel = view->GetCel();
    view->SetView(picture);
    view->LoadView();
    view->SetCel(cel);
  }
}

void FlindleBoardView::ResetWarnings() {
  lights_ = FLINDLE_LIGHTS;
  for (auto& light : lightViews_) light->Show();
}

void FlindleBoardView::LoseWarning() {
  // The count falls first, so that it becomes the index of the light to put out: from three
  // lights, light 2 goes. A loss with none left gives -1 and hides nothing.
  --lights_;
  // The lights go out from the right-hand end.
  if (lights_ >= 0) lightViews_[lights_]->Hide();
}

// The shooter reports a shot through fired; the return value says whether it took the key, not
// whether a piece flew.
bool FlindleBoardView::KeyDown(int32_t key, int32_t now) {
  bool fired = false;
  const bool taken = shooter_.KeyDown(key, now, busy_ || idle_, fired);
  if (fired) Fire(now);
  return taken;
}

bool FlindleBoardView::KeyUp(int32_t key) {
  return shooter_.KeyUp(key);
}

void FlindleBoardView::Click(int32_t now) {
  if (shooter_.Control() == FLINDLE_CONTROL_MOUSE && shooter_.Fire(now, busy_ || idle_)) Fire(now);
}

bool FlindleBoardView::Fire(int32_t now) {
  if (busy_ || idle_ || board_.Slots().current == FLINDLE_EMPTY) return false;
  busy_ = true;
  // At opacity 0 the new second waiting piece is unseen, and Tick starts to play its glow and then
  // fades it in.
  appearAlpha_ = 0;
  appearTicks_ = 0;
  if (IsOverlayOn(FlindleOverlay::kLandingCell))
    overlays_[size_t(FlindleOverlay::kCellOutlines)] = false;
  const int32_t aim = std::clamp(shooter_.Aim(), 0, FLINDLE_AIMS - 1);
  const FlindleFlight flight =
      FlindleFlight::Towards(board_.ShooterPosition(), {aims_.x[aim], aims_.y}, board_.PlayRect());
  // TakeShot hands over the piece that flies and moves the slots on, so next2 is read after it to
  // find the piece the glow belongs to.
  flyingKind_ = board_.TakeShot(host_);
  flyingFrame_ = 0;
  flight_.emplace(board_, flight, flyingKind_, now);
  ShowPieceView(*flying_, flyingKind_, 0, true);
  flying_->MoveTo(flight_->X(), flight_->Y());
  const int32_t next2 = board_.Slots().next2;
  // The glow picture holds one run of cels for each colour; a bomb borrows the run of colour 4,
  // and any other special that of colour 6.
  glow_->SetCel(FLINDLE_GLOW_CELS * (IsFlindleColour(next2)  ? next2
                                     : next2 == FLINDLE_BOMB ? 4
                                                             : 6));
  glow_->SetAlpha(255);
  glow_->Show();
  events_.PlaySound(FLINDLE_SOUND_FIRE);
  Sync();
  return true;
}

void FlindleBoardView::Land(int32_t /*now*/) {
  // The target is copied before the flight that holds it is destroyed.
  const FlindleTarget target = flight_->Target();
  flight_.reset();
  flying_->Hide();
  const int32_t kind = flyingKind_;
  flyingKind_ = FLINDLE_EMPTY;
  // A flight that ends without a cell leaves the pile as it was, and the board may fire again at
  // once.
  if (target.cell == FLINDLE_NO_CELL) {
    busy_ = false;
    return;
  }
  const FlindleLanding landing = LandFlindlePiece(board_, target.cell, kind, target.stop);
  // The piece keeps the frame it flew with, so it does not jump as it settles. This comes before
  // PlayLanding, which reads frames_ for the pieces it removes.
  if (landing.cell != FLINDLE_NO_CELL) frames_[landing.cell] = flyingFrame_;
  PlayLanding(landing);
  Sync();
  // busy_ stays set on this path, and Tick does not clear it while the dead zone is occupied, so
  // no further shot can start.
  if (landing.deadZone) {
    events_.OnDeadZone(board_.Seat());
    return;
  }
  busy_ = HoldsBusy();
}

// Only a wild card's fade and the last picture of a wipe-out hold the board. After a plain match
// or a bomb the next shot may be fired while the pieces are still leaving.
bool FlindleBoardView::HoldsBusy() const {
  return std::any_of(effects_.begin(), effects_.end(),
                     [](const std::unique_ptr<Effect>& effect) { return effect->holdsBusy; });
}

void FlindleBoardView::AddRemoval(const FlindleRemoved& removed, int32_t delay,
                                  const FlindleRemovalStyle& style) {
  auto effect = std::make_unique<Effect>();
  const FlindlePoint at = board_.CellPosition(removed.cell);
  // The rules have already taken the piece off the board, so a view of its own stands in for the
  // cell's. Pieces that fade show lit, those that fall show plain.
  effect->view = MakeView(PiecePicture(removed.kind, false),
                          PieceCel(removed.kind, frames_[removed.cell], !style.falls, false), at,
                          CellPriority(removed.cell));
  // Shown at once, even with a delay: the piece must seem to stay in place until its turn to
  // leave.
  effect->view->Show();
  effect->delay = delay;
  effect->falls = style.falls;
  effect->fadeDrop = style.fadeDrop;
  effect->fadeEvery = style.fadeEvery;
  effect->lastTick = style.lastTick;
  effects_.push_back(std::move(effect));
}

void FlindleBoardView::AddBurst(int32_t picture, int32_t cels, FlindlePoint at, int32_t priority,
                                int32_t delay, int32_t ticksPerCel) {
  auto effect = std::make_unique<Effect>();
  effect->view = MakeView(picture, 0, at, priority);
  effect->delay = delay;
  effect->cels = cels;
  effect->ticksPerCel = ticksPerCel;
  // TickEffects shows a view when its delay counts down to 0, a step that an effect without delay
  // never passes through.
  if (delay == 0) effect->view->Show();
  effects_.push_back(std::move(effect));
}

void FlindleBoardView::AddCue(int32_t delay, int32_t sound) {
  auto cue = std::make_unique<Effect>();
  cue->delay = delay;
  cue->sound = sound;
  effects_.push_back(std::move(cue));
}

void FlindleBoardView::PlayMatch(const FlindleLanding& landing, int32_t delay) {
  AddCue(delay, FLINDLE_SOUND_MATCH);
  for (const FlindleRemoved& removed : landing.matched) {
    AddRemoval(removed, delay, kMatched);
    // Four cels of 2 ticks last 8 ticks, as long as the matched piece's fade, so the burst and the
    // piece go together.
    AddBurst(FLINDLE_VIEW_BURST, 4, board_.CellPosition(removed.cell),
             CellPriority(removed.cell) + 1, delay, kMatchFadeEvery);
  }
  for (const FlindleRemoved& removed : landing.falling) AddRemoval(removed, delay, kFalling);
  if (!landing.falling.empty()) AddCue(delay + kFallSoundStep, FLINDLE_SOUND_FALL);
  // The other board gets its penalty pieces once the removal has played out.
  if (landing.penalty > 0) {
    AddCue(delay + kMatchSteps, 0);
    // The last effect is the silent cue added just above; it carries the penalty and needs no
    // view.
    effects_.back()->penalty = landing.penalty;
  }
}

void FlindleBoardView::PlayLanding(const FlindleLanding& landing) {
  switch (landing.effect) {
    case FlindleEffect::kNone:
    case FlindleEffect::kWildCards:
      events_.PlaySound(FLINDLE_SOUND_STICK);
      break;
    case FlindleEffect::kWildCard: {
      AddCue(1, FLINDLE_SOUND_WILDCARD);
      const FlindleCell wild = landing.wildCell;
      if (wild != FLINDLE_NO_CELL) {
        auto fade = std::make_unique<Effect>();
        fade->view = MakeView(PiecePicture(FLINDLE_WILDCARD, false),
                              PieceCel(FLINDLE_WILDCARD, frames_[wild], true, false),
                              board_.CellPosition(wild), CellPriority(wild) + 1);
        fade->view->Show();
        fade->delay = kWildPause;
        fade->fadeDrop = kWildFadeDrop;
        fade->lastTick = kWildFadeSteps;
        // The board is held for 11 + 26 = 37 ticks. The match at tick 42 does not hold it, so a
        // shot can already be in the air by then.
        fade->holdsBusy = true;
        effects_.push_back(std::move(fade));
      }
      PlayMatch(landing, kWildMatchDelay);
      break;
    }
    case FlindleEffect::kMatch:
      PlayMatch(landing, kMatchPause);
      break;
    case FlindleEffect::kBomb: {
      // The explosion shows at the next tick; its pieces start fading the tick after.
      AddCue(1, FLINDLE_SOUND_BOMB);
      const FlindlePoint centre = board_.CellPosition(landing.cell);
      // The flash lies at (25, 37) in the explosion's cel, and the offset brings it to (16, 15),
      // the middle of a 31-pixel piece.
      AddBurst(FLINDLE_VIEW_EXPLOSION + host_.RandomRange(0, 2), kExplosionCels,
               {centre.x - 9, centre.y - 22}, kExplosionPriority, 1, kExplosionTicksPerCel);
      // The explosion shows at tick 1 and ends at age 24, which is tick 25. The pieces start from
      // tick 2 and go at age 23, the same tick.
      for (const FlindleRemoved& removed : landing.blown) AddRemoval(removed, 2, kBlown);
      break;
    }
    case FlindleEffect::kWipeOut: {
      AddCue(1, FLINDLE_SOUND_WIPEOUT);
      const FlindleRemoved& piece = landing.wipeOut;
      const FlindlePoint start = board_.CellPosition(piece.cell);
      const int32_t sign = landing.sweepLeft ? -1 : 1;
      const int32_t picture =
          landing.sweepLeft ? FLINDLE_VIEW_WIPEOUT_LEFT : FLINDLE_VIEW_WIPEOUT_RIGHT;
      // The sweeping piece shows each cel where it has got to for as long as that step lasts.
      auto step = [&](int32_t view, int32_t cel, int32_t dx, int32_t from, int32_t ticks) {
        AddBurst(view, 1, {start.x + sign * dx, start.y}, kFlyingPriority, from, ticks);
        // firstCel is set as well as the view's cel, because TickEffects writes firstCel again on
        // each tick the step lasts. Steps meet without a gap: cel 1 shows at tick 2 and goes at
        // tick 7, just as cel 2 appears.
        effects_.back()->firstCel = cel;
        effects_.back()->view->SetCel(cel);
      };
      step(picture, 0, 0, 1, 1);
      for (int32_t cel = 1; cel < kWipeSweepCels; ++cel)
        step(picture, cel, WipeOffset(cel), WipeStepTick(cel), kWipeStepTicks);
      const int32_t end = WipeOffset(kWipeSweepCels - 1);
      const int32_t fadeFrom = WipeStepTick(kWipeSweepCels);
      for (int32_t cel = 0; cel < 3; ++cel)
        step(FLINDLE_VIEW_WIPEOUT_FADE, cel, end, fadeFrom + kWipeFadeStart[cel],
             kWipeFadeStart[cel + 1] - kWipeFadeStart[cel]);
      // The last fading picture shows at tick 42 + 13 = 55 and goes 4 ticks later, so the board is
      // free again at tick 59.
      effects_.back()->holdsBusy = true;
      // Each piece of the row goes as the sweep passes it.
      for (const FlindleRemoved& removed : landing.swept) {
        const int32_t column = FlindleColumnOf(removed.cell);
        // Columns are counted from the side where the sweep starts. A piece with three columns
        // before it gets a delay of 17 - 1 = 16 and vanishes at age 1, tick 17, as cel 4 shows.
        const int32_t passed = landing.sweepLeft ? FLINDLE_COLUMNS - 1 - column : column;
        AddRemoval(removed, WipeStepTick(passed + 1) - 1, kSwept);
      }
      if (landing.single.cell != FLINDLE_NO_CELL) {
        AddRemoval(landing.single, kMatchPause, kMatched);
        AddBurst(FLINDLE_VIEW_BURST, 4, board_.CellPosition(landing.single.cell),
                 CellPriority(landing.single.cell) + 1, kMatchPause, kMatchFadeEvery);
      }
      for (const FlindleRemoved& removed : landing.falling) AddRemoval(removed, fadeFrom, kFalling);
      break;
    }
  }
}

bool FlindleBoardView::TickArrival(Effect& glow) {
  uint8_t& alpha = appear_[glow.arrival];
  // With the dead zone occupied the piece is hidden and its glow ends at once, whatever step they
  // had reached.
  if (board_.IsDeadZoneOccupied()) {
    alpha = 0;
    ShowCell(glow.arrival);
    return true;
  }
  if (glow.age < kArrivalGlowSteps) {
    glow.view->SetCel(glow.firstCel + glow.age);
    return false;
  }
  // Ages 14 to 17 give the piece 25, 50, 100 and 200, age 18 gives 255, and age 19 ends the
  // effect. The glow takes the rest of 255 at each step.
  const int32_t fadeStep = glow.age - kArrivalGlowSteps;
  if (fadeStep > kArrivalFadeSteps) {
    // A tick after it shows whole the piece joins the pile's hints.
    Sync();
    return true;
  }
  alpha = fadeStep < kArrivalFadeSteps ? uint8_t(kArrivalFadeFirst << fadeStep) : 255;
  glow.view->SetAlpha(uint8_t(255 - alpha));
  ShowCell(glow.arrival);
  return false;
}

void FlindleBoardView::Cue(const Effect& effect) {
  if (effect.sound) events_.PlaySound(effect.sound);
  if (effect.penalty > 0) events_.PassPenalty(board_.Seat(), effect.penalty);
}

void FlindleBoardView::TickEffects() {
  // Cue and TickArrival run inside this loop, so nothing they call may add to or clear this
  // board's effects_, which would make the iterator invalid.
  for (auto it = effects_.begin(); it != effects_.end();) {
    Effect& effect = **it;
    bool done = false;
    if (effect.delay > 0) {
      // The tick that brings the delay to 0 shows the effect; its age starts to count at the next
      // one.
      if (--effect.delay == 0) {
        if (effect.view) effect.view->Show();
        Cue(effect);
        if (!effect.view) done = true;
      }
    } else if (!effect.view) {
      Cue(effect);
      done = true;
    } else {
      ++effect.age;
      gexView& view = *effect.view;
      if (effect.arrival != FLINDLE_NO_CELL) {
        done = TickArrival(effect);
      } else if (effect.falls) {
        if (effect.age >= kFallStart && effect.age < effect.lastTick) {
          view.MoveTo(view.GetOriginX(), view.GetOriginY() + kFallDrop);
          view.SetAlpha(uint8_t(255 - kFallFade * (effect.age + 1)));
        }
        done = effect.age >= effect.lastTick;
      } else if (effect.fadeDrop > 0) {
        // The floor at 0 matters: a matched piece reaches 255 - 64 * 4 = -1, which as uint8_t
        // would turn to 255 and flash it up whole.
        view.SetAlpha(
            uint8_t(std::max(0, 255 - effect.fadeDrop * (effect.age / effect.fadeEvery))));
        done = effect.age >= effect.lastTick;
      } else {
        const int32_t cel = effect.age / std::max(1, effect.ticksPerCel);
        done = cel >= effect.cels;
        if (!done) view.SetCel(effect.firstCel + cel);
      }
    }
    it = done ? effects_.erase(it) : it + 1;
  }
}

void FlindleBoardView::PushDown(bool chained) {
  if (!board_.PushDown(host_)) return;
  // The pile moved a row down, and so do the frames it shows; a two-player board's new top row
  // turns its own way.
  for (int32_t r = FLINDLE_ROWS - 1; r > 0; --r)
    for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j)
      frames_[FlindleCellAt(r, j)] = frames_[FlindleCellAt(r - 1, j)];
  // Row 0 holds the first cells, so the column alone serves as the index.
  for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j) frames_[j] = host_.RandomInt(FLINDLE_FRAMES);
  events_.PlaySound(FLINDLE_SOUND_PUSH);
  aims_ = BuildFlindleAimTable(board_.PlayRect());
  Sync();
  // A chained push stops here and leaves the verdict to the call that started it, which looks at
  // both boards; it also keeps the two from pushing each other in turn.
  if (chained || !board_.IsDeadZoneOccupied()) return;
  FlindleBoardView* other = events_.OtherView(board_.Seat());
  if (!other) {
    events_.OnDeadZone(board_.Seat());
    return;
  }
  // If the other board has a push due and is quiet, it is made now, before the result is judged.
  // Should that fill its dead zone too, the round is a draw and not a loss for this seat.
  if (other->pushPending_ && other->IsQuiet()) {
    other->pushPending_ = false;
    other->PushDown(true);
  }
  if (other->board_.IsDeadZoneOccupied())
    events_.OnDraw();
  else
    events_.OnDeadZone(board_.Seat());
}

void FlindleBoardView::PushUp() {
  // Not while penalty pieces arrive either: they would arrive in the wrong cells.
  if (!IsQuiet() || !board_.PushUp()) return;
  DebugPrint("Pushing ceiling up\n");
  // From the top down, the reverse of PushDown: each row takes the frames of the row below before
  // those are overwritten. The bottom row keeps its own.
  for (int32_t r = 0; r < FLINDLE_ROWS - 1; ++r)
    for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j)
      frames_[FlindleCellAt(r, j)] = frames_[FlindleCellAt(r + 1, j)];
  aims_ = BuildFlindleAimTable(board_.PlayRect());
  Sync();
}

void FlindleBoardView::ShiftAllRows() {
  board_.ShiftAllRows();
  // The neighbours of every cell changed with the rows' shifts.
  board_.RecomputeLinks();
  Sync();
}

void FlindleBoardView::PlacePenalty() {
  const std::vector<FlindleCell> placed = board_.PlacePenaltyPieces(host_);
  if (placed.empty()) return;
  // Each new piece arrives unseen under its glow, which plays through and then cross-fades into
  // the piece.
  for (FlindleCell cell : placed) {
    frames_[cell] = host_.RandomInt(FLINDLE_FRAMES);
    // Set before the Sync at the end, which would otherwise show the piece whole for a moment.
    appear_[cell] = 0;
    const int32_t kind = board_.KindAt(cell);
    AddBurst(FLINDLE_VIEW_GLOW, FLINDLE_GLOW_CELS, board_.CellPosition(cell),
             CellPriority(cell) + 1, 0, 1);
    Effect& glow = *effects_.back();
    glow.arrival = cell;
    // A piece that is not a colour arrives under the glow of colour 0.
    glow.firstCel = FLINDLE_GLOW_CELS * (IsFlindleColour(kind) ? kind : 0);
    glow.view->SetCel(glow.firstCel);
  }
  AddCue(1, FLINDLE_SOUND_PENALTY);
  Sync();
}

void FlindleBoardView::SteerWithMouse(int32_t now) {
  // At least 1, since the free pointer's path divides by it.
  const int32_t sensitivity = std::max(1, settings_.mouseSensitivity);
  int32_t steps = 0;
  if (GEXshell && GEXshell->IsAppInForeground() &&
      GEXshell->MovePointer(GEXshell->GetMainWidth() / 2, GEXshell->GetMainHeight() / 2)) {
    // The pointer is held at the middle of the window: a tick in which it went further than the
    // sensitivity sideways turns the shooter a step that way.
    const int32_t centre = GEXshell->GetMainWidth() / 2;
    // With a middle of 400 and a sensitivity of 10, x 411 turns right and x 410 does nothing;
    // however far the pointer went, it is one step a tick.
    steps = pointerX_ < centre - sensitivity ? -1 : pointerX_ > centre + sensitivity ? 1 : 0;
    // Both positions go back to the middle along with the pointer, or the same move would count
    // again at the next tick.
    pointerX_ = lastPointerX_ = centre;
  } else {
    // Where the pointer cannot be held, every sensitivity's worth of pixels it moved is a step.
    if (lastPointerX_ < 0) lastPointerX_ = pointerX_;
    // The remainder is carried over: at a sensitivity of 10 a move of 25 gives two steps and
    // leaves 5 pixels towards the next. Division rounds towards zero, so left and right behave
    // alike.
    steps = (pointerX_ - lastPointerX_) / sensitivity;
    lastPointerX_ += steps * sensitivity;
  }
  for (int32_t i = 0; i < std::abs(steps); ++i) {
    if (steps < 0)
      shooter_.TurnLeft(now);
    else
      shooter_.TurnRight(now);
  }
  // A mouse turns only as far as it moved: no held turn follows.
  if (steps != 0) shooter_.ResetAim();
}

void FlindleBoardView::Tick(int32_t now) {
  // Aim and firing state are noted before steering and the shooter's own tick, so that its picture
  // is loaded again only when one of them changed.
  const int32_t aim = shooter_.Aim();
  const bool firing = shooter_.IsFiring();
  if (shooter_.Control() == FLINDLE_CONTROL_MOUSE && pointerX_ >= 0 && !idle_) SteerWithMouse(now);
  if (!idle_) shooter_.Tick(now);
  if (aim != shooter_.Aim() || firing != shooter_.IsFiring()) {
    shooterView_->SetView(shooter_.IsFiring() ? FLINDLE_VIEW_SHOOTER_LIT : FLINDLE_VIEW_SHOOTER);
    shooterView_->LoadView();
    shooterView_->SetCel(shooter_.Aim());
    UpdateAimGuide();
  }
  if (appearAlpha_ < 255) {
    const int32_t glowEnd = kAppearTicksPerCel * (FLINDLE_GLOW_CELS - 1);
    ++appearTicks_;
    if (appearTicks_ <= glowEnd && appearTicks_ % kAppearTicksPerCel == 0)
      glow_->SetCel(glow_->GetCel() + 1);
    // The first gain falls on the tick of the glow's last cel and the others every second tick, so
    // the piece is whole 8 ticks later.
    if (appearTicks_ >= glowEnd && (appearTicks_ - glowEnd) % kAppearTicksPerCel == 0) {
      appearAlpha_ = std::min(255, appearAlpha_ + kAppearGain);
      next2_->SetAlpha(uint8_t(appearAlpha_));
      glow_->SetAlpha(uint8_t(255 - appearAlpha_));
      if (appearAlpha_ >= 255) glow_->Hide();
    }
  }
  // Effects a landing starts now take their first step at the next tick.
  if (!effects_.empty()) {
    TickEffects();
    // The board is released as soon as no effect holds it, even though others may still be
    // playing.
    if (busy_ && !flight_ && !HoldsBusy() && !board_.IsDeadZoneOccupied()) busy_ = false;
    if (effects_.empty() && !flight_ && !board_.IsDeadZoneOccupied()) Sync();
  }
  if (flight_) {
    const FlindleFlightStep step = flight_->Advance(board_, now);
    if (step.moved) {
      flyingFrame_ = (flyingFrame_ + 1) % FLINDLE_FRAMES;
      flying_->MoveTo(flight_->X(), flight_->Y());
      flying_->SetCel(PieceCel(flyingKind_, flyingFrame_, false, true));
      ShowLandingCell();
    }
    if (step.bounced) events_.PlaySound(FLINDLE_SOUND_BOUNCE);
    // A wipe-out piece gives no flash where it touches.
    if (step.touched && flyingKind_ != FLINDLE_WIPEOUT) {
      touch_->MoveTo(flight_->X(), flight_->Y());
      touch_->SetCel(0);
      touch_->Show();
      touchTicks_ = 0;
    }
    // Land comes last in this block because it destroys the flight that the lines above read.
    if (step.landed) Land(now);
  }
  if (touchTicks_ >= 0) {
    // The count starts in the tick of the touch, so cel 0 shows for the first two values and cels
    // 1 and 2 for three each; at 9 the flash goes.
    ++touchTicks_;
    if (touchTicks_ >= kTouchTicks) {
      touch_->Hide();
      touchTicks_ = -1;
    } else {
      touch_->SetCel(touchTicks_ / 3);
    }
  }
  // An idle board still plays its effects and flashes above, but takes no penalty, push or
  // clearing below.
  if (idle_) return;
  // Penalty pieces wait in the board's count until the shot is over and row 10 has room.
  if (board_.PiecesToAdd() != 0 && !busy_ && !board_.IsRow10Full()) PlacePenalty();
  if (pushPending_ && IsQuiet()) {
    DebugPrint("pushing for player %d \n", board_.Seat());
    // The flag falls before the push, which may end the round through events_; the lights come
    // back on afterwards for the next countdown.
    pushPending_ = false;
    PushDown(false);
    ResetWarnings();
  }
  if (board_.PiecesOnBoard() == 0 && !idle_ && board_.IsSolo()) {
    // Set before the call, so that an empty board is reported once and not again at each tick.
    idle_ = true;
    events_.OnBoardCleared(board_.Seat());
  }
}
