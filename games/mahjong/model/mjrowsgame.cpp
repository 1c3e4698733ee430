/*
 * Runs a tile-matching game as a state machine: Step acts on the phase held in the shared state,
 * and the host decides when the next step comes, through ScheduleStep or at the end of an
 * animation. A removal, by click or by slide, leaves the phase at pair-removed; the next steps
 * close up empty lines, then check the board, which leads back to play or to the end. A slide is
 * built first, asked for its matches one by one, and applied only when they are all known. Code
 * that changes the board takes the undo snapshot before the change, since undo goes back a single
 * move.
 */
#include "games/mahjong/model/mjrowsgame.h"

#include <algorithm>

#include "games/mahjong/model/mjclassicgame.h"
#include "gexlib/platform/debug.h"

// A slide.

MJRowsSlide::MJRowsSlide(MJRowsState& state, int32_t startSpot, int32_t endSpot, int32_t dir)
    : state_(state),
      dir_(dir),
      distance_(MJRowsState::Distance(startSpot, endSpot, dir)),
      lastSpot_(startSpot) {
  // Walks from the start spot until it has met as many empty spots as the slide is long, or has
  // left the grid. With a distance of 2 and the line tile, tile, empty, tile, empty, three tiles
  // move and the last spot is the second empty one.
  int32_t empties = 0;
  for (int32_t p = startSpot; p >= 0 && empties < distance_; p = MJRowsState::Step(p, dir)) {
    if (state_.IsOnBoard(p))
      moving_.push_back(p);
    else
      ++empties;
    lastSpot_ = p;
  }
}

// Goes through the moving tiles from the start spot forward and resumes after the last one
// returned, so repeated calls give each match once and then -1. The board is not changed here:
// each tile is tested at the place it would reach.
int32_t MJRowsSlide::FindNextMatch(std::vector<int32_t>* candidates) {
  std::vector<MJRowsSlideOption> options;
  while (current_ < moving_.size()) {
    const int32_t tile = moving_[current_];
    // The last tile in the list leads the slide, with no other moving tile ahead of it.
    const bool front = current_ + 1 == moving_.size();
    ++current_;
    if (!state_.IsOnBoard(tile)) continue;
    const int32_t k = state_.CountEmptyBetween(tile, lastSpot_, dir_, true);
    VASSERT(k <= distance_);
    options.clear();
    int32_t partner = -1;
    if (state_.MatchesAtDestination(tile, k, dir_, front, &partner, &options) == 0) continue;
    if (candidates) {
      candidates->clear();
      for (const MJRowsSlideOption& option : options) candidates->push_back(option.partner);
    }
    return tile;
  }
  return -1;
}

void MJRowsSlide::AddMatch(int32_t partner, int32_t mover) {
  // The board is still as it was before the slide, because Apply does the moving; a later pair
  // must not replace this snapshot.
  if (matched_.empty()) state_.SaveUndoSnapshot();
  state_.SetNoGameInPlay(false);
  matched_.push_back({partner, mover});
}

// Expects the pairs in the order FindNextMatch gave their movers. Both lists are read from the
// back, so a pair added out of order would stop the countdown and leave pairs on the board.
void MJRowsSlide::Apply() {
  if (matched_.empty()) return;
  int32_t n = 0;
  int32_t i = int32_t(matched_.size()) - 1;
  // The leading tile moves first, which frees the spots the tiles behind it move into.
  for (auto tile = moving_.rbegin(); tile != moving_.rend(); ++tile) {
    const int32_t k = state_.CountEmptyBetween(*tile, lastSpot_, dir_, true);
    VASSERT(k - n <= distance_);
    // Each mover already removed leaves one more gap ahead, which n takes off again. In a slide of
    // 2 whose leading tile was matched, the tile behind counts 3 empty spots and moves 3 - 1 = 2.
    const int32_t b = state_.MoveTile(*tile, k - n, dir_);
    if (i >= 0 && matched_[size_t(i)].mover == *tile) {
      // The mover is removed at its new spot b, not at the one it was recorded with.
      state_.RemovePair(b, matched_[size_t(i)].partner);
      --i;
      ++n;
    }
  }
  // Read before the units are paid, so that the display can show the change from the old values to
  // the new.
  clicksBefore_ = state_.GetClicksLeft();
  unitsBefore_ = state_.GetClickUnits();
  state_.AddSlideUnits(int32_t(matched_.size()));
  state_.SetPhase(MJRPHASE_PAIR_REMOVED);
}

// The game.

MJRowsGame::MJRowsGame(MJRowsState& state, MJRowsHost& host) : state_(state), host_(host) {}

// The returned function holds this object's address, so it must not outlive the game.
MahjongRandom MJRowsGame::Random() {
  return [this](int32_t n) { return host_.RandomInt(n); };
}

// Tile set 1 takes the second sound and any other value the first, which keeps the index within
// the two entries.
int32_t MJRowsGame::GoodSound() {
  return MJSOUND_DEAL[host_.GetTileSet() == 1 ? 1 : 0];
}

int32_t MJRowsGame::StuckSound() {
  return MJSOUND_STUCK[host_.GetTileSet() == 1 ? 1 : 0];
}

void MJRowsGame::Step() {
  host_.Refresh();
  if (state_.IsClickSoundPending()) {
    host_.PlayWav(state_.GetClicksLeft() > 0 ? MJRSOUND_CLICK_SPENT : MJRSOUND_LAST_CLICK);
    state_.SetClickSoundPending(false);
  }
  switch (state_.GetPhase()) {
    case MJRPHASE_OPENED:
      state_.SetPhase(MJRPHASE_DEAL);
      host_.ScheduleStep();
      break;
    case MJRPHASE_DEAL:
      NewDeal(replaySameDeal_);
      replaySameDeal_ = false;
      // NewDeal sets the over phase when the deal has no match; that must not be overwritten with
      // play.
      if (state_.GetPhase() != MJRPHASE_OVER) state_.SetPhase(MJRPHASE_PLAY);
      host_.ScheduleStep();
      break;
    case MJRPHASE_PLAY:
      // Without autoplay no step is scheduled here: the game rests until the player's move changes
      // the phase.
      if (host_.IsAutoPlay()) {
        ComputerFindMatch();
        RemoveSelectedPair();
      }
      break;
    case MJRPHASE_PAIR_REMOVED:
      host_.ClearMatchedPair();
      // The phase stays the same while a line closes up, so the step that follows comes back here
      // and looks for another empty line. The check comes only when none is left.
      if (!CompactBoard()) {
        state_.SetPhase(MJRPHASE_CHECK);
        host_.ScheduleStep();
      }
      break;
    case MJRPHASE_CHECK:
      CheckBoard();
      break;
    case MJRPHASE_OVER:
      state_.SetPhase(MJRPHASE_PLAY_AGAIN);
      if (host_.IsAutoPlay())
        host_.ScheduleStep();
      else
        host_.ShowScore(true);
      break;
    case MJRPHASE_PLAY_AGAIN:
      DebugPrint("Player has %i matches.\n\n", state_.GetMatchesFound());
      DebugPrint("iNumUndos = %i and numCheats = %i.\n", state_.GetNumUndos(),
                 state_.GetNumCheats());
      if (host_.IsAutoPlay()) {
        DebugPrint(">> Done with this game.  AutoPlay starting over.\n");
        replaySameDeal_ = false;
        state_.SetPhase(MJRPHASE_DEAL);
        host_.ScheduleStep();
      } else {
        host_.ShowPlayAgain();
      }
      break;
    default:
      VASSERT(false);
      break;
  }
}

// Tiles left with a match mean play goes on, tiles left without one mean a stuck game, and an
// empty board ends it.
void MJRowsGame::CheckBoard() {
  if (state_.CountRemainingTiles() > 0) {
    if (state_.HasMatches()) {
      state_.SetPhase(MJRPHASE_PLAY);
    } else {
      host_.PlayWav(StuckSound());
      state_.SetPhase(MJRPHASE_OVER);
    }
    host_.ScheduleStep();
    return;
  }
  state_.SetPhase(MJRPHASE_OVER);
  // The win animation is kept for a board cleared without a reshuffle or a counted cheat. Its
  // branch schedules no step, unlike the others.
  if (state_.GetNumReshuffles() != 0 || state_.GetNumCheats() != 0) {
    host_.PlayWav(MJSOUND_CLEARED);
    host_.ScheduleStep();
  } else {
    host_.PlayWinAnimation();
  }
}

void MJRowsGame::NewDeal(bool sameDeal) {
  host_.EnableCommand(MJRCMD_UNDO, false);
  host_.EnableCommand(MJRCMD_REMOVE_PAIR, true);
  host_.EnableCommand(MJRCMD_FIND_MATCH, true);
  host_.StopAnimations();
  state_.Restart(sameDeal);
  // Replaying the same deal relies on Restart alone; only a new one draws random numbers.
  if (!sameDeal) state_.CreateDeal(Random());
  startTick_ = host_.GetTicks();
  if (state_.HasMatches()) {
    host_.PlayWav(GoodSound());
    state_.SetNoGameInPlay(false);
    host_.Refresh();
  } else {
    host_.PlayWav(StuckSound());
    state_.SetPhase(MJRPHASE_OVER);
    host_.ScheduleStep();
  }
}

void MJRowsGame::RequestNewGame() {
  state_.SetPhase(MJRPHASE_DEAL);
  state_.SetNumReshuffles(0);
  host_.ScheduleStep();
}

void MJRowsGame::OnTileClicked(int32_t index) {
  if (state_.IsFree(index)) SelectTile(index);
}

void MJRowsGame::SelectTile(int32_t index) {
  if (host_.IsBusy()) return;
  const int32_t first = state_.GetSelected(0);
  // A click drops the hinted slide, so that a later Remove Pair does not drag it.
  state_.SetSlideDir(MJR_DIR_NONE);
  if (first < 0) {
    state_.SetSelected(index, 0);
  } else if (state_.GetSelected(1) >= 0) {
    // With two tiles already selected, the click starts a new selection with this tile alone.
    state_.SetSelected(index, 0);
    state_.SetSelected(-1, 1);
  } else if (index == first) {
    state_.SetSelected(-1, 0);
  } else if (state_.FacesMatch(index, first)) {
    state_.SetNoGameInPlay(false);
    DebugPrint("   Match found!  Removing tiles...\n");
    state_.SaveUndoSnapshot();
    RemovePair(index, first);
    state_.OnClickMatch();
    return;
  } else {
    DebugPrint("   No match.  Try again...\n");
    state_.SetSelected(index, 0);
  }
  host_.Refresh();
}

void MJRowsGame::RemovePair(int32_t first, int32_t second) {
  state_.RemovePair(first, second);
  state_.AddMatchFound();
  DebugPrint("   Player has %i pairs.\n", state_.GetMatchesFound());
  // Set before the animation starts, because the end of the animation runs the next step, which
  // acts on this phase.
  state_.SetPhase(MJRPHASE_PAIR_REMOVED);
  host_.AnimatePairRemoval(first, second);
}

void MJRowsGame::ComputerFindMatch() {
  if (host_.IsBusy()) return;
  state_.AddCheat();
  DebugPrint(" Computer Finding match. numCheats = %i.\n", state_.GetNumCheats());
  // A failed search clears the selection, so the second one starts from the beginning. This lets
  // the hint wrap round after the last click pair, and find some other match when the single
  // selected tile has none.
  if (!FindMatch()) FindMatch();
}

void MJRowsGame::ShowOption(const MJRowsSlideOption& option) {
  state_.SetSelected(option.tile, 0);
  state_.SetSelected(option.partner, 1);
  state_.SetSlideDir(option.dir);
  host_.Refresh();
  host_.ShowSlideArrow(option.tile, option.dir);
}

// Slides come first: with nothing selected the first one, with one tile selected the first that
// involves it, with two the one after the slide now shown. Click pairs are tried only when no
// slide was chosen, and only with clicks left or at the child skill.
bool MJRowsGame::FindMatch() {
  state_.AddCheat();
  std::vector<MJRowsSlideOption> options;
  state_.CountAllSlideMatches(&options);
  const int32_t first = state_.GetSelected(0), second = state_.GetSelected(1);
  if (!options.empty()) {
    const MJRowsSlideOption* shown = nullptr;
    if (first < 0) {
      shown = &options[0];
    } else if (second < 0) {
      for (const MJRowsSlideOption& option : options)
        if (option.tile == first || option.partner == first) {
          shown = &option;
          break;
        }
    } else {
      shown = &options[0];
      for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].tile == first && options[i].partner == second &&
            options[i].dir == state_.GetSlideDir()) {
          // Wraps round: with three slides and the last shown, (2 + 1) % 3 gives the first again.
          shown = &options[(i + 1) % options.size()];
          break;
        }
    }
    if (shown) {
      ShowOption(*shown);
      return true;
    }
  }
  if ((state_.GetClicksLeft() != 0 || state_.GetSkill() == SKILL_CHILD) && FindClickMatch())
    return true;
  state_.ClearSelection();
  state_.SetSlideDir(MJR_DIR_NONE);
  host_.Refresh();
  return false;
}

bool MJRowsGame::FindClickMatch() {
  host_.HideSlideArrow();
  const int32_t first = state_.GetSelected(0), second = state_.GetSelected(1);
  const auto show = [this](int32_t a, int32_t b) {
    state_.SetSelected(a, 0);
    state_.SetSelected(b, 1);
    state_.SetSlideDir(MJR_DIR_NONE);
    host_.Refresh();
    return true;
  };
  // A single selected tile is kept, and only a partner for it is looked for.
  if (first >= 0 && second < 0) {
    for (int32_t i = 0; i < MJR_GRID_SPOTS; ++i)
      if (i != first && state_.IsFree(i) && state_.FacesMatch(i, first)) return show(first, i);
    return false;
  }
  // With a pair shown, the search goes on just behind it: after spots 4 and 9 it tries 4 with 10
  // onward, then 5 with 6 onward. The reset of j to -1 makes each later row start at i + 1.
  int32_t i = 0, j = -1;
  if (first >= 0 && second >= 0) {
    i = first;
    j = second + 1;
    state_.ClearSelection();
  }
  for (; i < MJR_GRID_SPOTS; ++i, j = -1) {
    if (!state_.IsFree(i)) continue;
    for (int32_t k = j < 0 ? i + 1 : j; k < MJR_GRID_SPOTS; ++k)
      if (state_.IsFree(k) && state_.FacesMatch(i, k)) return show(i, k);
  }
  return false;
}

void MJRowsGame::RemoveSelectedPair() {
  const int32_t first = state_.GetSelected(0), second = state_.GetSelected(1);
  if (first < 0 || second < 0 || host_.IsBusy()) return;
  // A direction of 0 or more marks a hinted slide. The host carries it out, and the slide takes
  // its own undo snapshot, so none is taken here.
  if (state_.GetSlideDir() >= 0) {
    host_.StartComputerDrag();
    return;
  }
  state_.SetNoGameInPlay(false);
  state_.SaveUndoSnapshot();
  RemovePair(first, second);
  if (state_.GetSkill() > SKILL_CHILD) state_.OnClickMatch();
}

void MJRowsGame::Undo() {
  if (state_.IsNoGameInPlay() || host_.IsBusy()) return;
  if (state_.CanUndo()) {
    state_.RestoreUndoSnapshot();
    DebugPrint("   Undoing last move.\n");
    host_.Refresh();
  } else {
    host_.ShowMessage("SID_MJROWS_NOUNDOS");
  }
}

bool MJRowsGame::CompactBoard() {
  // Only whether there is an empty line matters here, so no place is given for the answer.
  if (!state_.FindEmptyLine(nullptr)) return false;
  host_.StartCompaction();
  return true;
}

void MJRowsGame::RecordStatistics() {
  MJRowsStatistics* stats = host_.GetStatistics();
  if (!stats) return;
  ++stats->gamesPlayed;
  if (state_.IsWon()) {
    ++stats->gamesWon;
    // The sign tells wins from losses, and a change of result starts again at one: a loss after 3
    // wins gives -1, the next loss -2, and a win then gives 1.
    stats->streak = stats->streak <= 0 ? 1 : stats->streak + 1;
  } else {
    stats->streak = stats->streak > 0 ? -1 : stats->streak - 1;
  }
  stats->totalMatches += state_.GetMatchesFound();
  // Practice has no limit on clicks: its games leave the best score alone.
  if (state_.GetSkill() != SKILL_CHILD)
    stats->bestScore = std::max(stats->bestScore, state_.GetClicksLeft());
  host_.SaveStatistics();
}

bool MJRowsGame::IsPlayAgainEnabled(MJRowsPlayAgain choice) {
  if (choice == MJRowsPlayAgain::kNewDeal || choice == MJRowsPlayAgain::kSameDeal) return true;
  // A cleared board has nothing to shuffle and offers no undo, even if a snapshot exists.
  if (state_.CountRemainingTiles() == 0) return false;
  if (choice == MJRowsPlayAgain::kUndo) return state_.CanUndo();
  return state_.CanUndo() || state_.CountFreeTiles() != 1;
}

void MJRowsGame::ChoosePlayAgain(MJRowsPlayAgain choice) {
  // Must run before the reshuffle count changes below. The first shuffle records the game and
  // raises the count to 1, so the same deal is not recorded again; an undo continues the game and
  // records nothing.
  if (state_.GetNumReshuffles() == 0 && choice != MJRowsPlayAgain::kUndo) RecordStatistics();
  switch (choice) {
    case MJRowsPlayAgain::kNewDeal:
    case MJRowsPlayAgain::kSameDeal:
      state_.SetNumReshuffles(0);
      replaySameDeal_ = choice == MJRowsPlayAgain::kSameDeal;
      state_.SetPhase(MJRPHASE_DEAL);
      break;
    case MJRowsPlayAgain::kShuffleRemaining:
      state_.SetNumReshuffles(state_.GetNumReshuffles() + 1);
      host_.EnableCommand(MJRCMD_UNDO, false);
      if (state_.ShuffleRemaining(Random())) host_.PlayWav(GoodSound());
      // The check phase decides whether the shuffled board can be played or is stuck again.
      state_.SetPhase(MJRPHASE_CHECK);
      break;
    case MJRowsPlayAgain::kUndo:
      state_.AddCheat();
      Undo();
      state_.SetPhase(MJRPHASE_CHECK);
      break;
  }
  host_.ScheduleStep();
}

void MJRowsGame::LeaveAfterGame() {
  if (state_.GetNumReshuffles() == 0) RecordStatistics();
  host_.LeaveGame();
}

int32_t MJRowsGame::GetElapsedTicks() {
  // A start tick of 0 stands for no game begun yet.
  return startTick_ == 0 ? 0 : host_.GetTicks() - startTick_;
}

void MJRowsGame::SaveState(uint8_t* buffer) {
  // The elapsed time is saved rather than the start tick, and never as a negative number.
  state_.SetElapsedTicks(std::max(0, host_.GetTicks() - startTick_));
  state_.Save(buffer);
}

bool MJRowsGame::RestoreState(const uint8_t* buffer, std::size_t size) {
  host_.StopAnimations();
  if (!state_.Restore(buffer, size)) return false;
  // The undo snapshot belongs to the game that was on the table, not to the one restored.
  state_.InvalidateUndoSnapshot();
  state_.SetMultiMatchPending(false);
  host_.Refresh();
  host_.ScheduleStep();
  // Sets the start back by the time already played: at tick 10000 with 1800 elapsed it becomes
  // 8200, so the clock goes on from 1800.
  startTick_ = host_.GetTicks() - state_.GetElapsedTicks();
  host_.EnableCommand(MJRCMD_REMOVE_PAIR, true);
  host_.EnableCommand(MJRCMD_FIND_MATCH, true);
  return true;
}
