/*
 * Shows the gravity game's state with a pool of tile actors and passes mouse actions on them to
 * mjGravityGame. Setup must run before Refresh, because it creates the actors that Refresh hands
 * out to the occupied cells. A tile's press, drag and release become calls on the game, and the
 * tile then reads the outcome back from mjGravityState. The end-of-game dialogs are built on
 * demand, closed by hiding and disposed of in a separate call.
 */
#include "games/mahjong/mjgravitydisplay.h"

#include <algorithm>
#include <string>

#include "games/mahjong/mjgravityroom.h"
#include "games/mahjong/mjgravityscripts.h"
#include "gexlib/gexcycle.h"
#include "gexlib/gexevent.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"
#include "shell/preferences.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kTextFont = 73;
constexpr int32_t kNameFont = 72;
constexpr int32_t kPlaqueView = 3600010;
constexpr MJGravityPoint kCharacterPlace = {672, 204};
constexpr MJGravityPoint kNamePlace = {663, 293};
constexpr int32_t kNameWidth = 120, kNameHeight = 24;
// The figure stands between plaque and name, and all three lie above the tiles: cell (17, 8) has
// priority 5 + 9 * 17 + 8 = 166.
constexpr int32_t kCharacterPriority = 1010;
constexpr int32_t kPlaquePriority = 1000;
constexpr int32_t kNamePriority = 1015;
constexpr int32_t kFastestSpeed = 6;

// Requires mjGravityState to be set; nothing is checked here, so callers must make sure of it
// first.
MJGravityState& State() {
  return *mjGravityState;
}

// Colour 3 of set 2 gives 3005009 + 20 + 3 = 3005032. Colour 6 would give 3005015 in set 0, which
// is the special tile's picture, so ordinary colours must stay below 6.
int32_t TileView(int16_t color, int32_t tileSet) {
  return MJG_VIEW_TILES + 10 * tileSet + color;
}

}  // namespace

bool GravityAnimationsOn() {
  GameSettings* settings = shell ? shell->GetSignedInSettings() : nullptr;
  return settings && AreAnimationsOn(*settings, false);
}

int32_t GravitySpeed() {
  GameSettings* settings = shell ? shell->GetSignedInSettings() : nullptr;
  // A negative speed is raised to 0; without a signed-in player's settings the result is 6.
  return settings ? std::max(0, GetSpeed(*settings, 0)) : kFastestSpeed;
}

MJGravityPoint GravityCellPosition(int32_t x, int32_t y) {
  VASSERT(x >= 0 && y >= 0 && x < MJ_GRAVITY_TILECOLS && y < MJ_GRAVITY_TILEROWS);
  // Cell (2, 1) stands at 16 + 70 = 86 across and 60 + 53 = 113 down.
  return {MJG_BOARD_X + MJG_CELL_WIDTH * x, MJG_BOARD_Y + MJG_CELL_HEIGHT * y};
}

MJGravityCell GravityCellAtPoint(int32_t px, int32_t py) {
  // A quarter of the pitch inside the board's outer edge: a pointer on the rim picks nothing.
  // Inside, a point belongs to the cell whose tile face it is on.
  const float x = float(px), y = float(py);
  if (x < 24.75f || x > 637.0f || y < 73.25f || y > 523.0f) return {-1, -1};
  // Point (100, 200) gives 84 / 35 = 2 and 140 / 53 = 2, cell (2, 2). The limits above also keep
  // the differences positive: integer division rounds towards zero, so a point at x = 0 would
  // otherwise land in column 0.
  return {(px - MJG_BOARD_X) / MJG_CELL_WIDTH, (py - MJG_BOARD_Y) / MJG_CELL_HEIGHT};
}

// The tile.

void MJGravityTile::Init() {
  gexActor::Init();
  color_ = 1;
  SetView(TileView(1, 0));
  SetPriority(10);
  SetCel(0);
}

void MJGravityTile::HandleEvent(gexEvent* event) {
  if (!event || event->claimed || IsHidden() || !mjGravityGame || !mjGravityState) return;
  // A pressed tile goes on receiving events after the pointer has left it, which a sideways drag
  // depends on.
  if (!ContainsEvent(event) && !pressed_) return;
  if (!mjGravityGame->AcceptsInput()) {
    // Dropping the press here means that a release arriving after the game takes input again does
    // nothing.
    pressed_ = false;
    return;
  }
  if (event->type == GEX_EVENT_PRESS)
    OnPress(event);
  else if (event->type == GEX_EVENT_MOVE)
    OnDrag(event);
  else if (event->type == GEX_EVENT_RELEASE)
    OnRelease(event);
}

void MJGravityTile::OnPress(gexEvent* event) {
  if ((event->flags & GEX_FLAG_LEFT) && !pressed_) {
    pressed_ = true;
    mjGravityGame->PressTile();
  }
  // Presses of the other buttons are claimed too, though they start nothing.
  event->claimed = 1;
}

void MJGravityTile::OnDrag(gexEvent* event) {
  if (!pressed_ || !State().GetMoveableTiles()) return;
  const MJGravityCell cell = GravityCellAtPoint(event->x, event->y);
  // A refused slide ends the press, so the release that follows is ignored; staying in the same
  // cell keeps the press alive.
  switch (mjGravityGame->SlideTile(column_, row_, cell.x, cell.y)) {
    case MJGravityGame::SlideResult::kSame:
      return;
    case MJGravityGame::SlideResult::kRefused:
      pressed_ = false;
      return;
    case MJGravityGame::SlideResult::kMoved:
    case MJGravityGame::SlideResult::kHanging:
      break;
  }
  // The column comes from the state, not from the pointer, so the view stands where the game has
  // put the tile. The row stays the same during a drag.
  const MJGravityCell dragged = State().GetDraggedTile();
  column_ = dragged.x;
  // The row test comes first so that no cell below the board is read. One less than the lower
  // neighbour is this cell's own priority: for cell (4, 2) the neighbour has 5 + 36 + 3 = 44,
  // which gives 43.
  if (row_ < MJ_GRAVITY_TILEROWS - 1 &&
      State().GetTileColorFromBoard(dragged.x, row_ + 1) != MJG_COLOR_EMPTY && mjGravityDisplay)
    if (MJGravityTile* below = mjGravityDisplay->FindTileView(dragged.x, row_ + 1))
      SetPriority(below->GetPriority() - 1);
  const MJGravityPoint at = GravityCellPosition(column_, row_);
  MoveTo(at.x, at.y);
  Show();
  // A tile hanging over a gap falls by the drop sequence; the press is over.
  if (State().GetGameStep() == MJG_STEP_DROP_DRAGGED_TILE) pressed_ = false;
}

void MJGravityTile::OnRelease(gexEvent* event) {
  const bool wasPressed = pressed_;
  // Cleared before any test, so the press ends on each path, including the release of another
  // button.
  pressed_ = false;
  if (!wasPressed || !(event->flags & GEX_FLAG_LEFT)) return;
  if (State().IsDraggingTile()) {
    mjGravityGame->FinishDrag();
  } else if (ContainsEvent(event)) {
    mjGravityGame->ClickTile(column_, row_);
    if (plane) plane->SetFocus(nullptr);
  } else {
    // A release off the tile without a drag takes nothing off the board.
    mjGravityGame->CancelPress();
  }
  event->claimed = 1;
}

// The motion.

MJGravityTileMotion::MJGravityTileMotion(gexScript* caller, int32_t x, int32_t y, bool hide)
    : gexMotionTo(caller, x, y, hide) {}

// Only the target is stored, because Doit picks the direction anew from the tile's position at
// each step.
void MJGravityTileMotion::SetTarget(int32_t x, int32_t y) {
  targetX = x;
  targetY = y;
  active = 1;
}

void MJGravityTileMotion::Doit() {
  if (!active || !client) return;
  // At move speed 3 the tile moves on every third tick; at 0 or 1 it moves on each tick.
  if (++ticks_ < client->GetMoveSpeed()) return;
  ticks_ = 0;
  const int32_t x = client->GetX(), y = client->GetY();
  if (x != targetX)
    client->MoveTo(x - 8, y);
  else
    client->MoveTo(x, y + 10);
  const bool onColumn = client->GetX() == targetX;
  // Steps need not land on the target, so passing it also ends the motion: 35 pixels left take
  // five steps of 8, 53 down take six of 10. Targets must lie to the left or below, since one to
  // the right counts as reached after the first step.
  if ((onColumn && client->GetY() >= targetY) || (!onColumn && client->GetX() <= targetX)) {
    MoveDone();
    return;
  }
  client->Show();
}

// The display.

MJGravityDisplay::MJGravityDisplay() {
  // Cel 0 is a valid phase, so -1 marks a cell that has none stored.
  specialPhases_.fill(-1);
}

MJGravityDisplay::~MJGravityDisplay() {
  // The display owns the dialogs through plain pointers and must release them with Dispose; the
  // figure belongs to the shell and is only hidden.
  for (gexDialogBox* dialog :
       {static_cast<gexDialogBox*>(finalScore_), static_cast<gexDialogBox*>(replay_)})
    if (dialog) dialog->Dispose();
  HideCharacter();
}

void MJGravityDisplay::Setup() {
  if (mjGravityRoom) mjGravityRoom->UpdateRoomPicture();
  // One actor for each cell, so Refresh cannot run out even on a full board.
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    tiles_[i] = std::make_unique<MJGravityTile>(int32_t(i));
    tiles_[i]->InitWithView(TileView(1, 0), 0, 0, 10, -1);
    tiles_[i]->Hide();
  }
  scoreText_.Setup("", kTextFont, 130, 24, 16, 12, 1, TEXT_ALIGN_LEFT | TEXT_ALIGN_MIDDLE, -1);
  minimumText_.Setup("", kTextFont, 240, 24, 249, 12, 1, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
  tilesLeftText_.Setup("", kTextFont, 200, 24, 588, 12, 1, TEXT_ALIGN_RIGHT | TEXT_ALIGN_MIDDLE,
                       -1);
  HideCharacter();
}

void MJGravityDisplay::Refresh() {
  if (!mjGravityState) return;
  MJGravityState& state = State();
  RoomInterface* face = shell ? shell->GetCurrentRoomInterface() : nullptr;
  if (face && face->HasHighScores() && mjGravityRoom)
    mjGravityRoom->UpdateHighScoreTag(state.GetGameStep() >= MJG_STEP_HIGH_SCORES);
  if (mjGravityRoom) mjGravityRoom->UpdateRoomPicture();
  const bool keepPhases = state.GetKeepSpecialPhases();
  // The phases must be saved before the loop below, which gives the actors other cells and
  // pictures.
  if (keepPhases) StoreSpecialPhases();
  const int32_t tileSet = state.GetTileSet();
  std::size_t next = 0;
  for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x) {
    for (int32_t y = 0; y < MJ_GRAVITY_TILEROWS; ++y) {
      const int16_t color = state.GetTileColorFromBoard(x, y);
      if (color == MJG_COLOR_EMPTY) continue;
      // Actors are handed out column by column, so a cell's actor changes as tiles disappear.
      // Whatever the actor's former cell left on it, such as motion, cycle, cel or alpha, has to
      // be set again here.
      MJGravityTile& tile = *tiles_[next++];
      tile.SetMotion(nullptr);
      if (state.IsSpecialTile(x, y)) {
        tile.SetView(MJG_VIEW_SPECIAL + 10 * tileSet);
        const int16_t phase = specialPhases_[std::size_t(y * MJ_GRAVITY_TILECOLS + x)];
        if (keepPhases && phase >= 0) tile.SetCel(phase);
        tile.SetCycleSpeed(GravitySpeed() + 2);
        tile.SetCycle(new gexCycleForward());
      } else {
        tile.SetView(TileView(color, tileSet));
        tile.SetCel(0);
        tile.SetCycle(nullptr);
      }
      tile.SetAlpha(255);
      const MJGravityPoint at = GravityCellPosition(x, y);
      tile.MoveTo(at.x, at.y);
      tile.SetColor(color);
      tile.SetColumn(x);
      tile.SetRow(y);
      tile.SetPriority(GravityTilePriority(x, y));
      tile.Show();
    }
  }
  // The request to keep the phases holds for one refresh.
  state.SetKeepSpecialPhases(false);
  for (; next < tiles_.size(); ++next) {
    tiles_[next]->Hide();
    tiles_[next]->SetCycle(nullptr);
    tiles_[next]->SetMotion(nullptr);
  }
  UpdateScoreText();
  minimumText_.SetText(
      FormatShellText("SID_GRAVITY_MINIMUMTILES_FORMAT", {std::to_string(state.GetMinimumTiles())})
          .c_str());
  minimumText_.Show();
  tilesLeftText_.SetText(FormatShellText("SID_GRAVITY_TIMEREMAINING_FORMAT",
                                         {std::to_string(state.GetNumTilesOnBoard())})
                             .c_str());
  tilesLeftText_.Show();
  if (mjGravityRoom && mjGravityRoom->ShowsCharacters())
    ShowCharacter();
  else
    HideCharacter();
}

void MJGravityDisplay::UpdateScoreText() {
  if (!mjGravityState) return;
  scoreText_.SetText(
      FormatShellText("SID_GRAVITY_SCORE4_FORMAT", {std::to_string(State().GetScore())}).c_str());
  scoreText_.Show();
}

void MJGravityDisplay::StopAnimations() {
  // The script goes first, so that it cannot start new motions on tiles that are being stopped.
  // Special tiles glow again only after the next Refresh.
  if (mjGravityRoom && mjGravityRoom->GetRoomScript())
    mjGravityRoom->GetRoomScript()->SetScript(nullptr);
  for (auto& tile : tiles_) {
    tile->SetMotion(nullptr);
    tile->SetCycle(nullptr);
  }
  if (mjGravityGame) mjGravityGame->SetBusy(false);
}

MJGravityTile* MJGravityDisplay::FindTileView(int32_t x, int32_t y) {
  // Hidden actors keep the column and row of their last cell, so without the IsShown test a
  // removed tile could be found.
  for (auto& tile : tiles_)
    if (tile->IsShown() && tile->GetColumn() == x && tile->GetRow() == y) return tile.get();
  return nullptr;
}

void MJGravityDisplay::StoreSpecialPhases() {
  VASSERT(State().GetUseSpecialTiles());
  for (auto& tile : tiles_) {
    if (tile->IsHidden()) continue;
    const int32_t x = tile->GetColumn(), y = tile->GetRow();
    // Stored by cell and not by actor, with the same index that Refresh uses to read it.
    specialPhases_[std::size_t(y * MJ_GRAVITY_TILECOLS + x)] =
        State().IsSpecialTile(x, y) ? int16_t(tile->GetCel()) : int16_t(-1);
  }
}

void MJGravityDisplay::ShowCharacter() {
  if (!shell) return;
  Character* character = shell->GetCharacter(0);
  if (!character) return;
  character->SetPriority(kCharacterPriority);
  character->MoveTo(kCharacterPlace.x, kCharacterPlace.y);
  character->Show(false, 0);
  // Plaque and name are built at the first showing and reused afterwards.
  if (!plaque_) {
    plaque_ = std::make_unique<gexView>();
    plaque_->InitWithView(kPlaqueView, kCharacterPlace.x, kCharacterPlace.y, kPlaquePriority, -1);
  }
  plaque_->Show();
  if (!name_) {
    name_ = std::make_unique<gexText>();
    name_->Setup("", kNameFont, kNameWidth, kNameHeight, kNamePlace.x, kNamePlace.y, kNamePriority,
                 TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
  }
  name_->SetTextToFit(shell->GetPlayerName(0).c_str());
  name_->Show();
}

void MJGravityDisplay::HideCharacter() {
  // This also runs from Setup and the destructor, so seat 0 is checked for a player before its
  // character is asked for.
  if (shell && shell->players && shell->numSeats > 0 && shell->players[0] &&
      !shell->players[0]->IsEmpty())
    if (Character* character = shell->GetCharacter(0)) character->Hide(true);
  if (plaque_) plaque_->Hide();
  if (name_) name_->Hide();
}

// The dialogs.

void MJGravityDisplay::ShowFinalScore() {
  if (!finalScore_) {
    finalScore_ = new MJGravityFinalScoreDialog();
    finalScore_->CreateControls();
  }
  finalScore_->Center(0, 0);
  finalScore_->Show();
  if (mjGravityRoom)
    mjGravityRoom->PlayWav(State().GetNumTilesOnBoard() > 0 ? MJG_SOUND_TILES_LEFT
                                                            : MJG_SOUND_CLEARED);
}

void MJGravityDisplay::CloseFinalScore() {
  // Hiding leaves the object alive, so code running inside the dialog can still return to it;
  // DisposeHiddenDialogs frees it later.
  if (finalScore_) finalScore_->Hide();
}

void MJGravityDisplay::ShowReplayDialog() {
  if (!replay_) {
    replay_ = new MJGravityReplayGameDialog();
    replay_->CreateControls();
  }
  replay_->Center(0, 0);
  replay_->Show();
}

void MJGravityDisplay::CloseReplayDialog() {
  if (replay_) replay_->Hide();
}

void MJGravityDisplay::DisposeHiddenDialogs() {
  if (finalScore_ && finalScore_->IsHidden()) {
    finalScore_->Dispose();
    // Clearing the pointer lets the next ShowFinalScore build a new dialog and keeps the
    // destructor from disposing of this one twice.
    finalScore_ = nullptr;
  }
  if (replay_ && replay_->IsHidden()) {
    replay_->Dispose();
    replay_ = nullptr;
  }
}
