/*
 * Checks the rules for typing a new word list and the arithmetic that arranges printed words in
 * columns.
 */
#include <gtest/gtest.h>

#include "games/wordsearch/model/wsnewlist.h"

namespace {

TEST(WordSearchNewListTest, TypedCharactersAndWords) {
  for (uint32_t code : {uint32_t('a'), uint32_t('Z'), 8u, 13u, 233u})
    EXPECT_TRUE(IsWordEntryCharacter(code)) << code;
  for (uint32_t code : {uint32_t(' '), uint32_t('-'), uint32_t('7'), uint32_t('\''), 127u})
    EXPECT_FALSE(IsWordEntryCharacter(code)) << code;
  EXPECT_TRUE(IsTitleEntryCharacter(' '));
  EXPECT_FALSE(IsTitleEntryCharacter('\t'));
  const std::vector<std::string> list = {"Tiger", "bear"};
  // Two letters are too few and three, as in "emu", are enough. Duplicates are compared without
  // regard to case.
  EXPECT_EQ(CheckNewWord("ox", list), NewWordCheck::TooShort);
  EXPECT_EQ(CheckNewWord("", list), NewWordCheck::TooShort);
  EXPECT_EQ(CheckNewWord("TIGER", list), NewWordCheck::Duplicate);
  EXPECT_EQ(CheckNewWord("emu", list), NewWordCheck::Accepted);
}

TEST(WordSearchPrintLayoutTest, ColumnsForShortAndLongLists) {
  // Room for 34 lines of 20 pixels below the grid.
  const WordSearchPrintLayout few = LayOutPrintedWords(24, 700, 20);
  EXPECT_EQ(few.columns, 1);
  EXPECT_GE(few.scalePercent, 133);
  EXPECT_LE(few.scalePercent, 200);
  // Six columns of 20 rows in 24 lines stay below 133 percent.
  const WordSearchPrintLayout many = LayOutPrintedWords(120, 500, 20);
  EXPECT_EQ(many.columns, 6);
  EXPECT_EQ(many.scalePercent, 120);
  // Of 99 lines, one column of 120 rows would reach 82 percent; two of 60 reach 165.
  const WordSearchPrintLayout fits = LayOutPrintedWords(120, 2000, 20);
  EXPECT_EQ(fits.columns, 2);
  EXPECT_GE(fits.scalePercent, 133);
  EXPECT_EQ(LayOutPrintedWords(5, 2000, 20).scalePercent, 200);
  EXPECT_EQ(LayOutPrintedWords(500, 100, 20).scalePercent, WS_PRINT_MIN_SCALE);
  // 25 words in 6 columns: the first holds the extra one.
  int total = 0;
  for (int column = 0; column < 6; ++column) total += PrintedColumnRows(25, 6, column);
  EXPECT_EQ(total, 25);
  EXPECT_EQ(PrintedColumnRows(25, 6, 0), 5);
  EXPECT_EQ(PrintedColumnRows(25, 6, 1), 4);
  EXPECT_EQ(PrintedColumnLeft(700, 6, 0), 75);
  // Columns are 100 apart here: 75 + 2 * 100.
  EXPECT_EQ(PrintedColumnLeft(700, 6, 2), 275);
}

}  // namespace
