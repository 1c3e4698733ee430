/*
 * Runs a tile-matching game as a phase machine: the phase lives in the shared state, and a cued
 * GameStep does that phase's work, then moves on or waits for a click, an animation or a dialog.
 * Clicks and hints fill two selection slots; a matching pair goes to RemovePair, which stamps both
 * tiles with the match number that undo later looks up. From then until the next step clears the
 * pair, busy_ blocks selection, hints and undo. TimerTick runs beside this and can end a turn by
 * setting the phase itself.
 */
#include "games/mahjong/model/mjclassicgame.h"

#include <algorithm>
#include <utility>

#include "gexlib/platform/debug.h"

namespace {

// A turn that ran out of time passes to the other player a second later.
constexpr int32_t kTimeUpPauseTicks = 60;

const char* PlayerWord(int32_t seat) {
  return seat == 0 ? "One" : "Two";
}

}  // namespace

MJMahjongGame::MJMahjongGame(MJMahjongState& state, MJMahjongHost& host, MahjongLayoutFiles files,
                             std::string classicName)
    : MahjongLayoutCommon(state),
      host_(host),
      files_(std::move(files)),
      classicName_(std::move(classicName)) {}

int32_t MJMahjongGame::TileSet() {
  // A setting other than 1 falls back to 0, so the result can index the two-entry sound arrays.
  return host_.GetOptions().tileSet == 1 ? 1 : 0;
}

bool MJMahjongGame::UseTimer() {
  // Two players are timed even with the option off, which also rules out undo for them in CanUndo.
  return host_.GetOptions().timer || NumPlayers() == 2;
}

bool MJMahjongGame::CanUndo() {
  return !UseTimer() && State().GetMatchesMade() > State().GetUndoFloor();
}

void MJMahjongGame::GameStep() {
  MJMahjongState& state = State();
  switch (state.GetGamePhase()) {
    case MJPHASE_CHOOSE_LAYOUT:
      host_.OpenLayoutChooser();
      break;
    case MJPHASE_DEAL:
      // On failure NewGame has already asked the host to leave the game, so no further step is
      // cued.
      if (!NewGame(sameDeal_)) break;
      sameDeal_ = false;
      // A deal without a free pair has already set the score phase, which must not be overwritten
      // with play.
      if (state.GetGamePhase() != MJPHASE_SCORE) state.SetGamePhase(MJPHASE_PLAY);
      host_.CueGameStep(0);
      break;
    case MJPHASE_PLAY:
      // Autoplay takes one pair per step. No step is cued here, because the end of the removal
      // animation cues the next one.
      if (host_.IsAutoPlay()) {
        ShowHint();
        RemoveHintedPair();
      }
      break;
    case MJPHASE_PAIR_REMOVED:
      ClearRemovedPair();
      state.SetGamePhase(MJPHASE_NEXT_TURN);
      host_.CueGameStep(0);
      break;
    case MJPHASE_NEXT_TURN:
      NextTurnStep();
      break;
    case MJPHASE_SCORE:
      // The phase moves on before anything is shown, so that the step after the score dialog, or
      // the one cued at once under autoplay, runs the report.
      state.SetGamePhase(MJPHASE_REPLAY);
      if (host_.IsAutoPlay())
        host_.CueGameStep(0);
      else
        host_.ShowScore(true);
      break;
    case MJPHASE_REPLAY:
      ShowReport();
      break;
    default:
      VASSERT(false);
      break;
  }
}

void MJMahjongGame::RequestNewGame() {
  State().SetGamePhase(MJPHASE_CHOOSE_LAYOUT);
  State().SetReshufflesUsed(0);
  // No clock runs while the layout is chosen.
  paused_ = {true, true};
  host_.CueGameStep(0);
  started_ = true;
}

bool MJMahjongGame::NewGame(bool sameDeal) {
  MJMahjongState& state = State();
  host_.EnableCommand(MJCMD_UNDO, false);
  EnablePlayCommands();
  StopAnimations();
  // Both clocks hold during the deal; in a timed game StartTurn then releases the one of the
  // current seat.
  paused_ = {true, true};
  // A layout that cannot be dealt leaves the state as it was.
  if (!sameDeal && !LoadAndDeal()) {
    host_.ShowMessage("SID_MAHJONG_NOLAYOUTS");
    host_.LeaveGame();
    return false;
  }
  state.NewGame(sameDeal, NumPlayers());
  dealt_ = true;
  // A stuck deal returns before a turn starts, so both clocks stay paused and the next step shows
  // the score.
  if (!HasAvailableMatch()) {
    host_.PlayWav(MJSOUND_STUCK[TileSet()]);
    state.SetGamePhase(MJPHASE_SCORE);
    return true;
  }
  host_.PlayWav(MJSOUND_DEAL[TileSet()]);
  state.SetCurrentPlayer(0, NumPlayers());
  StartTurn();
  host_.Refresh();
  if (!UseTimer()) {
    startTick_ = host_.GetTicks();
    return true;
  }
  for (int32_t seat = 0; seat < NumPlayers(); ++seat) state.Player(seat).matches = 0;
  ResetPlayerClocks();
  host_.Refresh();
  host_.ShowMessage("SID_MAHJONG_TIMEDGAME");
  // From here on the room's clock runs.
  state.SetNoMoveYet(false);
  return true;
}

bool MJMahjongGame::LoadAndDeal() {
  MahjongLayout layout;
  // On kNone the state's tiles have not been touched yet, which NewGame relies on when it gives
  // up.
  if (LoadLayout(files_, host_.GetOptions().layoutName, classicName_, layout) ==
      MahjongLayoutSource::kNone)
    return false;
  DealFaces(State().Tiles(), static_cast<int32_t>(layout.places.size()),
            [this](int32_t n) { return host_.RandomInt(n); });
  PlaceLayoutTiles(layout, false);
  return true;
}

void MJMahjongGame::ShuffleRemaining() {
  MJMahjongState& state = State();
  // The records move, so a selection would point at another tile.
  state.ClearSelection();
  if (ShuffleRemainingFaces(state.Tiles(), [this](int32_t n) { return host_.RandomInt(n); }) <= 2)
    return;
  host_.PlayWav(MJSOUND_DEAL[TileSet()]);
  host_.EnableCommand(MJCMD_UNDO, false);
  // Raising the floor to the current count bars the undo of earlier pairs: after a reshuffle at 10
  // matches, only match 11 and later ones can be taken back.
  state.SetUndoFloor(state.GetMatchesMade());
}

void MJMahjongGame::EnablePlayCommands() {
  const bool solo = NumPlayers() < 2;
  host_.EnableCommand(MJCMD_REMOVE_PAIR, solo);
  host_.EnableCommand(MJCMD_FIND_MATCH, solo);
}

void MJMahjongGame::ResetPlayerClocks() {
  // A setting outside 1 to MJ_MAX_SECONDS_PER_TURN is pulled into that range before it is turned
  // into ticks.
  const int32_t ticks = std::clamp(host_.GetOptions().secondsPerTurn, 1, MJ_MAX_SECONDS_PER_TURN) *
                        MJ_TICKS_PER_SECOND;
  for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat)
    State().Player(seat).clock = static_cast<int16_t>(ticks);
}

void MJMahjongGame::StartTurn() {
  MJMahjongState& state = State();
  // Before the first move there is no turn to hand on, so the seat that NewGame chose stays
  // current.
  if (!state.IsNoMoveYet()) state.NextTurn(NumPlayers());
  if (!UseTimer()) return;
  ResetPlayerClocks();
  for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat)
    paused_[size_t(seat)] = seat != state.GetCurrentPlayer();
}

void MJMahjongGame::NextTurnStep() {
  MJMahjongState& state = State();
  if (state.CountTilesRemaining() > 0) {
    // An untimed game goes on as long as a free pair exists; a timed one also stops once all
    // players are done.
    if (HasAvailableMatch() && (!UseTimer() || !state.AllPlayersDone(NumPlayers()))) {
      StartTurn();
      state.SetGamePhase(MJPHASE_PLAY);
    } else {
      host_.PlayWav(MJSOUND_STUCK[TileSet()]);
      state.SetGamePhase(MJPHASE_SCORE);
    }
    host_.CueGameStep(0);
    return;
  }
  state.SetGamePhase(MJPHASE_SCORE);
  // Only a solo board cleared without a reshuffle or a hint gets the win animation, and that
  // branch cues no step itself.
  if (state.GetReshufflesUsed() > 0 || state.GetHintsUsed() > 0 || NumPlayers() > 1) {
    host_.PlayWav(MJSOUND_CLEARED);
    host_.CueGameStep(0);
  } else {
    host_.PlayWinAnimation();
  }
}

void MJMahjongGame::ClickTile(int32_t tileIndex) {
  // The range is tested before IsTileFree is asked, so an index such as -1 never reaches the
  // lookup.
  if (tileIndex >= 0 && tileIndex < MAHJONG_MAXTILES && IsTileFree(tileIndex))
    SelectTile(tileIndex);
}

void MJMahjongGame::SelectTile(int32_t tileIndex) {
  MJMahjongState& state = State();
  if (busy_) return;
  const int32_t selected = state.GetSelectedTile(0);
  // With both slots full, as after a hint, a click starts a new selection instead of testing for a
  // match. If 12 and 40 are hinted, a click on 12 leaves 12 alone selected.
  if (selected >= 0 && state.GetSelectedTile(1) >= 0) {
    state.SetSelectedTile(tileIndex, 0);
    state.SetSelectedTile(-1, 1);
  } else if (selected == tileIndex) {
    // A second click on the selected tile drops it. This is decided before IsMatch is asked, so a
    // tile is not paired with itself.
    state.SetSelectedTile(-1, 0);
  } else if (selected >= 0 && IsMatch(tileIndex, selected)) {
    state.SetNoMoveYet(false);
    DebugPrint("   Match found!  Removing tiles...\n");
    RemovePair(tileIndex, selected);
    return;
  } else {
    if (selected >= 0) DebugPrint("   No match.  Try again...\n");
    state.SetSelectedTile(tileIndex, 0);
  }
  host_.Refresh();
}

void MJMahjongGame::ShowHint() {
  if (busy_) return;
  // The hint is counted before the search, so asking costs the clean win even when no pair is
  // found.
  State().AddHint();
  DebugPrint(" Computer Finding match. numCheats = %i.\n", State().GetHintsUsed());
  if (!FindMatch()) FindMatch();
  host_.Refresh();
}

void MJMahjongGame::RemoveHintedPair() {
  const int32_t first = State().GetSelectedTile(0);
  const int32_t second = State().GetSelectedTile(1);
  if (first < 0 || second < 0 || busy_) return;
  // A restored selection is only taken for a pair the rules allow.
  if (!IsMatch(first, second) || !IsTileFree(first) || !IsTileFree(second)) return;
  State().SetNoMoveYet(false);
  RemovePair(first, second);
}

void MJMahjongGame::RemovePair(int32_t first, int32_t second) {
  MJMahjongState& state = State();
  // A removal still under way, the same tile twice or an index off the table would spoil the match
  // numbers, so nothing is changed then.
  if (!VASSERT(removing_[0] < 0 && removing_[1] < 0 && first != second && first >= 0 &&
               second >= 0 && first < MAHJONG_MAXTILES && second < MAHJONG_MAXTILES))
    return;
  const int32_t match = state.GetMatchesMade() + 1;
  state.SetMatchesMade(match);
  // Tiles are not erased but marked with the number of their match: undoing match 5 means finding
  // the two tiles with status 5.
  state.SetTileStatus(first, static_cast<uint8_t>(match));
  state.SetTileStatus(second, static_cast<uint8_t>(match));
  const int32_t seat = state.GetCurrentPlayer();
  // The turn is booked while the clock still holds the time left; StartTurn resets it for the next
  // turn.
  AddTurnResult(seat, true);
  state.Player(seat).status = MJPLAYER_PLAYING;
  removing_ = {second, first};
  // The phase and the busy flag are set before the host animates, since the end of the animation
  // cues the step that depends on them.
  state.SetGamePhase(MJPHASE_PAIR_REMOVED);
  if (UseTimer()) paused_[size_t(seat)] = true;
  busy_ = true;
  host_.AnimateRemoval(first, second);
}

void MJMahjongGame::ClearRemovedPair() {
  removing_ = {-1, -1};
  busy_ = false;
  State().ClearSelection();
}

void MJMahjongGame::StopAnimations() {
  // Unlike ClearRemovedPair this keeps the selection, so one that RestoreGame has just read back
  // survives.
  host_.StopAnimations();
  removing_ = {-1, -1};
  busy_ = false;
}

void MJMahjongGame::UndoMove() {
  MJMahjongState& state = State();
  if (state.IsNoMoveYet() || busy_) return;
  if (!UndoLastMatch()) {
    host_.ShowMessage("SID_MAHJONG_NOUNDOS");
    return;
  }
  MJMahjongPlayerRecord& player = state.Player(-1);
  ++player.undos;
  player.matches = std::max(0, player.matches - 1);
  DebugPrint("   Undoing last move.  numUndos = %i.\n", player.undos);
  host_.Refresh();
}

bool MJMahjongGame::UndoLastMatch() {
  MJMahjongState& state = State();
  const int32_t match = state.GetMatchesMade();
  if (match <= state.GetUndoFloor()) return false;
  int32_t count = 0;
  // Exactly two tiles must carry the number, and this is checked before either is changed.
  for (const MahjongTileRecord& tile : state.Tiles()) count += tile.status == match ? 1 : 0;
  if (!VASSERT(count == 2)) return false;
  for (MahjongTileRecord& tile : state.Tiles())
    if (tile.status == match) tile.status = MAHJONG_STATUS_ON_BOARD;
  state.SetMatchesMade(match - 1);
  // The pair just taken back was the last one above the floor, as with match 4 and floor 3, so the
  // command goes off.
  if (match == state.GetUndoFloor() + 1) host_.EnableCommand(MJCMD_UNDO, false);
  state.ClearSelection();
  return true;
}

void MJMahjongGame::AddTurnResult(int32_t seat, bool matched) {
  MJMahjongPlayerRecord& player = State().Player(seat);
  if (matched) ++player.matches;
  if (!UseTimer()) {
    DebugPrint("   Player %s has %i pairs.\n", PlayerWord(seat), player.matches);
    return;
  }
  // The clock counts down, so the time used is the turn less the whole seconds left and the second
  // already begun: with 30 seconds a turn and 24 whole seconds left, 30 - 24 - 1 = 5. A clock at
  // or below zero charges the full turn.
  const int32_t secondsPerTurn = host_.GetOptions().secondsPerTurn;
  const int32_t clock = std::max<int32_t>(0, player.clock);
  // Never less than nothing: a pair taken in the tick the turn began used no time.
  const int32_t used =
      clock != 0 ? std::clamp(secondsPerTurn - clock / MJ_TICKS_PER_SECOND - 1, 0, secondsPerTurn)
                 : secondsPerTurn;
  player.timeSpent += used;
  DebugPrint("   Player %s has %i pairs in %i minutes, %i seconds\n", PlayerWord(seat),
             player.matches, player.timeSpent / 60, player.timeSpent % 60);
}

void MJMahjongGame::TimerTick(int32_t seat) {
  MJMahjongState& state = State();
  if (!UseTimer() || seat < 0 || seat >= MAHJONG_MAXPLAYERS) return;
  MJMahjongPlayerRecord& player = state.Player(seat);
  bool& paused = paused_[size_t(seat)];
  // Only the current seat's running clock moves, and it stops at MJ_CLOCK_TIME_UP instead of
  // counting past it.
  if (seat == state.GetCurrentPlayer() && !paused && player.clock != MJ_CLOCK_TIME_UP)
    --player.clock;
  if (player.clock != MJ_CLOCK_TIME_UP || paused) return;
  state.SetSelectedTile(-1, 0);
  // The lapsed turn is charged its time but adds no pair.
  AddTurnResult(seat, false);
  player.status = MJPLAYER_DONE;
  const bool allDone = state.AllPlayersDone(NumPlayers());
  if (NumPlayers() == 2 && !allDone) host_.PlayWav(MJSOUND_TIME_UP + TileSet());
  state.SetGamePhase(MJPHASE_NEXT_TURN);
  // When all players are done no turn follows, so the pause is left out.
  host_.CueGameStep(allDone ? 0 : kTimeUpPauseTicks);
  // The clock stays at MJ_CLOCK_TIME_UP until StartTurn resets it; without the pause the next tick
  // would end the same turn again.
  paused = true;
}

bool MJMahjongGame::IsReplayChoiceEnabled(MJReplayChoice choice) {
  const MJMahjongState& state = State();
  if (choice != MJReplayChoice::kShuffleRemaining && choice != MJReplayChoice::kUndo) return true;
  // Playing on is offered to a single player who still has tiles on the board and is not done.
  if (state.CountTilesRemaining() == 0 || state.AllPlayersDone(NumPlayers()) || NumPlayers() > 1)
    return false;
  if (choice == MJReplayChoice::kUndo) return state.GetMatchesMade() > state.GetUndoFloor();
  // With fewer than two free tiles no reshuffle of the faces can make a pair.
  return CountFreeTiles() >= 2;
}

void MJMahjongGame::ChooseReplay(MJReplayChoice choice) {
  MJMahjongState& state = State();
  // A reshuffle or an undo plays the game on: it is counted once it ends, with its last figures.
  if (choice != MJReplayChoice::kShuffleRemaining && choice != MJReplayChoice::kUndo)
    RecordStatistics();
  switch (choice) {
    case MJReplayChoice::kNewLayout:
      state.SetReshufflesUsed(0);
      state.SetGamePhase(MJPHASE_CHOOSE_LAYOUT);
      break;
    case MJReplayChoice::kSameLayoutNewDeal:
      state.SetReshufflesUsed(0);
      state.SetGamePhase(MJPHASE_DEAL);
      break;
    case MJReplayChoice::kSameDeal:
      state.SetReshufflesUsed(0);
      // NewGame sees this flag and skips LoadAndDeal, so no layout is read and no faces are dealt
      // afresh.
      sameDeal_ = true;
      state.SetGamePhase(MJPHASE_DEAL);
      break;
    case MJReplayChoice::kShuffleRemaining:
      state.SetReshufflesUsed(state.GetReshufflesUsed() + 1);
      ShuffleRemaining();
      // NextTurnStep decides whether play resumes; if there is still no free pair it returns to
      // the score phase.
      state.SetGamePhase(MJPHASE_NEXT_TURN);
      break;
    case MJReplayChoice::kUndo:
      // This undo counts as a hint, so a board cleared afterwards gets no win animation.
      state.AddHint();
      UndoMove();
      state.SetGamePhase(MJPHASE_NEXT_TURN);
      break;
  }
  host_.CueGameStep(0);
}

void MJMahjongGame::LeaveAfterGame() {
  RecordStatistics();
  host_.LeaveGame();
}

void MJMahjongGame::RecordStatistics() {
  const MJMahjongState& state = State();
  if (NumPlayers() < 2) {
    MJMahjongStatistics* stats = host_.GetStatistics(0);
    if (!VASSERT(stats)) return;
    // The running mean needs the old game count and so comes before the increment: 4 games
    // averaging 30 and a new one with 20 matches give (20 + 120) / 5 = 28.
    stats->soloAverageMatches =
        (state.GetMatchesMade() + stats->soloGames * stats->soloAverageMatches) /
        (stats->soloGames + 1);
    ++stats->soloGames;
    if (state.IsWon()) {
      ++stats->soloWon;
      // A streak that turns restarts at one: a win after -3 gives 1, a loss after 4 gives -1,
      // while a loss after -1 gives -2.
      stats->soloStreak = stats->soloStreak > 0 ? stats->soloStreak + 1 : 1;
    } else {
      stats->soloStreak = stats->soloStreak <= 0 ? stats->soloStreak - 1 : -1;
    }
    host_.SaveStatistics(0);
    return;
  }
  const int32_t winner = state.GetWinner(NumPlayers());
  for (int32_t seat = 0; seat < 2; ++seat) {
    MJMahjongStatistics* stats = host_.GetStatistics(seat);
    // A missing record skips that seat only; the other one is still counted and saved.
    if (!VASSERT(stats)) continue;
    ++stats->challengeGames;
    if (winner == seat) ++stats->challengeWon;
    if (winner == -1) ++stats->challengeTied;
    host_.SaveStatistics(seat);
  }
}

void MJMahjongGame::ShowReport() {
  MJMahjongState& state = State();
  const bool timer = UseTimer();
  const MJMahjongPlayerRecord& one = state.Player(0);
  DebugPrint("Player One has %i matches", one.matches);
  if (timer)
    DebugPrint(" in %i minutes, %i seconds.\n\n", one.timeSpent / 60, one.timeSpent % 60);
  else
    DebugPrint(".\n\n");
  DebugPrint("iNumUndos = %i and numCheats = %i.\n", state.Player(-1).undos, state.GetHintsUsed());
  if (NumPlayers() > 1) {
    const MJMahjongPlayerRecord& two = state.Player(1);
    DebugPrint("Player Two has %i matches in %i minutes, %i seconds.\n", two.matches,
               two.timeSpent / 60, two.timeSpent % 60);
  }
  if (host_.IsAutoPlay()) {
    DebugPrint(">> Done with this game.  AutoPlay starting over.\n");
    // Autoplay goes straight to a new deal, without the layout chooser or the replay dialog.
    sameDeal_ = false;
    state.SetGamePhase(MJPHASE_DEAL);
    host_.CueGameStep(0);
    return;
  }
  host_.ShowReplay();
}

int32_t MJMahjongGame::GetElapsedTicks() {
  // NewGame and RestoreGame set the start tick for untimed games only, so the difference has a
  // meaning only there.
  return host_.GetTicks() - startTick_;
}

void MJMahjongGame::SaveGame(uint8_t* block) {
  // The figure must be in the state before Save writes the block, or a restore would resume from
  // an older one.
  if (!UseTimer()) State().SetElapsedTicks(GetElapsedTicks());
  State().Save(block);
}

bool MJMahjongGame::RestoreGame(const uint8_t* block, std::size_t size) {
  MJMahjongState& state = State();
  if (!state.Restore(block, size, NumPlayers())) return false;
  dealt_ = true;
  // A removal may have been running in the game being replaced; its pair and the busy flag must
  // not carry over.
  StopAnimations();
  host_.Refresh();
  host_.CueGameStep(0);
  if (UseTimer()) {
    // A turn saved after its time ran out is not ended a second time.
    for (int32_t seat = 0; seat < MAHJONG_MAXPLAYERS; ++seat)
      paused_[size_t(seat)] =
          seat != state.GetCurrentPlayer() || state.Player(seat).clock == MJ_CLOCK_TIME_UP;
  } else {
    // The start is moved back by the time already played: 600 ticks saved and a restore at tick
    // 1000 give 400, so the elapsed time reads 600 again.
    startTick_ = host_.GetTicks() - state.GetElapsedTicks();
  }
  EnablePlayCommands();
  return true;
}
