// The solution side of one crossword: the answer grid, the clue lists and its saved block.
#include "games/crosswords/model/crosswordpuzzle.h"

#include <algorithm>

#include "games/crosswords/model/crosswordcluelist.h"
#include "gexlib/platform/littleendian.h"

// Builds a crossword from a clue list by writing each answer into an all-black grid, so the
// squares no answer covers stay black. Build is the one way in: it empties the puzzle, places
// across and then down answers, and sets the index last, so an index of 0 or more means a complete
// puzzle. The saved block holds the index and grid but no clue text; restoring runs Build again
// with that index and compares the grids.
void CrossWordPuzzle::Clear() {
  index_ = -1;
  rows_ = columns_ = fifth_ = 0;
  grid_.clear();
  across_.clear();
  down_.clear();
}

int32_t CrossWordPuzzle::LetterAt(int32_t row, int32_t column) const {
  if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return -1;
  // A black square comes back as 255, not as a negative number, so a test for less than 0 detects
  // just positions outside the grid.
  return grid_[static_cast<std::size_t>(row * columns_ + column)];
}

int32_t CrossWordPuzzle::ClueNumberAt(int32_t row, int32_t column) const {
  if (LetterAt(row, column) < 0) return -1;
  for (const auto* list : {&across_, &down_})
    for (const auto& clue : *list)
      if (clue.row == row && clue.column == column) return clue.number;
  return -1;
}

const CrossWordPuzzleClue* CrossWordPuzzle::FindClue(int32_t number, int32_t direction) const {
  // The direction has to be checked here because GetClues gives the down list for anything but 0.
  if (number == 0 || (direction != 0 && direction != 1)) return nullptr;
  for (const auto& clue : GetClues(direction))
    if (clue.number == number) return &clue;
  return nullptr;
}

std::vector<CrossWordPuzzleClue> CrossWordPuzzle::GetAllClues() const {
  std::vector<CrossWordPuzzleClue> clues(across_);
  clues.insert(clues.end(), down_.begin(), down_.end());
  return clues;
}

// Checks the end square before writing, so no letter lands outside: five letters across from
// column 8 end at column 12 and need 13 columns. A refusal on a later letter leaves the earlier
// ones in the grid, so the caller must clear it.
bool CrossWordPuzzle::PlaceAnswer(const CrossWordPuzzleClue& clue, const std::string& answer) {
  const int32_t length = static_cast<int32_t>(answer.size());
  const int32_t endRow = clue.direction == 1 ? clue.row + length - 1 : clue.row;
  const int32_t endColumn = clue.direction == 0 ? clue.column + length - 1 : clue.column;
  if (length < 1 || clue.row < 0 || clue.column < 0 || endRow >= rows_ || endColumn >= columns_)
    return false;
  for (int32_t k = 0; k < length; ++k) {
    const char letter = answer[static_cast<std::size_t>(k)];
    if (letter < 'A' || letter > 'Z') return false;
    const int32_t row = clue.direction == 1 ? clue.row + k : clue.row;
    const int32_t column = clue.direction == 0 ? clue.column + k : clue.column;
    uint8_t& square = grid_[static_cast<std::size_t>(row * columns_ + column)];
    const uint8_t value = static_cast<uint8_t>(letter - 'A');
    // Crossing answers share a square, which is accepted when both put the same letter there.
    if (square != CROSSWORD_BLACK && square != value) return false;
    square = value;
  }
  return true;
}

int32_t CrossWordPuzzle::Build(int32_t selector) {
  // Both early returns come before Clear, so the current puzzle survives them.
  if (selector == -10) return index_;
  if (selector < -6) return -1;
  Clear();
  CrossWordClueList list;
  list.Choose(selector);
  if (list.GetIndex() < 0) return -1;
  rows_ = list.GetRows();
  columns_ = list.GetColumns();
  fifth_ = list.GetFifth();
  grid_.assign(static_cast<std::size_t>(rows_ * columns_), CROSSWORD_BLACK);
  for (int32_t direction = 0; direction < 2; ++direction) {
    auto& clues = direction == 0 ? across_ : down_;
    const int32_t count = direction == 0 ? list.GetAcrossCount() : list.GetDownCount();
    for (int32_t n = 1; n <= count; ++n) {
      CrossWordClueRecord record;
      CrossWordPuzzleClue clue;
      // One bad record discards the whole puzzle, so callers never see a partly filled grid.
      if (!list.GetRecord(direction, n, &record)) {
        Clear();
        return -1;
      }
      clue.text = record.text;
      clue.length = static_cast<int32_t>(record.answer.size());
      clue.number = record.number;
      clue.direction = direction;
      clue.row = record.row;
      clue.column = record.column;
      if (!PlaceAnswer(clue, record.answer)) {
        Clear();
        return -1;
      }
      // The clue is moved away here, so it must not be used after this line.
      clues.push_back(std::move(clue));
    }
  }
  index_ = list.GetIndex();
  return index_;
}

std::vector<uint8_t> CrossWordPuzzle::SaveBlock() const {
  // For a grid of 15 by 15 this is 28 + 225 = 253, written twice, followed by the offsets 28 and
  // 24.
  const int32_t size = static_cast<int32_t>(CROSSWORD_PUZZLE_GRID_OFFSET + grid_.size());
  std::vector<uint8_t> block;
  ByteWriter writer(block);
  // Both clue sections are empty and begin where the grid ends.
  writer.WriteInt32(size);
  writer.WriteInt32(size);
  writer.WriteInt32(static_cast<int32_t>(CROSSWORD_PUZZLE_GRID_OFFSET));
  writer.WriteInt32(static_cast<int32_t>(CROSSWORD_PUZZLE_HEADER_SIZE));
  writer.WriteInt32(0);
  writer.WriteInt32(0);
  writer.WriteInt32(index_);
  writer.WriteBytes(grid_.data(), grid_.size());
  return block;
}

bool CrossWordPuzzle::RestoreBlock(const uint8_t* block, std::size_t size) {
  ByteReader reader(block, size);
  int32_t fields[7] = {};
  for (int32_t& field : fields)
    if (!reader.ReadInt32(field)) return false;
  const int32_t end = static_cast<int32_t>(size);
  // A negative index is refused because Build would take it as a selector, and -1 to -6 would pick
  // a random puzzle.
  if (fields[0] != end || fields[1] != end ||
      fields[2] != static_cast<int32_t>(CROSSWORD_PUZZLE_GRID_OFFSET) ||
      fields[3] != static_cast<int32_t>(CROSSWORD_PUZZLE_HEADER_SIZE) || fields[6] < 0) {
    Clear();
    return false;
  }
  // The order matters: Build fills the grid, the sizes are compared next, and only then are the
  // bytes, so the comparison can't run past the block. A clue list whose answers have changed
  // since the save fails here.
  if (Build(fields[6]) < 0 || grid_.size() != size - CROSSWORD_PUZZLE_GRID_OFFSET ||
      !std::equal(grid_.begin(), grid_.end(), block + CROSSWORD_PUZZLE_GRID_OFFSET)) {
    Clear();
    return false;
  }
  return true;
}
