/*
 * Opens each puzzle in the built crossword archives and checks it against the index, the
 * categories and the title it is listed under. One test covers the choice of puzzles and their
 * grid sizes, the other the length of the clues. Both require a filled index first, since their
 * loops would pass on an empty one.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/crosswords/model/crosswordcluelist.h"
#include "games/crosswords/model/crosswordplayerdata.h"
#include "games/crosswords/model/crosswordpuzzle.h"
#include "gexlib/platform/path.h"
#include "gexlib/platform/resman.h"
#include "tests/data/built_archives.h"

namespace {

// The puzzles of the program folder's crossword archives, read as the game reads them.
class BuiltCrosswords : public datatest::BuiltArchivesTest {
 protected:
  BuiltCrosswords() : BuiltArchivesTest({"xwords.prf", "xwordsbonus.prf"}) {}
};

TEST_F(BuiltCrosswords, EveryCategoryOffersPuzzlesThatLoadAtTheirSize) {
  CrossWordAvailableClueLists index;
  CrossWordCategories categories;
  ASSERT_GT(index.GetCount(), 0) << "run the data build (make build) first";
  EXPECT_LE(index.GetCount(), CROSSWORD_MAX_COMPLETED);
  for (const char* difficulty : {"Easy", "Medium", "Hard"})
    for (const char* size : {"13x13", "15x15", "Bonus"}) {
      const std::string name = std::string(difficulty) + " " + size;
      const int32_t category = categories.FindName(name);
      ASSERT_GE(category, 0) << name;
      EXPECT_GE(categories.GetPuzzleCount(category), 10) << name;
    }
  for (int32_t i = 0; i < index.GetCount(); ++i) {
    CrossWordPuzzle puzzle;
    ASSERT_EQ(puzzle.Build(i), i) << index.GetTitle(i);
    // The title's second word is the grid's size.
    const std::string title = index.GetTitle(i);
    // A 13 by 13 grid gives "13x13". The search puts a space on both sides, so the size must stand
    // as a word of its own within the title.
    const std::string size =
        std::to_string(puzzle.GetRows()) + "x" + std::to_string(puzzle.GetColumns());
    EXPECT_NE(title.find(" " + size + " "), std::string::npos) << title;
  }
  // Each negative selector must find a puzzle, and the difficulty of that puzzle must be one the
  // same selector accepts.
  for (int32_t selector = -6; selector <= -1; ++selector) {
    CrossWordClueList list;
    EXPECT_TRUE(list.Choose(selector)) << selector;
    EXPECT_TRUE(CrossWordSelectorAccepts(selector, list.GetDifficulty())) << selector;
  }
}

// Newspaper clues are short: at most one clue in twenty runs past 60 characters.
TEST_F(BuiltCrosswords, CluesAreShort) {
  CrossWordAvailableClueLists index;
  ASSERT_GT(index.GetCount(), 0);
  int32_t clues = 0, long_ = 0;
  for (int32_t i = 0; i < index.GetCount(); ++i) {
    CrossWordPuzzle puzzle;
    ASSERT_EQ(puzzle.Build(i), i);
    for (const CrossWordPuzzleClue& clue : puzzle.GetAllClues()) {
      ++clues;
      long_ += clue.text.size() > 60 ? 1 : 0;
    }
  }
  // Multiplying avoids the rounding of a division: of 2,000 clues 100 may be long, while 101 gives
  // 2,020 and fails.
  EXPECT_LE(long_ * 20, clues) << long_ << " of " << clues;
}

}  // namespace
