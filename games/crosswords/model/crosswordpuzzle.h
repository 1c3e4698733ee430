// The solution side of one crossword: the answer grid, the clue lists and its saved block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A black square in the answer grid.
constexpr uint8_t CROSSWORD_BLACK = 255;
// The saved block: a 24-byte header of offsets, the puzzle index, then the grid row by row.
constexpr std::size_t CROSSWORD_PUZZLE_HEADER_SIZE = 24;
constexpr std::size_t CROSSWORD_PUZZLE_GRID_OFFSET = 28;

struct CrossWordPuzzleClue {
  std::string text;
  int32_t length = 0;
  int32_t number = 0;
  int32_t direction = 2;  // 0 across, 1 down, 2 none
  int32_t row = -1;
  int32_t column = -1;
};

class CrossWordPuzzle {
 public:
  // -10 keeps the puzzle and gives its index; other selectors below -6 change nothing and give
  // -1; -1 .. -6 choose at random by level and 0 or more by index. A clue list whose records leave
  // the grid, hold anything but capital letters, disagree where they cross or are missing gives
  // an empty puzzle and -1.
  int32_t Build(int32_t selector);
  void Clear();

  int32_t GetIndex() const { return index_; }
  int32_t GetRows() const { return rows_; }
  int32_t GetColumns() const { return columns_; }
  int32_t GetFifth() const { return fifth_; }
  // -1 outside the grid, else 0 .. 25 or CROSSWORD_BLACK.
  int32_t LetterAt(int32_t row, int32_t column) const;
  // The number of the first across clue starting there, else of the first down clue; -1 none.
  int32_t ClueNumberAt(int32_t row, int32_t column) const;
  // Null for number 0, for a direction other than 0 and 1, or when no clue has that number.
  const CrossWordPuzzleClue* FindClue(int32_t number, int32_t direction) const;
  const std::vector<CrossWordPuzzleClue>& GetClues(int32_t direction) const {
    return direction == 0 ? across_ : down_;
  }
  // Every across clue, then every down clue.
  std::vector<CrossWordPuzzleClue> GetAllClues() const;

  std::vector<uint8_t> SaveBlock() const;
  // Rebuilds the saved puzzle; false (and an empty puzzle) when the block is short, its offsets
  // are not the ones written, or the saved grid is not the rebuilt puzzle's.
  bool RestoreBlock(const uint8_t* block, std::size_t size);

 private:
  bool PlaceAnswer(const CrossWordPuzzleClue& clue, const std::string& answer);

  int32_t index_ = -1;
  int32_t rows_ = 0;
  int32_t columns_ = 0;
  int32_t fifth_ = 0;
  std::vector<uint8_t> grid_;
  std::vector<CrossWordPuzzleClue> across_;
  std::vector<CrossWordPuzzleClue> down_;
};
