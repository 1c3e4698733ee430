// The answer grid built from a clue list, its look-ups and its saved block.
#include "games/crosswords/model/crosswordpuzzle.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/crosswords/crossword_fixture.h"

namespace {

using xwtest::CrossWordWorld;

// Builds crossword grids from clue lists and checks what can be read back: letters, clue numbers,
// the clues themselves and the block a puzzle is saved to. The fixture lists a small and a
// thirteen-square puzzle, which take the indexes 0 and 1 that Build is given. The second test
// feeds in lists that must be refused, and the last one damages a saved block byte by byte.
const std::vector<std::string> kSmall = {".ARE", "ANT.", "TEN."};

std::vector<std::string> Grid13() {
  std::vector<std::string> rows(13, std::string(13, 'A'));
  rows[0][0] = rows[12][12] = '.';
  return rows;
}

class Puzzles : public CrossWordWorld {
 protected:
  void SetUp() override {
    AddGrid(3302100, kSmall);
    AddGrid(3302101, Grid13());
    AddIndex(0, {{"Easy 3x4 1", Name(3302100), 1, 0}, {"Easy 13x13 1", Name(3302101), 1, 0}});
  }
};

TEST_F(Puzzles, BuildPlacesEveryAnswerAndKeepsOrRefusesBySelector) {
  CrossWordPuzzle puzzle;
  ASSERT_EQ(puzzle.Build(0), 0);
  EXPECT_EQ(puzzle.GetRows(), 3);
  EXPECT_EQ(puzzle.GetColumns(), 4);
  EXPECT_EQ(puzzle.LetterAt(0, 0), CROSSWORD_BLACK);
  EXPECT_EQ(puzzle.LetterAt(1, 1), 'N' - 'A');
  EXPECT_EQ(puzzle.LetterAt(3, 0), -1);
  EXPECT_EQ(puzzle.LetterAt(0, 4), -1);
  // (0, 1) starts 1 across and 1 down: the across number; (1, 0) starts 2 across and 2 down.
  EXPECT_EQ(puzzle.ClueNumberAt(0, 1), 1);
  // (1, 1) is a white square, the N of ANT, but with letters to its left and above it no answer
  // starts there, so it has no number.
  EXPECT_EQ(puzzle.ClueNumberAt(1, 1), -1);
  ASSERT_NE(puzzle.FindClue(2, 1), nullptr);
  EXPECT_EQ(puzzle.FindClue(2, 1)->text, "Clue 2d");
  EXPECT_EQ(puzzle.FindClue(0, 0), nullptr);
  EXPECT_EQ(puzzle.FindClue(1, 2), nullptr);
  EXPECT_EQ(puzzle.GetAllClues().size(), puzzle.GetClues(0).size() + puzzle.GetClues(1).size());
  EXPECT_EQ(puzzle.Build(-10), 0);
  EXPECT_EQ(puzzle.GetRows(), 3);
  EXPECT_EQ(puzzle.Build(-8), -1);
  EXPECT_EQ(puzzle.GetRows(), 3);
  // Two puzzles are listed, so 5 is past the end and the grid is emptied, whereas -8 above failed
  // and left it standing.
  EXPECT_EQ(puzzle.Build(5), -1);
  EXPECT_EQ(puzzle.GetRows(), 0);
}

TEST_F(Puzzles, RecordsOutsideTheGridOrDisagreeingWhereTheyCrossRefuseThePuzzle) {
  const std::vector<std::vector<CrossWordClueRecord>> bad = {
      {{1, 0, 0, 1, "Off the edge", "AREA"}},
      {{1, 0, 2, 0, "Row below", "TENS"}, {1, 0, 3, 0, "Outside", "ABC"}},
      {{1, 0, 0, 0, "Across", "ABC"}, {1, 1, 0, 0, "Down", "XYZ"}},
      {{1, 0, 0, 0, "Lower case", "abc"}},
      {{1, 0, -1, 0, "Above", "ABC"}},
  };
  int32_t number = 3302200;
  std::vector<WordListIndexRecord> index;
  for (const auto& records : bad) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(WriteClueList(3, 3, 0, records, &bytes));
    AddClueList(number, std::string(bytes.begin(), bytes.end()));
    index.push_back({"Bad", Name(number++), 1, 0});
  }
  AddIndex(5, index);
  CrossWordPuzzle puzzle;
  // SetUp's two puzzles hold the indexes 0 and 1, so the refused ones start at 2.
  for (int32_t i = 2; i < 2 + int32_t(bad.size()); ++i) {
    EXPECT_EQ(puzzle.Build(i), -1) << i;
    EXPECT_EQ(puzzle.GetRows(), 0) << i;
  }
}

TEST_F(Puzzles, TheThirteenSquareBlockHoldsItsOffsetsAndRestoresOnlyItsOwnGrid) {
  CrossWordPuzzle puzzle;
  ASSERT_EQ(puzzle.Build(1), 1);
  std::vector<uint8_t> block = puzzle.SaveBlock();
  ASSERT_EQ(block.size(), 197u);
  // Seven 32-bit numbers make 28 bytes, and 13 x 13 squares add 169: 197 in all. The last number,
  // at byte 24, is the puzzle's index.
  const int32_t header[] = {197, 197, 28, 24, 0, 0, 1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(LoadLEInt32(block.data() + 4 * i), header[i]) << i;
  EXPECT_EQ(block[28], CROSSWORD_BLACK);
  EXPECT_EQ(block[29], 0);

  CrossWordPuzzle restored;
  ASSERT_TRUE(restored.RestoreBlock(block.data(), block.size()));
  EXPECT_EQ(restored.GetIndex(), 1);
  EXPECT_EQ(restored.SaveBlock(), block);

  std::vector<uint8_t> otherGrid = block;
  // Byte 40 is square 12 after the header, the white last square of the top row, so the block no
  // longer agrees with puzzle 1.
  otherGrid[40] = CROSSWORD_BLACK;
  std::vector<uint8_t> badOffset = block;
  badOffset[8] = 27;
  std::vector<uint8_t> otherIndex = block;
  otherIndex[24] = 0;
  for (const auto* bad : {&otherGrid, &badOffset, &otherIndex}) {
    CrossWordPuzzle refused;
    EXPECT_FALSE(refused.RestoreBlock(bad->data(), bad->size()));
    EXPECT_EQ(refused.GetRows(), 0);
  }
  CrossWordPuzzle shortBlock;
  EXPECT_FALSE(shortBlock.RestoreBlock(block.data(), 20));
  EXPECT_FALSE(shortBlock.RestoreBlock(nullptr, 0));
}

}  // namespace
