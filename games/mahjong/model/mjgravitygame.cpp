/*
 * Drives a game as a chain of steps: each cue from the host leads to Advance, which performs the
 * step held in the state, and most steps set the next one and ask for another cue. Clicks and
 * slides change the board at once, then hand over to a removal or drop sequence that settles it
 * and leads back to the check for moves left. The state owns the board, the score and the undo
 * snapshot, while this class adds only the busy and replay flags. RemoveGroup in the state reads
 * the current step, so the order of step changes and board calls matters throughout.
 */
#include "games/mahjong/model/mjgravitygame.h"

#include <algorithm>

#include "gexlib/platform/debug.h"

// Groups of 2 to 4 give the first sound, 5 to 9 the second, and 20 or more the last.
int32_t GravityGroupSound(int32_t n) {
  return std::min(MJG_SOUND_GROUP + n / 5, MJG_SOUND_GROUP + 4);
}

// The bands 1 to 5, 6 to 10, 11 to 15 and 16 up are the same as those of
// GravitySpecialGroupPoints, so the sound changes where the points per tile do.
int32_t GravitySpecialSound(int32_t n) {
  return std::min(MJG_SOUND_SPECIAL_GROUP + (n - 1) / 5, MJG_SOUND_SPECIAL_GROUP + 3);
}

int32_t GravityFallSound(int32_t count) {
  return count < 13 ? MJG_SOUND_FALL_FEW : count <= 25 ? MJG_SOUND_FALL_SOME : MJG_SOUND_FALL_MANY;
}

void AddGravityGame(MJGravityStatistics& stats, int32_t score, int32_t tilesLeft,
                    int32_t largestGroup) {
  ++stats.gamesPlayed;
  stats.totalScore += score;
  if (tilesLeft == 0) ++stats.boardsCleared;
  stats.bestScore = std::max(stats.bestScore, score);
  stats.largestGroup = std::max(stats.largestGroup, largestGroup);
  stats.totalTilesLeft += tilesLeft;
}

MJGravityGame::MJGravityGame(MJGravityState& state, MJGravityHost& host)
    : state_(state), host_(host) {}

void MJGravityGame::Init() {
  busy_ = false;
  replay_ = false;
}

void MJGravityGame::StartGame() {
  state_.NewGame(replay_);
  // The replay request holds for one deal, so the next new game shuffles again unless it is set
  // once more.
  replay_ = false;
  host_.PlayWav(MJG_SOUND_DEAL);
  ResetUndo();
  state_.SetGameStep(MJG_STEP_CHECK);
  host_.CueGameStep();
}

void MJGravityGame::Advance() {
  const int32_t step = state_.GetGameStep();
  // A save writes the snapshot, so it always holds a quiet moment, never the middle of a removal.
  if (step != MJG_STEP_REMOVE_TILES) {
    // Taken before the step runs, so a saved game names the step still to be done, and RestoreGame
    // cues that step again.
    state_.TakeSnapshot();
    host_.Refresh();
  }
  switch (step) {
    case MJG_STEP_NEW_GAME:
      StartGame();
      break;
    case MJG_STEP_CHECK: {
      busy_ = false;
      if (state_.CheckColorCleared()) state_.AddToScore(MJG_SCORE_COLOR_CLEARED);
      int32_t next = MJG_STEP_WAIT_PLAYER;
      // An empty board also has no moves left. It counts as cleared only if undo was never used in
      // this game; otherwise the game ends without the celebration.
      if (!state_.AnyMovesLeft())
        next = state_.GetNumTilesOnBoard() > 0 || state_.GetUndoUsed() ? MJG_STEP_GAME_OVER
                                                                       : MJG_STEP_BOARD_CLEARED;
      state_.SetGameStep(next);
      host_.CueGameStep();
      break;
    }
    case MJG_STEP_WAIT_PLAYER:
      state_.ClearMoveData();
      break;
    case MJG_STEP_REMOVE_TILES:
      host_.EnableCommand(MJG_CMD_UNDO, false);
      host_.RunRemoveTilesScript();
      break;
    case MJG_STEP_DROP_DRAGGED_TILE:
      host_.EnableCommand(MJG_CMD_UNDO, false);
      host_.RunDropDraggedTileScript();
      break;
    case MJG_STEP_BOARD_CLEARED:
      // The next step is set before the animation starts, because the cue at the animation's end
      // runs whatever step is then current.
      state_.SetGameStep(MJG_STEP_GAME_OVER);
      host_.PlayWinAnimation();
      break;
    case MJG_STEP_GAME_OVER:
      RecordStatistics();
      host_.ShowFinalScore();
      break;
    case MJG_STEP_HIGH_SCORES:
      host_.ShowHighScores();
      state_.SetGameStep(MJG_STEP_REPLAY_DIALOG);
      host_.CueGameStep();
      break;
    case MJG_STEP_REPLAY_DIALOG:
      host_.ShowReplayDialog();
      break;
    default:
      VASSERT(false);
      break;
  }
}

void MJGravityGame::RecordStatistics() {
  const int32_t tilesLeft = state_.GetNumTilesOnBoard();
  MJGravityStatistics* stats = host_.GetStatistics(state_.GetUseSpecialTiles());
  if (stats) AddGravityGame(*stats, state_.GetScore(), tilesLeft, state_.GetLargestGroup());
  host_.SaveStatistics();
}

void MJGravityGame::CloseFinalScore() {
  state_.SetGameStep(host_.HasHighScores() ? MJG_STEP_HIGH_SCORES : MJG_STEP_REPLAY_DIALOG);
  host_.CueGameStep();
}

void MJGravityGame::SaveGame(uint8_t* block) const {
  const auto& snapshot = state_.GetSnapshot();
  std::copy(snapshot.begin(), snapshot.end(), block);
}

bool MJGravityGame::RestoreGame(const uint8_t* block, std::size_t size) {
  if (!block || size < MJ_GRAVITY_SAVE_BYTES) return false;
  // The block is tried on a copy first, so a refused block neither stops the running animations
  // nor touches the live game.
  MJGravityState checked = state_;
  if (!checked.Load(block)) return false;
  host_.StopAnimations();
  busy_ = false;
  state_.Load(block);
  // The removal sequence does not survive a save: the game waits for the player instead.
  if (state_.GetGameStep() == MJG_STEP_REMOVE_TILES) state_.SetGameStep(MJG_STEP_WAIT_PLAYER);
  state_.SetKeepSpecialPhases(false);
  state_.TakeSnapshot();
  host_.Refresh();
  host_.CueGameStep();
  if (state_.CanUndo())
    EnableUndoIfAvailable();
  else
    ResetUndo();
  return true;
}

void MJGravityGame::Undo() {
  if (!VASSERT(state_.CanUndo())) return;
  state_.RestoreUndo();
  ResetUndo();
  // Remembered for the rest of the game: it makes the check step skip the celebration of a cleared
  // board.
  state_.SetUndoUsed(true);
  host_.Refresh();
}

void MJGravityGame::EnableUndoIfAvailable() {
  if (!state_.HasUndoSnapshot()) return;
  state_.SetCanUndo(true);
  host_.EnableCommand(MJG_CMD_UNDO, true);
}

void MJGravityGame::ResetUndo() {
  state_.ClearUndo();
  state_.SetCanUndo(false);
  host_.EnableCommand(MJG_CMD_UNDO, false);
}

bool MJGravityGame::AcceptsInput() const {
  return !busy_ && state_.GetGameStep() == MJG_STEP_WAIT_PLAYER;
}

void MJGravityGame::PressTile() {
  host_.EnableCommand(MJG_CMD_UNDO, false);
}

void MJGravityGame::ClickTile(int32_t x, int32_t y) {
  state_.SetUntouched(false);
  if (state_.GetTileColorFromBoard(x, y) == MJG_COLOR_EMPTY) return;
  // The step must still be the waiting one here: under the check step RemoveGroup would put the
  // board back, and under the drop step it would save no undo.
  const int32_t n = state_.RemoveGroup(x, y, true);
  if (n >= state_.GetMinimumTiles()) {
    state_.SetGameStep(MJG_STEP_REMOVE_TILES);
  } else {
    EnableUndoIfAvailable();
    state_.SetGameStep(MJG_STEP_WAIT_PLAYER);
    host_.PlayWav(MJG_SOUND_TOO_SMALL);
  }
  host_.CueGameStep();
}

MJGravityGame::SlideResult MJGravityGame::SlideTile(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  // A fast pointer may be several columns away, but the tile moves one column per call: from x = 5
  // a target of 9 becomes 6.
  tx = std::clamp(tx, x - 1, x + 1);
  if (tx == x && ty == y) return SlideResult::kSame;
  const bool onTop = y == 0 || state_.GetTileColorFromBoard(x, y - 1) == MJG_COLOR_EMPTY;
  // The range tests come before the colour lookup, which asserts on cells off the board. Only a
  // tile with nothing on top may slide, and only along its own row.
  if (tx < 0 || ty < 0 || ty != y || tx >= MJ_GRAVITY_TILECOLS ||
      state_.GetTileColorFromBoard(tx, ty) != MJG_COLOR_EMPTY || !onTop) {
    if (state_.IsDraggingTile()) {
      FinishDrag();
    } else {
      EnableUndoIfAvailable();
      state_.ClearDraggedTile();
    }
    return SlideResult::kRefused;
  }
  state_.SetUntouched(false);
  if (!state_.IsDraggingTile()) {
    // One undo snapshot for the whole drag, however many steps it takes.
    state_.CopyBoardToScratch();
    // SaveUndo stores the scratch board, so the copy has to be made first, and both have to come
    // before the tile moves below.
    state_.SaveUndo();
  }
  state_.SetDraggedTile(tx, ty);
  state_.SetTileColor(tx, ty, state_.GetTileColorFromBoard(x, y));
  state_.SetTileColor(x, y, MJG_COLOR_EMPTY);
  host_.PlayWav(MJG_SOUND_SLIDE);
  if (ty < MJ_GRAVITY_TILEROWS - 1 && state_.GetTileColorFromBoard(tx, ty + 1) == MJG_COLOR_EMPTY) {
    state_.SetGameStep(MJG_STEP_DROP_DRAGGED_TILE);
    host_.CueGameStep();
    return SlideResult::kHanging;
  }
  return SlideResult::kMoved;
}

int32_t MJGravityGame::FinishDrag() {
  // Under this step RemoveGroup leaves the undo snapshot alone, so it still holds the board from
  // before the first slide rather than the one after it.
  state_.SetGameStep(MJG_STEP_DROP_DRAGGED_TILE);
  const MJGravityCell dragged = state_.GetDraggedTile();
  const int32_t n = state_.RemoveGroup(dragged.x, dragged.y, true);
  if (n < state_.GetMinimumTiles()) {
    state_.SetGameStep(MJG_STEP_CHECK);
    // RemoveGroup has only put the tile back where the drag ended; this returns it to where the
    // drag began and uses up the snapshot.
    state_.RestoreUndo();
  } else {
    state_.SetGameStep(MJG_STEP_REMOVE_TILES);
  }
  state_.ClearDraggedTile();
  host_.CueGameStep();
  return n;
}

void MJGravityGame::CancelPress() {
  EnableUndoIfAvailable();
}

void MJGravityGame::BeginRemoval() {
  const int32_t n = state_.GetNumRemovedTiles();
  const bool special = state_.GetLastGroupSpecial() && state_.GetUseSpecialTiles();
  // With special tiles in play, only groups of special tiles count towards the largest group;
  // otherwise any group does.
  if (n > state_.GetLargestGroup() && (special || !state_.GetUseSpecialTiles()))
    state_.SetLargestGroup(int16_t(n));
  busy_ = true;
  // The points come from the list of removed tiles, which the first settling step clears, so
  // scoring has to happen before the board settles.
  state_.AddToScore(special ? MJG_SCORE_SPECIAL_GROUP : MJG_SCORE_GROUP);
}

int32_t MJGravityGame::CollectSettleStep(MJGravitySettle phase) {
  return phase == MJGravitySettle::kFalling ? state_.CollectFallingTiles()
                                            : state_.CollectClosingTiles();
}

void MJGravityGame::ApplySettleStep(MJGravitySettle phase) {
  // The list is collected afresh, so the cells match the board as it is now, even if the caller
  // collected it earlier for display.
  const int32_t count = CollectSettleStep(phase);
  for (int32_t i = 0; i < count; ++i) {
    const MJGravityCell cell = state_.GetRemovedTile(i);
    if (phase == MJGravitySettle::kFalling)
      state_.MoveTileDown(cell.x, cell.y, 1);
    else
      state_.MoveTileLeft(cell.x, cell.y, 1);
  }
  // Paid once per closing step, whatever the number of tiles moved, and even when nothing moved.
  // Callers therefore make sure that CollectSettleStep found something first.
  if (phase == MJGravitySettle::kClosing) state_.AddToScore(MJG_SCORE_COLUMN_CLOSED);
}

void MJGravityGame::FinishRemoval() {
  busy_ = false;
  EnableUndoIfAvailable();
  state_.SetGameStep(MJG_STEP_CHECK);
  host_.CueGameStep();
}

bool MJGravityGame::DropDraggedTileStep() {
  const MJGravityCell cell = state_.GetDraggedTile();
  if (cell.y >= MJ_GRAVITY_TILEROWS - 1 ||
      state_.GetTileColorFromBoard(cell.x, cell.y + 1) != MJG_COLOR_EMPTY)
    return false;
  state_.MoveTileDown(cell.x, cell.y, 1);
  // The cell is a local copy with the old row, so the dragged position follows the tile that was
  // just moved.
  state_.SetDraggedTile(cell.x, cell.y + 1);
  return true;
}

void MJGravityGame::FinishDrop() {
  busy_ = false;
  FinishDrag();
}

void MJGravityGame::RunRemovalWithoutAnimation() {
  BeginRemoval();
  // Falling must be finished before closing starts, because a column is judged empty by its bottom
  // cell alone.
  for (MJGravitySettle phase : {MJGravitySettle::kFalling, MJGravitySettle::kClosing})
    while (CollectSettleStep(phase) > 0) ApplySettleStep(phase);
  if (state_.GetUseSpecialTiles()) state_.SetKeepSpecialPhases(true);
  FinishRemoval();
}

void MJGravityGame::RunDropWithoutAnimation() {
  while (DropDraggedTileStep()) {
  }
  FinishDrop();
}
