/*
 * Puts the game state on screen and hands pointer input to the game. Refresh rebuilds the picture
 * from mjMahjongState: it hides the highlights, sets each tile actor from its record, re-marks the
 * selected pair and updates the seats' panels. Between refreshes smaller calls change parts of it:
 * a removal plays on two tiles and rolls the current player's match count, Update moves a clock,
 * and in face-down play a pointer move reveals one tile. Clicks go the other way, from a tile
 * actor to mjMahjongGame, and nothing here edits the state itself. The state, game and room are
 * shared globals, and many paths test them for null first.
 */
#include "games/mahjong/mjclassicdisplay.h"

#include <algorithm>
#include <string>

#include "games/mahjong/mjclassicroom.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexscript.h"
#include "gexlib/platform/debug.h"
#include "shell/player.h"
#include "shell/preferences.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Holds only until ShowSelection runs, which gives the highlight a priority taken from its tile.
constexpr int32_t kHighlightPriority = 50;
// The three seat priorities stack the plaque (1000) under the figure (1010) and the name (1015)
// over both.
constexpr int32_t kCharacterPriority = 1010;
constexpr int32_t kPlaquePriority = 1000;
constexpr int32_t kNamePriority = 1015;
constexpr int32_t kPanelPriority = 9;
constexpr int32_t kDigitPriority = 10;
constexpr int32_t kNameFont = 72;
// The small text on paper of the product's font table.
constexpr int32_t kLabelFont = 77;
// A pixel of a tile takes the pointer where it is at least half opaque, so the rounded corners
// pass clicks to the tile below.
constexpr uint8_t kTileHitAlpha = 128;

constexpr int32_t kPanelX[MAHJONG_MAXPLAYERS] = {414, 110};
constexpr MahjongPoint kNamePlace[MAHJONG_MAXPLAYERS] = {{532, 38}, {128, 38}};
// The row is the tile set, the column the seat.
constexpr int32_t kPlaqueView[2][MAHJONG_MAXPLAYERS] = {{3600012, 3600014}, {3600015, 3600011}};

MJMahjongState& State() {
  return *mjMahjongState;
}

// Any option value but 1, and a missing room, gives 0, so the result can index the two-entry
// tables directly.
int32_t TileSet() {
  return mahjongRoom && mahjongRoom->GetOptions().tileSet == 1 ? 1 : 0;
}

bool UsesTimer() {
  return mjMahjongGame && mjMahjongGame->UseTimer();
}

std::unique_ptr<gexText> MakeText(int32_t font, int32_t width, int32_t height, MahjongPoint at,
                                  int32_t priority, int32_t alignment) {
  auto text = std::make_unique<gexText>();
  text->Setup("", font, width, height, at.x, at.y, priority, alignment, -1);
  return text;
}

}  // namespace

// At 600 ticks the cels are {3, 0, 0}, ten seconds flat. One tick later, at 599, seconds is 9 and
// tenths 29, so roll is 2 and the cels are {2, 29, 29}: both seconds digits are on their last
// rolling cel. At 659 the ones are 0, so only they roll: {3, 2, 29}. The tens are not wrapped, so
// the pair of digits covers clocks below 100 seconds, or 6000 ticks.
std::array<int32_t, 3> MahjongClockCels(int32_t ticks) {
  ticks = std::max(0, ticks);
  // Thirty cels a second: each tenth's digit rolls in over the two cels before it settles.
  const int32_t tenths = (ticks % 60) / 2;
  const int32_t seconds = ticks / 60;
  int32_t ones = 3 * (seconds % 10);
  int32_t tens = 3 * (seconds / 10);
  // As the tenths roll from 0 to 9 into a new second, the ones roll down to it with them, and the
  // tens too when the ones roll from 0 to 9.
  const int32_t roll = std::max(0, tenths - 27);
  ones += roll;
  if (seconds % 10 == 9) tens += roll;
  return {tens, ones, tenths};
}

// Tiles.

void MahjongTileDisplay::InitTile(int32_t index, gexPlane* onPlane) {
  if (onPlane) plane = onPlane;
  Init();
  SetPixelHitTest(true);
  SetHitAlphaThreshold(kTileHitAlpha);
  SetTile(index, MahjongTileRecord{}, false, onPlane != nullptr);
  Hide();
}

void MahjongTileDisplay::SetTile(int32_t index, const MahjongTileRecord& record, bool reveal,
                                 bool preview) {
  index_ = index;
  preview_ = preview;
  if (preview) {
    SetView(MJVIEW_PREVIEW_TILE);
    SetCel(0);
  } else {
    // A selected tile keeps its face in face-down play, whatever reveal says.
    const bool selected = mjMahjongState && (State().GetSelectedTile(0) == index ||
                                             State().GetSelectedTile(1) == index);
    const bool faceUp =
        !mahjongRoom || !mahjongRoom->GetOptions().tilesFaceDown || selected || reveal;
    // Faces count from 1 and cels from 0, so face 5 is cel 4. Face 0 means no tile and falls
    // through to the back.
    if (faceUp && record.face > 0) {
      SetView(MJVIEW_FACES[TileSet()]);
      SetCel(record.face - 1);
    } else {
      SetView(MJVIEW_TILE_MARKS);
      SetCel(MJCEL_BACK);
    }
  }
  // Comes last because PlaceTile asserts that a view has been set.
  PlaceTile(record.x, record.y, record.z, preview);
}

void MahjongTileDisplay::PlaceTile(int32_t x, int32_t y, int32_t z, bool small) {
  VASSERT(GetView() != 0);
  const MahjongPoint at = MahjongTilePosition(x, y, z, small);
  SetPriority(MahjongTilePriority(x, y, z));
  MoveTo(at.x, at.y);
}

void MahjongTileDisplay::AnimateRemoval(gexScript* script) {
  // The face is read from the state, not from the cel on show, so the record must still hold it
  // when the removal starts.
  PlayMahjongRemoval(*this, TileSet(), State().GetTile(index_).face, script);
}

bool MahjongTileDisplay::FilterEvent(gexEvent* event) {
  // Preview tiles take no input, nor does anything while the game or its state is absent; the
  // click handlers below rely on the game being there.
  if (preview_ || event->claimed || IsHidden() || !mjMahjongGame || !mjMahjongState) return false;
  // Moves need only the hit test; other events go through the base class's filter.
  if (event->type == GEX_EVENT_MOVE) {
    if (!ContainsEvent(event)) return false;
  } else if (!gexActor::FilterEvent(event)) {
    return false;
  }
  // A pause blocks the tiles only in a timed game, and only when it is the current player's.
  if (!UsesTimer()) return true;
  return !mjMahjongGame->IsPaused(State().GetCurrentPlayer());
}

void MahjongTileDisplay::OnLeftDown(gexEvent* event) {
  Press(event);
  Release(event);
  // Outside the play phase the click does nothing, but it is still claimed and so does not count
  // for a tile below.
  if (mjMahjongState && State().GetGamePhase() == MJPHASE_PLAY) mjMahjongGame->ClickTile(index_);
  event->claimed = 1;
}

void MahjongTileDisplay::OnRightDown(gexEvent* event) {
  Press(event);
  Release(event);
  if (mjMahjongState && State().GetGamePhase() == MJPHASE_PLAY) mjMahjongGame->RemoveHintedPair();
  event->claimed = 1;
}

void MahjongTileDisplay::OnMouseMove(gexEvent* event) {
  if (!mjMahjongDisplay || !mahjongRoom || !mahjongRoom->GetOptions().tilesFaceDown) return;
  // While the game is busy the move is left unclaimed and no tile is turned.
  if (mjMahjongGame->IsBusy()) return;
  mjMahjongDisplay->RevealTile(index_);
  event->claimed = 1;
}

// Players' panels.

MJMahjongPlayerDisplay::MJMahjongPlayerDisplay(int32_t seat)
    : seat_(seat), x0_(kPanelX[seat == 1 ? 1 : 0]) {
  panel_ = std::make_unique<gexView>();
  panel_->InitWithView(MJVIEW_PANEL, x0_, 25, kPanelPriority, -1);
  panel_->Hide();
  panelName_ = MakeText(kNameFont, 137, 26, {x0_ + 68, 38}, kPanelPriority + 1,
                        TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  matchesLabel_ = MakeText(kLabelFont, 50, 13, {x0_ + 15, 34}, kPanelPriority + 1,
                           TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  matchesLabel_->SetText(GetShellString("SID_MAHJONG_MATCHES").c_str());
  timeLabel_ = MakeText(kLabelFont, 51, 13, {x0_ + 210, 34}, kPanelPriority + 1,
                        TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  timeLabel_->SetText(GetShellString("SID_MAHJONG_TIMELEFT").c_str());
  constexpr int32_t kMatchDigitX[2] = {27, 40};
  for (size_t i = 0; i < matchDigits_.size(); ++i) {
    matchDigits_[i] = std::make_unique<gexProp>();
    matchDigits_[i]->InitWithView(MJVIEW_DIGITS, x0_ + kMatchDigitX[i], 52, kDigitPriority, -1);
  }
  constexpr int32_t kClockDigitX[3] = {214, 228, 247};
  for (size_t i = 0; i < clockDigits_.size(); ++i) {
    clockDigits_[i] = std::make_unique<gexView>();
    clockDigits_[i]->InitWithView(MJVIEW_DIGITS, x0_ + kClockDigitX[i], 52, kDigitPriority, -1);
  }
  // Parts start hidden. This also hides the seat's figure, if the shell already has one.
  Hide();
}

MJMahjongPlayerDisplay::~MJMahjongPlayerDisplay() = default;

void MJMahjongPlayerDisplay::Show() {
  if (UsesTimer()) {
    panel_->Show();
    panelName_->SetTextToFit(shell ? shell->GetPlayerName(seat_).c_str() : "");
    for (gexText* text : {panelName_.get(), matchesLabel_.get(), timeLabel_.get()}) text->Show();
    for (auto& digit : matchDigits_) digit->Show();
    for (auto& digit : clockDigits_) digit->Show();
    // Must follow panel_->Show(), because Update returns at once while the panel is hidden.
    Update();
    SetMatchDigits(State().Player(seat_).matches);
  } else {
    panel_->Hide();
    for (gexText* text : {panelName_.get(), matchesLabel_.get(), timeLabel_.get()}) text->Hide();
    for (auto& digit : matchDigits_) digit->Hide();
    for (auto& digit : clockDigits_) digit->Hide();
  }
  ShowCharacter();
}

void MJMahjongPlayerDisplay::Hide() {
  panel_->Hide();
  for (gexText* text : {panelName_.get(), matchesLabel_.get(), timeLabel_.get()}) text->Hide();
  for (auto& digit : matchDigits_) digit->Hide();
  for (auto& digit : clockDigits_) digit->Hide();
  HideCharacter();
}

void MJMahjongPlayerDisplay::Update() {
  // Cheap to call at any time: without a timer or a visible panel it does nothing.
  if (!UsesTimer() || panel_->IsHidden()) return;
  const int32_t clock = std::max<int32_t>(0, State().Player(seat_).clock);
  const std::array<int32_t, 3> cels = MahjongClockCels(clock);
  for (size_t i = 0; i < cels.size(); ++i) clockDigits_[i]->SetCel(cels[i]);
}

// Shows the count modulo 100, in settled cels: 47 gives 42 and 51.
void MJMahjongPlayerDisplay::SetMatchDigits(int32_t matches) {
  matchDigits_[0]->SetCel(MahjongMatchDigitCel((matches / 10) % 10));
  matchDigits_[1]->SetCel(MahjongMatchDigitCel(matches % 10));
}

// Rolls to the count the state holds at the call, so the new match must already be counted. For 7
// the ones run from cel 49 to 51, the settled cel of 7. For 10 the ones run from 58 to 60 and the
// tens from 31 to 33; the tens move only when the ones wrap.
void MJMahjongPlayerDisplay::AnimateMatch() {
  if (!UsesTimer()) return;
  const int32_t matches = State().Player(seat_).matches;
  const int32_t ones = matches % 10;
  // A wrap to 0 rolls from 9 through the cels after the ones' last.
  const auto roll = [](gexProp* digit, int32_t rolled) {
    digit->SetCel(3 * rolled + 28);
    digit->SetCycle(new gexCycleForwardTo(3 * rolled + 30, nullptr));
  };
  roll(matchDigits_[1].get(), ones == 0 ? 10 : ones);
  if (ones == 0) roll(matchDigits_[0].get(), (matches / 10) % 10);
}

void MJMahjongPlayerDisplay::StopAnimations() {
  // Leaves the digits on whatever cel they reached; the next Show in a timed game sets the settled
  // ones.
  for (auto& digit : matchDigits_) digit->SetCycle(nullptr);
}

void MJMahjongPlayerDisplay::ShowCharacter() {
  if (!shell || !mahjongRoom) return;
  Character* character = shell->GetCharacter(seat_);
  if (!character) return;
  const MahjongPoint at = MJ_CHARACTER_PLACE[seat_];
  character->SetPriority(kCharacterPriority);
  character->MoveTo(at.x, at.y);
  character->Show(false, 0);
  const int32_t plaqueView = kPlaqueView[TileSet()][seat_];
  // The plaque is made on first use and afterwards only changes its view, which picks up a new
  // tile set.
  if (!plaque_) {
    plaque_ = std::make_unique<gexView>();
    plaque_->InitWithView(plaqueView, at.x, at.y, kPlaquePriority, -1);
  } else {
    plaque_->SetView(plaqueView);
  }
  plaque_->Show();
  const bool timer = UsesTimer();
  if (!name_) name_ = MakeText(kNameFont, 140, 24, kNamePlace[seat_], kNamePriority, 0);
  // In a timed game the panel already carries the player's name.
  if (timer) {
    name_->Hide();
    return;
  }
  name_->SetAlignment(TEXT_ALIGN_MIDDLE | (seat_ == 0 ? TEXT_ALIGN_RIGHT : TEXT_ALIGN_LEFT));
  name_->MoveTo(kNamePlace[seat_].x, kNamePlace[seat_].y);
  name_->SetTextToFit(shell->GetPlayerName(seat_).c_str());
  name_->Show();
}

void MJMahjongPlayerDisplay::HideCharacter() {
  // Seats outside the game are hidden too, so the seat is checked for a real player before its
  // figure is asked for.
  if (shell && shell->players && seat_ < shell->numSeats && shell->players[seat_] &&
      !shell->players[seat_]->IsEmpty())
    if (Character* character = shell->GetCharacter(seat_)) character->Hide(true);
  if (plaque_) plaque_->Hide();
  if (name_) name_->Hide();
}

// The display.

MJMahjongDisplay::MJMahjongDisplay() {
  if (mahjongRoom) mahjongRoom->UpdateRoomPicture();
  for (size_t i = 0; i < tiles_.size(); ++i) {
    tiles_[i] = std::make_unique<MahjongTileDisplay>();
    tiles_[i]->InitTile(int32_t(i), nullptr);
  }
  for (auto& highlight : highlights_) {
    highlight = std::make_unique<gexView>();
    highlight->InitWithView(MJVIEW_TILE_MARKS, 0, 0, kHighlightPriority, -1);
    highlight->SetCel(MJCEL_HIGHLIGHT);
    highlight->Hide();
  }
  for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat)
    players_[size_t(seat)] = std::make_unique<MJMahjongPlayerDisplay>(seat);
}

MJMahjongDisplay::~MJMahjongDisplay() = default;

void MJMahjongDisplay::Refresh() {
  if (!mjMahjongState) return;
  if (mahjongRoom) mahjongRoom->UpdateRoomPicture();
  for (int32_t slot = 0; slot < 2; ++slot) HideSelection(slot);
  MJMahjongState& state = State();
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    MahjongTileDisplay& tile = *tiles_[size_t(i)];
    const MahjongTileRecord& record = state.GetTile(i);
    if (record.face == 0 || record.status != MAHJONG_STATUS_ON_BOARD) {
      // Ends a removal still running on a tile that has left the board.
      tile.SetCycle(nullptr);
      tile.Hide();
      continue;
    }
    tile.SetTile(i, record, false, false);
    tile.Show();
    // Has to come after SetTile, since the highlight copies the actor's position and priority.
    if (state.GetSelectedTile(0) == i) ShowSelection(i, 0);
    if (state.GetSelectedTile(1) == i) ShowSelection(i, 1);
  }
  UpdatePanels();
  // Every standing tile was just set with reveal off, so none counts as revealed.
  revealed_ = -1;
  if (mahjongRoom)
    mahjongRoom->EnableCommand(MJCMD_UNDO, mjMahjongGame && mjMahjongGame->CanUndo());
}

void MJMahjongDisplay::UpdatePanels() {
  const int32_t players = mahjongRoom ? mahjongRoom->GetNumPlayersInGame() : 1;
  for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat) {
    if (seat < players)
      players_[size_t(seat)]->Show();
    else
      players_[size_t(seat)]->Hide();
  }
}

void MJMahjongDisplay::ShowSelection(int32_t tile, int32_t slot) {
  MahjongTileDisplay* actor = FindTileDisplay(tile);
  gexView& highlight = *highlights_[size_t(slot & 1)];
  if (!actor) return;
  highlight.MoveTo(actor->GetX(), actor->GetY());
  highlight.SetPriority(actor->GetPriority() + 1);
  highlight.Show();
}

void MJMahjongDisplay::HideSelection(int32_t slot) {
  highlights_[size_t(slot & 1)]->Hide();
}

// Returns a pointer the display still owns, or null for an unknown index such as -1.
MahjongTileDisplay* MJMahjongDisplay::FindTileDisplay(int32_t index) {
  for (auto& tile : tiles_)
    if (tile->GetTileIndex() == index) return tile.get();
  return nullptr;
}

void MJMahjongDisplay::AnimateRemoval(int32_t first, int32_t second, gexScript* script) {
  // The pair is stored in reverse, so the first tile sits in slot 1 and is the one started last,
  // with the script.
  removing_ = {FindTileDisplay(second), FindTileDisplay(first)};
  for (int32_t slot = 0; slot < 2; ++slot) HideSelection(slot);
  // Undo stays off until Refresh asks the game again.
  if (mahjongRoom) mahjongRoom->EnableCommand(MJCMD_UNDO, false);
  const int32_t seat = State().GetCurrentPlayer();
  if (seat >= 0 && seat < MAHJONG_MAXPLAYERS) players_[size_t(seat)]->AnimateMatch();
  if (removing_[0]) removing_[0]->AnimateRemoval(nullptr);
  if (removing_[1]) {
    removing_[1]->AnimateRemoval(script);
  } else if (script) {
    // Without a first tile nothing would cue the script, so it gets a zero wait instead.
    script->Wait(0);
  }
}

void MJMahjongDisplay::StopAnimations() {
  for (auto& player : players_) player->StopAnimations();
  for (auto& tile : tiles_) tile->SetCycle(nullptr);
  // The pointers are only borrowed from tiles_; clearing them frees nothing.
  removing_ = {nullptr, nullptr};
}

void MJMahjongDisplay::RevealTile(int32_t index) {
  // Repeated moves over the same tile end here.
  if (index == revealed_) return;
  // Moving from tile 5 to tile 8 turns 5 back first, unless 5 is the first selected tile, which
  // keeps its face.
  if (revealed_ >= 0 && revealed_ != State().GetSelectedTile(0)) ConcealRevealedTile();
  MahjongTileDisplay* tile = FindTileDisplay(index);
  if (!tile) return;
  tile->SetTile(index, State().GetTile(index), true, false);
  revealed_ = index;
}

void MJMahjongDisplay::ConcealRevealedTile() {
  MahjongTileDisplay* tile = FindTileDisplay(revealed_);
  // Cleared before the early return, so a tile removed meanwhile is forgotten as well. Such a tile
  // must not reach the Show below, which would put it back on the table.
  revealed_ = -1;
  if (!tile || State().IsTileRemoved(tile->GetTileIndex())) return;
  tile->SetTile(tile->GetTileIndex(), State().GetTile(tile->GetTileIndex()), false, false);
  tile->Show();
}
