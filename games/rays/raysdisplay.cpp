/*
 * Draws the game screen from the state and passes clicks on squares and edge spots to raysGame.
 * RaysDisplay owns two player panels, each with a board and a ray counter, as well as the shared
 * buttons, status text and score dialog. Refresh is the full redraw: it reads the global raysState
 * and sends updates down through panel, board, squares and spots, which choose their pictures
 * afresh each time. Build has to come before any update, since it creates the pictures that the
 * updates only move, change, show or hide.
 */
#include "games/rays/raysdisplay.h"

#include <string>

#include "games/rays/raysgame.h"
#include "games/rays/raysroom.h"
#include "games/rays/raysscoredialog.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Priorities above the board picture.
constexpr int32_t kShadePriority = RAYS_PRIORITY_BOARD + 1;
constexpr int32_t kGridPriority = RAYS_PRIORITY_BOARD + 10;
constexpr int32_t kCornerPriority = kGridPriority + 5;
constexpr int32_t kCoverPriority = RAYS_PRIORITY_BOARD + 100;
// Nodes and their overlays lie just above the underboard picture, at + 1 and + 3, with the overlay
// over its node; the squares lie one below that picture.
constexpr int32_t kSquarePriority = RAYS_PRIORITY_UNDERBOARD - 1;
constexpr int32_t kSpotPriority = RAYS_PRIORITY_UNDERBOARD + 10;
constexpr int32_t kNodePriority = RAYS_PRIORITY_UNDERBOARD + 1;
constexpr int32_t kNodeOverlayPriority = RAYS_PRIORITY_UNDERBOARD + 3;
constexpr int32_t kIndicatorPriority = RAYS_PRIORITY_BOARD - 1;
constexpr int32_t kCharacterPriority = 1010;
constexpr int32_t kTextPriority = 5000;
constexpr int32_t kSpotFlashPriority = 1000;

// Indexed by edge: 0 top, 1 left, 2 bottom, 3 right, the same numbering as RaysState::GetExitEdge.
// Squares start 50 in from the board's origin and are 30 apart, so ten of them end at 350, where
// the bottom and right spots begin.
constexpr RaysPoint kSpotBase[RAYS_NUMEDGES] = {{50, 20}, {20, 50}, {50, 350}, {350, 50}};
constexpr RaysPoint kTagBase[RAYS_NUMEDGES] = {{58, 5}, {5, 57}, {58, 380}, {380, 57}};
constexpr RaysPoint kCornerPlace[4] = {{9, 9}, {339, 9}, {9, 339}, {339, 339}};
constexpr RaysPoint kPanelPlace[RAYS_MAX_PLAYERS] = {{21, 8}, {679, 8}};
constexpr RaysPoint kNamePlace[RAYS_MAX_PLAYERS] = {{130, 15}, {572, 15}};
constexpr RaysPoint kOrnamentPlace[2] = {{205, 4}, {498, 4}};
constexpr RaysPoint kStatusPlace{285, 36};
constexpr int32_t kStatusMargin = 5;
// Show solution and New game: right of the Guess button under the one board, between the two
// boards' Guess buttons when there are two.
constexpr RaysPoint kCornerButtonPlace{523, 533};
constexpr RaysPoint kMiddleButtonPlace{338, 533};
constexpr RaysPoint kRandomBoardPlace{336, 16};
// The Guess button sits under the board on turn; Skip guess and Done are wider.
constexpr RaysPoint kGuessOffset{159, 396};
constexpr RaysPoint kSkipOffset{137, 396};
constexpr RaysPoint kDoneOffset{134, 396};
constexpr int32_t kIndicatorY = 110;

// Along the left and right edges the index counts rows, along the others columns.
bool IsVerticalEdge(int32_t edge) {
  return edge == 1 || edge == 3;
}

// Dereferences the global without a test, so code that can run without a game, such as FilterEvent
// and GetBoardOrigin, has to test raysState first.
RaysState& State() {
  return *raysState;
}

std::unique_ptr<gexView> MakeView(int32_t picture, RaysPoint at, int32_t priority) {
  auto view = std::make_unique<gexView>();
  view->InitWithView(picture, at.x, at.y, priority, -1);
  return view;
}

std::unique_ptr<gexActor> MakeActor(int32_t picture, RaysPoint at, int32_t priority) {
  auto actor = std::make_unique<gexActor>();
  actor->InitWithView(picture, at.x, at.y, priority, -1);
  return actor;
}

std::unique_ptr<gexButton> MakeButton(int32_t picture, RaysPoint at, int32_t id) {
  auto button = std::make_unique<gexButton>();
  button->InitWithView(picture, at.x, at.y, RAYS_PRIORITY_BOARD, id);
  button->SetDefaultCels();
  button->SetState(GEX_BUTTON_NORMAL);
  return button;
}

// Starts out empty and centred both ways; callers set the text, and where needed the alignment,
// later.
std::unique_ptr<gexText> MakeText(int32_t font, int32_t width, int32_t height, RaysPoint at,
                                  int32_t priority) {
  auto text = std::make_unique<gexText>();
  text->Setup("", font, width, height, at.x, at.y, priority, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE,
              -1);
  return text;
}

// Moves and shows in one go, so a part hidden by an earlier update comes back. Parts that may have
// to stay hidden use MoveTo and SetVisible instead.
void Place(gexView* view, RaysPoint at) {
  view->MoveTo(at.x, at.y);
  view->Show();
}

RaysPoint Add(RaysPoint a, RaysPoint b) {
  return {a.x + b.x, a.y + b.y};
}

bool IsBoardOnTurn(int32_t player) {
  return player == State().GetCurrentPlayer();
}

}  // namespace

void PlayRaysCelsOnce(gexProp* prop, int32_t ticksPerCel, gexScript* cue) {
  if (!prop) return;
  // A picture with a single cel has nothing to play, so the cue is told to wait 0 and the script
  // goes on. Otherwise the cue is handed to the cycle. With a null prop the cue isn't touched at
  // all.
  if (prop->GetLastCel() == 0) {
    prop->SetCycle(nullptr);
    if (cue) cue->Wait(0);
    return;
  }
  prop->SetCycleSpeed(ticksPerCel);
  prop->SetCycle(new gexCycleForwardToEnd(cue));
}

// Squares.

void RaysBoardSquareDisplay::Attach(RaysBoardDisplay* board, int32_t square) {
  board_ = board;
  square_ = square;
  InitWithView(RAYS_VIEW_SQUARE, 0, 0, kSquarePriority, -1);
}

bool RaysBoardSquareDisplay::FilterEvent(gexEvent* event) {
  if (!raysState || !State().AcceptsSquareClicks() || event->claimed || IsHidden()) return false;
  // A square holding a button accepts the release even when the pointer has left it, so that the
  // hold can end there. That is why OnLeftUp and OnRightUp test the position again before they
  // report a click.
  if (event->type == GEX_EVENT_RELEASE && (leftHeld || rightHeld)) return true;
  return ContainsEvent(event) && gexActor::FilterEvent(event);
}

// The event is claimed and the hold released before the position test, so letting go outside the
// square ends the press without a click. The second click of a double click is dropped.
void RaysBoardSquareDisplay::OnLeftUp(gexEvent* event) {
  if (event->flags & GEX_FLAG_DOUBLE) return;
  event->claimed = 1;
  Release(event);
  DebugPrint("Left Click received, event.c = %d, event.modifiers = %d ...\n", event->key,
             event->flags);
  if (raysGame && ContainsEvent(event)) raysGame->OnSquareLeftClick(board_->GetPlayer(), square_);
}

void RaysBoardSquareDisplay::OnRightUp(gexEvent* event) {
  if (event->flags & GEX_FLAG_DOUBLE) return;
  event->claimed = 1;
  Release(event);
  DebugPrint("Right Click received...\n");
  if (raysGame && ContainsEvent(event)) raysGame->OnSquareRightClick(board_->GetPlayer(), square_);
}

// Edge spots.

RaysEdgeDisplay::~RaysEdgeDisplay() = default;

// The tag picture is chosen by adding the player's number to RAYS_VIEW_TAG, so the players' tag
// views have to follow one another. Spot and tag are placed later, by Update.
void RaysEdgeDisplay::Build(RaysBoardDisplay* board, int32_t edge, int32_t index) {
  board_ = board;
  edge_ = edge;
  index_ = index;
  InitWithView(RAYS_VIEW_SPOT, 0, 0, kSpotPriority, -1);
  SetAcceptsRightClick(true);
  SetAcceptsDoubleClick(false);
  tagArrow_ = MakeActor(RAYS_VIEW_TAG + board->GetPlayer(), {0, 0}, kSpotPriority - 1);
  tagText_ = MakeText(78, 15, 15, {0, 0}, kSpotPriority + 1);
  gexButton::Hide();
}

// On the single board with its origin at (200, 135), edge 3 and index 4 give a base of (550, 185)
// and then 4 * 30 further down, so (550, 305).
RaysPoint RaysEdgeDisplay::GetSpotPosition() const {
  const RaysPoint base = Add(board_->GetBoardOrigin(), kSpotBase[edge_]);
  return IsVerticalEdge(edge_) ? RaysPoint{base.x, base.y + 30 * index_}
                               : RaysPoint{base.x + 30 * index_, base.y};
}

RaysPoint RaysEdgeDisplay::GetTagPosition() const {
  const RaysPoint base = Add(board_->GetBoardOrigin(), kTagBase[edge_]);
  return IsVerticalEdge(edge_) ? RaysPoint{base.x, base.y + 30 * index_}
                               : RaysPoint{base.x + 30 * index_, base.y};
}

// Rebuilds the spot from its record: unused, arrow or stopped. It also ends whatever PlaySpotFlash
// began, so it has to run after a flash to bring the spot back.
void RaysEdgeDisplay::Update(bool showTag) {
  const int32_t p = board_->GetPlayer();
  const RaysPoint at = GetSpotPosition();
  // Undoes the flash: stops its cycle, frees the locked cel and drops the raised priority.
  SetCycle(nullptr);
  UnlockCel();
  SetPriority(kSpotPriority);
  const RaysSpotRecord record = State().GetSpotRecord(p, edge_, index_);
  int32_t view = RAYS_VIEW_SPOT;
  int32_t cel = 0;
  if (record.turn > 0) {
    if (record.result == 1) {
      // The arrow points into the grid at the ray's entry and out of it at its exit.
      static constexpr int32_t kEntryCel[RAYS_NUMEDGES] = {6, 0, 4, 2};
      static constexpr int32_t kExitCel[RAYS_NUMEDGES] = {4, 2, 6, 0};
      view = RAYS_VIEW_SPOT_LEFT;
      // Each look takes two neighbouring cels, hence the steps of 2, and the arrows for rays with
      // more than one event begin 8 later. An exit on the right edge after two events uses 0 + 8,
      // so cels 8 and 9. An entry at the top and an exit at the bottom share cel 6, as both arrows
      // point down.
      cel = (record.kind == 1 ? kEntryCel : kExitCel)[edge_] + (record.events > 1 ? 8 : 0);
    } else {
      view = RAYS_VIEW_SPOT_STOPPED;
      // Cel 0 serves a stop after at most one event; with more events the left and right edges use
      // 2 and the top and bottom edges 4.
      cel = record.events <= 1 ? 0 : IsVerticalEdge(edge_) ? 2 : 4;
    }
  }
  SetView(view);
  SetCels(cel, cel, cel, cel + 1);
  MoveTo(at.x, at.y);
  const int32_t stage = State().GetGameStage();
  // Spots on the board of the player who isn't on turn are drawn but disabled, as are those of
  // both boards during setup.
  SetEnabled(IsBoardOnTurn(p) && stage > RAYS_GS_SETUP);
  UpdateCel();
  if (showTag && record.turn > 0) {
    const RaysPoint tag = GetTagPosition();
    tagArrow_->SetCycle(nullptr);
    // Tags are at full strength on the board on turn, and on both boards when the solution is
    // shown; otherwise they use cel 1.
    tagArrow_->SetCel(IsBoardOnTurn(p) || stage == RAYS_GS_SOLUTION ? 0 : 1);
    Place(tagArrow_.get(), tag);
    // The number sits centred on its badge, which is wide enough for two digits.
    tagText_->SetWidth(tagArrow_->GetWidth() > 0 ? tagArrow_->GetWidth() : 15);
    tagText_->SetNumber(record.turn);
    tagText_->MoveTo(tag.x, tag.y);
    tagText_->Show();
  } else {
    tagArrow_->Hide();
    tagText_->Hide();
  }
  gexButton::Show();
}

// Plays one flash over the spot and cues the script at its end. Kind 0 picks the picture from the
// spot's record, so the record must already be written when the ray's result is to show.
void RaysEdgeDisplay::PlaySpotFlash(int32_t kind, gexScript* cue) {
  const int32_t p = board_->GetPlayer();
  int32_t view = RAYS_VIEW_SPOT_FLASH + 2 + kind;
  if (kind == 0) {
    const RaysSpotRecord record = State().GetSpotRecord(p, edge_, index_);
    // Kind 0 uses offset 0 for a ray that came out, 1 for a stopped one and 4 for an unused spot.
    // Kinds 1 and 2 give offsets 3 and 4.
    view = record.turn <= 0     ? RAYS_VIEW_SPOT_FLASH + 4
           : record.result == 1 ? RAYS_VIEW_SPOT_FLASH
                                : RAYS_VIEW_SPOT_FLASH + 1;
  }
  // The top and bottom edges have their own set of pictures, 5 views further on, so kind 1 at the
  // top edge is RAYS_VIEW_SPOT_FLASH + 8. A kind above 2 would run into that second set.
  if (!IsVerticalEdge(edge_)) view += 5;
  const RaysPoint at = GetSpotPosition();
  SetCycle(nullptr);
  // The spot takes no clicks while it flashes, and the cel is locked before the view changes so
  // that the flash has it to itself. Both last until Update.
  Disable();
  LockCel();
  SetView(view);
  SetCel(0);
  SetPriority(kSpotFlashPriority);
  // The flash picture starts 35 up and left of the spot, the same offset that node pictures have
  // from their square.
  MoveTo(at.x - 35, at.y - 35);
  gexButton::Show();
  tagArrow_->Hide();
  tagText_->Hide();
  PlayRaysCelsOnce(this, 2, cue);
}

void RaysEdgeDisplay::Click() {
  DebugPrint("LEFT CLICK\n");
  if (raysGame) raysGame->OnSpotClick(board_->GetPlayer(), edge_, index_);
}

void RaysEdgeDisplay::RightClick() {
  if (raysGame) raysGame->OnSpotRightClick(board_->GetPlayer(), edge_, index_);
}

// The tag parts are null until Build has made them, so they are tested. The qualified call at the
// end hides the button itself; an unqualified one would call this method again.
void RaysEdgeDisplay::Hide() {
  if (tagText_) tagText_->Hide();
  if (tagArrow_) tagArrow_->Hide();
  gexButton::Hide();
}

// The ray counter.

RaysBatteryDisplay::~RaysBatteryDisplay() = default;

// The frame, cells and digits are made at (0, 0); Show computes their places, which depend on the
// player and on the ray limit.
void RaysBatteryDisplay::Build(int32_t player) {
  player_ = player;
  InitWithView(RAYS_VIEW_COUNTER, 0, 0, 25, -1);
  for (auto& cell : cells_) cell = MakeActor(RAYS_VIEW_CELL, {0, 0}, 25);
  for (auto& digit : digits_) digit = MakeView(RAYS_VIEW_DIGITS, {0, 0}, 30);
  gexView::Hide();
}

// Cell 5 is in column 2, lower row: (158, 68) for player 0 and (443, 68) for player 1.
RaysPoint RaysBatteryDisplay::GetCellPosition(int32_t i) const {
  // Two rows of cells leftwards of the frame (player 1's run the other way).
  const int32_t column = i / 2;
  const int32_t x = player_ == 0 ? 130 + 14 * column : 471 - 14 * column;
  return {x, 54 + 14 * (i % 2)};
}

void RaysBatteryDisplay::Show() {
  RaysState& state = State();
  const int32_t fired = state.GetLastRayTurn(player_);
  // Cells are counted down in a game for one player with a ray limit. Other games show a single
  // cell picture for no limit.
  const bool limited = state.GetRayLimitFlag() != 0 && state.GetNumPlayersInGame() == 1;
  int32_t shownCells = 0;
  RaysPoint frame{player_ == 0 ? 201 : 570, 54};
  if (limited) {
    VASSERT(player_ == 0);
    const int32_t cells = state.GetRayLimit();
    // With fewer than the most nodes the frame moves 14 to the left, the width of one column of
    // cells, to stay beside the shorter row.
    frame.x = state.GetNumNodes() == RAYS_MAXNODES ? 201 : 187;
    // The limit indexes cells_ directly, so it must not exceed 2 * RAYS_MAXNODES. Cells below the
    // number of rays fired show as spent: after 3 rays, cells 0 to 2 have cel 14.
    for (int32_t i = 0; i < cells; ++i) {
      gexActor* cell = cells_[i].get();
      cell->SetCycle(nullptr);
      cell->SetView(RAYS_VIEW_CELL);
      cell->SetCel(i < fired ? 14 : 0);
      Place(cell, GetCellPosition(i));
    }
    shownCells = cells;
  } else {
    gexActor* cell = cells_[0].get();
    cell->SetCycle(nullptr);
    cell->SetView(RAYS_VIEW_CELL_UNLIMITED);
    cell->SetCel(0);
    Place(cell, {125 + 469 * player_, 49});
    shownCells = 1;
  }
  // Hides what is left over from a longer row, or from a limited game when this one has no limit.
  for (int32_t i = shownCells; i < 2 * RAYS_MAXNODES; ++i) cells_[i]->Hide();
  MoveTo(frame.x, frame.y);
  gexView::Show();
  // The two digits show the count modulo 100, so 37 gives cels 3 and 7, and 104 would read 04. A
  // negative count is shown as 00.
  const int32_t count = fired < 0 ? 0 : fired % 100;
  digits_[0]->SetCel(count / 10);
  digits_[1]->SetCel(count % 10);
  digits_[0]->SetPriority(GetPriority() + 5);
  digits_[1]->SetPriority(GetPriority() + 5);
  Place(digits_[0].get(), {frame.x - 5, frame.y});
  Place(digits_[1].get(), {frame.x + 5, frame.y});
}

void RaysBatteryDisplay::Hide() {
  for (auto& digit : digits_)
    if (digit) digit->Hide();
  for (auto& cell : cells_)
    if (cell) cell->Hide();
  gexView::Hide();
}

// The board.

RaysBoardDisplay::~RaysBoardDisplay() = default;

// player_ is set first because GetBoardOrigin and the spots' Build read it. The parts start at the
// origin and hidden; Update gives them their places.
void RaysBoardDisplay::Build(int32_t player) {
  player_ = player;
  const RaysPoint origin = GetBoardOrigin();
  InitWithView(RAYS_VIEW_BOARD, origin.x, origin.y, RAYS_PRIORITY_BOARD, -1);
  underBoard_ = MakeView(RAYS_VIEW_UNDERBOARD, origin, RAYS_PRIORITY_UNDERBOARD);
  grid_ = MakeView(RAYS_VIEW_GRID, origin, kGridPriority);
  for (auto& corner : corners_) corner = MakeActor(RAYS_VIEW_CORNER, origin, kCornerPriority);
  cover_ = MakeView(RAYS_VIEW_COVER, origin, kCoverPriority);
  for (auto& indicator : indicators_)
    indicator = MakeView(RAYS_VIEW_INDICATOR, origin, kIndicatorPriority);
  for (auto& node : nodeActors_) node = MakeActor(RAYS_VIEW_NODE_GUESSED, origin, kNodePriority);
  for (auto& overlay : nodeOverlays_)
    overlay = MakeActor(RAYS_VIEW_OVERLAY_GUESSED, origin, kNodeOverlayPriority);
  for (int32_t sq = 0; sq < RAYS_GRIDSIZE; ++sq) {
    squares_[sq] = std::make_unique<RaysBoardSquareDisplay>();
    squares_[sq]->Attach(this, sq);
  }
  for (int32_t edge = 0; edge < RAYS_NUMEDGES; ++edge)
    for (int32_t index = 0; index < RAYS_GRID_X; ++index) {
      // The same numbering as the spots of a RaysSignature: edge by edge, RAYS_GRID_X to an edge.
      auto& spot = edges_[RAYS_GRID_X * edge + index];
      spot = std::make_unique<RaysEdgeDisplay>();
      spot->Build(this, edge, index);
    }
  shade_ = MakeView(RAYS_VIEW_SHADE, origin, kShadePriority);
  Hide();
}

// The origin follows the number of players, so it is computed on each call and not stored: a board
// moves from the middle to the side when a game for two begins. Without a state the single board's
// place is used.
RaysPoint RaysBoardDisplay::GetBoardOrigin() const {
  if (!raysState || State().GetNumPlayersInGame() == 1) return {200, 135};
  return player_ == 0 ? RaysPoint{1, 135} : RaysPoint{398, 135};
}

// On the single board the square at column 3, row 2 lies at (200 + 50 + 90, 135 + 50 + 60), which
// is (340, 245).
RaysPoint RaysBoardDisplay::GetSquarePosition(int32_t sq) const {
  const RaysPoint origin = GetBoardOrigin();
  const RaysPoint square = RaysState::IndexToSpot(sq);
  return {origin.x + 50 + 30 * square.x, origin.y + 50 + 30 * square.y};
}

void RaysBoardDisplay::Update() {
  RaysState& state = State();
  const RaysPoint origin = GetBoardOrigin();
  const int32_t stage = state.GetGameStage();
  const bool onTurn = IsBoardOnTurn(player_);
  Place(this, origin);
  Place(underBoard_.get(), origin);
  Place(grid_.get(), origin);
  for (int32_t i = 0; i < 4; ++i) {
    corners_[i]->SetCycle(nullptr);
    corners_[i]->SetCel(0);
    Place(corners_[i].get(), Add(origin, kCornerPlace[i]));
  }
  shade_->MoveTo(origin.x, origin.y);
  // During setup the shade lies on the board of the player on turn, who is then working on the
  // other one; in the other stages it lies on the board not on turn.
  shade_->SetVisible((onTurn && stage == RAYS_GS_SETUP) || (!onTurn && stage != RAYS_GS_SETUP));
  // A player never sees the board the opponent hid for him while it is not his turn, nor his own
  // board while he hides the nodes of the other.
  cover_->MoveTo(origin.x, origin.y);
  const bool covered = state.GetNumPlayersInGame() == 2 &&
                       ((!onTurn && stage >= RAYS_GS_SHOOT && stage <= RAYS_GS_GAMEOVER) ||
                        (onTurn && stage == RAYS_GS_SETUP));
  cover_->SetVisible(covered);
  UpdateSquares();
  UpdateIndicators();
  UpdateEdges(true);
}

// Draws squares, markers and nodes together. Nodes have their own actors above the squares, handed
// out in square order, so an actor may stand for a different node after the next update.
void RaysBoardDisplay::UpdateSquares() {
  RaysState& state = State();
  const int32_t stage = state.GetGameStage();
  const bool beingSetUp = stage == RAYS_GS_SETUP && state.GetBoardBeingSetUp() == player_;
  const bool solved = state.IsSolved(player_);
  // New marker animations join those already running.
  int32_t markerCel = 0;
  // The cel has to be read before the loop below resets the squares' views and cycles. Without it
  // a new marker would restart the others at cel 0.
  for (auto& square : squares_)
    if (square->GetView() == RAYS_VIEW_MARKER || square->GetView() == RAYS_VIEW_MARKER_NOTE)
      markerCel = square->GetCel();
  int32_t nodesShown = 0;
  int32_t markers = 0;
  for (int32_t sq = 0; sq < RAYS_GRIDSIZE; ++sq) {
    RaysBoardSquareDisplay* square = squares_[sq].get();
    const RaysPoint at = GetSquarePosition(sq);
    square->SetCycle(nullptr);
    const bool node = state.IsNodeAt(player_, sq);
    int32_t view = RAYS_VIEW_SQUARE;
    int32_t nodeView = 0;
    bool marker = false;
    // The order of these cases decides what wins: a guess hides marker and notes, a revealed node
    // hides them too, and a marker hides the notes. On a solved board nodes that weren't guessed
    // look like guessed ones.
    if (state.IsGuessed(player_, sq) || (solved && node)) {
      view = node ? RAYS_VIEW_SQUARE : RAYS_VIEW_MISS;
      if (node) nodeView = RAYS_VIEW_NODE_GUESSED;
    } else if (node && (beingSetUp || stage > RAYS_GS_ENDTURN)) {
      nodeView = RAYS_VIEW_NODE_REVEALED;
    } else if (state.IsMarkerAt(player_, sq)) {
      view = state.HasSecondNote(player_, sq) ? RAYS_VIEW_MARKER_NOTE : RAYS_VIEW_MARKER;
      marker = true;
    } else if (state.HasSecondNote(player_, sq)) {
      view = RAYS_VIEW_SECOND_NOTE;
    } else if (state.HasFirstNote(player_, sq)) {
      view = RAYS_VIEW_FIRST_NOTE;
    }
    square->SetView(view);
    square->SetCel(marker ? markerCel : 0);
    if (marker) {
      square->SetCycle(new gexCycleForward());
      ++markers;
    }
    Place(square, at);
    // The bound keeps the index inside the actor arrays, which hold RAYS_MAXNODES each.
    if (nodeView != 0 && nodesShown < RAYS_MAXNODES) {
      gexActor* actor = nodeActors_[nodesShown].get();
      gexActor* overlay = nodeOverlays_[nodesShown].get();
      actor->SetView(nodeView);
      actor->SetCycle(new gexCycleForward());
      Place(actor, {at.x - 35, at.y - 35});
      overlay->SetCycle(nullptr);
      overlay->SetView(nodeView == RAYS_VIEW_NODE_GUESSED ? RAYS_VIEW_OVERLAY_GUESSED
                                                          : RAYS_VIEW_OVERLAY_REVEALED);
      overlay->SetCel(0);
      overlay->MoveTo(at.x - 35, at.y - 35);
      // Overlays are placed in each stage but seen only when the game is over or the solution is
      // shown.
      overlay->SetVisible(stage == RAYS_GS_GAMEOVER || stage == RAYS_GS_SOLUTION);
      ++nodesShown;
    }
  }
  // Guessing one at a time allows a single marker on a board, guessing all at once as many as
  // there are nodes.
  VASSERT(!(state.GetGuessType() == RAYS_GT_ONEATATIME && markers > 1));
  VASSERT(!(state.GetGuessType() == RAYS_GT_ALLATONCE && markers > state.GetNumNodes()));
  if (stage != RAYS_GS_SOLUTION) VASSERT(nodesShown <= state.GetNumNodes());
  // Actors left over from an earlier update are stopped as well as hidden.
  for (int32_t i = nodesShown; i < RAYS_MAXNODES; ++i) {
    nodeActors_[i]->SetCycle(nullptr);
    nodeActors_[i]->Hide();
    nodeOverlays_[i]->Hide();
  }
}

void RaysBoardDisplay::UpdateIndicators() {
  RaysState& state = State();
  const int32_t stage = state.GetGameStage();
  const int32_t nodes = state.GetNumNodes();
  const bool oneAtATime = state.GetGuessType() == RAYS_GT_ONEATATIME;
  const int32_t markers = state.GetNumMarkers(player_);
  const int32_t placed = state.GetNumNodesSetOnBoard(player_);
  // The row is centred over its board.
  const int32_t column = oneAtATime && stage != RAYS_GS_SETUP ? 2 : nodes == RAYS_MAXNODES ? 0 : 1;
  static constexpr int32_t kRowX[3][3] = {{323, 338, 383}, {124, 139, 184}, {522, 537, 582}};
  const int32_t row = state.GetNumPlayersInGame() == 1 ? 0 : 1 + player_;
  const int32_t x0 = kRowX[row][column];
  for (int32_t i = 0; i < RAYS_MAXNODES; ++i) {
    gexView* indicator = indicators_[i].get();
    if (i >= nodes || (oneAtATime && i > 0 && stage != RAYS_GS_SETUP) || stage == RAYS_GS_NOGAME) {
      indicator->Hide();
      continue;
    }
    indicator->SetView(stage == RAYS_GS_SETUP ? RAYS_VIEW_INDICATOR_SETUP : RAYS_VIEW_INDICATOR);
    // Indicators are used up from the right: with 4 nodes and 1 placed, only i = 3 is used. The
    // extra test serves guessing one at a time, where the sole indicator is i = 0 and 0 >= 4 - 1
    // would leave it unused.
    const bool used = stage == RAYS_GS_SETUP ? i >= nodes - placed
                                             : i >= nodes - markers || (oneAtATime && markers > 0);
    indicator->SetCel(used ? 1 : 0);
    Place(indicator, {x0 + 30 * i, kIndicatorY});
  }
}

void RaysBoardDisplay::UpdateEdges(bool showTags) {
  for (auto& spot : edges_) spot->Update(showTags);
}

// Safe to call with parts not yet made, as each pointer is tested. Cycles aren't stopped here; the
// next Update does that.
void RaysBoardDisplay::Hide() {
  for (auto& square : squares_)
    if (square) square->Hide();
  for (auto& spot : edges_)
    if (spot) spot->Hide();
  for (auto* part : {underBoard_.get(), grid_.get(), cover_.get(), shade_.get()})
    if (part) part->Hide();
  for (auto& corner : corners_)
    if (corner) corner->Hide();
  for (auto& indicator : indicators_)
    if (indicator) indicator->Hide();
  for (int32_t i = 0; i < RAYS_MAXNODES; ++i) {
    if (nodeActors_[i]) nodeActors_[i]->Hide();
    if (nodeOverlays_[i]) nodeOverlays_[i]->Hide();
  }
  gexView::Hide();
}

// A player's panel.

RaysPlayerDisplay::~RaysPlayerDisplay() = default;

// The face frame lies 1 inside the panel and one priority below the character, so the figure is
// drawn over it.
void RaysPlayerDisplay::Build(int32_t player) {
  player_ = player;
  battery_ = std::make_unique<RaysBatteryDisplay>();
  battery_->Build(player);
  board_ = std::make_unique<RaysBoardDisplay>();
  board_->Build(player);
  faceFrame_ = MakeView(player == 0 ? RAYS_VIEW_FACE_FRAME_0 : RAYS_VIEW_FACE_FRAME_1,
                        Add(GetPanelPosition(), {1, 1}), kCharacterPriority - 1);
  faceFrame_->SetCel(1);
  nameText_ = MakeText(79, 100, 20, GetNamePosition(), kTextPriority);
  foundText_ = MakeText(79, 100, 20, Add(GetNamePosition(), {0, 14}), kTextPriority);
}

RaysPoint RaysPlayerDisplay::GetPanelPosition() const {
  return kPanelPlace[player_];
}

RaysPoint RaysPlayerDisplay::GetNamePosition() const {
  return kNamePlace[player_];
}

// With panelOnly the face, name and match count are renewed while board and ray counter stay as
// they are, so whatever is playing on them isn't reset.
void RaysPlayerDisplay::Update(bool panelOnly) {
  RaysState& state = State();
  const RaysPoint panel = GetPanelPosition();
  int32_t priority = kCharacterPriority;
  if (Character* character = shell ? shell->GetCharacter(player_) : nullptr) {
    character->SetPriority(kCharacterPriority);
    character->MoveTo(panel.x, panel.y);
    character->Show(false, 0);
    // Read back from the character, so that frame and texts are ordered by the priority it really
    // has. Without a character the default serves.
    priority = character->GetPriority();
  }
  faceFrame_->SetPriority(priority - 1);
  Place(faceFrame_.get(), Add(panel, {1, 1}));
  // Light text on the night sky beside the face, aligned towards it.
  const int32_t alignment = TEXT_ALIGN_MIDDLE | (player_ == 0 ? TEXT_ALIGN_LEFT : TEXT_ALIGN_RIGHT);
  const std::string name = shell ? shell->GetPlayerName(player_) : "";
  nameText_->SetFont(67);
  nameText_->SetPriority(priority + 5);
  nameText_->MoveTo(GetNamePosition().x, GetNamePosition().y);
  // Fitted while aligned left, so that a long name loses its last letters, never its first.
  nameText_->SetAlignment(TEXT_ALIGN_MIDDLE | TEXT_ALIGN_LEFT);
  nameText_->SetTextToFit(name.c_str());
  nameText_->SetAlignment(alignment);
  nameText_->Show();
  foundText_->SetFont(29);
  foundText_->SetAlignment(alignment);
  foundText_->SetPriority(priority + 5);
  foundText_->MoveTo(GetNamePosition().x, GetNamePosition().y + 14);
  const int32_t found = state.PreGame() ? 0 : state.GetNumCorrectGuesses(player_);
  foundText_->SetText(FormatShellText("SID_RAYS_MATCHES_FORMAT",
                                      {std::to_string(found), std::to_string(state.GetNumNodes())})
                          .c_str());
  // The match count goes with guessing one at a time; it is filled in regardless and then hidden
  // for the other guess type.
  foundText_->SetVisible(state.GetGuessType() == RAYS_GT_ONEATATIME);
  if (panelOnly) return;
  board_->Update();
  battery_->Show();
}

void RaysPlayerDisplay::HideAll() {
  if (Character* character = shell ? shell->GetCharacter(player_) : nullptr) {
    // An empty seat answers with the signed-in player's figure, which the other panel shows.
    if (shell->players && player_ < shell->numSeats && shell->players[player_] &&
        !shell->players[player_]->IsEmpty())
      character->Hide(true);
  }
  nameText_->Hide();
  foundText_->Hide();
  faceFrame_->Hide();
  board_->Hide();
  battery_->Hide();
}

// The whole screen.

RaysDisplay::~RaysDisplay() {
  // The dialog is held by a plain pointer and ended through Dispose, unlike the other parts, which
  // their unique_ptrs free.
  if (scoreDialog_) scoreDialog_->Dispose();
}

// Both panels are built whatever the number of players; UpdatePlayers hides the one not in the
// game. Show solution and New game share one place, which works because UpdateButtons shows at
// most one of them.
void RaysDisplay::Build() {
  if (GEXroom) GEXroom->SetPicture(RAYS_VIEW_ROOM);
  for (int32_t p = 0; p < RAYS_MAX_PLAYERS; ++p) {
    players_[p] = std::make_unique<RaysPlayerDisplay>();
    players_[p]->Build(p);
    ornaments_[p] = MakeActor(RAYS_VIEW_ORNAMENT, GetOrnamentPosition(p), kTextPriority);
  }
  showSolution_ =
      MakeButton(RAYS_VIEW_SHOW_SOLUTION, kCornerButtonPlace, RAYS_BUTTON_SHOW_SOLUTION);
  newGame_ = MakeButton(RAYS_VIEW_NEW_GAME, kCornerButtonPlace, RAYS_BUTTON_NEW_GAME);
  guess_ = MakeButton(RAYS_VIEW_GUESS, {0, 0}, RAYS_BUTTON_GUESS);
  randomBoard_ = MakeButton(RAYS_VIEW_RANDOM_BOARD, kRandomBoardPlace, RAYS_BUTTON_RANDOM_BOARD);
  statusPanel_ = MakeView(RAYS_VIEW_STATUS, kStatusPlace, 5);
  // The text area is the panel less a margin of 5 on each side; 126 and 41 stand in when the
  // picture is too small or has no size.
  const int32_t textWidth = statusPanel_->GetWidth() > 2 * kStatusMargin
                                ? statusPanel_->GetWidth() - 2 * kStatusMargin
                                : 126;
  const int32_t textHeight = statusPanel_->GetHeight() > 2 * kStatusMargin
                                 ? statusPanel_->GetHeight() - 2 * kStatusMargin
                                 : 41;
  statusText_ =
      MakeText(141, textWidth, textHeight, Add(kStatusPlace, {kStatusMargin, kStatusMargin}), 10);
  playOverlay_ = MakeView(RAYS_VIEW_PLAY_OVERLAY, {0, 0}, 5);
}

RaysPoint RaysDisplay::GetOrnamentPosition(int32_t i) const {
  return kOrnamentPlace[i];
}

// The display keeps ownership of the button. An unknown id gives null, so callers have to test the
// result.
gexButton* RaysDisplay::GetButton(int32_t id) const {
  switch (id) {
    case RAYS_BUTTON_SHOW_SOLUTION:
      return showSolution_.get();
    case RAYS_BUTTON_NEW_GAME:
      return newGame_.get();
    case RAYS_BUTTON_GUESS:
      return guess_.get();
    case RAYS_BUTTON_RANDOM_BOARD:
      return randomBoard_.get();
    default:
      return nullptr;
  }
}

void RaysDisplay::UpdatePlayers(bool panelsOnly) {
  const int32_t players = State().GetNumPlayersInGame();
  for (int32_t p = 0; p < RAYS_MAX_PLAYERS; ++p) {
    if (p < players) {
      players_[p]->Update(panelsOnly);
    } else {
      players_[p]->HideAll();
    }
  }
}

// Brings the whole screen in line with the state, stopping cycles on squares, spots and ornaments
// on the way. Calling it in the middle of an animation therefore cuts the animation short.
void RaysDisplay::Refresh() {
  UpdatePlayers(false);
  UpdateButtons();
  UpdateGuessButton();
  UpdateStatus();
  for (int32_t i = 0; i < 2; ++i) {
    ornaments_[i]->SetCycle(nullptr);
    ornaments_[i]->SetCel(0);
    Place(ornaments_[i].get(), GetOrnamentPosition(i));
  }
  const int32_t stage = State().GetGameStage();
  playOverlay_->SetVisible(stage >= RAYS_GS_SHOOT && stage <= RAYS_GS_ENDTURN);
}

// Keeps the buttons and the Show solution menu command in step. Before a game, during setup and at
// the solution that command is off; of these, New game appears at the solution alone.
void RaysDisplay::UpdateButtons() {
  RaysState& state = State();
  const int32_t stage = state.GetGameStage();
  const RaysPoint place =
      state.GetNumPlayersInGame() == 2 ? kMiddleButtonPlace : kCornerButtonPlace;
  showSolution_->MoveTo(place.x, place.y);
  newGame_->MoveTo(place.x, place.y);
  if (state.PreGame() || stage == RAYS_GS_SOLUTION || stage == RAYS_GS_SETUP) {
    showSolution_->Hide();
    if (GEXroom) GEXroom->DisableCommand(RAYS_COMMAND_SHOW_SOLUTION);
    newGame_->SetVisible(!(stage == RAYS_GS_SETUP || state.PreGame()));
    if (newGame_->IsVisible()) newGame_->Enable();
  } else {
    // While a game runs the button stays in view and is merely disabled when the solution may not
    // be shown yet.
    const bool allowed = state.CanShowSolution();
    showSolution_->Show();
    showSolution_->SetEnabled(allowed);
    if (GEXroom) GEXroom->EnableCommand(RAYS_COMMAND_SHOW_SOLUTION, allowed);
    newGame_->Hide();
  }
  randomBoard_->SetVisible(stage == RAYS_GS_SETUP && state.GetNumPlayersInGame() == 2);
  if (randomBoard_->IsVisible()) randomBoard_->Enable();
}

// One button plays three parts: Done, Guess and Skip guess. Its view, place and state are set
// together here, so they always match.
void RaysDisplay::UpdateGuessButton() {
  RaysState& state = State();
  const int32_t stage = state.GetGameStage();
  // Tested before the stage, because the next test would hide the button during setup. Done goes
  // under the board being set up, which isn't the board of the player on turn.
  if (state.IsSetUpComplete()) {
    guess_->SetView(RAYS_VIEW_DONE);
    guess_->Enable();
    const RaysPoint origin = GetBoard(state.GetBoardBeingSetUp())->GetBoardOrigin();
    Place(guess_.get(), Add(origin, kDoneOffset));
    return;
  }
  // Also catches a current player below 0, which would otherwise be used to look up a board
  // further down.
  if (stage < RAYS_GS_SHOOT || stage > RAYS_GS_ENDTURN || state.GetCurrentPlayer() < 0) {
    if (GEXroom) {
      GEXroom->DisableCommand(RAYS_COMMAND_GUESS);
      GEXroom->DisableCommand(RAYS_COMMAND_SKIP_GUESS);
    }
    guess_->Hide();
    return;
  }
  const bool ready = state.IsReadyToGuess();
  guess_->SetView(ready ? RAYS_VIEW_GUESS : RAYS_VIEW_SKIP_GUESS);
  if (GEXroom) {
    // The menu item is swapped along with the button's picture, so both offer the same action.
    if (ready) {
      GEXroom->ReplaceMenuItem(RAYS_COMMAND_GUESS, RAYS_COMMAND_SKIP_GUESS);
    } else {
      GEXroom->ReplaceMenuItem(RAYS_COMMAND_SKIP_GUESS, RAYS_COMMAND_GUESS);
    }
  }
  const RaysPoint origin = GetBoard(state.GetCurrentPlayer())->GetBoardOrigin();
  Place(guess_.get(), Add(origin, ready ? kGuessOffset : kSkipOffset));
  // During the other stages of a turn the button stays visible but disabled, and both menu
  // commands follow it.
  const bool guessing = stage == RAYS_GS_GUESS;
  guess_->SetEnabled(guessing);
  if (GEXroom) {
    GEXroom->EnableCommand(RAYS_COMMAND_GUESS, guessing);
    GEXroom->EnableCommand(RAYS_COMMAND_SKIP_GUESS, guessing);
  }
}

// Stages without a message, and setup in a game for one player, leave the text empty, which wipes
// the previous message while the panel stays.
void RaysDisplay::UpdateStatus() {
  RaysState& state = State();
  std::string text;
  const std::string turn = std::to_string(state.GetTurn());
  const std::string nodes = std::to_string(state.GetNumNodes());
  switch (state.GetGameStage()) {
    case RAYS_GS_SHOOT:
      text = state.IsRayLimitOn() ? FormatShellText("SID_RAYS_SHOOTRAYLIMITED",
                                                    {turn, std::to_string(state.GetRayLimit())})
                                  : FormatShellText("SID_RAYS_SHOOTRAY", {turn});
      break;
    case RAYS_GS_GUESS:
      text = state.GetGuessType() == RAYS_GT_ONEATATIME
                 ? FormatShellText("SID_RAYS_PLACEONEMARKER", {})
                 : FormatShellText("SID_RAYS_PLACEMARKERS", {nodes});
      break;
    case RAYS_GS_SETUP:
      if (state.GetNumPlayersInGame() == 2)
        text = FormatShellText("SID_RAYS_SETUPBOARD_FMT", {nodes});
      break;
    default:
      break;
  }
  Place(statusPanel_.get(), kStatusPlace);
  statusText_->SetText(text.c_str());
  statusText_->Show();
}

// Drops the script running under the room's own script. Nothing is redrawn here, so Refresh is
// needed to put the pictures back in order.
void RaysDisplay::StopAnimations() {
  if (raysRoom && raysRoom->GetScript()) raysRoom->GetScript()->SetScript(nullptr);
}

void RaysDisplay::ShowScoreDialog() {
  // The pointer doubles as the mark that a dialog exists, so a second call changes nothing until
  // CheckScoreDialog has cleared it.
  if (scoreDialog_) return;
  scoreDialog_ = new RaysScoreDialog();
  scoreDialog_->CreateControls();
  scoreDialog_->Center(0, 0);
  scoreDialog_->Show();
}

// Has to be called again after the dialog closes: it frees a dialog that is no longer shown and
// clears the pointer, which lets ShowScoreDialog open a new one.
void RaysDisplay::CheckScoreDialog() {
  if (!scoreDialog_ || scoreDialog_->IsShown()) return;
  scoreDialog_->Dispose();
  scoreDialog_ = nullptr;
}
