/*
 * Checks how WillTextFit spreads a phrase over the lines of a grid by padding it with spaces, and
 * how a proverbs file is built, parsed and read entry by entry. Damaged counts and offsets are put
 * straight into the parsed block to test its bounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/words/model/proverbsfile.h"
#include "games/words/model/puzzlefit.h"

namespace {

TEST(PuzzleFit, WordsThatWouldReachALinesLastCellStartTheNextLine) {
  struct Case {
    const char* text;
    int perLine, lines;
    const char* laidOut;  // null: does not fit
  } cases[] = {
      {"hello", 5, 1, nullptr},
      {"hello world", 6, 2, "hello world"},
      {"big red dog", 6, 2, nullptr},
      {"big red dog", 6, 3, "big   red   dog"},
      {"a stitch in time saves nine", 15, 4, "a stitch in    time saves     nine"},
      {"extraordinarily", 15, 4, nullptr},
      {"fourteen chars", 15, 1, "fourteen chars"},
      {"one two", 3, 2, nullptr},
      {"Don't stop!", 15, 4, "Don't stop!"},
      {"ice cream (dessert)", 15, 4, nullptr},
      {"", 15, 4, nullptr},
      {"caf\xe9", 15, 4, nullptr},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // With 15 cells, "time saves nine" would fill the line to its last cell, so "nine" moves down
    // and five spaces pad "time saves" to 15.
    bool fits = WillTextFit(text, c.perLine, c.lines);
    EXPECT_EQ(fits, c.laidOut != nullptr) << c.text;
    // A phrase that does not fit must come back unchanged.
    EXPECT_EQ(text, fits ? c.laidOut : c.text) << c.text;
  }
}

TEST(ProverbsFile, EntriesOutsideTheAreaOrEndingBeforeTheyStartAreSkipped) {
  std::vector<uint8_t> file;
  ASSERT_TRUE(BuildProverbsFile({"Haste makes waste.", "Time is money."}, &file));
  ASSERT_EQ(file.size(), sizeof(ProverbsInfo));
  auto info = std::make_unique<ProverbsInfo>();
  ParseProverbsBlock(file.data(), file.size(), info.get());
  std::string text;
  ASSERT_EQ(UsableProverbCount(*info), 2);
  ASSERT_TRUE(GetProverbText(*info, 1, &text));
  EXPECT_EQ(text, "Time is money.");

  info->count = 5;
  // The pairs are start and end: one ends past the 80000-byte area, one ends before it starts, one
  // starts below zero.
  info->entries[2][0] = 79990;
  info->entries[2][1] = 80001;
  info->entries[3][0] = 30;
  info->entries[3][1] = 20;
  info->entries[4][0] = -4;
  info->entries[4][1] = 3;
  for (int32_t index : {2, 3, 4, 5, -1}) EXPECT_FALSE(GetProverbText(*info, index, &text)) << index;
  info->count = 100000;
  // The stored count is cut to the table's 1000 entries.
  EXPECT_EQ(UsableProverbCount(*info), 1000);

  std::vector<std::string> tooMany(1001, "x");
  EXPECT_FALSE(BuildProverbsFile(tooMany, &file));
  EXPECT_FALSE(BuildProverbsFile({std::string(80000, 'x')}, &file));
}

}  // namespace
