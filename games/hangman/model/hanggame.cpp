/*
 * Runs the rules of the four Hangman variations and the timed steps between them. The part of a
 * game that is saved lives in s_; what the player sees goes through D(), and sounds, messages and
 * player records go through shell_. A new puzzle travels from NewPuzzle through a drawing method
 * or the entry dialog to SetPuzzle, and each guess goes through PlayLetter to the solved or lost
 * handling. Delayed steps are booked with GoToState or AwaitCue and run from Tick through
 * ChangeState; there is one slot for them, so a new booking replaces the old one.
 */
#include "games/hangman/model/hanggame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "games/hangman/model/hangai.h"
#include "games/hangman/model/hangheadless.h"
#include "gexlib/platform/debug.h"

namespace {

// Random words run from four letters to the dictionary's longest, fifteen.
constexpr int kMinRandomWordLength = 4;
// The longest random word may be longer than a board line can be laid out for; IsLaidOutPuzzle
// makes its exception for such words.
constexpr int kMaxRandomWordLength = 15;

// The event sounds by environment (Beach, Western, Winter, Medieval) and Showdown; 0 is none.
constexpr int32_t kEventSounds[5][5] = {
    // new puzzle, miss, solved, lost, right letter
    {3304000, 3304011, 3304010, 3304009, 3304008}, {3304007, 3304003, 3304006, 3304005, 3304004},
    {3304015, 3304014, 3304016, 3304013, 3304012}, {3304021, 3304024, 0, 3304023, 3304022},
    {3304017, 3304019, 3304020, 0, 3304018},
};

// Category puzzles never come from the lists made for Word Search alone.
constexpr int32_t kWordSearchCategory = 19;
// A Challenge run needs a list with at least this many fitting words.
constexpr int kChallengeMinWords = 10;

// The text is passed by reference because the fit test may lay it out anew. Callers use the string
// as it comes back, not the one they passed in.
bool FitsBoard(std::string& text) {
  return WillTextFit(text, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE);
}

}  // namespace

// Takes a letter index, not a character: 9 for j gives 50. An index outside 0 to 25, such as the
// -1 of HangmanLetterIndex, is worth 0.
int HangmanLetterValue(int letter) {
  static constexpr int kValues[HM_NUM_LETTERS] = {
      10, 30, 10, 10, 10, 30, 30, 10, 10, 50, 30, 10, 30,  // a to m
      10, 10, 30, 50, 10, 10, 10, 30, 30, 30, 50, 30, 50,  // n to z
  };
  return letter >= 0 && letter < HM_NUM_LETTERS ? kValues[letter] : 0;
}

// Short puzzles get more misses, since fewer letters can be hit. MISSISSIPPI has 11 letters, so it
// starts at 6; its pairs are two of i, two of s and one of p, 5 in all, which takes off 3 and
// leaves 3. QUIZ starts at 10, gains 1 for its rare letters, and the clamp brings 11 back to 10.
int ComputeAutoMisses(const std::string& text) {
  int counts[HM_NUM_LETTERS] = {};
  int letters = 0;
  for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(HM_NUM_CELLS); ++i) {
    int letter = HangmanLetterIndex(text[i]);
    if (letter < 0) continue;
    ++letters;
    ++counts[letter];
  }
  int misses = letters <= 5    ? 10
               : letters <= 8  ? 8
               : letters <= 15 ? 6
               : letters <= 25 ? 5
               : letters <= 30 ? 4
                               : 3;
  // Several rare letters still add only one miss.
  if (counts['q' - 'a'] || counts['x' - 'a'] || counts['z' - 'a']) ++misses;
  int repeats = 0;
  for (int count : counts) repeats += count / 2;
  // Repeated letters make a puzzle easier, but a count of 5 or less is left alone. JAZZ reaches 11
  // and has one pair, so it ends at 9.
  if (misses > 5 && repeats > 0) misses -= repeats < 5 ? 2 : 3;
  return std::clamp(misses, 3, 10);
}

// Moves the start on by one seat per round and by one more per block of three. With firstPlayer 0,
// rounds 1 to 3 start at seats 0, 1, 2, rounds 4 to 6 at 1, 2, 0 and rounds 7 to 9 at 2, 0, 1, so
// each kind of round is opened by a different seat in each block. Rounds count from 1.
int ShowdownStartingSeat(int round, int firstPlayer) {
  int block = ((round - 1) / 3) % 3;
  return (firstPlayer + block + (round - 1) % 3) % HM_NUM_SEATS;
}

// The zero character is excluded by hand because strchr would find the terminator of its own list
// and accept it.
bool IsPuzzleCharacter(char c) {
  return HangmanLetterIndex(c) >= 0 || (c != 0 && std::strchr(" .:,!-'\"?;", c) != nullptr);
}

// A text without letters is refused before the fit test, since nothing in it could be guessed. On
// Accepted the string may have been laid out, and that form is the one to hand to OnPuzzleEntered.
EnteredPuzzle CheckEnteredPuzzle(std::string& text) {
  if (text.empty()) return EnteredPuzzle::Empty;
  if (std::none_of(text.begin(), text.end(), [](char c) { return HangmanLetterIndex(c) >= 0; }))
    return EnteredPuzzle::NoLetter;
  return FitsBoard(text) ? EnteredPuzzle::Accepted : EnteredPuzzle::DoesNotFit;
}

// The shell and the source are kept by reference and must outlive the game; the destructor still
// calls the source.
HangmanGame::HangmanGame(HangmanShellServices& shell, HangmanPuzzleSource& source)
    : shell_(shell), source_(source) {
  // The quiet display stands in whenever display_ is null, so the rules can call D() without
  // testing for one.
  noDisplay_ = std::make_unique<HangmanQuietDisplay>(*this);
  dictionaryLoaded_ = source_.LoadDictionary();
}

HangmanGame::~HangmanGame() {
  source_.UnloadDictionary();
}

HangmanDisplay& HangmanGame::D() {
  return display_ ? *display_ : *noDisplay_;
}

// ---- Queries

int HangmanGame::GetNumMissesTillOver() const {
  // Challenge ignores the player's choice and allows 13 misses for the whole run.
  return variation_ == HM_CHALLENGE ? HM_MAX_MISSES : s_.options.numMisses;
}

int HangmanGame::GetNumMissesLeft() const {
  return std::max(0, GetNumMissesTillOver() - GetNumLettersMissed());
}

bool HangmanGame::IsLetterGuessed(int index) const {
  return index >= 0 && index < HM_NUM_LETTERS && s_.guessed[index] != 0;
}

// Only entries equal to 1 are counted. CountPuzzlePlayed relies on a result of 0 to recognize the
// first letter of a puzzle.
int HangmanGame::GetNumLettersGuessed() const {
  return static_cast<int>(std::count(s_.guessed, s_.guessed + HM_NUM_LETTERS, 1));
}

bool HangmanGame::IsLetterInPuzzle(char letter) const {
  return CountLetterInPuzzle(letter) > 0;
}

int HangmanGame::CountLetterInPuzzle(char letter) const {
  int wanted = HangmanLetterIndex(letter);
  if (wanted < 0) return 0;
  int count = 0;
  for (int i = 0; i < HM_NUM_CELLS && s_.puzzle[i]; ++i)
    if (HangmanLetterIndex(s_.puzzle[i]) == wanted) ++count;
  return count;
}

bool HangmanGame::IsOutOfMisses() const {
  // Options changed after a puzzle ended may leave more misses made than are now allowed.
  return GetNumLettersMissed() >= GetNumMissesTillOver();
}

bool HangmanGame::AllowsSameLetter() const {
  return s_.options.allowSameLetter && variation_ != HM_SHOW;
}

int HangmanGame::GetScore(int seat) const {
  return seat >= 0 && seat < HM_NUM_SEATS ? s_.score[seat] : 0;
}

bool HangmanGame::IsCurrentPlayerHuman() {
  return shell_.IsPlayerHuman(s_.currentPlayer);
}

// The index may be -1, so PlayLetter can pass on the result of HangmanLetterIndex unchecked.
// Showdown is tested by whose step it is and the other variations by the misses left.
bool HangmanGame::IsLetterPlayable(int index) const {
  if (index < 0 || index >= HM_NUM_LETTERS || s_.puzzle[0] == 0) return false;
  if (s_.gameOver || s_.puzzleFinished || IsPuzzleSolved()) return false;
  if (variation_ == HM_SHOW) {
    // A Showdown letter is played by the seat on turn: a human while the game waits for one, a
    // computer in its own step.
    const bool humanWaits = scriptState_ == HM_STATE_WAIT && nextState_ < 0 && s_.computerTurn == 0;
    if (!humanWaits && scriptState_ != HM_STATE_COMPUTER_PLAYS) return false;
  } else if (IsOutOfMisses()) {
    return false;
  }
  // With the same-letter option a guessed letter can be played again, and MarkLetterGuessed then
  // counts it as a miss.
  return !s_.guessed[index] || AllowsSameLetter();
}

std::string HangmanGame::GetCaption() {
  return variation_ == HM_SHOW ? GetRoundKindName() : source_.GetListTitle();
}

std::string HangmanGame::GetRoundKindName() {
  // Kinds repeat every three rounds: 1, 4, 7 are categories, 2, 5, 8 proverbs and 3, 6, 9 random
  // words. GetRoundPicture uses the same cases.
  switch (s_.round % 3) {
    case 1:
      return source_.GetListTitle();
    case 2:
      return shell_.GetText("SID_HANGMAN_PROVERB");
    default:
      return shell_.GetText("SID_HANGMAN_RANDOMWORD");
  }
}

int32_t HangmanGame::GetRoundPicture() const {
  switch (s_.round % 3) {
    case 1:
      return HM_SHOWDOWN_CATEGORY_PICTURE;
    case 2:
      return HM_SHOWDOWN_PROVERB_PICTURE;
    default:
      return HM_SHOWDOWN_WORD_PICTURE;
  }
}

// Returns -1 when no seat has points or the top is shared: 300, 500, 500 gives -1, and 300, 500,
// 200 gives seat 1.
int HangmanGame::FindUniqueLeader() const {
  int best = -1;
  for (int seat = 0; seat < HM_NUM_SEATS; ++seat)
    if (best < 0 || s_.totalScore[seat] > s_.totalScore[best]) best = seat;
  if (s_.totalScore[best] <= 0) return -1;
  for (int seat = 0; seat < HM_NUM_SEATS; ++seat)
    if (seat != best && s_.totalScore[seat] == s_.totalScore[best]) return -1;
  return best;
}

void HangmanGame::GetFinalScoreOrder(int order[HM_NUM_SEATS]) const {
  // Two passes are enough for three seats. With totals 100, 200, 300 the order goes from 0, 1, 2
  // to 1, 2, 0 after the first pass and to 2, 1, 0 after the second.
  for (int seat = 0; seat < HM_NUM_SEATS; ++seat) order[seat] = seat;
  // Two passes of neighbour swaps that swap only when the lower one is higher: a stable order.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i + 1 < HM_NUM_SEATS; ++i)
      if (s_.totalScore[order[i + 1]] > s_.totalScore[order[i]]) std::swap(order[i], order[i + 1]);
}

// ---- The sequence

void HangmanGame::GoToState(int state, int ticks) {
  // A booked delay must not stay blocked by an earlier wait for a cue, because Tick does nothing
  // while awaitingCue_ is set.
  awaitingCue_ = false;
  if (ticks <= 0) {
    // With no delay the step runs inside this call. The slot is emptied first, so a follow-up
    // booked by ChangeState is kept.
    nextState_ = -1;
    ChangeState(state);
    return;
  }
  nextState_ = state;
  ticksLeft_ = ticks;
}

// Must be called before the animation or dialog that gives the cue. Cue ignores a signal nobody
// waits for, so one given during that call would be lost and the sequence would stand still.
void HangmanGame::AwaitCue(int state, int ticksAfterCue) {
  nextState_ = state;
  awaitingCue_ = true;
  // At least one tick passes after the cue, so the step runs from Tick and not inside the caller
  // of Cue.
  ticksAfterCue_ = std::max(1, ticksAfterCue);
}

// A second cue for the same wait has no effect, since the flag is already cleared.
void HangmanGame::Cue() {
  if (!awaitingCue_) return;
  awaitingCue_ = false;
  ticksLeft_ = ticksAfterCue_;
}

void HangmanGame::Tick() {
  if (nextState_ < 0 || awaitingCue_) return;
  // A delay of 3 runs its step on the third tick.
  if (--ticksLeft_ > 0) return;
  int state = nextState_;
  // Emptied before the step runs, so that the step can book its own successor.
  nextState_ = -1;
  ChangeState(state);
}

// Steps may nest: a case that calls GoToState with 0 ticks enters this method again, and
// scriptState_ then already holds the later state when the outer call returns.
void HangmanGame::ChangeState(int state) {
  scriptState_ = state;
  switch (state) {
    case HM_STATE_START:
      StartGame();
      if (variation_ != HM_SHOW) GoToState(HM_STATE_WAIT);
      break;
    case HM_STATE_WAIT:
      break;
    case HM_STATE_WINTER_STEP:
      if (!VASSERT(variation_ != HM_SHOW)) {
        GoToState(HM_STATE_WAIT);
        break;
      }
      // Steps 0 to 14 follow each other by time. Step 15 is the last, and the end waits for its
      // cue. The next step is booked before the display is called.
      if (winterStep_ < 15) {
        GoToState(HM_STATE_WINTER_STEP);
        D().PlayWinterCelebration(winterStep_++);
      } else {
        AwaitCue(HM_STATE_WINTER_END);
        D().PlayWinterCelebration(winterStep_);
      }
      break;
    case HM_STATE_WINTER_END:
      VASSERT(variation_ != HM_SHOW);
      winterStep_ = 0;
      D().EndWinterCelebration();
      GoToState(HM_STATE_WAIT, 0);
      break;
    case HM_STATE_END_TURN:
      EndShowdownTurn();
      break;
    case HM_STATE_SCORE_LETTER:
      ScoreShowdownLetter();
      break;
    case HM_STATE_START_TURN:
      s_.letterPlayed = 0;
      StartShowdownTurn();
      break;
    case HM_STATE_COMPUTER_PLAYS:
      PlayComputerLetter();
      break;
    case HM_STATE_BONUS_NOTICE:
      ShowBonusNotice();
      break;
    case HM_STATE_APPLY_BONUS:
      ApplyBonus();
      break;
    case HM_STATE_WIN_ANIMATION:
      // Only Showdown goes on to the final score, and it waits before the animation is started so
      // that the cue finds the wait in place.
      if (variation_ == HM_SHOW) AwaitCue(HM_STATE_FINAL_SCORE);
      shell_.PlayWinAnimation(FindUniqueLeader());
      break;
    case HM_STATE_FINAL_SCORE:
      AwaitCue(HM_STATE_FINAL_SCORE_CLOSED);
      D().ShowFinalScore();
      break;
    case HM_STATE_FINAL_SCORE_CLOSED:
      ShowNewPuzzleButton(false);
      s_.puzzleOver = 1;
      break;
    case HM_STATE_HEAD_TO_HEAD_END:
      CheckHeadToHeadEnd();
      break;
    default:
      VASSERT(false);
      break;
  }
}

// ---- The game

void HangmanGame::StartGame() {
  // Reset comes first because RefreshPlayers and NewPuzzle read the seat and the options from s_.
  ResetState();
  D().LayoutController();
  RefreshPlayers(false);
  NewPuzzle(true, true);
}

void HangmanGame::ResetState() {
  s_ = HangmanSaveState();
  s_.options = shell_.GetPlayerData(0);
  s_.variation = variation_;
  // The struct's default of 0 is a real word index here and the letter a below, so both arrays
  // need HM_NONE. With zeros, IsWordUsed(0) would be true and MarkWordUsed would find no free
  // entry.
  std::fill(s_.usedWords, s_.usedWords + HM_NUM_USED_WORDS, HM_NONE);
  std::fill(s_.bonusLetters, s_.bonusLetters + HM_NUM_BONUS_LETTERS, HM_NONE);
  revealedAll_ = false;
}

void HangmanGame::NewPuzzle(bool newGame, bool firstTime) {
  isDictionaryWord_ = false;
  if (newGame) shell_.StopAllTalking();
  bool drawn = true;
  switch (variation_) {
    case HM_CLASSIC:
      drawn = NewClassicPuzzle(newGame);
      break;
    case HM_CHALLENGE:
      drawn = NewChallengePuzzle(newGame);
      break;
    case HM_HEADTOHEAD:
      NewHeadToHeadPuzzle(newGame, firstTime);
      break;
    default:
      NewShowdownRound(newGame, firstTime);
      break;
  }
  // The drawing methods have already set the end flags when they fail; going on would clear the
  // puzzleFinished that CompleteChallengeRun sets.
  if (!drawn) return;
  s_.puzzleFinished = 0;
  if (newGame) {
    D().ShowMisses(true, -1);
    // A new game counts as over until play begins, which lets ApplyOptions still change its
    // misses. PlayLetter clears the flag, or OnNewPuzzleButton in the variations with turns.
    s_.puzzleOver = 1;
  }
}

// Every text that goes on the board through this method is cut at its first line break and given a
// fresh automatic miss count. Guesses are not touched, so callers clear them beforehand.
void HangmanGame::SetPuzzle(const std::string& text) {
  s_.wordListIndex = source_.GetListIndex();
  std::string cut = text.substr(0, text.find_first_of("\r\n"));
  // One cell stays free for the terminator, which ReadHangmanSaveState demands.
  cut.resize(std::min<std::size_t>(cut.size(), HM_NUM_CELLS - 1));
  std::memset(s_.puzzle, 0, sizeof(s_.puzzle));
  std::memcpy(s_.puzzle, cut.data(), cut.size());
  // Changes the game's copy of the options only; the player's stored record keeps its own number.
  if (s_.options.autoMisses) s_.options.numMisses = static_cast<uint8_t>(ComputeAutoMisses(cut));
  revealedAll_ = false;
  D().SetBoardText();
}

bool HangmanGame::NewClassicPuzzle(bool newGame) {
  EnableCommand(HM_SOLVE_COMMAND, true);
  std::string text;
  bool drawn = false;
  switch (s_.options.puzzleType) {
    case HM_CATEGORIES:
      // Without newGame the list already loaded is used again and only another word is drawn.
      drawn = (!newGame || PickCategory(false)) && PickCategoryPuzzle(&text);
      if (!drawn) RefusePuzzle("SID_HANGMAN_MSG_NOLISTS");
      break;
    case HM_PROVERBS:
      drawn = PickProverbPuzzle(&text);
      if (!drawn) RefusePuzzle("SID_HANGMAN_MSG_NOPROVERBS");
      break;
    default:
      drawn = PickWordPuzzle(&text, 0);
      if (!drawn) RefusePuzzle("SID_HANGMAN_MSG_NODICTIONARY");
      break;
  }
  if (!drawn) return false;
  // The reset comes after the draw and before SetPuzzle; the other way round it would wipe the
  // puzzle and the automatic misses.
  ResetState();
  SetPuzzle(text);
  D().ResetFigure(true);
  ShowNewPuzzleButton(false);
  return true;
}

bool HangmanGame::NewChallengePuzzle(bool newGame) {
  EnableCommand(HM_SOLVE_COMMAND, false);
  if (newGame) {
    // Must run before PickCategory, which writes challengeTarget into s_.
    ResetState();
    if (!PickCategory(true)) {
      RefusePuzzle("SID_HANGMAN_MSG_NOLISTS");
      return false;
    }
    D().ShowSolvedCount();
  }
  std::string text;
  if (!PickCategoryPuzzle(&text)) {
    // Every fitting word of the list has been played: the run is complete.
    CompleteChallengeRun();
    return false;
  }
  // Only the guesses are cleared. The misses stay, because the limit of 13 covers the run and not
  // the single puzzle.
  std::fill(s_.guessed, s_.guessed + HM_NUM_LETTERS, 0);
  // The counter starts at HM_NONE, so the first puzzle wraps it from 255 to 0, and
  // CountPuzzlePlayed takes 0 as the start of a run.
  ++s_.challengeCounter;
  SetPuzzle(text);
  // The next puzzle of a run is under way before the keyboard opens for it.
  s_.puzzleFinished = 0;
  D().ResetFigure(newGame);
  HideNewPuzzleButton();
  return true;
}

void HangmanGame::NewHeadToHeadPuzzle(bool newGame, bool firstTime) {
  EnableCommand(HM_SOLVE_COMMAND, false);
  if (newGame) {
    ResetState();
    RefreshDisplay(false);
    D().ShowScores();
    ShowNewPuzzleButton(false);
    D().DisableLetters();
  }
  // On the first start the board stays empty with the New Game button shown; the entry dialog
  // opens only when that button is used.
  if (firstTime) {
    D().HideTurnMarker();
    return;
  }
  ShowEnterPuzzleDialog();
}

void HangmanGame::ShowEnterPuzzleDialog() {
  D().ShowTurnMarker();
  D().ShowEnterPuzzleDialog();
}

// Starts the entered puzzle with fresh guesses and misses but keeps scores and round, which belong
// to the whole match. The text is expected in the form CheckEnteredPuzzle leaves it in.
void HangmanGame::OnPuzzleEntered(const std::string& laidOutText) {
  s_.missesMade = 0;
  std::fill(s_.guessed, s_.guessed + HM_NUM_LETTERS, 0);
  SetPuzzle(laidOutText);
  D().ResetFigure(true);
  HideNewPuzzleButton();
  D().ShowMisses(false, -1);
  D().CloseEnterPuzzleDialog();
}

void HangmanGame::RefusePuzzle(const char* messageKey) {
  ShowMessage(messageKey, "SID_HANGMAN_HANGMAN");
  // An empty puzzle with both over flags set blocks the letters in IsLetterPlayable and is still a
  // state that IsPlayConsistent accepts.
  s_.puzzle[0] = 0;
  s_.gameOver = 1;
  s_.puzzleOver = 1;
  s_.puzzleFinished = 0;
  EnableCommand(HM_SOLVE_COMMAND, false);
  D().SetBoardText();
  D().DisableLetters();
  ShowNewPuzzleButton(false);
}

// ---- Puzzle sources

bool HangmanGame::PickCategory(bool challenge) {
  // The number of draws is limited, so a source without a suitable list ends in false and not in
  // an endless loop.
  for (int draw = 0; draw < HM_MAX_LIST_DRAWS; ++draw) {
    if (!source_.LoadRandomList()) return false;
    if (source_.GetListCategory() == kWordSearchCategory) continue;
    // The cheap count rejects short lists before their words are fitted one by one; the fitting
    // words are counted again below.
    if (challenge && source_.GetListWordCount() < kChallengeMinWords) continue;
    int fitting = 0;
    const int32_t count = source_.GetListWordCount();
    for (int32_t i = 0; i < count; ++i) {
      std::string word = source_.GetListWord(i);
      if (!FitsBoard(word)) continue;
      ++fitting;
      // Outside Challenge one word that fits is enough to accept the list.
      if (!challenge) return true;
    }
    if (challenge && fitting >= kChallengeMinWords) {
      // Capped by the size of usedWords: 130 fitting words give a target of 100, and the run is
      // complete after 100 solved puzzles.
      s_.challengeTarget = static_cast<uint8_t>(std::min(fitting, HM_NUM_USED_WORDS));
      return true;
    }
  }
  return false;
}

// Entries are filled from the front, so the first HM_NONE ends the search.
bool HangmanGame::IsWordUsed(int index) const {
  for (int i = 0; i < HM_NUM_USED_WORDS && s_.usedWords[i] != HM_NONE; ++i)
    if (s_.usedWords[i] == index) return true;
  return false;
}

// The index must be below 255, or the entry would read as free; PickCategoryPuzzle keeps to that
// in Challenge. When the array is full nothing is recorded.
void HangmanGame::MarkWordUsed(int index) {
  for (int i = 0; i < HM_NUM_USED_WORDS; ++i) {
    if (s_.usedWords[i] == HM_NONE) {
      s_.usedWords[i] = static_cast<uint8_t>(index);
      return;
    }
  }
}

bool HangmanGame::PickCategoryPuzzle(std::string* text) {
  const int32_t count = source_.GetListWordCount();
  if (count <= 0) return false;
  const bool challenge = variation_ == HM_CHALLENGE;
  // A Challenge run records its words in bytes, so only the first 255 words of a list take part.
  const int32_t usable = challenge ? std::min<int32_t>(count, HM_NONE) : count;
  // On success the word holds the laid-out text. Both loops below stop at the first success, so it
  // still belongs to the chosen index afterwards.
  auto fitsUnused = [&](int32_t index, std::string* word) {
    if (challenge && IsWordUsed(index)) return false;
    *word = source_.GetListWord(index);
    return FitsBoard(*word);
  };
  std::string word;
  int32_t chosen = -1;
  for (int draw = 0; draw < HM_MAX_PUZZLE_DRAWS && chosen < 0; ++draw) {
    int32_t index = shell_.RandomInt(usable);
    if (fitsUnused(index, &word)) chosen = index;
  }
  // A list whose fitting words are nearly all used: take the first one left.
  for (int32_t index = 0; index < usable && chosen < 0; ++index)
    if (fitsUnused(index, &word)) chosen = index;
  // In a Challenge run this means that no unused fitting word is left, and NewChallengePuzzle then
  // ends the run.
  if (chosen < 0) return false;
  if (challenge) MarkWordUsed(chosen);
  *text = word;
  return true;
}

bool HangmanGame::PickProverbPuzzle(std::string* text) {
  const int32_t count = source_.GetProverbCount();
  if (count <= 0) return false;
  for (int draw = 0; draw < HM_MAX_PUZZLE_DRAWS; ++draw) {
    std::string proverb;
    if (!source_.GetProverb(shell_.RandomInt(count), &proverb)) continue;
    // Cuts at the last period and drops what follows it: "Time flies. (old)" becomes "Time flies".
    // Text without a period stays whole.
    std::size_t period = proverb.rfind('.');
    if (period != std::string::npos) proverb.erase(period);
    if (FitsBoard(proverb)) {
      *text = proverb;
      return true;
    }
  }
  return false;
}

bool HangmanGame::PickWordPuzzle(std::string* text, int length) {
  // A length of 0 asks for a random one: RandomInt(12) + 4 covers 4 to 15, with the length drawn
  // first and the word after it.
  if (!dictionaryLoaded_) return false;
  // A random word of any length is drawn from four letters up: the dictionary's two- and
  // three-letter words (BY, RE, DO) are no puzzle.
  if (length == 0)
    length =
        shell_.RandomInt(kMaxRandomWordLength - kMinRandomWordLength + 1) + kMinRandomWordLength;
  std::string word = source_.PickRandomWord(length);
  // NewClassicPuzzle reports this with the same message as a missing dictionary.
  if (word.empty()) return false;
  *text = word;
  isDictionaryWord_ = true;
  return true;
}

// ---- Guessing

bool HangmanGame::MarkLetterGuessed(int index) {
  // The letter is marked whether or not it is in the puzzle. A letter marked before skips this
  // block and costs a miss even if the puzzle contains it.
  if (!s_.guessed[index]) {
    s_.guessed[index] = 1;
    if (CountLetterInPuzzle(static_cast<char>('a' + index)) > 0) return true;
  }
  ++s_.missesMade;
  return false;
}

bool HangmanGame::PlayLetter(char letter) {
  int index = HangmanLetterIndex(letter);
  if (!IsLetterPlayable(index)) return false;
  s_.letterPlayed = 1;
  s_.puzzleOver = 0;
  // Must come before the letter is marked, because it recognizes the first guess by an empty
  // guessed array.
  CountPuzzlePlayed();
  bool hit = MarkLetterGuessed(index);
  if (!AllowsSameLetter()) D().DisableLetter(index);
  if (variation_ == HM_SHOW) {
    PlayShowdownLetter(index, hit);
    return true;
  }
  D().ShowMisses(false, -1);
  if (hit) {
    D().RevealLetters(false, false);
    PlayGameSound(HM_EVENT_RIGHT);
    if (IsPuzzleSolved()) OnPuzzleSolved();
  } else {
    D().AddMiss(true, -1);
    // The dragon's miss animation plays the Medieval miss sound itself.
    if (s_.options.environment != HM_MEDIEVAL) PlayGameSound(HM_EVENT_MISS);
    if (IsOutOfMisses()) OnPuzzleLost();
  }
  return true;
}

void HangmanGame::CountPuzzlePlayed() {
  // From the second letter on nothing is counted, so a puzzle that is never guessed at does not
  // enter the statistics.
  if (GetNumLettersGuessed() != 0) return;
  switch (variation_) {
    case HM_CLASSIC: {
      HangmanPlayerData data = shell_.GetPlayerData(0);
      ++data.classicPlayed;
      shell_.StorePlayerData(0, data);
      break;
    }
    case HM_CHALLENGE:
      // A Challenge run is counted once, at its first puzzle; the turn-based games below are
      // counted likewise in round 1.
      if (s_.challengeCounter == 0) {
        HangmanPlayerData data = shell_.GetPlayerData(0);
        ++data.challengePlayed;
        shell_.StorePlayerData(0, data);
      }
      break;
    case HM_HEADTOHEAD:
      if (s_.round == 1) {
        for (int seat = 0; seat < 2; ++seat) {
          HangmanPlayerData data = shell_.GetPlayerData(seat);
          ++data.h2hPlayed[HeadToHeadIndex(s_.options.numPuzzles)];
          shell_.StorePlayerData(seat, data);
        }
      }
      break;
    default:
      if (s_.round == 1) {
        HangmanPlayerData data = shell_.GetPlayerData(0);
        ++data.showdownPlayed[ShowdownIndex(s_.options.numRounds)];
        shell_.StorePlayerData(0, data);
      }
      break;
  }
}

void HangmanGame::OnPuzzleSolved() {
  PlayGameSound(HM_EVENT_SOLVED);
  D().DisableLetters();
  EnableCommand(HM_SOLVE_COMMAND, false);
  switch (variation_) {
    case HM_CLASSIC: {
      HangmanPlayerData data = shell_.GetPlayerData(0);
      ++data.classicSolved;
      shell_.StorePlayerData(0, data);
      s_.gameOver = 1;
      s_.puzzleFinished = 1;
      D().OnSolved();
      s_.puzzleOver = 1;
      break;
    }
    case HM_CHALLENGE: {
      ++s_.score[0];
      s_.puzzleFinished = 1;
      HangmanPlayerData data = shell_.GetPlayerData(0);
      // The high score is raised after every solved puzzle, so a run that is broken off keeps it.
      if (s_.score[0] > data.challengeHighScore) {
        data.challengeHighScore = s_.score[0];
        shell_.StorePlayerData(0, data);
      }
      D().ShowSolvedCount();
      // score[0] is the number of puzzles solved in the run. On reaching the target the run ends
      // here without trying another draw.
      if (s_.challengeTarget != s_.score[0]) {
        ShowNewPuzzleButton(true);
      } else {
        CompleteChallengeRun();
      }
      break;
    }
    case HM_HEADTOHEAD: {
      s_.puzzleFinished = 1;
      // The point must be given before NextPlayer changes currentPlayer.
      ++s_.score[s_.currentPlayer];
      // In Medieval the dragon's closing animation ends the puzzle when it is over.
      bool dragonEnds = s_.options.environment == HM_MEDIEVAL;
      // The wait is set before OnSolved for the reason given at AwaitCue; CheckHeadToHeadEnd then
      // runs from ChangeState and not below.
      if (dragonEnds) AwaitCue(HM_STATE_HEAD_TO_HEAD_END);
      D().OnSolved();
      NextPlayer();
      D().ShowScores();
      ++s_.round;
      if (!dragonEnds) CheckHeadToHeadEnd();
      break;
    }
    default:
      break;
  }
  // Stands after the switch because gameOver is set there. It runs only if at least one miss was
  // made, and in Challenge only when the whole run is complete.
  if (s_.options.environment == HM_WINTER && s_.missesMade > 0 && variation_ != HM_SHOW &&
      (variation_ != HM_CHALLENGE || s_.gameOver)) {
    winterStep_ = 0;
    GoToState(HM_STATE_WINTER_STEP, 0);
  }
}

// Reached in two ways: the last target word was solved, or no unused word was left for the next
// puzzle.
void HangmanGame::CompleteChallengeRun() {
  s_.gameOver = 1;
  s_.puzzleOver = 1;
  s_.puzzleFinished = 1;
  D().DisableLetters();
  ShowMessage("SID_HANGMAN_MSG_CHALLENGEDONE", "SID_HANGMAN_MSG_GREATJOB");
  D().OnSolved();
  ShowNewPuzzleButton(false);
}

void HangmanGame::OnPuzzleLost() {
  D().DisableLetters();
  switch (variation_) {
    case HM_CLASSIC:
      s_.gameOver = 1;
      PlayGameSound(HM_EVENT_LOST);
      RevealAll(true);
      s_.puzzleOver = 1;
      break;
    case HM_CHALLENGE:
      s_.gameOver = 1;
      RevealAll(true);
      PlayGameSound(HM_EVENT_LOST);
      ShowNewPuzzleButton(false);
      s_.puzzleOver = 1;
      break;
    case HM_HEADTOHEAD:
      // A lost puzzle gives its point to the other seat, so this too must precede NextPlayer.
      ++s_.score[1 - s_.currentPlayer];
      NextPlayer();
      RevealAll(true);
      D().ShowScores();
      ++s_.round;
      CheckHeadToHeadEnd();
      break;
    default:
      break;
  }
}

// revealedAll_ notes that letters were shown without being guessed. It is not saved; RestoreState
// derives it again from a finished puzzle that is not solved.
void HangmanGame::RevealAll(bool finish) {
  EnableCommand(HM_SOLVE_COMMAND, false);
  s_.puzzleFinished = 1;
  revealedAll_ = true;
  D().RevealAll(finish);
}

// Gives the puzzle up: the answer is shown and the game ends without raising classicSolved.
void HangmanGame::Solve() {
  if (variation_ != HM_CLASSIC || s_.puzzle[0] == 0 || s_.gameOver) return;
  D().DisableLetters();
  RevealAll(true);
  s_.gameOver = 1;
  s_.puzzleOver = 1;
}

// Works for seats 0 and 1 only; seat 2 would turn into 255. Saving is off during the change and
// comes back only if the new player is human.
void HangmanGame::NextPlayer() {
  EnableCommand(HM_SAVE_COMMAND, false);
  s_.currentPlayer = static_cast<uint8_t>(1 - s_.currentPlayer);
  D().ShowTurnMarker();
  EnableCommand(HM_SAVE_COMMAND, shell_.IsPlayerHuman(s_.currentPlayer));
}

// Callers have already raised the round. With numPuzzles 2 the first puzzle leaves round 2 and
// offers the next one, the second leaves 3 and ends the match. The end must be reached once per
// match, since it adds to the records: a tie for both seats, a win for the winner alone.
void HangmanGame::CheckHeadToHeadEnd() {
  if (s_.round <= s_.options.numPuzzles) {
    ShowNewPuzzleButton(true);
    return;
  }
  s_.gameOver = 1;
  ShowNewPuzzleButton(false);
  D().HideTurnMarker();
  const int n = HeadToHeadIndex(s_.options.numPuzzles);
  if (s_.score[0] == s_.score[1]) {
    for (int seat = 0; seat < 2; ++seat) {
      HangmanPlayerData data = shell_.GetPlayerData(seat);
      ++data.h2hTied[n];
      shell_.StorePlayerData(seat, data);
    }
    ShowMessage("SID_HANGMAN_MSG_TIEGAME", "SID_HANGMAN_MSG_GAMEOVER");
  } else {
    int winner = s_.score[0] > s_.score[1] ? 0 : 1;
    HangmanPlayerData data = shell_.GetPlayerData(winner);
    ++data.h2hWon[n];
    shell_.StorePlayerData(winner, data);
    ShowMessage("SID_HANGMAN_MSG_WINS", "SID_HANGMAN_MSG_GAMEOVER", shell_.GetPlayerName(winner));
  }
  s_.puzzleOver = 1;
}

void HangmanGame::ShowNewPuzzleButton(bool next) {
  button_ = next ? HangmanButton::NextPuzzle : HangmanButton::NewGame;
  // In Classic and Challenge the callers set puzzleOver themselves.
  if (!next && (variation_ == HM_HEADTOHEAD || variation_ == HM_SHOW)) s_.puzzleOver = 1;
  D().UpdateNewPuzzleButton();
}

void HangmanGame::HideNewPuzzleButton() {
  button_ = HangmanButton::Hidden;
  D().UpdateNewPuzzleButton();
}

void HangmanGame::OnNewPuzzleButton(bool newGame) {
  shell_.StopWinAnimation();
  // A true argument forces a new game; otherwise the button's current meaning decides.
  if (!newGame) newGame = IsNewGameShown();
  PlayGameSound(HM_EVENT_NEW_PUZZLE);
  const bool turns = variation_ == HM_HEADTOHEAD || variation_ == HM_SHOW;
  if (turns) HideNewPuzzleButton();
  // A new game drops any step still waiting from the last one.
  if (newGame) {
    nextState_ = -1;
    awaitingCue_ = false;
    winterStep_ = 0;
  }
  NewPuzzle(newGame, false);
  // NewPuzzle leaves puzzleOver at 1 for a new game, but with turns play is under way at once. A
  // refused puzzle has set gameOver and stays over.
  if (turns && !s_.gameOver) s_.puzzleOver = 0;
}

void HangmanGame::ApplyOptions() {
  // A Showdown in play keeps all of its options.
  if (variation_ == HM_SHOW && !s_.puzzleOver) return;
  const int oldEnvironment = s_.options.environment;
  // Taken before the next line overwrites the options with the stored record.
  const uint8_t puzzleMisses = s_.options.numMisses;
  s_.options = shell_.GetPlayerData(0);
  // A puzzle under way keeps the misses it was given; a fresh one takes the new choice.
  if (!s_.puzzleOver) {
    s_.options.numMisses = puzzleMisses;
  } else if (s_.options.autoMisses && s_.puzzle[0]) {
    // The stored record does not hold the count worked out for this text, so it is computed again.
    s_.options.numMisses = static_cast<uint8_t>(ComputeAutoMisses(s_.puzzle));
  }
  const bool environmentChanged = oldEnvironment != s_.options.environment;
  D().RefreshAfterOptions(environmentChanged);
  if (s_.gameOver) D().DisableLetters();
}

void HangmanGame::RefreshPlayers(bool resume) {
  D().LayoutPanels();
  const int seat = s_.currentPlayer;
  // Covers a seat that has passed from a human to the computer in the middle of a Showdown: if it
  // is on turn and no letter has been played, the turn starts again as a computer turn. With
  // resume set this is skipped.
  if (variation_ == HM_SHOW && !s_.puzzleOver && !resume && !s_.letterPlayed &&
      (seat == 1 || seat == 2) && !shell_.IsPlayerHuman(seat) && s_.computerTurn == 0) {
    D().DisableLetters();
    s_.computerTurn = 1;
    GoToState(HM_STATE_START_TURN);
  } else if (variation_ == HM_HEADTOHEAD || variation_ == HM_SHOW) {
    D().ShowScores();
  }
}

void HangmanGame::RefreshDisplay(bool animate) {
  D().RefreshDisplay(animate);
}

// The button is not part of the saved state, so it is derived: a solved or lost puzzle of an
// unfinished game offers the next one, and a puzzle still in play hides the button.
HangmanButton HangmanGame::ButtonAfterRestore() const {
  if (variation_ == HM_CLASSIC || s_.gameOver || s_.puzzle[0] == 0) return HangmanButton::NewGame;
  return s_.puzzleFinished ? HangmanButton::NextPuzzle : HangmanButton::Hidden;
}

// Expects a state that ReadHangmanSaveState has accepted. s_ and variation_ are set first because
// the derived values below read them. The display is left to RestoreDisplay, which has to follow.
void HangmanGame::RestoreState(const HangmanSaveState& state) {
  s_ = state;
  variation_ = state.variation;
  playedLetter_ = HM_NONE;
  playedLetterHit_ = false;
  doubleBonusPoints_ = 0;
  revealedAll_ = s_.puzzleFinished && !IsPuzzleSolved();
  isDictionaryWord_ = false;
  button_ = ButtonAfterRestore();
  // Steps booked by the previous game would otherwise run on the restored one.
  nextState_ = -1;
  awaitingCue_ = false;
  winterStep_ = 0;
}

void HangmanGame::RestoreDisplay() {
  RefreshPlayers(true);
  // The list is loaded again for its title, which GetCaption shows; -1 means that there is none.
  if (s_.wordListIndex != -1) source_.LoadListByIndex(s_.wordListIndex);
  D().LayoutController();
  RefreshDisplay(true);
  D().UpdateNewPuzzleButton();
  EnableCommand(HM_SOLVE_COMMAND, variation_ == HM_CLASSIC && !s_.gameOver && s_.puzzle[0]);
  if (s_.gameOver) {
    D().DisableLetters();
    // Calls the display directly, since the game's own RevealAll would also change puzzleFinished
    // and revealedAll_.
    D().RevealAll(false);
  }
  if (variation_ == HM_SHOW) RestoreShowdownRound();
}

void HangmanGame::PlayGameSound(int event) {
  if (event <= 0) return;
  // Numbers above the last event are taken as sound numbers and played as they are.
  if (event > HM_EVENT_RIGHT) {
    shell_.PlaySound(event);
    return;
  }
  const int column = variation_ == HM_SHOW ? 4 : std::min<int>(s_.options.environment, 3);
  // Events count from 1: event 2 in environment 2 reads row 2, entry 1, which is 3304014. Row 4
  // serves Showdown in any environment.
  const int32_t sound = kEventSounds[column][event - 1];
  if (sound) shell_.PlaySound(sound);
}

void HangmanGame::ShowMessage(const char* textKey, const char* captionKey,
                              const std::string& name) {
  std::string text = shell_.GetText(textKey);
  // Only the first placeholder is replaced, by plain text substitution; a text without one is
  // shown unchanged.
  std::size_t placeholder = text.find("%s");
  if (placeholder != std::string::npos) text.replace(placeholder, 2, name);
  shell_.ShowMessage(text, shell_.GetText(captionKey));
}
