// The rules of play: starting puzzles, the one-player clock and statistics, two-player turns and
// their scoring, the typing rules and the clear and solve commands.
#pragma once

#include <cstdint>

#include "games/crosswords/model/crosswordstate.h"

// Menu commands the game answers.
constexpr int32_t CROSSWORD_CMD_PRINT = 100010;
constexpr int32_t CROSSWORD_CMD_CHOOSE = 3302001;
constexpr int32_t CROSSWORD_CMD_CLEAR_WORD = 3302008;
constexpr int32_t CROSSWORD_CMD_CLEAR_PUZZLE = 3302009;
constexpr int32_t CROSSWORD_CMD_SOLVE_LETTER = 3302010;
constexpr int32_t CROSSWORD_CMD_SOLVE_WORD = 3302011;
constexpr int32_t CROSSWORD_CMD_SOLVE_PUZZLE = 3302012;
constexpr int32_t CROSSWORD_CMD_PAUSE_TIMER = 3302013;
constexpr int32_t CROSSWORD_CMD_RESUME_TIMER = 3302014;
// The sound of a taken letter key.
constexpr int32_t CROSSWORD_SOUND_KEY = 3302003;
// New-puzzle selectors besides the levels and the indexes.
constexpr int32_t CROSSWORD_SAME_PUZZLE = -10;
constexpr int32_t CROSSWORD_CHOOSE_PUZZLE = -9;
constexpr int CROSSWORD_TICKS_PER_SECOND = 60;

// A clock counted in game ticks: up from zero or down to zero. Frozen is the game's hold (between
// turns, after the end); stopped is the player's pause. It runs only when it is neither.
class CrossWordClock {
 public:
  void Set(int32_t seconds, bool countDown);
  void Freeze() { frozen_ = true; }
  void Unfreeze() { frozen_ = false; }
  void Start() { stopped_ = false; }
  void Stop() { stopped_ = true; }
  bool IsFrozen() const { return frozen_; }
  bool IsStopped() const { return stopped_; }
  bool IsRunning() const { return !frozen_ && !stopped_; }
  bool CountsDown() const { return countDown_; }
  // Whole seconds; a count-down shows the seconds begun.
  int32_t GetSeconds() const;
  // One tick; true when a count-down reaches zero with it.
  bool Tick();

 private:
  int64_t ticks_ = 0;
  bool countDown_ = false;
  bool frozen_ = true;
  bool stopped_ = false;
};

enum CrossWordGameFlag {
  CROSSWORD_FLAG_STARTED_SHOWN = 0,
  CROSSWORD_FLAG_STARTED_OPEN,
  CROSSWORD_FLAG_START_HANDLED,
  CROSSWORD_FLAG_COMPLETION_HANDLED,
  CROSSWORD_FLAG_END_HANDLED,
  CROSSWORD_FLAG_TURN_RUNNING,
  CROSSWORD_FLAG_IDLE,
};

class CrossWordGame {
 public:
  CrossWordGame(CrossWordState* state, CrossWordView* view) : state_(state), view_(view) {}

  void NewPuzzle(int32_t selector);
  void StartNewGame() { NewPuzzle(-1); }
  void Step();
  void EnterLetter(int32_t player, int32_t key);
  // A key as the display hands it on: a letter, Backspace, Delete or Escape.
  enum class Key { Letter, Backspace, Delete, Escape };
  void OnKey(Key key, char letter);
  void OnTurnTimeOver();
  void OnTurnAnnounced();
  void OnGettingStartedClosed();
  void DoCommand(int32_t command);
  // Advances the running clocks by one game tick.
  void Tick();

  bool GetFlag(CrossWordGameFlag flag) const { return flags_[flag] != 0; }
  const uint8_t* Flags() const { return flags_; }
  void SetFlags(const uint8_t* flags);
  CrossWordClock& OnePlayerClock() { return onePlayerClock_; }
  CrossWordClock& TurnClock(int player) { return turnClocks_[player]; }
  // The clock the pause command stops: the one-player clock, or the current player's turn clock.
  CrossWordClock* ActiveClock();
  // Moves the cursor within the current word: to the next square, or back one square.
  void AdvanceCursor();
  void RetreatCursor();
  // Whether the cursor square may be typed over by the typing rules.
  bool CanChangeCursorSquare() const;
  // Before a save: the clocks into the player records and the flags into the state's block. After
  // a restore: both back.
  void PrepareSave();
  void AfterRestore();

 private:
  void SetFlag(CrossWordGameFlag flag, bool on) { flags_[flag] = on ? 1 : 0; }
  void Reset();
  void StepOnePlayer();
  void StepTwoPlayers();
  bool ScoreTurn();
  void RecordOnePlayerSolve();
  void EndTwoPlayerGame();
  void SolveSquares(const std::vector<std::pair<int32_t, int32_t>>& squares);
  bool BothClocksFrozen() const;
  CrossWordPlayerData Options() const;

  CrossWordState* state_;
  CrossWordView* view_;
  uint8_t flags_[CROSSWORD_GAME_FLAGS] = {};
  CrossWordClock onePlayerClock_;
  CrossWordClock turnClocks_[2];
};
