// The catalogue, the category table and the scrambled clue lists.
#include "games/crosswords/model/crosswordcluelist.h"
#include "tests/games/crosswords/crossword_fixture.h"

namespace {

using xwtest::CrossWordWorld;

// The 3 x 3 puzzle ARE / N.O / TEN, scrambled by hand from the start byte 0xA7.
const std::string kGolden(
    "\x33\x20\x33\x20\x32\x20\x32\x20\x30\x0a\xed\x96\xb6\x86\xa6\x96"
    "\xb6\x86\xfa\xda\x9f\xe7\x8e\xfd\x89\xf5\xb4\xe6\xa3\xdf\xe5\x94"
    "\xb4\x84\xa4\x96\xb6\x86\xfa\xda\x8e\xeb\x85\xa5\xd1\xb8\xd5\xb0"
    "\xc3\xe3\x8c\xe2\x87\xfb\xaf\xea\xa4\xd8\xe6\x96\xb6\x87\xa7\x97"
    "\xb7\x87\xfb\xdb\x88\xe5\x84\xe8\x84\xa4\xcd\xa3\xd0\xb5\xd6\xa2"
    "\xde\x9f\xd1\x85\xf9\xec\x95\xb5\x84\xa4\x94\xb4\x86\xfa\xda\x9b"
    "\xf5\xd5\xb4\xd3\xb6\xca\x8f\xc0\x8e\xf2",
    106);

// Each test starts with an empty resource manager. Resources must be added before the first object
// that holds a table is made, because that is when the table is read.
class ClueLists : public CrossWordWorld {};

TEST_F(ClueLists, TheGoldenPuzzleReadsBackItsHeaderCluesAndAnswers) {
  AddClueList(3302100, kGolden);
  // The index entry has to name the same file that is loaded below: GetIndex answers with the
  // position of that entry, here 0.
  AddIndex(0, {{"Easy 3x3 1", Name(3302100), 1, 0}});
  CrossWordClueList list;
  ASSERT_TRUE(list.Load(Name(3302100)));
  EXPECT_EQ(list.GetRows(), 3);
  EXPECT_EQ(list.GetColumns(), 3);
  EXPECT_EQ(list.GetAcrossCount(), 2);
  EXPECT_EQ(list.GetDownCount(), 2);
  EXPECT_EQ(list.GetIndex(), 0);
  EXPECT_EQ(list.GetDifficulty(), 0);
  struct Case {
    int32_t direction, n, number, row, column;
    const char* text;
    const char* answer;
  } cases[] = {{0, 1, 1, 0, 0, "Exist", "ARE"},
               {0, 2, 3, 2, 0, "Ten times one", "TEN"},
               {1, 1, 1, 0, 0, "Small insect", "ANT"},
               {1, 2, 2, 0, 2, "An age", "EON"}};
  // n counts the clues of one direction from 1 and is not the number printed in the grid: the
  // second across clue, TEN, has the number 3.
  for (const Case& c : cases) {
    CrossWordClueRecord record;
    ASSERT_TRUE(list.GetRecord(c.direction, c.n, &record)) << c.text;
    EXPECT_EQ(record.number, c.number);
    EXPECT_EQ(record.row, c.row);
    EXPECT_EQ(record.column, c.column);
    EXPECT_EQ(record.text, c.text);
    EXPECT_EQ(record.answer, c.answer);
  }
  CrossWordClueRecord none;
  // Refused are n = 0, n = 3 where there are only two down clues, and a direction other than 0 and
  // 1.
  EXPECT_FALSE(list.GetRecord(0, 0, &none));
  EXPECT_FALSE(list.GetRecord(1, 3, &none));
  EXPECT_FALSE(list.GetRecord(2, 1, &none));
  // The writer the data build uses makes the same bytes.
  std::vector<uint8_t> written;
  ASSERT_TRUE(WriteClueList(3, 3, 0,
                            {{1, 0, 0, 0, "Exist", "ARE"},
                             {3, 0, 2, 0, "Ten times one", "TEN"},
                             {1, 1, 0, 0, "Small insect", "ANT"},
                             {2, 1, 0, 2, "An age", "EON"}},
                            &written));
  EXPECT_EQ(std::string(written.begin(), written.end()), kGolden);
}

TEST_F(ClueLists, MalformedListsAreRefusedAndLeaveTheLoadedOneAlone) {
  AddClueList(3302100, kGolden);
  // The last record cut off: the header counts two down clues, the file holds one.
  AddClueList(3302101, kGolden.substr(0, kGolden.size() - 16));
  std::string fewer = kGolden;
  fewer[6] = '3';  // three down clues promised
  AddClueList(3302102, fewer);
  // A header asking for 19 rows and promising no clues.
  AddClueList(3302103, "19 3 0 0 0\n");
  // A header that ends after three of its five numbers.
  AddClueList(3302104, "3 3 2\n");
  std::string positive = kGolden;
  positive[10] = 0x10;  // a record length byte that is not negative
  AddClueList(3302105, positive);
  AddClueList(3302106, "");
  CrossWordClueList list;
  ASSERT_TRUE(list.Load(Name(3302100)));
  // The loop runs one past the last list added, so 3302107 names a resource that does not exist.
  // After each refusal the three rows of the golden puzzle must still be there, which means a load
  // may replace the list only once the whole file has been accepted.
  for (int32_t number = 3302101; number <= 3302107; ++number) {
    EXPECT_FALSE(list.Load(Name(number))) << number;
    EXPECT_EQ(list.GetRows(), 3) << number;
  }
  EXPECT_FALSE(list.Load("nothing"));
}

TEST_F(ClueLists, TheIndexJoinsItsResourcesInNumberOrderAndFirstMatchesWin) {
  // Slot 4 is added before slot 0 on purpose. The joined index still begins with the three records
  // of slot 0, so "d" lands at position 3 and "e" at 4.
  AddIndex(4, {{"Hard 15x15 1", "d", 6, 2}, {"Easy 13x13 1", "e", 1, 0}});
  AddIndex(0,
           {{"Easy 13x13 1", "a", 1, 0}, {"Easy 13x13 2", "b", 1, 0}, {"Med 13x13 1", "c", 3, 1}});
  AddCategories(0, {{1, "Easy 13x13"}, {3, "Medium 13x13"}, {1, "Duplicate"}});
  AddCategories(9, {{6, "Hard 15x15"}, {3, "Later"}});
  CrossWordAvailableClueLists index;
  CrossWordCategories categories;
  // The category table keeps 3 of its 5 records: the second name for id 1, in the same resource,
  // and the second for id 3, in a later one, are both dropped.
  EXPECT_EQ(index.GetCount(), 5);
  EXPECT_EQ(index.GetFileName(3), "d");
  // Positions 0 and 4 share this title and the first one wins. The match is case sensitive.
  EXPECT_EQ(index.FindTitle("Easy 13x13 1"), 0);
  EXPECT_EQ(index.FindTitle("easy 13x13 1"), -1);
  // Positions outside the table give an empty title or -1 instead of failing.
  EXPECT_EQ(index.GetTitle(5), "");
  EXPECT_EQ(index.GetDifficulty(-1), -1);
  EXPECT_EQ(categories.GetCount(), 3);
  EXPECT_EQ(categories.GetName(categories.FindId(1)), "Easy 13x13");
  EXPECT_EQ(categories.FindName("Duplicate"), -1);
  // Category 1 owns the records at 0, 1 and 4. Records with equal titles are counted and listed
  // separately, in index order.
  EXPECT_EQ(categories.GetPuzzleCount(categories.FindId(1)), 3);
  EXPECT_EQ(categories.GetPuzzleCount(7), 0);
  std::vector<std::string> titles;
  ASSERT_TRUE(index.GetTitlesOfCategory(categories.FindId(1), &titles));
  EXPECT_EQ(titles, (std::vector<std::string>{"Easy 13x13 1", "Easy 13x13 2", "Easy 13x13 1"}));
  // With three categories, position 3 is one past the end.
  EXPECT_FALSE(index.GetTitlesOfCategory(3, &titles));
}

TEST_F(ClueLists, TheLastTableObjectFreesItsTable) {
  AddCategories(0, {{1, "Easy 13x13"}});
  // This object stays alive throughout, so only the categories lose their last holder at the end
  // of the inner block. The next holder must then see the record added in between; a table that
  // had been kept would still count 1.
  CrossWordAvailableClueLists index;
  {
    CrossWordCategories categories;
    EXPECT_EQ(categories.GetCount(), 1);
  }
  AddCategories(1, {{2, "Hard 13x13"}});
  CrossWordCategories again;
  EXPECT_EQ(again.GetCount(), 2);
}

TEST_F(ClueLists, ARandomChoiceKeepsToTheLevelAndGivesUpAfterItsLoads) {
  AddClueList(3302100, kGolden);
  AddIndex(0, {{"Hard 3x3 1", Name(3302100), 3, 2}, {"Hard 3x3 2", Name(3302100), 3, 2}});
  CrossWordClueList list;
  // Selectors run from -1 to -6, one for each level from 0 to 5. These three all accept a puzzle
  // of difficulty 2.
  EXPECT_TRUE(list.Choose(-6));
  EXPECT_TRUE(list.Choose(-1));
  EXPECT_TRUE(list.Choose(-5));
  // Only hard puzzles: easy-and-medium loads its 300 puzzles and keeps the last one.
  EXPECT_FALSE(list.Choose(-3));
  EXPECT_EQ(list.GetRows(), 3);
  CrossWordClueList empty;
  // -7 lies past the last selector and 2 past the two index entries. A list that never loaded
  // anything keeps the index -1.
  EXPECT_FALSE(empty.Choose(-7));
  EXPECT_FALSE(empty.Choose(2));
  EXPECT_EQ(empty.GetIndex(), -1);
}

// A reload asked for while nobody holds the tables (a room's set-up, say) must not keep what it
// read for later holders: they read the archives open when they come.
TEST_F(ClueLists, ATableReloadedWhileNobodyHoldsItIsReadAfreshByItsNextHolder) {
  // Nothing has been added yet, so both reloads find no records; tables kept from here would give
  // counts of 0 below.
  CrossWordAvailableClueLists::Load(true);
  CrossWordCategories::Load(true);
  AddIndex(0, {{"Easy 13x13 1", "a", 1, 0}});
  AddCategories(0, {{1, "Easy 13x13"}});
  CrossWordAvailableClueLists index;
  CrossWordCategories categories;
  EXPECT_EQ(index.GetCount(), 1);
  EXPECT_EQ(categories.GetCount(), 1);
}

TEST_F(ClueLists, ARecordTooLongForItsLengthByteIsNotWritten) {
  std::vector<uint8_t> bytes;
  // A record's length is stored as a negative signed byte, which reaches 128 at most. The 120
  // letters of text leave 8 for the answer, the four numbers and their separators, which is too
  // few.
  EXPECT_FALSE(WriteClueList(3, 3, 0, {{1, 0, 0, 0, std::string(120, 'x'), "ARE"}}, &bytes));
}

}  // namespace
