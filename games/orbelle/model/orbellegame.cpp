/*
 * Drives a game from its start to its end: it deals levels, lays rack tiles and fires lasers,
 * counts points and decides when a level or game is over. The facts of play live in the state's
 * record, which the methods here change, while pictures, sounds and dialogs are asked of the view.
 * Moves, undo, re-racks and new games finish in CheckLevelOver, which either acts on the outcome
 * or, while effects still run or the shown score lags, asks the view to call it again. The undo
 * copy is taken before a move changes the record and dropped when a new draw or level makes it
 * stale.
 */
#include "games/orbelle/model/orbellegame.h"

#include <algorithm>
#include <cstdint>

#include "games/orbelle/model/orbellerules.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"

namespace {

// A placement region's rows and columns, counted from 1.
struct Region {
  // Both ends belong to the region; PlaceStar takes 1 off when it turns them into board indexes.
  int32_t firstRow, lastRow, firstColumn, lastColumn;
};

constexpr Region kRegions[6] = {
    {1, 4, 1, 6}, {1, 4, 7, 13}, {5, 9, 1, 6}, {5, 9, 7, 13}, {3, 6, 3, 10}, {1, 9, 1, 13},
};
// Region 5 is one of four bands along the edges, drawn anew each time.
constexpr Region kEdgeBands[4] = {{1, 2, 1, 13}, {3, 7, 1, 2}, {3, 7, 11, 13}, {8, 9, 1, 13}};
// Also the answer for a region number outside 0 to 5.
constexpr Region kWholeBoard = {1, OB_ROWS, 1, OB_COLUMNS};
// Bounds the random tries in PlaceStar and PlaceFirstTile, so a full region or a pile without
// plain tiles cannot loop forever.
constexpr int32_t kRandomDraws = 10000;

// The score and the level stop at their largest values: a restored game that stands near them
// plays on without the count wrapping round.
void AddPoints(OrbelleStateRecord& r, int64_t points) {
  // The sum is made in 64 bits before it is capped: 2147483640 plus 250 gives 2147483647, where a
  // 32-bit sum would overflow.
  r.iScore = int32_t(std::min<int64_t>(int64_t(r.iScore) + points, INT32_MAX));
}

// Region 5 costs a random draw on each call, so a caller asks once and keeps the answer while it
// looks for a square.
Region RegionOf(int32_t region) {
  if (region == 5) return kEdgeBands[RandomRange(1, 4) - 1];
  if (region >= 0 && region < 5) return kRegions[region];
  return kWholeBoard;
}

}  // namespace

void OrbelleGame::NewGame() {
  bReserved1 = 0;
  bReserved2 = 0;
  // Cleared so that the end of this new game is entered in the statistics again.
  gameOverRecorded_ = false;
  OrbelleStateRecord& r = state_->Record();
  r.iScore = 0;
  r.iRerackCredits = OB_START_RERACKS;
  // NewLevel raises the level first, so the game opens on level 1; a level of 0 means that no game
  // has begun.
  r.iLevel = 0;
  NewLevel();
  view_->SetButtonPicture(OB_BUTTON_RERACK);
  view_->Refresh(true, true);
  CheckLevelOver();
}

// Deals the next level. The order matters: the level's parameters come first because the pile and
// the stars are made from them, the stars and the first tile go down next, and the rack comes last
// because its draw is tested against the finished board.
void OrbelleGame::NewLevel() {
  OrbelleStateRecord& r = state_->Record();
  state_->DropUndo();
  if (r.iLevel < INT32_MAX) ++r.iLevel;
  state_->ChooseConstellation(r.iLevel);
  r.iRerackCredits = OB_START_RERACKS;
  state_->ClearBoard();
  state_->ClearRack();
  state_->ResetStars();
  r.iDrawPileIndex = 0;

  const OrbelleLevelParams& p = r.rLevelParams;
  // The caps hold the loops inside the colour and shape sets; 4 colours, 6 shapes and 5 copies
  // make 120 plain tiles.
  const int32_t dupes = std::min(p.iDupes, 5);
  const int32_t colors = std::min(p.iColors, OB_NUM_COLORS);
  const int32_t shapes = std::min(p.iShapes, OB_NUM_SHAPES);
  for (int32_t d = 0; d < dupes; ++d)
    for (int32_t c = 0; c < colors; ++c)
      for (int32_t s = 0; s < shapes; ++s) state_->AddToDrawPile(p.aiColorSet[c], p.aiShapeSet[s]);
  // The level's parameters may ask for more: 12 lasers at skill 0 become 6 here.
  for (int32_t i = 0; i < std::min(p.iLasers, 6); ++i)
    state_->AddToDrawPile(OB_NO_COLOR, OB_KIND_LASER);
  for (int32_t i = 0; i < std::min(p.iMulti, 6); ++i)
    state_->AddToDrawPile(OB_NO_COLOR, OB_KIND_MULTI);
  // The pile is drawn from its end, so unshuffled it would hand out the multicoloured tiles and
  // lasers first.
  state_->ShuffleDrawPile();

  for (int32_t region = 0; region < OB_NUM_REGIONS; ++region) {
    for (int32_t i = 0; i < p.aiVisibleStars[region]; ++i)
      PlaceStar(region, p.aiColorSet[RandomRange(0, p.iColors - 1)], OB_KIND_STAR);
    for (int32_t i = 0; i < p.aiHiddenStars[region]; ++i)
      PlaceStar(region, OB_HIDDEN_STAR, OB_KIND_STAR);
  }
  // Laid after the stars, so it cannot take a square that one of them needs, and before the rack,
  // whose tiles must have something to touch.
  PlaceFirstTile();
  state_->RefillRack(r.iLevel >= OB_FIRST_LASER_LEVEL);
  view_->Refresh(true, true);
}

// Lays one plain tile in the middle region. Lasers and multicoloured tiles go back into the pile,
// which is shuffled before the next draw; if the draws end without a plain tile, the board stays
// without one.
void OrbelleGame::PlaceFirstTile() {
  OrbelleTile tile = state_->DrawFromPile();
  for (int32_t draw = 0; draw < kRandomDraws && (tile.IsLaser() || tile.IsMulti()); ++draw) {
    state_->AddToDrawPile(tile.iColor, tile.iKind);
    state_->ShuffleDrawPile();
    tile = state_->DrawFromPile();
  }
  if (tile.IsPlain()) PlaceStar(4, tile.iColor, tile.iKind);
}

// Tries random squares first and then scans the region in order; it answers false only when no
// usable square is left. It sets just colour and kind, which is enough for stars and for the plain
// first tile.
bool OrbelleGame::PlaceStar(int32_t region, int32_t color, int32_t kind) {
  const Region bounds = RegionOf(region);
  auto usable = [this](int32_t row, int32_t column) {
    return state_->IsSquareFree(row, column) && !state_->IsStarSquare(row, column);
  };
  for (int32_t draw = 0; draw < kRandomDraws; ++draw) {
    const int32_t row = RandomRange(bounds.firstRow, bounds.lastRow) - 1;
    const int32_t column = RandomRange(bounds.firstColumn, bounds.lastColumn) - 1;
    if (!usable(row, column)) continue;
    state_->Square(row, column).iColor = color;
    state_->Square(row, column).iKind = kind;
    return true;
  }
  // A region that stays full through every draw takes its first usable square, if it has one.
  for (int32_t row = bounds.firstRow - 1; row < bounds.lastRow; ++row) {
    for (int32_t column = bounds.firstColumn - 1; column < bounds.lastColumn; ++column) {
      if (!usable(row, column)) continue;
      state_->Square(row, column).iColor = color;
      state_->Square(row, column).iKind = kind;
      return true;
    }
  }
  return false;
}

int32_t OrbelleGame::MatchNeighbour(int32_t neighbourRow, int32_t neighbourColumn,
                                    const OrbelleTile& tile, int32_t row, int32_t column) const {
  return OrbelleMatchNeighbour(*state_, neighbourRow, neighbourColumn, tile, row, column);
}

bool OrbelleGame::CanPlaceTile(int32_t rackIndex, int32_t row, int32_t column,
                               int32_t* count) const {
  // Zeroed before the index is tested, so a refused slot still leaves a defined count.
  if (count) *count = 0;
  if (!OrbelleState::IsRackIndexValid(rackIndex)) return false;
  return OrbelleCanPlace(*state_, state_->Record().aRack[rackIndex], row, column, count);
}

// A refused move changes neither the record nor the undo copy. An accepted one goes through in a
// fixed order: undo copy, points that depend on the old square, the new square, the rack slot,
// full lines, and last the check for an ended level or game.
bool OrbelleGame::PlaceTile(int32_t rackIndex, int32_t row, int32_t column, bool animate) {
  int32_t neighbours = 0;
  if (!CanPlaceTile(rackIndex, row, column, &neighbours)) {
    view_->PlaySound(OB_SOUND_REFUSED);
    return false;
  }
  OrbelleStateRecord& r = state_->Record();
  // Taken before the first change, so that undo brings back square, rack, score, stars and pile
  // together.
  state_->TakeUndoCopy();
  OrbelleTile& square = state_->Square(row, column);
  // A copy, since the rack slot is emptied further down.
  const OrbelleTile tile = r.aRack[rackIndex];
  const bool laser = tile.IsLaser();
  if (laser) {
    view_->StartExplosion(row, column);
    // The shot tile returns to the pile while the square still tells its colour and kind.
    state_->AddToDrawPile(square.iColor, square.iKind);
    view_->PlaySound(OB_SOUND_LASER);
    // The kind stays behind, but the colour alone makes the square free. A tile laid here later
    // earns 5 points instead of 10.
    square.iColor = OB_CLEARED;
    AddPoints(r, OB_POINTS_LASER);
  } else {
    const bool cleared = square.iColor == OB_CLEARED;
    AddPoints(r, cleared ? OB_POINTS_TILE_ON_CLEARED : OB_POINTS_TILE);
    view_->PlaySound(cleared ? OB_SOUND_LAID_ON_CLEARED : OB_SOUND_LAID);
    // The star has to be read and collected before the tile overwrites its square.
    if (state_->IsStarSquare(row, column)) {
      const bool hidden = square.iColor == OB_HIDDEN_STAR;
      AddPoints(r, hidden ? OB_POINTS_HIDDEN_STAR : OB_POINTS_VISIBLE_STAR);
      view_->PlaySound(hidden ? OB_SOUND_HIDDEN_STAR : OB_SOUND_VISIBLE_STAR);
      state_->AddCollectedStar(square.iColor);
      view_->StartStarFlare(row, column);
    }
    square = tile;
    // Measured after the tile has replaced the square, so a hidden star just collected is not
    // found again. A star 1 square away plays 3603103 and flashes three times; one 3 squares away
    // plays 3603101 and flashes once.
    const int32_t distance = state_->DistanceToHiddenStar(row, column);
    if (distance <= OB_DETECTOR_RANGE) {
      view_->PlaySound(OB_SOUND_DETECTOR_BASE - distance);
      view_->FlashStarDetector(OB_DETECTOR_RANGE + 1 - distance);
    }
    // Agreeing neighbours pay only from the second on: a tile on an untouched plain square with
    // three of them earns 10 + 40 = 50.
    AddPoints(r, OB_POINTS_NEIGHBOURS[std::clamp(neighbours, 0, 4)]);
  }
  r.aRack[rackIndex] = kEmptyTile;
  if (animate && !laser) {
    view_->GlideFromRack(rackIndex, row, column);
  } else {
    view_->SnapRackTile(rackIndex);
  }
  if (!laser) {
    // Only a laid tile can fill a line or collect a star, so a laser skips both tests.
    ScoreLines(row, column);
    if (state_->IsLevelComplete()) {
      // Level 3 pays 450 + 3 * 50 = 600. The product is 64 bits wide because the level may stand
      // near the int32_t limit.
      AddPoints(r, OB_POINTS_LEVEL_BASE + int64_t(OB_POINTS_LEVEL_STEP) * r.iLevel);
      view_->PlaySound(OB_SOUND_LEVEL_COMPLETE);
    }
  }
  view_->Refresh(false, false);
  // Comes last because it may deal a new level and so replace the board and rack this move worked
  // on.
  CheckLevelOver();
  return true;
}

void OrbelleGame::ScoreLines(int32_t row, int32_t column) {
  OrbelleStateRecord& r = state_->Record();
  // Both lines are asked before either is cleared, as clearing the row empties the square they
  // share. When both are full, the move earns 100 for the pair and 200 for the row, and the
  // column's other tiles stay.
  const bool rowFull = state_->IsRowFull(row);
  const bool columnFull = state_->IsColumnFull(column);
  if (rowFull && columnFull) AddPoints(r, OB_POINTS_ROW_AND_COLUMN);
  if (rowFull || columnFull) {
    view_->PlaySound(OB_SOUND_LINE_FULL);
    // One credit for the move, even when row and column are full together, and never above the
    // maximum.
    r.iRerackCredits = std::min(r.iRerackCredits + 1, OB_MAX_RERACKS);
  }
  if (rowFull) {
    state_->ClearRow(row);
    AddPoints(r, OB_POINTS_LINE_CLEARED);
  }
  // Asked after the row went: a column that was full only through this row is not full now.
  if (state_->IsColumnFull(column)) {
    state_->ClearColumn(column);
    AddPoints(r, OB_POINTS_LINE_CLEARED);
  }
}

bool OrbelleGame::AcceptsMoves() const {
  return state_->Record().iLevel > 0 && !bGettingStartedOpen && !state_->IsLevelComplete() &&
         !state_->IsGameOver();
}

// Each early return leaves the record as it stands, so the check can be repeated at a later tick
// until the view has caught up.
void OrbelleGame::CheckLevelOver() {
  if (!bStarted) {
    // Set before the dialog is asked for, so the first call alone offers it.
    bStarted = 1;
    bGettingStartedOpen = view_->ShowGettingStarted() ? 1 : 0;
    return;
  }
  if (bGettingStartedOpen) return;
  OrbelleStateRecord& r = state_->Record();
  // Before the first game there is no level to end.
  if (r.iLevel == 0) return;
  if (view_->IsBusy()) {
    // The score jumps to its end, so that a finished level need not wait for it to count up.
    if (state_->IsLevelComplete()) view_->ShowScoreAtOnce();
    view_->RequestRecheck();
    return;
  }
  if (state_->IsRackEmpty() && !state_->IsGameOver() && !state_->IsLevelComplete()) {
    view_->PlaySound(OB_SOUND_REFILL);
    state_->RefillRack(true);
    // The copy predates the refill; undoing now would take back the new draw as well.
    state_->DropUndo();
  }
  view_->Refresh(false, false);
  const bool over = state_->IsGameOver();
  if (!over && state_->IsLevelComplete()) {
    if (!view_->IsScoreShown()) {
      view_->RequestRecheck();
      return;
    }
    // Recorded before NewLevel raises the level; -1 stands for the player's current skill.
    state_->UpdateHighLevel(r.iLevel, -1);
    view_->ShowLevelOver();
    NewLevel();
    // The new level asks for at least one star and has none collected, so this call cannot find it
    // complete again.
    CheckLevelOver();
    return;
  }
  // A finished game is entered once.
  if (!over || gameOverRecorded_) return;
  state_->DropUndo();
  view_->Refresh(false, false);
  if (!view_->IsScoreShown()) {
    view_->RequestRecheck();
    return;
  }
  // Set before the score is entered and the dialog shown, so a further check cannot enter the same
  // game twice.
  gameOverRecorded_ = true;
  state_->RecordGame(r.iScore, -1);
  view_->SetButtonPicture(OB_BUTTON_NEW_GAME);
  view_->EnableButton(true);
  view_->ShowGameOver();
  view_->StartHighScoreAttract();
}

void OrbelleGame::OnRestored() {
  // A saved game that had ended was entered when it ended.
  gameOverRecorded_ = state_->IsGameOver();
}

void OrbelleGame::OnGettingStartedClosed() {
  // Cleared first, since CheckLevelOver does nothing while the dialog counts as open. A game with
  // points that is not over goes on; otherwise a new one begins.
  bGettingStartedOpen = 0;
  if (state_->Record().iScore == 0 || state_->IsGameOver()) NewGame();
}

// The button has one identifier, so the picture it shows decides what a press does. The answer is
// true for any identifier.
bool OrbelleGame::OnButton(int32_t id) {
  if (id != OB_BUTTON) return true;
  switch (view_->GetButtonPicture()) {
    case OB_BUTTON_NEW_GAME:
    case OB_BUTTON_START:
      NewGame();
      break;
    case OB_BUTTON_RERACK:
      OnCommand(OB_COMMAND_RERACK);
      break;
    default:
      ReportAssertion("false", __FILE__, __LINE__);
      break;
  }
  return true;
}

void OrbelleGame::OnCommand(int32_t command) {
  if (command == OB_COMMAND_UNDO) {
    Undo();
  } else if (command == OB_COMMAND_RERACK) {
    Rerack();
  }
}

void OrbelleGame::Undo() {
  if (!state_->Undo()) {
    view_->ShowCannotUndo();
    return;
  }
  // The undone move may have changed any square, so the view is refreshed in full.
  view_->Refresh(true, false);
  CheckLevelOver();
}

void OrbelleGame::Rerack() {
  OrbelleStateRecord& r = state_->Record();
  // Offered only while re-racks are left; a stray command changes nothing.
  if (r.iRerackCredits <= 0 || r.iLevel == 0) return;
  view_->PlaySound(OB_SOUND_RERACK);
  state_->RefillRack(true);
  // The credit is spent before CheckLevelOver runs, because a game with credits left is not over.
  // Dropping the undo copy keeps the player from getting the old rack and the credit back.
  --r.iRerackCredits;
  state_->DropUndo();
  CheckLevelOver();
}
