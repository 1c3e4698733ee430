// The play side of a crossword: the squares, the cursor, the turn, the scores and the saved block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "games/crosswords/model/crosswordcluelist.h"
#include "games/crosswords/model/crosswordplayerdata.h"
#include "games/crosswords/model/crosswordpuzzle.h"

constexpr std::size_t CROSSWORD_STATE_SIZE = 1356;
constexpr int CROSSWORD_GAME_FLAGS = 7;
// An empty square.
constexpr uint8_t CROSSWORD_EMPTY = 255;

// What the game asks of the world around it: the seats' players and their files, texts, sounds
// and the shell's dialogs. The room answers through the shell; tests by themselves.
class CrossWordShell {
 public:
  virtual ~CrossWordShell() = default;
  virtual bool IsPlayerHuman(int seat) = 0;
  virtual std::string GetPlayerName(int seat) = 0;
  virtual CrossWordPlayerData GetPlayerData(int seat) = 0;
  // Stores the block and saves that seat's player file.
  virtual void StorePlayerData(int seat, const CrossWordPlayerData& data) = 0;
  virtual std::string GetText(const char* key) = 0;
  virtual void PlaySound(int32_t sound) = 0;
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  // The OK box that starts a turn; CrossWordGame::OnTurnAnnounced when it closes.
  virtual void AnnounceTurn(const std::string& text, const std::string& caption) = 0;
  // True when the getting-started dialog opened; CrossWordGame::OnGettingStartedClosed follows.
  virtual bool ShowGettingStarted() = 0;
  // The win celebration; CrossWordGame::Step when it ends.
  virtual void PlayWinAnimation() = 0;
  virtual void ShowFinalScore(int32_t score0, int32_t score1) = 0;
  virtual void OpenChooseDialog(int32_t index) = 0;
  virtual void Print() = 0;
};

// The screen's part the rules drive: refreshing and covering the grid.
class CrossWordView {
 public:
  virtual ~CrossWordView() = default;
  virtual void Refresh(bool full) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual bool IsPaused() const = 0;
};

struct CrossWordSquare {
  uint8_t helped = 0;  // filled by a solve command
  uint8_t marked = 0;  // confirmed by show correct letters
  uint8_t turn = 0;    // entered in the current two-player turn
  uint8_t letter = CROSSWORD_EMPTY;
};

struct CrossWordPlayerRecord {
  int32_t score = 0;
  uint8_t passed = 0;
  uint8_t clockFrozen = 0;
  uint8_t clockStopped = 0;
  int32_t clockSeconds = 0;
};

class CrossWordState {
 public:
  explicit CrossWordState(CrossWordShell* shell) : shell_(shell) {}

  CrossWordShell* Shell() const { return shell_; }
  CrossWordPuzzle& Puzzle() { return puzzle_; }
  const CrossWordPuzzle& Puzzle() const { return puzzle_; }

  bool IsTwoPlayerGame() const;
  int32_t GetRows() const { return puzzle_.GetRows(); }
  int32_t GetColumns() const { return puzzle_.GetColumns(); }
  // The answer 0 .. 25, or CROSSWORD_BLACK for a black square and outside the grid.
  uint8_t LetterAt(int32_t row, int32_t column) const;
  bool IsWhite(int32_t row, int32_t column) const {
    return LetterAt(row, column) != CROSSWORD_BLACK;
  }
  int32_t ClueNumberAt(int32_t row, int32_t column) const {
    return puzzle_.ClueNumberAt(row, column);
  }
  bool IsSolved() const;
  std::string GetTitle() const;
  static int32_t LevelSelector(int32_t level) { return ~level; }
  bool HasCompletedMarks() const;

  CrossWordSquare& Square(int32_t row, int32_t column) { return squares_[row][column]; }
  const CrossWordSquare& Square(int32_t row, int32_t column) const { return squares_[row][column]; }
  bool IsUntouched() const { return untouched_; }
  void SetUntouched(bool untouched);
  int32_t GetCurrentPlayer() const { return currentPlayer_; }
  void SetCurrentPlayer(int32_t player) { currentPlayer_ = player; }
  int32_t NextPlayer() const;
  CrossWordPlayerRecord& Player(int index) { return players_[index]; }
  const CrossWordPlayerRecord& Player(int index) const { return players_[index]; }
  bool GetHelpUsed() const { return helpUsed_; }
  void SetHelpUsed(bool used) { helpUsed_ = used; }
  uint8_t* GameFlags() { return gameFlags_; }

  int32_t GetCursorRow() const { return cursorRow_; }
  int32_t GetCursorColumn() const { return cursorColumn_; }
  int32_t GetDirection() const { return direction_; }
  void SetDirection(int32_t direction) { direction_ = direction == 1 ? 1 : 0; }
  // (0, 0) goes to the first white square in row order; another square only when it is white.
  void SetCursor(int32_t row, int32_t column);
  void ToggleDirection() { direction_ = 1 - direction_; }
  // The squares of the word through the cursor in the current direction, in order.
  std::vector<std::pair<int32_t, int32_t>> CurrentWord() const;

  void ResetSquares();
  // Fills a white square with its answer and marks it solved by help.
  void SolveLetter(int32_t row, int32_t column);
  void ClearWord();
  void ClearPuzzle();
  void ClearSquare(int32_t row, int32_t column);

  // The whole block (the puzzle index taken from the puzzle).
  std::vector<uint8_t> SaveBlock() const;
  // Takes a block saved with the puzzle now held; false (nothing changed) when its size, player,
  // cursor, direction, flags or letters do not fit that puzzle.
  bool RestoreBlock(const uint8_t* block, std::size_t size);

 private:
  CrossWordShell* shell_;
  CrossWordPuzzle puzzle_;
  CrossWordAvailableClueLists catalogue_;
  bool untouched_ = true;
  int32_t currentPlayer_ = -1;
  CrossWordSquare squares_[CROSSWORD_MAX_SIZE][CROSSWORD_MAX_SIZE];
  int32_t cursorColumn_ = 0;
  int32_t cursorRow_ = 0;
  int32_t direction_ = 0;
  bool helpUsed_ = false;
  uint8_t gameFlags_[CROSSWORD_GAME_FLAGS] = {};
  CrossWordPlayerRecord players_[2];
};
