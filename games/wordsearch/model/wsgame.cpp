/*
 * Runs a word search game as a state machine. Starting a puzzle, finding a word, a turn running
 * out and closing Getting Started all lead to Step, which reads the flags and the puzzle to decide
 * what comes next. Step takes a one-player branch that times the solve, or a two-player branch
 * that alternates turns until the puzzle is solved or both players have passed. Step can be
 * re-entered from inside its own branches, so flags are set before the calls that may come back to
 * it. Save and Restore carry the same state, flags and clock readings across sessions.
 */
#include "games/wordsearch/model/wsgame.h"

#include <algorithm>
#include <utility>

#include "gexlib/platform/startup.h"

// Leaves running_ and inactive_ as they are, so the step functions follow it with Activate or
// Deactivate.
void WordSearchClock::Begin() {
  milliseconds_ = 0;
  countingDown_ = false;
}

void WordSearchClock::CountUpFrom(int32_t seconds) {
  SetSeconds(seconds);
  countingDown_ = false;
}

// Loads the time and the direction only; a stopped clock stays stopped until Start or Activate.
void WordSearchClock::CountDownFrom(int32_t seconds) {
  SetSeconds(seconds);
  countingDown_ = true;
}

// Does not compare the old state, so the listener of a shown clock is told even if the clock was
// already running.
void WordSearchClock::Start() {
  running_ = true;
  if (shown_ && listener_) listener_->OnShownClockStarted(*this);
}

void WordSearchClock::Stop() {
  running_ = false;
  if (shown_ && listener_) listener_->OnShownClockStopped(*this);
}

// Clears inactive_ before Start, so the listener already sees the clock as active.
void WordSearchClock::Activate() {
  inactive_ = false;
  Start();
}

void WordSearchClock::Deactivate() {
  Stop();
  inactive_ = true;
}

// Time that is zero or negative is ignored. A countdown with 500 ms left that is moved on by 700
// is held at 0, stopped and reported; being stopped, it returns false on the next call, so one
// expiry is reported once.
bool WordSearchClock::Advance(int64_t milliseconds) {
  if (!running_ || milliseconds <= 0) return false;
  if (!countingDown_) {
    milliseconds_ += milliseconds;
    return false;
  }
  milliseconds_ = std::max<int64_t>(milliseconds_ - milliseconds, 0);
  if (milliseconds_ > 0) return false;
  Stop();
  return true;
}

int32_t WordSearchClock::GetSeconds() const {
  // 29001 ms reads 30 when counting down and 29 when counting up; 30000 ms reads 30 either way.
  return static_cast<int32_t>(countingDown_ ? (milliseconds_ + 999) / 1000 : milliseconds_ / 1000);
}

std::array<int, 6> WordSearchClockDigits(int32_t seconds) {
  const int32_t s = std::clamp<int32_t>(seconds, 0, 99 * 3600 + 59 * 60 + 59);
  // 3725 seconds gives 0, 1, 0, 2, 0, 5, that is 01:02:05. The last digit can be s % 10 because 60
  // is a multiple of 10. Negative input counts as 0.
  return {s / 36000,     (s / 3600) % 10, (s % 3600) / 600, ((s % 3600) / 60) % 10,
          (s % 60) / 10, s % 10};
}

// view_ is still null here, and GetView dereferences it, so SetView must come before any call that
// reaches the screen.
WordSearchGame::WordSearchGame(WordSearchShellServices& shell, WordSearchListSource& lists,
                               WordSearchPuzzle::RandomRangeFunction random,
                               WordSearchPuzzle::TickFunction ticks)
    : shell_(shell), lists_(lists), puzzle_(std::move(random), std::move(ticks)) {}

bool WordSearchGame::IsTwoPlayer() {
  return shell_.IsPlayerHuman(0) && shell_.IsPlayerHuman(1);
}

// OnePlayerStep starts the one-player clock even with the timer option off, so a stopped clock can
// stand for a pause in either case.
bool WordSearchGame::CanChangePuzzle() {
  return !puzzle_.IsSolved() && !IsTwoPlayer() &&
         !GetView().GetClock(WS_CLOCK_ONE_PLAYER).IsStopped();
}

std::string WordSearchGame::GetListTitle() {
  return lists_.GetTitle(state_.listIndex);
}

void WordSearchGame::UpdatePlayer(int seat, void (*change)(WordSearchPlayerData&)) {
  WordSearchPlayerData data = shell_.GetPlayerData(seat);
  change(data);
  shell_.StorePlayerData(seat, data);
}

// Leaves turnPassed and currentPlayer alone: StartPuzzle clears the first, and the second carries
// over to NextTurn.
void WordSearchGame::ResetTurnState() {
  state_.startMarked = false;
  state_.fresh = true;
  for (WordSearchPlayerState& player : state_.players) player.score = 0;
  flags_.turnAnnounced = false;
}

// The first find of a puzzle counts it as played, once however often it is cleared afterwards.
void WordSearchGame::SetFresh(bool fresh) {
  // Only the change from fresh to not fresh counts. A revealed word causes it too, so a two-player
  // game that ends without a find is still counted as played while RevealRest runs.
  if (state_.fresh && !fresh) {
    if (IsTwoPlayer()) {
      for (int seat : {0, 1}) UpdatePlayer(seat, [](WordSearchPlayerData& d) { ++d.gamesPlayed; });
    } else {
      UpdatePlayer(0, [](WordSearchPlayerData& d) { ++d.puzzlesPlayed; });
    }
  }
  state_.fresh = fresh;
}

void WordSearchGame::NewPuzzle(int32_t listIndex) {
  const WordSearchPlayerData data = shell_.GetPlayerData(0);
  puzzle_.SetDiagonalsAllowed(data.allowDiagonals != 0);
  puzzle_.SetBackwardsAllowed(data.allowBackwards != 0);
  WordSearchListWords list;
  int32_t index = listIndex;
  // WS_LIST_RANDOM is negative, so it skips LoadByIndex and goes to LoadRandom, which also
  // supplies the index.
  bool loaded = listIndex >= 0 && lists_.LoadByIndex(listIndex, &list);
  // A list that can no longer be read (its file gone) gives way to a random one.
  if (!loaded) loaded = lists_.LoadRandom(&list, &index);
  // With no list to load, the previous puzzle and its list index stay in place.
  if (!loaded) return;
  puzzle_.Generate(data.gridWidth, data.gridHeight, data.wordAmount, list);
  state_.listIndex = index;
}

void WordSearchGame::StartPuzzle(int32_t listIndex) {
  flags_.clockStarted = flags_.onePlayerDone = flags_.twoPlayerDone = false;
  ResetTurnState();
  // ResetTurnState has just set fresh, so from here ChoosePuzzle opens its dialog without asking
  // first.
  if (listIndex == WS_LIST_CHOOSE) {
    ChoosePuzzle();
    return;
  }
  if (listIndex == WS_LIST_SAME_PUZZLE)
    puzzle_.ClearFound();
  else
    NewPuzzle(listIndex);
  GetView().Refresh(true, false);
  if (!flags_.started) {
    flags_.started = true;
    flags_.gettingStartedOpen = shell_.ShowGettingStarted();
  }
  // TwoPlayerStep takes two set flags as the end of the game, so flags left from the last game
  // must be cleared before Step.
  for (WordSearchPlayerState& player : state_.players) player.turnPassed = false;
  Step();
  // Leaves the flag set for the player on turn alone, the same state NextTurn produces.
  for (WordSearchPlayerState& player : state_.players) player.turnPassed = false;
  if (state_.currentPlayer >= 0) state_.players[state_.currentPlayer].turnPassed = true;
}

void WordSearchGame::Step() {
  if (IsTwoPlayer())
    TwoPlayerStep();
  else
    OnePlayerStep();
}

void WordSearchGame::OnePlayerStep() {
  GetView().Refresh(false, false);
  state_.currentPlayer = 0;
  WordSearchClock& clock = GetView().GetClock(WS_CLOCK_ONE_PLAYER);
  // Runs once per StartPuzzle. The nested Step finds clockStarted set and goes on to the checks
  // below.
  if (state_.fresh && !flags_.clockStarted) {
    flags_.clockStarted = true;
    clock.Begin();
    clock.Activate();
    Step();
    return;
  }
  if (!puzzle_.IsSolved()) {
    flags_.idle = true;
    return;
  }
  // Stopping the clock first fixes the time read for the statistics. ResetTurnState sets fresh
  // again, but clockStarted stays set, so a later Step does not restart the clock.
  clock.Deactivate();
  ResetTurnState();
  if (flags_.onePlayerDone) return;
  // Set before the data is stored and the celebration begins, so a Step that follows cannot count
  // the solve twice.
  flags_.onePlayerDone = true;
  if (!state_.bySolve) {
    WordSearchPlayerData data = shell_.GetPlayerData(0);
    ++data.puzzlesSolved;
    if (data.useTimer) {
      const int32_t seconds = clock.GetSeconds();
      if (data.bestTime == 0 || data.bestTime > seconds) data.bestTime = seconds;
      // With 3 timed solves averaging 100 s, a solve in 60 s gives (3 * 100 + 60) / 4 = 90.
      // timedSolved must be raised only afterwards, and the 64-bit product avoids overflow.
      data.averageTime = static_cast<int32_t>(
          (int64_t(data.timedSolved) * data.averageTime + seconds) / (data.timedSolved + 1));
      ++data.timedSolved;
    }
    shell_.StorePlayerData(0, data);
    // Only a puzzle the player solved is celebrated; one that Solve or Find Word finished is not.
    shell_.PlayWinAnimation();
  }
}

void WordSearchGame::TwoPlayerStep() {
  GetView().Refresh(false, false);
  if (state_.fresh && !flags_.clockStarted) {
    flags_.clockStarted = true;
    for (int which : {WS_CLOCK_PLAYER0, WS_CLOCK_PLAYER1}) {
      GetView().GetClock(which).Begin();
      GetView().GetClock(which).Deactivate();
    }
    Step();
    return;
  }
  // The first turn waits here until OnGettingStartedClosed clears the flag and steps again.
  if (flags_.gettingStartedOpen) return;
  if (puzzle_.IsSolved() || (state_.players[0].turnPassed && state_.players[1].turnPassed)) {
    EndTwoPlayerGame();
    return;
  }
  if (flags_.turnAnnounced) {
    flags_.idle = true;
    return;
  }
  // Set before the message, so a Step arriving while it is up stops at the check above instead of
  // passing the turn again.
  flags_.turnAnnounced = true;
  NextTurn();
  GetView().HideGrid();
  // Only loads the countdown; it starts with Activate after the message, so reading the message
  // costs no time.
  SwitchTimers();
  shell_.ShowMessage(FormatWithText(shell_.GetText("SID_WORDSEARCHES_MSG_TURN_FORMAT"),
                                    shell_.GetPlayerName(state_.currentPlayer)),
                     shell_.GetText("SID_WORDSEARCHES_MSG_TURN_CAPTION"));
  GetView().ShowGrid();
  GetView().GetClock(state_.currentPlayer).Activate();
}

void WordSearchGame::EndTwoPlayerGame() {
  for (int which : {WS_CLOCK_PLAYER0, WS_CLOCK_PLAYER1}) GetView().GetClock(which).Stop();
  RevealRest();
  // The turnPassed flags can stay set after the end, so a later Step may come back here; this flag
  // keeps the result from being counted or shown again.
  if (!flags_.twoPlayerDone) {
    flags_.twoPlayerDone = true;
    const int32_t score0 = state_.players[0].score, score1 = state_.players[1].score;
    if (score0 > score1) {
      UpdatePlayer(0, [](WordSearchPlayerData& d) { ++d.gamesWon; });
    } else if (score1 > score0) {
      UpdatePlayer(1, [](WordSearchPlayerData& d) { ++d.gamesWon; });
    } else {
      for (int seat : {0, 1}) UpdatePlayer(seat, [](WordSearchPlayerData& d) { ++d.gamesTied; });
    }
    GetView().ShowEndDialog(score0, score1);
  }
  // Must come last, since it zeroes the scores compared above.
  ResetTurnState();
}

void WordSearchGame::NextTurn() {
  if (IsTwoPlayer()) {
    // From the initial -1 this gives (-1 + 1 + 2) % 2 = 0, so player 0 opens; after that it
    // alternates.
    state_.currentPlayer = (state_.currentPlayer + 1 + 2) % 2;
    // The turn counts as passed from its start, and a find by this player clears the flag. Two
    // turns in a row without a find therefore leave both flags set and end the game.
    state_.players[state_.currentPlayer].turnPassed = true;
  } else {
    state_.currentPlayer = 0;
  }
}

void WordSearchGame::SwitchTimers() {
  const int current = state_.currentPlayer;
  GetView().GetClock(1 - current).Deactivate();
  // Both players get the turn length from seat 0's options.
  GetView().GetClock(current).CountDownFrom(shell_.GetPlayerData(0).timeLimit);
}

// Every word not found yet, revealed as found by the first player without a score.
void WordSearchGame::RevealRest() {
  for (const WordSearchPuzzleWord* word : puzzle_.GetPlacedWords()) {
    if (word->IsFound()) continue;
    int endRow = 0, endColumn = 0;
    puzzle_.GetEnd(*word, &endRow, &endColumn);
    OnSelection(0, word->GetRow(), word->GetColumn(), endRow, endColumn, true);
  }
}

bool WordSearchGame::OnSelection(int player, int startRow, int startColumn, int endRow,
                                 int endColumn, bool bySolve) {
  // The second try swaps the ends, so a word can be marked from its last letter.
  if (!puzzle_.CheckSelection(player, startRow, startColumn, endRow, endColumn) &&
      !puzzle_.CheckSelection(player, endRow, endColumn, startRow, startColumn))
    return false;
  if (!bySolve) {
    if (state_.currentPlayer >= 0) state_.players[state_.currentPlayer].turnPassed = false;
    if (player == 0 || player == 1) ++state_.players[player].score;
  }
  // Has to precede Step: if this word ends the game, ResetTurnState sets fresh again, and a later
  // call here would undo that.
  SetFresh(false);
  if (state_.startMarked) GetView().SetStartMark(state_.markRow, state_.markColumn, false);
  state_.startMarked = false;
  state_.dragging = false;
  GetView().SelectNextUnfoundWord();
  GetView().DrawLine(player, startRow, startColumn, endRow, endColumn);
  if (!bySolve) shell_.PlaySound(WS_SOUND_FOUND);
  // Step reads both values: bySolve decides whether a solve enters the statistics, and a cleared
  // turnAnnounced lets the turn pass on, so a find ends the turn.
  state_.bySolve = bySolve;
  flags_.turnAnnounced = false;
  // Both flags are set here while EndTwoPlayerGame reveals the remaining words; a Step for each of
  // them would enter that function again.
  if (!(IsTwoPlayer() && state_.players[0].turnPassed && state_.players[1].turnPassed)) Step();
  return true;
}

void WordSearchGame::OnTurnTimeUp() {
  flags_.turnAnnounced = false;
  Step();
}

void WordSearchGame::OnGettingStartedClosed() {
  flags_.gettingStartedOpen = false;
  Step();
}

void WordSearchGame::AdvanceClocks(int64_t milliseconds) {
  for (int which : {WS_CLOCK_PLAYER0, WS_CLOCK_PLAYER1, WS_CLOCK_ONE_PLAYER}) {
    if (GetView().GetClock(which).Advance(milliseconds) && which != WS_CLOCK_ONE_PLAYER)
      OnTurnTimeUp();
  }
}

void WordSearchGame::ChoosePuzzle() {
  if (!state_.fresh && !shell_.AskYesNo(shell_.GetText("SID_WORDSEARCHES_MSG_NEWPUZZLE"),
                                        shell_.GetText("SID_WORDSEARCHES_MENU_CHOOSEPUZZLE")))
    return;
  GetView().ShowChooseDialog(state_.listIndex);
}

void WordSearchGame::Scramble() {
  // Repeats for as long as scrambling fails and the player answers Yes; the grid is rebuilt only
  // after a success.
  while (!puzzle_.Scramble()) {
    if (!shell_.AskYesNo(shell_.GetText("SID_WORDSEARCHES_MSG_SCRAMBLEFAILED"),
                         shell_.GetText("SID_WORDSEARCHES_MSG_SCRAMBLEFAILED_CAPTION")))
      return;
  }
  GetView().Refresh(true, false);
}

void WordSearchGame::FindSelectedWord() {
  const WordSearchPuzzleWord* word = puzzle_.FindWordByText(GetView().GetSelectedWordText());
  // Does nothing for a word that is unmatched, was not placed in the grid or is already found.
  if (!word || !word->IsPlaced() || word->IsFound()) return;
  int endRow = 0, endColumn = 0;
  puzzle_.GetEnd(*word, &endRow, &endColumn);
  OnSelection(std::max(state_.currentPlayer, 0), word->GetRow(), word->GetColumn(), endRow,
              endColumn, true);
}

bool WordSearchGame::OnCommand(int32_t command) {
  switch (command) {
    case WS_CMD_CHOOSE_PUZZLE:
      ChoosePuzzle();
      return true;
    case WS_CMD_CREATE_WORD_LIST:
      GetView().ShowCreateListDialog(state_.listIndex);
      return true;
    case WS_CMD_DELETE_WORD_LIST:
      GetView().ShowDeleteListDialog(state_.listIndex);
      return true;
    case WS_CMD_PRINT:
      GetView().Print();
      return true;
    case WS_CMD_FIND_WORD:
    case WS_CMD_SCRAMBLE:
    case WS_CMD_CLEAR:
    case WS_CMD_SOLVE:
      // Returns true even when refused, because the command is still the game's own and not one
      // for the caller to handle.
      if (!CanChangePuzzle()) return true;
      if (command == WS_CMD_FIND_WORD) {
        FindSelectedWord();
      } else if (command == WS_CMD_SCRAMBLE) {
        Scramble();
      } else {
        if (command == WS_CMD_CLEAR)
          puzzle_.ClearFound();
        else
          RevealRest();
        GetView().Refresh(true, false);
      }
      return true;
    case WS_CMD_PAUSE:
    case WS_CMD_RESUME: {
      if (puzzle_.IsSolved()) return true;
      // currentPlayer is -1 before the first turn, which would be no valid clock; max turns it
      // into 0.
      const int which = IsTwoPlayer() ? std::max(state_.currentPlayer, 0) : WS_CLOCK_ONE_PLAYER;
      if (command == WS_CMD_PAUSE) {
        GetView().GetClock(which).Stop();
        GetView().ShowResumeItem();
      } else {
        GetView().GetClock(which).Start();
        GetView().ShowPauseItem();
      }
      return true;
    }
    default:
      return false;
  }
}

void WordSearchGame::SaveTimers() {
  auto take = [](const WordSearchClock& clock, WordSearchPlayerState& player) {
    player.clockInactive = clock.IsInactive();
    player.clockStopped = clock.IsStopped();
    // Whole seconds are kept: 29.2 s left on a countdown is saved as 30, 12.7 s counted up as 12.
    player.clockSeconds = clock.GetSeconds();
  };
  if (IsTwoPlayer()) {
    take(GetView().GetClock(WS_CLOCK_PLAYER0), state_.players[0]);
    take(GetView().GetClock(WS_CLOCK_PLAYER1), state_.players[1]);
  } else if (shell_.GetPlayerData(0).useTimer) {
    take(GetView().GetClock(WS_CLOCK_ONE_PLAYER), state_.players[0]);
  }
}

void WordSearchGame::RestoreTimers() {
  auto put = [](WordSearchClock& clock, const WordSearchPlayerState& player, bool countDown) {
    if (countDown)
      clock.CountDownFrom(player.clockSeconds);
    else
      clock.CountUpFrom(player.clockSeconds);
    if (player.clockInactive)
      clock.Deactivate();
    else
      clock.Activate();
    // Applied after Activate or Deactivate because those start or stop the clock themselves; a
    // paused clock of the player on turn is started by Activate and halted again here.
    if (player.clockStopped)
      clock.Stop();
    else
      clock.Start();
  };
  const bool twoPlayer = IsTwoPlayer();
  if (twoPlayer) {
    WordSearchClock& first = GetView().GetClock(WS_CLOCK_PLAYER0);
    WordSearchClock& second = GetView().GetClock(WS_CLOCK_PLAYER1);
    put(first, state_.players[0], true);
    put(second, state_.players[1], true);
    // The grid is hidden when the player on turn is paused. With player 1 on turn and paused, the
    // first clock is inactive and the second is active but stopped, so the third branch hides it.
    if (!first.IsInactive() && first.IsStopped())
      GetView().HideGrid();
    else if (second.IsInactive())
      GetView().ShowGrid();
    else if (second.IsStopped())
      GetView().HideGrid();
    else
      GetView().ShowGrid();
  } else {
    put(GetView().GetClock(WS_CLOCK_ONE_PLAYER), state_.players[0], false);
    if (state_.players[0].clockStopped)
      GetView().HideGrid();
    else
      GetView().ShowGrid();
  }
  if (twoPlayer || shell_.GetPlayerData(0).useTimer) {
    if (state_.players[0].clockStopped)
      GetView().ShowResumeItem();
    else
      GetView().ShowPauseItem();
  }
}

std::vector<uint8_t> WordSearchGame::Save() {
  // Clock readings and flags must be copied into state_ before the record is built from it.
  SaveTimers();
  state_.gameFlags = flags_;
  std::vector<uint8_t> block = StoreWordSearchState(state_);
  const std::vector<uint8_t> puzzle = puzzle_.SaveState();
  block.insert(block.end(), puzzle.begin(), puzzle.end());
  return block;
}

bool WordSearchGame::Restore(const uint8_t* block, std::size_t size) {
  WordSearchStateRecord record;
  // The parser refuses a block shorter than the record, and || then skips the second reader, so
  // the size subtraction cannot wrap around. state_ and flags_ are assigned only once both readers
  // have accepted.
  if (!ParseWordSearchState(block, size, &record) ||
      !puzzle_.RestoreState(block + WS_STATE_RECORD_SIZE, size - WS_STATE_RECORD_SIZE))
    return false;
  state_ = record;
  flags_ = record.gameFlags;
  // No dialog is open after a restore: a game saved while Getting Started showed would wait for
  // its closing for ever.
  flags_.gettingStartedOpen = false;
  if (lists_.GetTitle(state_.listIndex) != puzzle_.GetTitle())
    state_.listIndex = lists_.FindByTitle(puzzle_.GetTitle());
  // Reads the clock fields of the state_ assigned above, so it cannot run earlier.
  RestoreTimers();
  GetView().Refresh(true, true);
  return true;
}
