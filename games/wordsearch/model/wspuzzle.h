// One Word Search puzzle: the letter grid, its hidden words, the generator, the scramble, the
// finding of a selected word and the saved form.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The display has cells for 21 x 21 letters; the options page offers 5 to 21 a side.
constexpr int MAX_PLAYGRID_WIDTH = 21;
constexpr int MAX_PLAYGRID_HEIGHT = 21;
constexpr int WS_MIN_GRID_SIZE = 5;
// The number-of-words setting: 1 to 100, 100 meaning every word of the list is tried.
constexpr int WS_MAX_WORD_AMOUNT = 100;
// A word's letters form holds at most this many letters; a longer text is not hidden.
constexpr int WS_MAX_WORD_LETTERS = 99;
// A list a saved puzzle may name: more words than the player's file may hold is a corrupt block.
constexpr int WS_MAX_LIST_WORDS = 10000;
constexpr std::size_t WS_MAX_TITLE_CHARS = 40;

// The eight neighbours of a cell; code d and (d + 4) mod 8 lie on one axis.
enum WordSearchDirection : int {
  WS_DIR_UP = 0,
  WS_DIR_UP_LEFT = 1,
  WS_DIR_LEFT = 2,
  WS_DIR_DOWN_LEFT = 3,
  WS_DIR_DOWN = 4,
  WS_DIR_DOWN_RIGHT = 5,
  WS_DIR_RIGHT = 6,
  WS_DIR_UP_RIGHT = 7,
};
constexpr int WS_NUM_DIRECTIONS = 8;

// The (row, column) step of a direction; rows grow downwards.
int DirectionRowStep(int direction);
int DirectionColumnStep(int direction);

// One grid cell: its letter (0 while empty) and which axes placed words take through it.
struct WordSearchPuzzleLetter {
  char m_cLetter = 0;
  std::array<bool, 4> m_abAxes{};

  void Clear() { *this = WordSearchPuzzleLetter(); }
  void MarkAxis(int direction);
  bool IsAxisUsed(int direction) const;
};

// One word of the list: the text as listed and the letters it hides in the grid.
class WordSearchPuzzleWord {
 public:
  // An empty text changes nothing; otherwise the letters form is rebuilt from the text.
  void SetText(const std::string& text);
  const std::string& GetText() const { return m_text; }
  const std::string& GetLetters() const { return m_letters; }
  int GetLength() const { return static_cast<int>(m_letters.size()); }
  int GetTextLength() const { return static_cast<int>(m_text.size()); }

  bool IsPlaced() const { return m_bPlaced; }
  bool IsFound() const { return m_bPlaced && m_iFoundBy != -1; }
  // -1 for a word that is not placed.
  int GetFoundBy() const { return m_bPlaced ? m_iFoundBy : -1; }
  int GetRow() const { return m_bPlaced ? m_iRow : -1; }
  int GetColumn() const { return m_bPlaced ? m_iColumn : -1; }
  int GetDirection() const { return m_bPlaced ? m_iDirection : -1; }

 private:
  friend class WordSearchPuzzle;

  std::string m_text;
  int32_t m_iFoundBy = -1;
  bool m_bPlaced = false;
  int32_t m_iRow = 0;
  int32_t m_iColumn = 0;
  int32_t m_iDirection = 0;
  std::string m_letters;
};

// The words of a list as the generator takes them.
struct WordSearchListWords {
  std::string title;
  std::vector<std::string> words;
};

// The full saved form's header: seven offsets from the start of the block.
struct WordSearchSaveHeader {
  int32_t iWordListOffset = 0;
  int32_t iLettersOffset = 0;
  int32_t iDirectionsOffset = 0;
  int32_t iPuzzleOffset = 0;
  int32_t iCompressedOffset = 0;
  int32_t iRandomIntOffset = 0;
  int32_t iTitleOffset = 0;
};
constexpr std::size_t WS_SAVE_HEADER_SIZE = 28;
constexpr std::size_t WS_SAVE_PUZZLE_SIZE = 20;
constexpr std::size_t WS_SAVE_DIRECTIONS_SIZE = 8;
// Finder, placed, row, column, direction, then the zero-terminated text.
constexpr std::size_t WS_SAVE_WORD_FIXED_SIZE = 6;
static_assert(WS_SAVE_HEADER_SIZE == 7 * sizeof(int32_t));
static_assert(WS_SAVE_PUZZLE_SIZE == 5 * sizeof(int32_t));

class WordSearchPuzzle {
 public:
  // Draws a uniform integer between low and high, both inclusive.
  using RandomRangeFunction = std::function<int(int low, int high)>;
  // The application clock in ticks of 1/60 s; the scramble gives up after six seconds.
  using TickFunction = std::function<int64_t()>;
  static constexpr int64_t TICKS_PER_SECOND = 60;
  static constexpr int64_t SCRAMBLE_LIMIT_SECONDS = 5;

  WordSearchPuzzle(RandomRangeFunction random, TickFunction ticks);

  // Builds a new puzzle; nothing happens for a size below 1 or a list without words.
  void Generate(int width, int height, int wordAmount, const WordSearchListWords& list);
  // The most words a puzzle of that size takes with that setting (100: no limit, INT32_MAX).
  static int WordLimit(int width, int height, int wordAmount);

  // The backward diagonals are allowed exactly when both are: set diagonals first, then backwards.
  void SetBackwardsAllowed(bool on);
  void SetDiagonalsAllowed(bool on);
  bool IsDirectionAllowed(int direction) const;

  // Moves the placed words to new places; false, the puzzle exactly as it was, when the attempts
  // ran out of time.
  bool Scramble();
  void Clear();

  int GetWidth() const { return m_iWidth; }
  int GetHeight() const { return m_iHeight; }
  const std::string& GetTitle() const { return m_title; }
  int GetWordAmount() const { return m_iWordAmount; }
  int GetNumPlaced() const { return m_iNumPlaced; }
  int GetNumFound() const { return m_iNumFound; }
  int GetNumNotPlaced() const { return m_iNumNotPlaced; }
  int GetNumRemaining() const { return m_iNumPlaced - m_iNumFound; }
  // The cell's letter; -1 outside the grid.
  int GetLetter(int row, int column) const;
  bool IsSolved() const { return m_iNumPlaced == m_iNumFound; }
  const std::vector<WordSearchPuzzleWord>& GetWords() const { return m_words; }
  const std::vector<int32_t>& GetOrder() const { return m_order; }
  // The placed words in list order.
  std::vector<const WordSearchPuzzleWord*> GetPlacedWords() const;

  // The direction of the step from the start towards the end; 0 for the same cell.
  static int GetDirection(int startRow, int startColumn, int endRow, int endColumn);
  // Moves the cell n - 1 steps along (or against) the direction; false, the cell unchanged, when
  // a step would leave the grid.
  bool StepForward(int direction, int* row, int* column, int n) const;
  bool StepBack(int direction, int* row, int* column, int n) const;
  // The end cell of a placed word.
  void GetEnd(const WordSearchPuzzleWord& word, int* row, int* column) const;

  // The first word whose text equals this one ignoring case; null when none.
  const WordSearchPuzzleWord* FindWordByText(const std::string& text) const;
  // -1: the found count; otherwise the placed words that player found.
  int CountFoundBy(int player) const;

  // Marks the word running from the start cell to the end cell found by the player and answers
  // it; else an unfound word whose letters the selection spells, moved to the selection; null for
  // any other selection (a part of a word, past its end, a word already found).
  const WordSearchPuzzleWord* CheckSelection(int player, int startRow, int startColumn, int endRow,
                                             int endColumn);
  // Every word unfound.
  void ClearFound();

  // The full saved form.
  std::vector<uint8_t> SaveState() const;
  // Rebuilds the puzzle from a full saved form; false, the puzzle unchanged, for a block that is
  // short, inconsistent or names cells, words or directions outside the grid.
  bool RestoreState(const uint8_t* block, std::size_t size);

 private:
  // Row after row, m_iWidth cells each.
  using Grid = std::vector<WordSearchPuzzleLetter>;
  WordSearchPuzzleLetter& Cell(int row, int column) { return m_grid[row * m_iWidth + column]; }
  const WordSearchPuzzleLetter& Cell(int row, int column) const {
    return m_grid[row * m_iWidth + column];
  }

  void NewGrid(int width, int height);
  void PlaceWords(const WordSearchListWords& list, int limit);
  void PlaceWord(WordSearchPuzzleWord& word, bool takeFirst);
  bool TakeFirst() const { return m_iNumPlaced < (m_iWidth + m_iHeight) / 4; }
  int DrawAllowedDirection();
  int ScorePlacement(int direction, int row, int column, const std::string& letters) const;
  void WriteWord(int direction, int row, int column, const std::string& letters);
  void FillEmptyCells();
  bool ReplaceWords();

  RandomRangeFunction m_random;
  TickFunction m_ticks;
  Grid m_grid;
  std::vector<WordSearchPuzzleWord> m_words;
  std::string m_title;
  int32_t m_iWidth = 0;
  int32_t m_iHeight = 0;
  int32_t m_iWordAmount = 0;
  std::vector<int32_t> m_order;
  std::array<bool, WS_NUM_DIRECTIONS> m_abDirections;
  int32_t m_iNumFound = 0;
  int32_t m_iNumPlaced = 0;
  int32_t m_iNumNotPlaced = 0;
};
