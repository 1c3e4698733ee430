// Showdown: three seats, letter values, bonus letters and rounds of three kinds of puzzle.
#include <algorithm>
#include <cstdio>

#include "games/hangman/model/hangai.h"
#include "games/hangman/model/hanggame.h"
#include "gexlib/platform/debug.h"

namespace {

// Ticks a computer seat shows its choice before it plays it.
constexpr int kComputerThinkTicks = 60;
// Points of the secret letter and of a right solve.
constexpr int kSecretLetterPoints = 30;
constexpr int kSolvePoints = 100;
// A seat's fourth miss of a round wipes its round score.
constexpr int kMissesThatWipe = 4;

// The bonus notice's cels.
enum NoticeCel {
  // The value is handed to RaiseBonusNotice as its cel, and ShowBonusNotice keeps -1 for "nothing
  // to show", so cels must stay at zero or above.
  kCelSecret = 0,
  kCelExtraTurn = 1,
  kCelLoseTurn = 2,
  kCelSolve = 3,
  kCelDouble = 4
};

}  // namespace

// The round number has to be settled before the starting seat, the picture and the kind of puzzle,
// which all depend on it. With firstTime set the method stops before a puzzle is drawn.
void HangmanGame::NewShowdownRound(bool newGame, bool firstTime) {
  EnableCommand(HM_SOLVE_COMMAND, false);
  EnableCommand(HM_SAVE_COMMAND, false);
  D().CloseGuessPuzzleDialog();
  if (newGame) {
    ResetState();
    s_.firstPlayer = static_cast<uint8_t>(shell_.RandomInt(HM_NUM_SEATS));
    D().DeleteBonusNotice();
  } else {
    // Misses, totals, the round and the first seat outlive a round, so they are copied back over
    // whatever ResetState left. The round scores are not among them: EndShowdownTurn adds them to
    // the totals when the puzzle is solved.
    HangmanSaveState kept = s_;
    ResetState();
    std::copy(kept.showdownMisses, kept.showdownMisses + HM_NUM_SEATS, s_.showdownMisses);
    std::copy(kept.totalScore, kept.totalScore + HM_NUM_SEATS, s_.totalScore);
    s_.round = kept.round;
    s_.firstPlayer = kept.firstPlayer;
  }
  playedLetter_ = HM_NONE;
  doubleBonusPoints_ = 0;
  D().ShowScores();
  D().ShowMisses(true, -1);
  for (int seat = 0; seat < HM_NUM_SEATS; ++seat) D().ShowLoseTurnMarker(seat, false);
  // This call also advances s_.round, so the lines below that read the round must stay after it.
  ShowRoundNumber(newGame);
  s_.currentPlayer = static_cast<uint8_t>(ShowdownStartingSeat(s_.round, s_.firstPlayer));
  if (!firstTime) D().ShowTurnMarker();
  D().SetRoomPicture(GetRoundPicture());
  D().ResetFigure(false);
  if (firstTime) {
    // The room's first start waits for the new-game button; its puzzle is drawn then.
    if (!ai_) ai_ = std::make_unique<HangmanAI>(*this);
    ShowNewPuzzleButton(false);
    D().MoveSpotlight(true, false);
    return;
  }
  std::string text;
  bool drawn = false;
  const char* refusal = "SID_HANGMAN_MSG_NOLISTS";
  // Rounds 1, 4 and 7 play a category, 2, 5 and 8 a proverb, 3, 6 and 9 a random word. The refusal
  // set above is the one for the category case.
  switch (s_.round % 3) {
    case 1:
      // A new game is round 1, so the category is picked there. In rounds 4 and 7 the short
      // circuit skips PickCategory and goes straight to drawing a puzzle.
      drawn = (!newGame || PickCategory(false)) && PickCategoryPuzzle(&text);
      break;
    case 2:
      drawn = PickProverbPuzzle(&text);
      refusal = "SID_HANGMAN_MSG_NOPROVERBS";
      break;
    default:
      // RandomInt(9) gives 0 to 8, so the word has 7 to 15 letters.
      drawn = PickWordPuzzle(&text, shell_.RandomInt(9) + 7);
      refusal = "SID_HANGMAN_MSG_NODICTIONARY";
      break;
  }
  if (!drawn) {
    RefusePuzzle(refusal);
    return;
  }
  if (!ai_) ai_ = std::make_unique<HangmanAI>(*this);
  D().DeleteShowdownIntro();
  D().ShowRoundTitle();
  // SetPuzzle must come first, because ChooseBonusLetters reads the cells of s_.puzzle.
  SetPuzzle(text);
  ChooseBonusLetters();
  D().OnGameStepDone(true);
  if (shell_.IsPlayerHuman(s_.currentPlayer)) {
    s_.computerTurn = 0;
    EnableCommand(HM_SAVE_COMMAND, true);
    D().UpdateLetters();
    D().MoveSpotlight(false, false);
    GoToState(HM_STATE_WAIT);
  } else {
    s_.computerTurn = 1;
    D().DisableLetters();
    // The wait is set up before the spotlight starts, because the display cues at once when it has
    // nothing to animate, and that cue must find the game already waiting.
    AwaitCue(HM_STATE_START_TURN);
    D().MoveSpotlight(false, true);
  }
}

// Changes the state as well as the screen, so it may run just once per round.
void HangmanGame::ShowRoundNumber(bool newGame) {
  s_.round = newGame ? 1 : static_cast<uint8_t>(s_.round + 1);
  D().ShowRoundNumber();
}

void HangmanGame::ChooseBonusLetters() {
  // Three times in four the double bonus lies on the first line.
  const bool anywhere = shell_.RandomInt(4) == 1;
  // The wide draw can land on the first line too. It can also land on a cell without a letter, and
  // then the double bonus is not paid in this round.
  s_.doubleBonusCell = static_cast<uint8_t>(shell_.RandomInt(anywhere ? HM_NUM_CELLS : 15));
  // Both limits in the drawing loop below rest on this tally. A puzzle "BANANA" gives three
  // distinct letters; a zero cell ends the scan early.
  bool inPuzzle[HM_NUM_LETTERS] = {};
  int distinct = 0;
  for (int i = 0; i < HM_NUM_CELLS && s_.puzzle[i]; ++i) {
    int letter = HangmanLetterIndex(s_.puzzle[i]);
    if (letter >= 0 && !inPuzzle[letter]) {
      inPuzzle[letter] = true;
      ++distinct;
    }
  }
  // Looks at the first count entries only, those already drawn in this call, since the later ones
  // may hold older values.
  auto taken = [&](int letter, int count) {
    return std::find(s_.bonusLetters, s_.bonusLetters + count, letter) != s_.bonusLetters + count;
  };
  for (int bonus = 0; bonus < HM_NUM_BONUS_LETTERS; ++bonus) {
    int letter;
    // A continue in a do-while jumps to the condition, here true, so a refused letter is drawn
    // again. The tries have no limit, so the puzzle must hold at least one letter for the chance
    // to solve.
    do {
      letter = shell_.RandomInt(HM_NUM_LETTERS);
      // The chance to solve is a letter of the puzzle; with a puzzle of one letter the extra turn
      // must leave it free.
      if (bonus == HM_BONUS_EXTRA_TURN && distinct == 1 && inPuzzle[letter]) continue;
      if (bonus == HM_BONUS_CHANCE_TO_SOLVE && !inPuzzle[letter]) continue;
      if (!taken(letter, bonus)) break;
    } while (true);
    s_.bonusLetters[bonus] = static_cast<uint8_t>(letter);
  }
  D().PlaceBonusMarkers();
}

void HangmanGame::PlayShowdownIntro() {
  D().PlayShowdownIntro();
}

// The AI is made on first need, since RestoreShowdownRound does not make one. Analyse runs before
// each choice, so the choice follows the present state of the puzzle.
int HangmanGame::ChooseComputerLetter() {
  if (!ai_) ai_ = std::make_unique<HangmanAI>(*this);
  ai_->Analyse();
  return ai_->ChooseLetter();
}

bool HangmanGame::IsLoseTurnLetter(int letter) const {
  return IsBonus(letter, HM_BONUS_LOSE_TURN) || IsBonus(letter, HM_BONUS_LOSE_TURN_2);
}

// A computer seat chooses here but plays after kComputerThinkTicks; playedLetter_ holds the choice
// until PlayComputerLetter takes it up.
void HangmanGame::StartShowdownTurn() {
  s_.letterPlayed = 0;
  if (shell_.IsPlayerHuman(s_.currentPlayer)) {
    s_.computerTurn = 0;
    EnableCommand(HM_SAVE_COMMAND, true);
    D().UpdateLetters();
    GoToState(HM_STATE_WAIT);
    return;
  }
  s_.computerTurn = 1;
  playedLetter_ = ChooseComputerLetter();
  GoToState(HM_STATE_COMPUTER_PLAYS, kComputerThinkTicks);
}

void HangmanGame::PlayComputerLetter() {
  // PlayLetter takes a character, so the index is turned back into one: 4 becomes 'e'.
  PlayLetter(static_cast<char>('a' + playedLetter_));
}

// Saving is off until the turn is settled: the letter in play, its hit flag and the double points
// live outside s_, so a saved state would not hold them.
void HangmanGame::PlayShowdownLetter(int index, bool hit) {
  EnableCommand(HM_SAVE_COMMAND, false);
  D().DisableLetters();
  doubleBonusPoints_ = 0;
  playedLetterHit_ = hit;
  playedLetter_ = index;
  // A miss opens no cell, so there is no animation to wait for.
  if (!hit) {
    GoToState(HM_STATE_SCORE_LETTER);
    return;
  }
  // The double-bonus cell pays when this letter opens it; a blank or punctuation cell never does.
  const int cell = s_.doubleBonusCell;
  // The bonus is the value of one more copy of the letter. If a letter worth 3 stands in the
  // puzzle twice, ScoreShowdownLetter gives 6 and ApplyBonus adds 3.
  if (cell < HM_NUM_CELLS && HangmanLetterIndex(s_.puzzle[cell]) == index)
    doubleBonusPoints_ = HangmanLetterValue(index);
  AwaitCue(HM_STATE_SCORE_LETTER);
  D().RevealLetters(true, true);
}

void HangmanGame::ScoreShowdownLetter() {
  const int seat = s_.currentPlayer;
  if (playedLetterHit_) {
    PlayGameSound(HM_EVENT_RIGHT);
    s_.score[seat] += CountLetterInPuzzle(static_cast<char>('a' + playedLetter_)) *
                      HangmanLetterValue(playedLetter_);
    if (IsPuzzleSolved()) D().HideTurnMarker();
  } else {
    PlayGameSound(HM_EVENT_MISS);
    ++s_.showdownMisses[seat];
    D().ShowMisses(false, seat);
    // The count runs on across rounds, as NewShowdownRound carries it over: three misses in one
    // round and one in the next wipe the later round's score. The total stays. ShowMisses has
    // already run while the count stood at four.
    if (s_.showdownMisses[seat] >= kMissesThatWipe) {
      s_.showdownMisses[seat] = 0;
      s_.score[seat] = 0;
    }
  }
  D().ShowScores();
  GoToState(HM_STATE_BONUS_NOTICE);
}

void HangmanGame::ShowBonusNotice() {
  const int letter = playedLetter_;
  const bool solved = IsPuzzleSolved();
  int cel = -1;
  std::string text;
  int32_t sound = 0;
  auto event = [&](int eventCel, const char* key, int32_t eventSound) {
    cel = eventCel;
    text = shell_.GetText(key);
    sound = eventSound;
  };
  // One notice is raised, and a later event replaces an earlier one. The bonus letters differ from
  // each other, so only the double bonus can meet another; its text then gives way, but ApplyBonus
  // still pays its points.
  if (doubleBonusPoints_ > 0) {
    event(kCelDouble, "SID_HANGMAN_BONUS_DOUBLE", HM_SOUND_BONUS_GOOD);
    std::size_t placeholder = text.find("%d");
    if (placeholder != std::string::npos)
      text.replace(placeholder, 2, std::to_string(doubleBonusPoints_));
  }
  if (IsBonus(letter, HM_BONUS_SECRET)) {
    event(kCelSecret, "SID_HANGMAN_BONUS_SECRET", HM_SOUND_BONUS_GOOD);
    D().ShowBonusMarker(HM_BONUS_SECRET);
  }
  // A solved puzzle has no further turn, so the bonuses that change the turns are left out.
  if (!solved) {
    if (IsBonus(letter, HM_BONUS_EXTRA_TURN)) {
      event(kCelExtraTurn, "SID_HANGMAN_BONUS_EXTRATURN", HM_SOUND_BONUS_GOOD);
      D().ShowBonusMarker(HM_BONUS_EXTRA_TURN);
    }
    for (int bonus : {HM_BONUS_LOSE_TURN, HM_BONUS_LOSE_TURN_2}) {
      if (!IsBonus(letter, bonus)) continue;
      event(kCelLoseTurn, "SID_HANGMAN_BONUS_LOSETURN", HM_SOUND_BONUS_BAD);
      s_.loseNextTurn[s_.currentPlayer] = 1;
      D().ShowBonusMarker(bonus);
    }
    if (IsBonus(letter, HM_BONUS_CHANCE_TO_SOLVE)) {
      event(kCelSolve, "SID_HANGMAN_BONUS_SOLVE", HM_SOUND_BONUS_GOOD);
      D().ShowBonusMarker(HM_BONUS_CHANCE_TO_SOLVE);
    }
  }
  if (cel < 0) {
    GoToState(HM_STATE_END_TURN);
    return;
  }
  PlayGameSound(sound);
  AwaitCue(HM_STATE_APPLY_BONUS, BonusWaitTicks());
  D().RaiseBonusNotice(cel, text);
}

// Runs once the notice is up. An open chance to solve leaves the notice standing while the seat
// decides, and ResolveSolveAttempt lowers it.
void HangmanGame::ApplyBonus() {
  const int seat = s_.currentPlayer;
  const int letter = playedLetter_;
  if (IsBonus(letter, HM_BONUS_SECRET)) s_.score[seat] += kSecretLetterPoints;
  if (doubleBonusPoints_ > 0) {
    s_.score[seat] += doubleBonusPoints_;
    doubleBonusPoints_ = 0;
  }
  D().ShowScores();
  // The mark is checked too, because ShowBonusNotice does not set it when the letter solved the
  // puzzle.
  if (IsLoseTurnLetter(letter) && s_.loseNextTurn[seat]) D().ShowLoseTurnMarker(seat, true);
  if (!IsBonus(letter, HM_BONUS_CHANCE_TO_SOLVE) || IsPuzzleSolved()) {
    AwaitCue(HM_STATE_END_TURN, BonusWaitTicks());
    D().LowerBonusNotice();
    return;
  }
  if (s_.computerTurn == 1) {
    if (!ai_) ai_ = std::make_unique<HangmanAI>(*this);
    ai_->DecideSolveAttempt();
  } else {
    D().ShowGuessPuzzleDialog();
  }
}

// Reduces the answer to 0 for declined, 1 for right and 2 for wrong. Cells are compared by
// position, so the attempt must be laid out like s_.puzzle: for "IT'S", positions 0, 1 and 3 count
// and the apostrophe is passed over.
void HangmanGame::CheckSolveAttempt(bool ok, const std::string& attempt) {
  int result = 0;
  if (ok) {
    result = 1;
    for (int i = 0; i < HM_NUM_CELLS && s_.puzzle[i]; ++i) {
      int letter = HangmanLetterIndex(s_.puzzle[i]);
      if (letter < 0) continue;
      // An attempt that is too short reads as blanks, so a missing letter makes it wrong.
      const char typed = i < static_cast<int>(attempt.size()) ? attempt[i] : ' ';
      if (HangmanLetterIndex(typed) != letter) {
        result = 2;
        break;
      }
    }
  }
  D().CloseGuessPuzzleDialog();
  ResolveSolveAttempt(result);
}

void HangmanGame::ResolveSolveAttempt(int result) {
  const int seat = s_.currentPlayer;
  if (result == 1) {
    // With its letters marked as guessed, the puzzle counts as solved when EndShowdownTurn asks.
    // The seat earns the flat kSolvePoints, not the values of the letters opened this way.
    for (int i = 0; i < HM_NUM_CELLS && s_.puzzle[i]; ++i) {
      int letter = HangmanLetterIndex(s_.puzzle[i]);
      if (letter >= 0) s_.guessed[letter] = 1;
    }
    s_.score[seat] += kSolvePoints;
    PlayGameSound(HM_SOUND_BONUS_GOOD);
    D().ShowScores();
    D().RevealLetters(false, false);
  } else if (result == 2) {
    // A wrong answer costs the seat its next turn; a declined one (0) costs nothing.
    D().ShowLoseTurnMarker(seat, true);
    s_.loseNextTurn[seat] = 1;
    PlayGameSound(HM_SOUND_BONUS_BAD);
  }
  AwaitCue(HM_STATE_END_TURN, BonusWaitTicks());
  D().LowerBonusNotice();
}

void HangmanGame::EndShowdownTurn() {
  if (IsPuzzleSolved()) {
    s_.puzzleFinished = 1;
    D().HideTurnMarker();
    PlayGameSound(HM_EVENT_SOLVED);
    // The round scores of all seats are banked, not just the solver's, and the cap keeps each
    // total within what can be stored.
    for (int seat = 0; seat < HM_NUM_SEATS; ++seat) {
      s_.totalScore[seat] = std::min(s_.totalScore[seat] + s_.score[seat], HM_MAX_STORED_SCORE);
      s_.score[seat] = 0;
    }
    D().ShowScores();
    if (s_.round != s_.options.numRounds) {
      ShowNewPuzzleButton(true);
      EnableCommand(HM_SAVE_COMMAND, true);
      return;
    }
    // Must follow the banking above, since the statistics read totalScore.
    RecordShowdownStatistics();
    s_.gameOver = 1;
    int humans = 0;
    for (int seat = 0; seat < HM_NUM_SEATS; ++seat) humans += shell_.IsPlayerHuman(seat) ? 1 : 0;
    const int leader = FindUniqueLeader();
    // The celebration needs a single human leader and at least one computer seat. A tie, a
    // computer winner or three humans lead straight to the final score.
    if (humans < HM_NUM_SEATS && leader >= 0 && shell_.IsPlayerHuman(leader)) {
      GoToState(HM_STATE_WIN_ANIMATION);
    } else {
      GoToState(HM_STATE_FINAL_SCORE);
    }
    return;
  }
  NextShowdownPlayer();
  s_.letterPlayed = 0;
  // A human may play while the spotlight is still travelling; a computer seat waits for it to
  // arrive.
  if (shell_.IsPlayerHuman(s_.currentPlayer)) {
    D().UpdateLetters();
    GoToState(HM_STATE_WAIT);
    s_.computerTurn = 0;
    D().MoveSpotlight(false, false);
  } else {
    s_.computerTurn = 1;
    AwaitCue(HM_STATE_START_TURN);
    D().MoveSpotlight(false, true);
  }
}

void HangmanGame::NextShowdownPlayer() {
  EnableCommand(HM_SAVE_COMMAND, false);
  // After an extra turn the seat stays and no mark is cleared. Otherwise, when seat 0 has played
  // and seat 1 is marked, seat 1 loses its mark and seat 2 plays.
  if (!IsBonus(playedLetter_, HM_BONUS_EXTRA_TURN)) {
    s_.currentPlayer = static_cast<uint8_t>((s_.currentPlayer + 1) % HM_NUM_SEATS);
    // Each pass clears one mark, so the turn settles within three seats.
    while (s_.loseNextTurn[s_.currentPlayer]) {
      D().ShowLoseTurnMarker(s_.currentPlayer, false);
      s_.loseNextTurn[s_.currentPlayer] = 0;
      s_.currentPlayer = static_cast<uint8_t>((s_.currentPlayer + 1) % HM_NUM_SEATS);
    }
  }
  D().ShowTurnMarker();
  EnableCommand(HM_SAVE_COMMAND, shell_.IsPlayerHuman(s_.currentPlayer));
}

void HangmanGame::CloseFinalScore() {
  // Closing the dialog is the cue the game's sequence waits for.
  Cue();
}

void HangmanGame::RecordShowdownStatistics() {
  // The number of rounds set for seat 0's player picks the statistics slot for each seat.
  const int k = ShowdownIndex(shell_.GetPlayerData(0).numRounds);
  const int leader = FindUniqueLeader();
  const int best = *std::max_element(s_.totalScore, s_.totalScore + HM_NUM_SEATS);
  for (int seat = 0; seat < HM_NUM_SEATS; ++seat) {
    if (!shell_.IsPlayerHuman(seat)) continue;
    HangmanPlayerData data = shell_.GetPlayerData(seat);
    data.showdownHighScore[k] = std::max(data.showdownHighScore[k], s_.totalScore[seat]);
    if (leader == seat) ++data.showdownWon[k];
    // Totals of 240, 240 and 180 book a tie for the first two and nothing for the third. The data
    // is a copy, so the changes count only once they are stored below.
    if (leader < 0 && s_.totalScore[seat] == best) ++data.showdownTied[k];
    shell_.StorePlayerData(seat, data);
  }
}

void HangmanGame::RestoreShowdownRound() {
  // The letter in play is not part of the saved state. Left over from an earlier game, it could
  // make NextShowdownPlayer grant an extra turn.
  playedLetter_ = HM_NONE;
  playedLetterHit_ = false;
  if (s_.puzzleOver) {
    D().SetRoomPicture(HM_SHOWDOWN_CATEGORY_PICTURE);
    D().OnGameStepDone(true);
    D().MoveSpotlight(false, false);
    return;
  }
  D().SetRoomPicture(GetRoundPicture());
  D().ShowRoundNumber();
  D().MoveSpotlight(false, false);
  for (int seat = 0; seat < HM_NUM_SEATS; ++seat) {
    D().ShowMisses(false, seat);
    if (s_.loseNextTurn[seat]) D().ShowLoseTurnMarker(seat, true);
  }
  D().PlaceDoubleBonusMarker();
  D().PlaceBonusMarkers();
  // A solved puzzle waits for the new-puzzle button, so no turn is started.
  if (s_.puzzleFinished) {
    EnableCommand(HM_SAVE_COMMAND, true);
    return;
  }
  // A seat the shell now fills with a computer takes its turn at once.
  if (shell_.IsPlayerHuman(s_.currentPlayer)) {
    s_.computerTurn = 0;
    EnableCommand(HM_SAVE_COMMAND, true);
    D().UpdateLetters();
    GoToState(HM_STATE_WAIT);
  } else {
    s_.computerTurn = 1;
    D().DisableLetters();
    // The spotlight was moved above without a cue, so the turn is started directly.
    GoToState(HM_STATE_START_TURN);
  }
}
