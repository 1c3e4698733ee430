// Hangman's rules: the puzzle sources, guessing and misses, the four variations and their sequence.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "games/hangman/model/hangdata.h"
#include "games/hangman/model/hangservices.h"

class HangmanAI;

// Menu commands the rules enable and disable: Hangman's solve command and the shell's save.
constexpr int32_t HM_SOLVE_COMMAND = 3304006;
constexpr int32_t HM_SAVE_COMMAND = 100007;

// Sounds of a Showdown bonus.
constexpr int32_t HM_SOUND_BONUS_GOOD = 3304029;
constexpr int32_t HM_SOUND_BONUS_BAD = 3304030;

// The events of PlayGameSound.
enum HangmanSoundEvent : int {
  HM_EVENT_NEW_PUZZLE = 1,
  HM_EVENT_MISS = 2,
  HM_EVENT_SOLVED = 3,
  HM_EVENT_LOST = 4,
  HM_EVENT_RIGHT = 5,
};

// The steps of the game's sequence (the room script runs them).
enum HangmanState : int {
  HM_STATE_START = 0,
  HM_STATE_WAIT = 1,
  HM_STATE_WINTER_STEP = 2,
  HM_STATE_WINTER_END = 3,
  HM_STATE_END_TURN = 4,
  HM_STATE_SCORE_LETTER = 5,
  HM_STATE_START_TURN = 6,
  HM_STATE_COMPUTER_PLAYS = 7,
  HM_STATE_BONUS_NOTICE = 8,
  HM_STATE_APPLY_BONUS = 10,
  HM_STATE_WIN_ANIMATION = 11,
  HM_STATE_FINAL_SCORE = 12,
  HM_STATE_HEAD_TO_HEAD_END = 13,
  HM_STATE_FINAL_SCORE_CLOSED = 14,
};

// Room pictures of the Showdown rounds: category, proverb, random word.
constexpr int32_t HM_SHOWDOWN_CATEGORY_PICTURE = 5228;
constexpr int32_t HM_SHOWDOWN_PROVERB_PICTURE = 5229;
constexpr int32_t HM_SHOWDOWN_WORD_PICTURE = 5230;

// The new-puzzle button's picture: hidden, "new game" or "next puzzle".
enum class HangmanButton : uint8_t { Hidden, NewGame, NextPuzzle };

// Points per occurrence of each letter in Showdown.
int HangmanLetterValue(int letter);
// Misses allowed for a puzzle when they are set automatically.
int ComputeAutoMisses(const std::string& text);
// The seat that starts a Showdown round.
int ShowdownStartingSeat(int round, int firstPlayer);
// Why an entered Head to Head puzzle is refused: none, empty, no letter, too long for the board.
enum class EnteredPuzzle { Accepted, Empty, NoLetter, DoesNotFit };
// Checks a typed puzzle; an accepted one is laid out on the board's lines in text.
EnteredPuzzle CheckEnteredPuzzle(std::string& text);
// Whether a typed character may stand in a puzzle: the letters and the board's punctuation.
bool IsPuzzleCharacter(char c);

// The draws of a puzzle stop after this many tries (every list and proverb the data build makes
// fits the board, so the bound is only ever reached when the data are damaged or missing).
constexpr int HM_MAX_LIST_DRAWS = 1000;
constexpr int HM_MAX_PUZZLE_DRAWS = 10000;

class HangmanGame {
 public:
  HangmanGame(HangmanShellServices& shell, HangmanPuzzleSource& source);
  ~HangmanGame();
  HangmanGame(const HangmanGame&) = delete;
  HangmanGame& operator=(const HangmanGame&) = delete;

  // The screen, set before the game starts; without one nothing is drawn.
  void SetDisplay(HangmanDisplay* display) { display_ = display; }
  // The room's variation.
  void SetVariation(uint8_t variation) { variation_ = variation; }

  // Queries.
  uint8_t CurVariation() const { return variation_; }
  const HangmanSaveState& GetState() const { return s_; }
  const char* GetPuzzle() const { return s_.puzzle; }
  int GetEnvironment() const { return s_.options.environment; }
  int GetPuzzleType() const { return s_.options.puzzleType; }
  int GetSkillLevel() const { return s_.options.skill; }
  int GetNumMissesTillOver() const;
  int GetNumLettersMissed() const { return s_.missesMade; }
  int GetNumMissesLeft() const;
  bool IsLetterGuessed(int index) const;
  int GetNumLettersGuessed() const;
  bool IsLetterInPuzzle(char letter) const;
  int CountLetterInPuzzle(char letter) const;
  bool IsPuzzleSolved() const { return IsHangmanPuzzleSolved(s_.puzzle, s_.guessed); }
  bool IsOutOfMisses() const;
  bool AllowsSameLetter() const;
  int GetScore(int seat) const;
  int GetCurrentPlayer() const { return s_.currentPlayer; }
  bool IsCurrentPlayerHuman();
  bool IsPuzzleOver() const { return s_.puzzleOver != 0; }
  bool IsGameOver() const { return s_.gameOver != 0; }
  bool IsPuzzleFinished() const { return s_.puzzleFinished != 0; }
  bool IsDictionaryWord() const { return isDictionaryWord_; }
  // Every letter of the puzzle is open (solved, or the answer uncovered).
  bool IsBoardFullyRevealed() const { return IsPuzzleSolved() || revealedAll_; }
  HangmanButton GetNewPuzzleButton() const { return button_; }
  bool IsNextPuzzleShown() const { return button_ == HangmanButton::NextPuzzle; }
  bool IsNewGameShown() const { return button_ == HangmanButton::NewGame; }
  // The caption of the board: the loaded list's title, or in Showdown the round's kind.
  std::string GetCaption();
  std::string GetRoundKindName();
  int32_t GetRoundPicture() const;
  // The seat with the highest total above 0 that no other seat has; -1 when none.
  int FindUniqueLeader() const;
  // The seats by total, highest first, equal totals in seat order.
  void GetFinalScoreOrder(int order[HM_NUM_SEATS]) const;
  int GetPlayedLetter() const { return playedLetter_; }
  int GetDoubleBonusPoints() const { return doubleBonusPoints_; }
  int GetBonusLetter(int index) const { return s_.bonusLetters[index]; }
  bool IsLetterPlayable(int index) const;
  HangmanShellServices& GetShell() { return shell_; }
  HangmanPuzzleSource& GetSource() { return source_; }
  HangmanAI* GetAI() { return ai_.get(); }
  // The computer player marks the seat on turn ready to solve, for the rest of the puzzle.
  void MarkReadyToSolve(int seat) { s_.readyToSolve[seat] = 1; }

  // The sequence: a step runs at a tick, now or after waiting for the screen's cue.
  void GoToState(int state, int ticks = 1);
  void AwaitCue(int state, int ticksAfterCue = 1);
  void Cue();
  void Tick();
  int GetScriptState() const { return scriptState_; }
  int GetPendingState() const { return nextState_; }
  bool IsAwaitingCue() const { return awaitingCue_; }
  int GetWinterStep() const { return winterStep_; }
  // Runs one step of the sequence (the room script's states).
  void ChangeState(int state);

  // The game.
  void StartGame();
  void ResetState();
  void NewPuzzle(bool newGame, bool firstTime);
  void SetPuzzle(const std::string& text);
  // One guess of a letter 'a' to 'z'; false (nothing done) when the letter cannot be played now.
  bool PlayLetter(char letter);
  void OnNewPuzzleButton(bool newGame);
  void OnPuzzleEntered(const std::string& laidOutText);
  // The solve command of Classic: the answer uncovered, nothing counted.
  void Solve();
  void ApplyOptions();
  void RefreshPlayers(bool resume);
  void RefreshDisplay(bool animate);
  // After the room restored a state of its own variation.
  void RestoreDisplay();
  // A state for a saved game, and one restored from it (checked before).
  HangmanSaveState SaveState() const { return s_; }
  void RestoreState(const HangmanSaveState& state);
  void PlayGameSound(int event);

  // Showdown.
  void NewShowdownRound(bool newGame, bool firstTime);
  void ChooseBonusLetters();
  void ShowRoundNumber(bool newGame);
  void PlayShowdownIntro();
  void RestoreShowdownRound();
  void StartShowdownTurn();
  void PlayComputerLetter();
  void ScoreShowdownLetter();
  void ShowBonusNotice();
  void ApplyBonus();
  void EndShowdownTurn();
  // The solve dialog's answer: ok with the letters typed over the board's cells (line-major).
  void CheckSolveAttempt(bool ok, const std::string& attempt);
  // 0 no attempt, 1 right, 2 wrong.
  void ResolveSolveAttempt(int result);
  void CloseFinalScore();
  void RecordShowdownStatistics();
  int ChooseComputerLetter();

  // The Head to Head turn, the end of a Head to Head game and the Challenge run.
  void CheckHeadToHeadEnd();
  void ShowEnterPuzzleDialog();

 private:
  bool NewClassicPuzzle(bool newGame);
  bool NewChallengePuzzle(bool newGame);
  void NewHeadToHeadPuzzle(bool newGame, bool firstTime);
  bool PickCategory(bool challenge);
  bool PickCategoryPuzzle(std::string* text);
  bool PickProverbPuzzle(std::string* text);
  bool PickWordPuzzle(std::string* text, int length);
  bool IsWordUsed(int index) const;
  void MarkWordUsed(int index);
  // A puzzle could not be drawn: the player is told and the game stops.
  void RefusePuzzle(const char* messageKey);
  bool MarkLetterGuessed(int index);
  void CountPuzzlePlayed();
  void OnPuzzleSolved();
  void OnPuzzleLost();
  void CompleteChallengeRun();
  void NextPlayer();
  void NextShowdownPlayer();
  void PlayShowdownLetter(int index, bool hit);
  void RevealAll(bool finish);
  void ShowNewPuzzleButton(bool next);
  void HideNewPuzzleButton();
  void EnableCommand(int32_t command, bool on) { shell_.EnableCommand(command, on); }
  void ShowMessage(const char* textKey, const char* captionKey, const std::string& name = "");
  int BonusWaitTicks() const { return IsBoardFullyRevealed() ? 100 : 10; }
  bool IsBonus(int letter, int bonus) const { return s_.bonusLetters[bonus] == letter; }
  bool IsLoseTurnLetter(int letter) const;
  HangmanButton ButtonAfterRestore() const;

  HangmanShellServices& shell_;
  HangmanPuzzleSource& source_;
  HangmanDisplay* display_ = nullptr;
  std::unique_ptr<HangmanDisplay> noDisplay_;
  std::unique_ptr<HangmanAI> ai_;
  uint8_t variation_ = HM_CLASSIC;
  HangmanSaveState s_;
  int playedLetter_ = HM_NONE;
  bool playedLetterHit_ = false;
  int doubleBonusPoints_ = 0;
  bool isDictionaryWord_ = false;
  bool revealedAll_ = false;
  bool dictionaryLoaded_ = false;
  HangmanButton button_ = HangmanButton::Hidden;
  int scriptState_ = -1;
  int nextState_ = -1;
  int ticksLeft_ = 0;
  bool awaitingCue_ = false;
  int ticksAfterCue_ = 1;
  int winterStep_ = 0;

  HangmanDisplay& D();
};
