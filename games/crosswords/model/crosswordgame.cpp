// The rules of play: starting puzzles, the one-player clock and statistics, two-player turns and
// their scoring, the typing rules and the clear and solve commands.
#include "games/crosswords/model/crosswordgame.h"

#include <cstdio>
#include <cstring>

// Runs a crossword for one or two players on top of the shared state, the view and the shell. Keys
// and commands change squares in the state and then call Step, which looks at the squares and
// flags and decides what follows: starting a clock, handing over the turn, or ending the puzzle.
// The flags make each of these happen once, although Step runs after every change. In a two-player
// game a turn passes through AnnounceTurn and waits for OnTurnAnnounced to set its clock going.
// PrepareSave and AfterRestore carry the flags and clocks to and from the state.
void CrossWordClock::Set(int32_t seconds, bool countDown) {
  ticks_ = static_cast<int64_t>(seconds) * CROSSWORD_TICKS_PER_SECOND;
  countDown_ = countDown;
}

// Counting down rounds up, so the display reaches 0 only when the time is really over; counting up
// rounds down. If a second had 10 ticks, 25 ticks would read as 3 counting down and 2 counting up.
int32_t CrossWordClock::GetSeconds() const {
  if (countDown_)
    return static_cast<int32_t>((ticks_ + CROSSWORD_TICKS_PER_SECOND - 1) /
                                CROSSWORD_TICKS_PER_SECOND);
  return static_cast<int32_t>(ticks_ / CROSSWORD_TICKS_PER_SECOND);
}

// True only on the tick that brings a countdown to zero, so the end of a turn is reported once. A
// countdown set to 0 never reports, which leaves turns untimed when the time limit is 0.
bool CrossWordClock::Tick() {
  if (!IsRunning()) return false;
  if (!countDown_) {
    ++ticks_;
    return false;
  }
  if (ticks_ <= 0) return false;
  return --ticks_ == 0;
}

// The source must hold at least CROSSWORD_GAME_FLAGS bytes.
void CrossWordGame::SetFlags(const uint8_t* flags) {
  std::memcpy(flags_, flags, CROSSWORD_GAME_FLAGS);
}

// The options come from seat 0 in two-player games too; without a shell the defaults apply.
CrossWordPlayerData CrossWordGame::Options() const {
  return state_->Shell() ? state_->Shell()->GetPlayerData(0) : CrossWordPlayerData();
}

// Null in a two-player game before the first turn has been given to anyone.
CrossWordClock* CrossWordGame::ActiveClock() {
  if (!state_->IsTwoPlayerGame()) return &onePlayerClock_;
  const int32_t player = state_->GetCurrentPlayer();
  return player >= 0 ? &turnClocks_[player] : nullptr;
}

bool CrossWordGame::BothClocksFrozen() const {
  return turnClocks_[0].IsFrozen() && turnClocks_[1].IsFrozen();
}

// Used at the end of a puzzle as well as at the start. It leaves the handled flags alone, so a
// solved puzzle marked untouched again does not restart its clock.
void CrossWordGame::Reset() {
  state_->SetCursor(0, 0);
  state_->SetDirection(0);
  state_->SetUntouched(true);
  state_->Player(0).score = 0;
  state_->Player(1).score = 0;
  SetFlag(CROSSWORD_FLAG_TURN_RUNNING, false);
}

void CrossWordGame::NewPuzzle(int32_t selector) {
  SetFlag(CROSSWORD_FLAG_START_HANDLED, false);
  SetFlag(CROSSWORD_FLAG_COMPLETION_HANDLED, false);
  SetFlag(CROSSWORD_FLAG_END_HANDLED, false);
  Reset();
  if (selector == CROSSWORD_CHOOSE_PUZZLE) {
    if (state_->Shell()) state_->Shell()->OpenChooseDialog(state_->Puzzle().GetIndex());
    return;
  }
  if (selector == CROSSWORD_SAME_PUZZLE) {
    state_->ClearPuzzle();
  } else if (selector < 0) {
    // Any other negative selector is replaced by the one for the level in seat 0's options.
    selector = CrossWordState::LevelSelector(Options().level);
  }
  const int32_t index = state_->Puzzle().Build(selector);
  state_->ResetSquares();
  if (index < 0 && selector != CROSSWORD_SAME_PUZZLE && state_->Shell())
    state_->Shell()->ShowMessage(state_->Shell()->GetText("SID_CROSSWORDS_CANNOTLOAD"),
                                 state_->Shell()->GetText("SID_CROSSWORDS_CROSSWORDS"));
  if (view_) view_->Refresh(true);
  state_->SetCursor(0, 0);
  if (view_) view_->Refresh(true);
  if (!GetFlag(CROSSWORD_FLAG_STARTED_SHOWN)) {
    SetFlag(CROSSWORD_FLAG_STARTED_SHOWN, true);
    SetFlag(CROSSWORD_FLAG_STARTED_OPEN, state_->Shell() && state_->Shell()->ShowGettingStarted());
  }
  // Passes left from the last puzzle would otherwise end the new game at once. They are cleared
  // again after Step, because handing out the first turn finds no letters played and can record
  // that as a pass.
  state_->Player(0).passed = state_->Player(1).passed = 0;
  Step();
  state_->Player(0).passed = state_->Player(1).passed = 0;
}

void CrossWordGame::Step() {
  if (state_->IsTwoPlayerGame())
    StepTwoPlayers();
  else
    StepOnePlayer();
}

void CrossWordGame::StepOnePlayer() {
  if (view_) view_->Refresh(false);
  if (state_->IsUntouched() && !GetFlag(CROSSWORD_FLAG_START_HANDLED)) {
    SetFlag(CROSSWORD_FLAG_START_HANDLED, true);
    onePlayerClock_.Set(0, false);
    onePlayerClock_.Unfreeze();
    onePlayerClock_.Start();
    // Runs the step again now that the start is handled; the flag set above keeps this from
    // repeating.
    StepOnePlayer();
    return;
  }
  // The row count is tested so that an empty grid does not count as a finished puzzle.
  if (state_->IsSolved() && state_->GetRows() > 0 && !GetFlag(CROSSWORD_FLAG_COMPLETION_HANDLED)) {
    onePlayerClock_.Freeze();
    Reset();
    SetFlag(CROSSWORD_FLAG_COMPLETION_HANDLED, true);
    // A puzzle finished with help stops the clock but enters no statistics and plays no animation.
    if (state_->GetHelpUsed()) return;
    RecordOnePlayerSolve();
    if (state_->Shell()) state_->Shell()->PlayWinAnimation();
    return;
  }
  SetFlag(CROSSWORD_FLAG_IDLE, true);
}

void CrossWordGame::RecordOnePlayerSolve() {
  CrossWordShell* shell = state_->Shell();
  if (!shell) return;
  CrossWordPlayerData data = shell->GetPlayerData(0);
  ++data.puzzlesSolved;
  data.SetCompleted(state_->Puzzle().GetIndex());
  if (data.useTimer) {
    const int32_t seconds = onePlayerClock_.GetSeconds();
    // A best time of 0 means that no time has been recorded yet.
    if (data.bestSeconds == 0 || data.bestSeconds > seconds) data.bestSeconds = seconds;
    // Rebuilds the running average from the old total, in 64 bits so the product cannot overflow.
    // Two solves averaging 100 seconds and a new one of 70 give (200 + 70) / 3 = 90; fractions are
    // dropped.
    data.averageSeconds = static_cast<int32_t>(
        (static_cast<int64_t>(data.timedSolves) * data.averageSeconds + seconds) /
        (data.timedSolves + 1));
    ++data.timedSolves;
  }
  shell->StorePlayerData(0, data);
}

// Settles the letters played this turn: a right one stays and earns a point, a wrong one is
// removed. The marks are cleared as well, so a second call scores nothing twice. True when no
// square was marked, which counts as a pass.
bool CrossWordGame::ScoreTurn() {
  bool passed = true;
  const int32_t player = state_->GetCurrentPlayer();
  for (int32_t row = 0; row < state_->GetRows(); ++row)
    for (int32_t column = 0; column < state_->GetColumns(); ++column) {
      CrossWordSquare& square = state_->Square(row, column);
      if (!square.turn) continue;
      passed = false;
      if (square.letter == state_->LetterAt(row, column)) {
        if (player >= 0) ++state_->Player(player).score;
      } else {
        square.letter = CROSSWORD_EMPTY;
      }
      square.turn = 0;
    }
  return passed;
}

void CrossWordGame::StepTwoPlayers() {
  if (view_) view_->Refresh(false);
  if (state_->IsUntouched() && !GetFlag(CROSSWORD_FLAG_START_HANDLED)) {
    SetFlag(CROSSWORD_FLAG_START_HANDLED, true);
    for (auto& clock : turnClocks_) {
      clock.Set(0, true);
      clock.Freeze();
    }
    StepTwoPlayers();
    return;
  }
  // No turn is handed out while the getting-started window is open; OnGettingStartedClosed calls
  // Step again.
  if (GetFlag(CROSSWORD_FLAG_STARTED_OPEN)) return;
  const int32_t current = state_->GetCurrentPlayer();
  // A cleared flag means that the last turn is over, or that none has begun, so its letters are
  // scored and the next player takes over.
  if (!GetFlag(CROSSWORD_FLAG_TURN_RUNNING)) {
    SetFlag(CROSSWORD_FLAG_TURN_RUNNING, true);
    const bool passed = ScoreTurn();
    // The other player passed last turn and this one passes now. The flag set above sends the
    // repeated step past this block to the end of the game.
    if (current >= 0 && passed && state_->Player(1 - current).passed) {
      state_->Player(current).passed = 1;
      StepTwoPlayers();
      return;
    }
    // A turn with letters resets the player's pass, so only two passes in a row end the game.
    if (current >= 0) state_->Player(current).passed = passed ? 1 : 0;
    const int32_t next = state_->NextPlayer();
    state_->SetCurrentPlayer(next);
    if (view_) view_->Pause();
    if (current >= 0) turnClocks_[current].Freeze();
    // The clock gets its full time but stays frozen until OnTurnAnnounced. With both clocks
    // frozen, OnKey takes no letters in the meantime.
    turnClocks_[next].Set(Options().timeLimitSeconds, true);
    if (CrossWordShell* shell = state_->Shell()) {
      char text[256];
      // The turn text is a format that receives the player's name; a result of more than 255
      // characters is cut.
      std::snprintf(text, sizeof text, shell->GetText("SID_CROSSWORDS_TURN").c_str(),
                    shell->GetPlayerName(next).c_str());
      shell->AnnounceTurn(text, shell->GetText("SID_CROSSWORDS_STARTTURN"));
    }
    return;
  }
  const bool bothPassed = state_->Player(0).passed && state_->Player(1).passed;
  if (!(state_->GetRows() > 0 && state_->IsSolved()) && !bothPassed) {
    SetFlag(CROSSWORD_FLAG_IDLE, true);
    return;
  }
  turnClocks_[0].Freeze();
  turnClocks_[1].Freeze();
  if (!GetFlag(CROSSWORD_FLAG_END_HANDLED)) {
    SetFlag(CROSSWORD_FLAG_END_HANDLED, true);
    EndTwoPlayerGame();
  }
  Reset();
}

void CrossWordGame::EndTwoPlayerGame() {
  // The letter that completes the grid is placed in the middle of a turn and is still unscored, so
  // this must come before the scores are read. The caller's Reset sets them to 0 afterwards.
  ScoreTurn();
  if (view_) view_->Refresh(false);
  CrossWordShell* shell = state_->Shell();
  if (!shell) return;
  const int32_t scores[2] = {state_->Player(0).score, state_->Player(1).score};
  CrossWordPlayerData data[2] = {shell->GetPlayerData(0), shell->GetPlayerData(1)};
  if (scores[0] > scores[1]) {
    ++data[0].gamesWon;
  } else if (scores[1] > scores[0]) {
    ++data[1].gamesWon;
  } else {
    ++data[0].gamesTied;
    ++data[1].gamesTied;
  }
  for (int seat = 0; seat < 2; ++seat) {
    data[seat].SetCompleted(state_->Puzzle().GetIndex());
    shell->StorePlayerData(seat, data[seat]);
  }
  shell->ShowFinalScore(scores[0], scores[1]);
}

void CrossWordGame::OnTurnAnnounced() {
  const int32_t player = state_->GetCurrentPlayer();
  if (player < 0) return;
  turnClocks_[player].Unfreeze();
  turnClocks_[player].Start();
  if (view_) view_->Resume();
}

void CrossWordGame::OnTurnTimeOver() {
  // With the flag cleared, the next step scores the turn and passes it on.
  SetFlag(CROSSWORD_FLAG_TURN_RUNNING, false);
  Step();
}

void CrossWordGame::OnGettingStartedClosed() {
  SetFlag(CROSSWORD_FLAG_STARTED_OPEN, false);
  Step();
}

// Stays on the last square of the word. Writing the test as i + 1 keeps it right for an empty
// word, where size() - 1 would wrap round.
void CrossWordGame::AdvanceCursor() {
  const auto word = state_->CurrentWord();
  for (std::size_t i = 0; i + 1 < word.size(); ++i)
    if (word[i] == std::make_pair(state_->GetCursorRow(), state_->GetCursorColumn())) {
      state_->SetCursor(word[i + 1].first, word[i + 1].second);
      return;
    }
}

void CrossWordGame::RetreatCursor() {
  const auto word = state_->CurrentWord();
  for (std::size_t i = 1; i < word.size(); ++i)
    if (word[i] == std::make_pair(state_->GetCursorRow(), state_->GetCursorColumn())) {
      state_->SetCursor(word[i - 1].first, word[i - 1].second);
      return;
    }
}

// With two players a square is open if it is empty or was filled this turn, so scored letters
// stay. With one player a right letter is fixed only when both showing and locking correct letters
// are switched on.
bool CrossWordGame::CanChangeCursorSquare() const {
  const int32_t row = state_->GetCursorRow();
  const int32_t column = state_->GetCursorColumn();
  const CrossWordSquare& square = state_->Square(row, column);
  if (state_->IsTwoPlayerGame()) return square.letter == CROSSWORD_EMPTY || square.turn;
  const CrossWordPlayerData options = Options();
  const bool locked = options.showCorrectLetters && options.lockCorrectLetters;
  return !(locked && square.letter == state_->LetterAt(row, column));
}

// A key that is not a letter empties the square; OnKey passes -1 for that. The two-player branch
// does not test whether the square may change, so the caller must have done so.
void CrossWordGame::EnterLetter(int32_t player, int32_t key) {
  if (!state_->IsWhite(state_->GetCursorRow(), state_->GetCursorColumn())) return;
  state_->SetUntouched(false);
  int32_t value = -1;
  if (key >= 'a' && key <= 'z') value = key - 'a';
  if (key >= 'A' && key <= 'Z') value = key - 'A';
  CrossWordSquare& square = state_->Square(state_->GetCursorRow(), state_->GetCursorColumn());
  const uint8_t stored = value < 0 ? CROSSWORD_EMPTY : static_cast<uint8_t>(value);
  if (state_->IsTwoPlayerGame() && player >= 0) {
    square.letter = stored;
    square.turn = 1;
  } else {
    if (!CanChangeCursorSquare()) {
      if (value >= 0) AdvanceCursor();
      return;
    }
    square.letter = stored;
  }
  // The cursor moves before Step, as a solving letter makes Step put it back to 0, 0.
  if (value >= 0) AdvanceCursor();
  state_->SetHelpUsed(false);
  Step();
}

void CrossWordGame::OnKey(Key key, char letter) {
  if (state_->GetRows() == 0 || state_->IsSolved()) return;
  const int32_t row = state_->GetCursorRow();
  const int32_t column = state_->GetCursorColumn();
  const CrossWordSquare& square = state_->Square(row, column);
  const bool twoPlayers = state_->IsTwoPlayerGame();
  switch (key) {
    case Key::Letter: {
      if ((view_ && view_->IsPaused()) || (twoPlayers && BothClocksFrozen())) return;
      if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
      if (letter < 'A' || letter > 'Z') return;
      if (state_->Shell()) state_->Shell()->PlaySound(CROSSWORD_SOUND_KEY);
      // Typing over a fixed letter, or the letter already there, only moves on. This lets a player
      // type a whole word across squares filled earlier without marking them as played this turn.
      if (square.letter == letter - 'A' || !CanChangeCursorSquare()) {
        AdvanceCursor();
        if (view_) view_->Refresh(false);
        return;
      }
      EnterLetter(state_->GetCurrentPlayer(), letter);
      return;
    }
    case Key::Backspace:
    case Key::Delete: {
      const bool empty = square.letter == CROSSWORD_EMPTY;
      if (!empty && CanChangeCursorSquare()) EnterLetter(state_->GetCurrentPlayer(), -1);
      // Backspace steps back even when nothing was erased; Delete stays on the square.
      if (key == Key::Backspace) RetreatCursor();
      if (view_) view_->Refresh(false);
      return;
    }
    case Key::Escape:
      if (twoPlayers && !square.turn) return;
      DoCommand(CROSSWORD_CMD_CLEAR_WORD);
      return;
  }
}

// All the squares are filled before the single Step, so completion is judged on the final grid.
void CrossWordGame::SolveSquares(const std::vector<std::pair<int32_t, int32_t>>& squares) {
  for (const auto& [row, column] : squares) state_->SolveLetter(row, column);
  Step();
}

void CrossWordGame::DoCommand(int32_t command) {
  CrossWordShell* shell = state_->Shell();
  if (command == CROSSWORD_CMD_PRINT) {
    if (shell) shell->Print();
    return;
  }
  if (command == CROSSWORD_CMD_CHOOSE) {
    if (!shell) return;
    // The question is asked only when there is play to lose.
    if (!state_->IsUntouched() && !shell->AskYesNo(shell->GetText("SID_CROSSWORDS_SURENEWPUZZLE"),
                                                   shell->GetText("SID_CROSSWORDS_CHOOSECAPTION")))
      return;
    shell->OpenChooseDialog(state_->Puzzle().GetIndex());
    return;
  }
  // Printing and choosing, handled above, still work on a solved puzzle; the commands below do
  // not.
  if (state_->IsSolved()) return;
  switch (command) {
    case CROSSWORD_CMD_CLEAR_WORD:
      state_->ClearWord();
      break;
    case CROSSWORD_CMD_CLEAR_PUZZLE:
      state_->ClearPuzzle();
      break;
    case CROSSWORD_CMD_SOLVE_LETTER:
      SolveSquares({{state_->GetCursorRow(), state_->GetCursorColumn()}});
      break;
    case CROSSWORD_CMD_SOLVE_WORD:
      SolveSquares(state_->CurrentWord());
      break;
    case CROSSWORD_CMD_SOLVE_PUZZLE: {
      std::vector<std::pair<int32_t, int32_t>> all;
      for (int32_t row = 0; row < state_->GetRows(); ++row)
        for (int32_t column = 0; column < state_->GetColumns(); ++column)
          all.emplace_back(row, column);
      SolveSquares(all);
      break;
    }
    case CROSSWORD_CMD_PAUSE_TIMER:
      // Stop and Start are the player's own pause, kept apart from Freeze and Unfreeze, with which
      // the game holds a clock between turns.
      if (CrossWordClock* clock = ActiveClock()) clock->Stop();
      if (view_) view_->Pause();
      break;
    case CROSSWORD_CMD_RESUME_TIMER:
      if (CrossWordClock* clock = ActiveClock()) clock->Start();
      if (view_) view_->Resume();
      break;
    default:
      return;
  }
  if (view_) view_->Refresh(false);
}

void CrossWordGame::Tick() {
  onePlayerClock_.Tick();
  for (int player = 0; player < 2; ++player)
    if (turnClocks_[player].Tick()) OnTurnTimeOver();
}

// Clocks are saved in whole seconds as GetSeconds rounds them, so a countdown with 12.4 seconds
// left is saved as 13. The one-player clock is saved only when the timer is in use.
void CrossWordGame::PrepareSave() {
  std::memcpy(state_->GameFlags(), flags_, CROSSWORD_GAME_FLAGS);
  if (state_->IsTwoPlayerGame()) {
    for (int player = 0; player < 2; ++player) {
      CrossWordPlayerRecord& record = state_->Player(player);
      record.clockFrozen = turnClocks_[player].IsFrozen();
      record.clockStopped = turnClocks_[player].IsStopped();
      record.clockSeconds = turnClocks_[player].GetSeconds();
    }
  } else if (Options().useTimer) {
    CrossWordPlayerRecord& record = state_->Player(0);
    record.clockFrozen = onePlayerClock_.IsFrozen();
    record.clockStopped = onePlayerClock_.IsStopped();
    record.clockSeconds = onePlayerClock_.GetSeconds();
  }
}

void CrossWordGame::AfterRestore() {
  // The flags come back with the clocks, so a restored game whose start was handled does not set
  // its clock to 0 at the next step.
  SetFlags(state_->GameFlags());
  auto restore = [](CrossWordClock& clock, const CrossWordPlayerRecord& record, bool countDown) {
    clock.Set(record.clockSeconds, countDown);
    if (record.clockFrozen)
      clock.Freeze();
    else
      clock.Unfreeze();
    if (record.clockStopped)
      clock.Stop();
    else
      clock.Start();
  };
  if (state_->IsTwoPlayerGame()) {
    bool paused = false;
    for (int player = 0; player < 2; ++player) {
      restore(turnClocks_[player], state_->Player(player), true);
      // Only a stopped clock that is not frozen means a pause. The waiting player's clock is
      // frozen and says nothing about one, whether stopped or not.
      paused = paused || (!turnClocks_[player].IsFrozen() && turnClocks_[player].IsStopped());
    }
    if (view_) paused ? view_->Pause() : view_->Resume();
    return;
  }
  // Without the timer PrepareSave wrote no clock values, so there are none to take back.
  if (!Options().useTimer) return;
  restore(onePlayerClock_, state_->Player(0), false);
  if (view_) onePlayerClock_.IsStopped() ? view_->Pause() : view_->Resume();
}
