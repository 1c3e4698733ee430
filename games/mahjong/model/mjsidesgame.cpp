/*
 * Runs the game as a chain of phases: Step acts on the phase held in the state, then either
 * schedules another step or waits for a click, a dialog or the end of an animation. Clicks and
 * hints both end in RemovePair, which stamps two tiles with one match number, and undo finds the
 * pair again by that number. busy_ rises there and falls when the animation's step arrives or
 * StopAnimations is called; meanwhile selection, hints and undo do nothing. The functions for the
 * player's 32-byte block stand apart from this flow.
 */
#include "games/mahjong/model/mjsidesgame.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"

namespace {

// The 16-bit counters of the saved block stop at their largest value.
void CountUp(int16_t& counter) {
  if (counter < INT16_MAX) ++counter;
}

// The difference is taken in 64 bits, so distant clock values cannot overflow. A clock behind its
// start gives 0: from 100 to 40 is 0, not -60.
int32_t TicksBetween(int32_t from, int32_t to) {
  return int32_t(std::clamp<int64_t>(int64_t(to) - from, 0, INT32_MAX));
}

}  // namespace

// Everything is read into a local copy that reaches the caller only after the last check. The
// block must hold at least MJSIDES_BLOCK_BYTES readable bytes, since no size is passed.
bool ReadSidesPlayerBlock(const uint8_t* block, MJSidesBlock* value) {
  MJSidesBlock read;
  MJSidesOptions& options = read.options;
  const int32_t tileSet = LoadLEInt32(block + 12);
  options.matchRule = LoadLEInt32(block + 4);
  // Bytes 1-3 and 9-11 are padding and are not looked at, so their content never refuses a block.
  if (block[0] > 1 || block[8] > 1 || options.matchRule < MJS_MR_OPPONLY ||
      options.matchRule > MJS_MR_WHENFREE || (tileSet != 0 && tileSet != 1))
    return false;
  options.faceDown = block[0] != 0;
  options.twoLevel = block[8] != 0;
  options.tileSet = tileSet;
  MJSidesStatistics& stats = read.statistics;
  stats.gamesPlayed = LoadLEInt32(block + 16);
  stats.gamesWon = LoadLEInt32(block + 20);
  stats.totalMatches = LoadLEInt32(block + 24);
  // The run is signed, so its check takes the absolute value in 64 bits, where -2147483648 has one
  // too. With 5 games played, -5 passes and -6 refuses the block.
  stats.streak = LoadLEInt32(block + 28);
  // A run of wins or losses is never longer than the games played.
  if (stats.gamesPlayed < 0 || stats.gamesWon < 0 || stats.totalMatches < 0 ||
      std::abs(int64_t(stats.streak)) > stats.gamesPlayed)
    return false;
  *value = read;
  return true;
}

MJSidesBlock ReadSidesPlayerBlock(const uint8_t* block) {
  MJSidesBlock value;
  // The answer can be dropped: a refusal leaves value at its member defaults.
  ReadSidesPlayerBlock(block, &value);
  return value;
}

void WriteSidesPlayerBlock(const MJSidesBlock& value, uint8_t* block) {
  // The stores below skip the padding bytes. Clearing first gives equal values equal bytes,
  // whatever the buffer held before.
  std::fill(block, block + MJSIDES_BLOCK_BYTES, uint8_t{0});
  block[0] = value.options.faceDown ? 1 : 0;
  StoreLEInt32(block + 4, value.options.matchRule);
  block[8] = value.options.twoLevel ? 1 : 0;
  StoreLEInt32(block + 12, value.options.tileSet);
  StoreLEInt32(block + 16, value.statistics.gamesPlayed);
  StoreLEInt32(block + 20, value.statistics.gamesWon);
  StoreLEInt32(block + 24, value.statistics.totalMatches);
  StoreLEInt32(block + 28, value.statistics.streak);
}

void MJSidesGame::Step() {
  // A reference, so a phase that NewDeal or RemovePair sets is seen here at once.
  MJSidesFields& f = state_.Fields();
  host_.Refresh();
  switch (f.phase) {
    case MJSPHASE_OPENED:
      f.phase = MJSPHASE_DEAL;
      host_.ScheduleStep();
      break;
    case MJSPHASE_DEAL:
      NewDeal(replaySameDeal_);
      replaySameDeal_ = false;
      // NewDeal sets MJSPHASE_GAME_OVER for a deal without a match. Overwriting it would leave the
      // player waiting on a stuck board.
      if (f.phase != MJSPHASE_GAME_OVER) f.phase = MJSPHASE_PLAY;
      host_.ScheduleStep();
      break;
    case MJSPHASE_PLAY:
      if (host_.IsAutoPlay()) {
        ComputerFindMatch();
        RemoveSelectedPair();
      }
      break;
    case MJSPHASE_PAIR_REMOVED:
      // The removal is over. Were busy_ left up, SelectTile and Undo would go on ignoring the
      // player.
      busy_ = false;
      state_.ClearSelection();
      // An override that answers true must see to the next step itself, as none is scheduled on
      // this path.
      if (CompactBoard()) break;
      f.phase = MJSPHASE_CHECK_BOARD;
      host_.ScheduleStep();
      break;
    case MJSPHASE_CHECK_BOARD:
      CheckBoard();
      break;
    case MJSPHASE_GAME_OVER:
      // The phase moves on before the dialog opens, so the next step leads to ShowPlayAgain with
      // or without a dialog.
      f.phase = MJSPHASE_PLAY_AGAIN;
      if (host_.IsAutoPlay())
        host_.ScheduleStep();
      else
        host_.ShowScoreDialog();
      break;
    case MJSPHASE_PLAY_AGAIN:
      ShowPlayAgain();
      break;
    default:
      VASSERT(false);
      break;
  }
}

void MJSidesGame::CheckBoard() {
  MJSidesFields& f = state_.Fields();
  if (state_.CountRemainingTiles() > 0) {
    if (state_.HasMatches()) {
      f.phase = MJSPHASE_PLAY;
    } else {
      host_.PlayWav(state_.GetStuckSound());
      f.phase = MJSPHASE_GAME_OVER;
    }
    host_.ScheduleStep();
    return;
  }
  f.phase = MJSPHASE_GAME_OVER;
  // Undos during play do not count here, but one chosen in the play-again dialog does, because
  // ChooseReplay adds it to numCheats.
  if (f.numReshuffles != 0 || f.numCheats != 0) {
    host_.PlayWav(MJSSOUND_CLEARED);
    host_.ScheduleStep();
    return;
  }
  // No step is scheduled on this path; the phase already says game over for the next step that
  // runs.
  host_.PlayWinAnimation();
}

void MJSidesGame::NewDeal(bool sameDeal) {
  MJSidesFields& f = state_.Fields();
  host_.EnableCommand(MJSCMD_UNDO, false);
  host_.EnableCommand(MJSCMD_REMOVE_PAIR, true);
  host_.EnableCommand(MJSCMD_FIND_MATCH, true);
  StopAnimations();
  state_.Restart(sameDeal);
  // For the same deal Restart has already put the tiles back, and dealing again would replace
  // them.
  if (!sameDeal) state_.Deal(Random());
  startTick_ = host_.GetTicks();
  if (state_.HasMatches()) {
    host_.PlayWav(state_.GetGoodSound());
    host_.Refresh();
    f.noGameInPlay = false;
    return;
  }
  host_.PlayWav(state_.GetStuckSound());
  f.phase = MJSPHASE_GAME_OVER;
  host_.ScheduleStep();
}

void MJSidesGame::RequestNewGame() {
  state_.SetPhase(MJSPHASE_DEAL);
  // IsWon demands zero reshuffles, so the count of the game given up must not follow into the new
  // one.
  state_.Fields().numReshuffles = 0;
  host_.ScheduleStep();
}

void MJSidesGame::OnTileClicked(int32_t tileIndex) {
  if (tileIndex >= 0 && tileIndex < MJSIDES_MAXTILES && state_.IsFree(tileIndex))
    SelectTile(tileIndex);
}

// With tile 5 alone selected, a press on 5 drops it, on a matching 9 removes both, and on any
// other tile moves the selection there. While a hint shows two tiles, a press starts afresh with
// the pressed tile alone.
void MJSidesGame::SelectTile(int32_t tileIndex) {
  if (busy_) return;
  MJSidesFields& f = state_.Fields();
  const int32_t selected = f.selected[0];
  if (selected == -1) {
    f.selected[0] = tileIndex;
  } else if (f.selected[1] != -1) {
    f.selected = {tileIndex, -1};
  } else if (tileIndex == selected) {
    f.selected[0] = -1;
  } else if (state_.CanMatch(tileIndex, selected, -1, -1, false)) {
    f.noGameInPlay = false;
    DebugPrint("   Match found!  Removing tiles...\n");
    // The snapshot has to come first, since RemovePair changes the match stamp and both tiles.
    state_.SaveUndoSnapshot();
    RemovePair(tileIndex, selected);
    state_.OnClickMatch();
    return;
  } else {
    DebugPrint("   No match.  Try again...\n");
    f.selected[0] = tileIndex;
  }
  host_.Refresh();
}

void MJSidesGame::RemovePair(int32_t first, int32_t second) {
  MJSidesFields& f = state_.Fields();
  if (!VASSERT(!busy_ && first != second && first >= 0 && second >= 0 && first < MJSIDES_MAXTILES &&
               second < MJSIDES_MAXTILES))
    return;
  ++f.matchStamp;
  // For the seventh match both tiles get status 7, and UndoLastMatch later looks for exactly two
  // tiles with that number.
  state_.SetTileStatus(first, static_cast<uint8_t>(f.matchStamp));
  state_.SetTileStatus(second, static_cast<uint8_t>(f.matchStamp));
  ++f.matchesFound;
  DebugPrint("   Player has %i pairs.\n", f.matchesFound);
  f.phase = MJSPHASE_PAIR_REMOVED;
  busy_ = true;
  host_.AnimateRemoval(first, second);
}

void MJSidesGame::ComputerFindMatch() {
  if (busy_) return;
  // Counted before the search, so a hint that finds no pair also costs the win animation.
  CountUp(state_.Fields().numCheats);
  DebugPrint(" Computer Finding match. numCheats = %i.\n", state_.Fields().numCheats);
  // The search goes on after the pair shown; past the last pair it starts again from the first.
  if (!state_.FindMatch()) state_.FindMatch();
  host_.Refresh();
}

void MJSidesGame::RemoveSelectedPair() {
  MJSidesFields& f = state_.Fields();
  const int32_t first = f.selected[0], second = f.selected[1];
  if (first < 0 || second < 0 || busy_) return;
  // A selection from a saved game is taken only for a pair the rules allow.
  if (!state_.IsFree(first) || !state_.IsFree(second) ||
      !state_.CanMatch(first, second, -1, -1, false))
    return;
  f.noGameInPlay = false;
  state_.SaveUndoSnapshot();
  RemovePair(first, second);
}

void MJSidesGame::Undo() {
  MJSidesFields& f = state_.Fields();
  if (f.noGameInPlay || busy_) return;
  if (!UndoLastMatch()) {
    host_.ShowMessage("SID_MJSIDES_NOUNDOS");
    return;
  }
  CountUp(f.numUndos);
  f.matchesFound = std::max(0, f.matchesFound - 1);
  DebugPrint("   Undoing last move.  numUndos = %i.\n", f.numUndos);
  host_.Refresh();
}

bool MJSidesGame::UndoLastMatch() {
  MJSidesFields& f = state_.Fields();
  const int32_t match = f.matchStamp;
  // With a floor of 4 and a stamp of 6, pairs 6 and 5 can come back; then the stamp is 4 and the
  // answer is false.
  if (f.undoFloor >= match) return false;
  int32_t count = 0;
  for (const MahjongTileRecord& tile : f.tiles) count += tile.status == match ? 1 : 0;
  // Checked before any tile changes, so a table without exactly two such tiles stays as it is.
  if (!VASSERT(count == 2)) return false;
  for (MahjongTileRecord& tile : f.tiles)
    if (tile.status == match) tile.status = MAHJONG_STATUS_ON_BOARD;
  f.matchStamp = match - 1;
  if (match == f.undoFloor + 1) host_.EnableCommand(MJSCMD_UNDO, false);
  state_.ClearSelection();
  return true;
}

void MJSidesGame::StopAnimations() {
  host_.StopAnimations();
  // A halted animation may never bring the step that would lower busy_.
  busy_ = false;
}

void MJSidesGame::RecordStatistics() {
  MJSidesStatistics* stats = host_.GetStatistics();
  if (!stats) return;
  ++stats->gamesPlayed;
  if (state_.IsWon()) {
    ++stats->gamesWon;
    // A win after a run of -3 starts again at 1, and after 2 makes 3. A loss after 2 gives -1, and
    // after -3 gives -4.
    stats->streak = stats->streak <= 0 ? 1 : stats->streak + 1;
  } else {
    stats->streak = stats->streak > 0 ? -1 : stats->streak - 1;
  }
  stats->totalMatches += state_.Fields().matchesFound;
  host_.SaveStatistics();
}

bool MJSidesGame::IsReplayChoiceEnabled(MJSidesReplayChoice choice) const {
  if (choice == MJSidesReplayChoice::kNewDeal || choice == MJSidesReplayChoice::kSameDeal)
    return true;
  if (state_.CountRemainingTiles() == 0) return false;
  if (choice == MJSidesReplayChoice::kUndo) return state_.CanUndo();
  // With fewer than two free tiles no new faces can make a pair.
  return state_.CountFreeTiles() >= 2;
}

void MJSidesGame::ChooseReplay(MJSidesReplayChoice choice) {
  MJSidesFields& f = state_.Fields();
  // A reshuffle or an undo plays the game on: it is counted once it ends, with its last figures.
  if (choice != MJSidesReplayChoice::kShuffleRemaining && choice != MJSidesReplayChoice::kUndo)
    RecordStatistics();
  switch (choice) {
    case MJSidesReplayChoice::kNewDeal:
      f.numReshuffles = 0;
      f.phase = MJSPHASE_DEAL;
      break;
    case MJSidesReplayChoice::kSameDeal:
      f.numReshuffles = 0;
      replaySameDeal_ = true;
      f.phase = MJSPHASE_DEAL;
      break;
    case MJSidesReplayChoice::kShuffleRemaining:
      CountUp(f.numReshuffles);
      ShuffleRemaining();
      // The new faces may offer no pair either, so the board is checked before play goes on.
      f.phase = MJSPHASE_CHECK_BOARD;
      break;
    case MJSidesReplayChoice::kUndo:
      CountUp(f.numCheats);
      Undo();
      f.phase = MJSPHASE_CHECK_BOARD;
      break;
  }
  host_.ScheduleStep();
}

void MJSidesGame::ShuffleRemaining() {
  // The faces move under the records, so a selection would point at another face.
  state_.ClearSelection();
  if (!state_.ShuffleRemaining(Random())) return;
  host_.PlayWav(state_.GetGoodSound());
  // The reshuffle raised the undo floor to the current stamp, so no earlier pair can come back.
  host_.EnableCommand(MJSCMD_UNDO, false);
}

void MJSidesGame::LeaveAfterGame() {
  RecordStatistics();
  host_.LeaveGame();
}

void MJSidesGame::OnScoreClosed() {
  state_.SetPhase(MJSPHASE_PLAY_AGAIN);
  host_.ScheduleStep();
}

void MJSidesGame::ShowPlayAgain() {
  const MJSidesFields& f = state_.Fields();
  DebugPrint("Player has %i matches.\n\n", f.matchesFound);
  DebugPrint("iNumUndos = %i and numCheats = %i.\n", f.numUndos, f.numCheats);
  // Auto play starts over without ChooseReplay, so its games are not added to the statistics here.
  if (host_.IsAutoPlay()) {
    DebugPrint(">> Done with this game.  AutoPlay starting over.\n");
    replaySameDeal_ = false;
    state_.Fields().numReshuffles = 0;
    state_.SetPhase(MJSPHASE_DEAL);
    host_.ScheduleStep();
    return;
  }
  host_.ShowPlayAgainDialog();
}

int32_t MJSidesGame::GetElapsedTicks() {
  return startTick_ == 0 ? 0 : TicksBetween(startTick_, host_.GetTicks());
}

void MJSidesGame::SaveState(uint8_t* block) {
  // The block stores time played, not a clock value, so it stays valid when the clock restarts.
  state_.Fields().elapsedTicks = TicksBetween(startTick_, host_.GetTicks());
  state_.Save(block);
}

bool MJSidesGame::RestoreState(const uint8_t* block, std::size_t size) {
  // The checks come first: a refused block leaves the running game and its animations alone.
  if (!state_.Restore(block, size)) return false;
  StopAnimations();
  host_.Refresh();
  host_.ScheduleStep();
  // The start is set back by the time played. At clock 100 with 600 ticks played it becomes -500,
  // and the difference is 600 again.
  startTick_ = int32_t(std::max<int64_t>(INT32_MIN + int64_t(1),
                                         int64_t(host_.GetTicks()) - state_.Fields().elapsedTicks));
  state_.Fields().multiMatchPending = false;
  host_.EnableCommand(MJSCMD_REMOVE_PAIR, true);
  host_.EnableCommand(MJSCMD_FIND_MATCH, true);
  return true;
}
