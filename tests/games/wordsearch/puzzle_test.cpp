/*
 * Checks the word search model on its own: generating grids, finding words, stepping between
 * cells, scrambling, saving and restoring. Tests drive a puzzle through a harness with a seeded
 * random source and a clock the test moves, so a layout or a time limit does not hang on the
 * machine's real time. A layout is either generated or restored from a block built with MakeBlock.
 * The bytes from SaveState then stand for the whole state wherever a test must show that something
 * changed, stayed or came back. The save tests at the end damage one field of a valid block at a
 * time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

#include "tests/games/wordsearch/wordsearch_fixture.h"

using wordsearchtest::BlockWord;
using wordsearchtest::MakeBlock;

namespace {

// Members are constructed in the order they are declared, so random, ticks and step exist before
// the puzzle is built from them; keep puzzle last. The clock callback captures this, so a copied
// harness would have a puzzle that still reads the first harness's ticks.
struct PuzzleHarness {
  explicit PuzzleHarness(uint32_t seed = 1)
      : random(seed), puzzle(WordSearchRandomRange(random), [this]() { return ticks += step; }) {}
  std::mt19937 random;
  int64_t ticks = 0;
  // Added to ticks at each reading of the clock. Zero makes time stand still, so no time limit can
  // run out; with 200 the readings go 200, 400, 600 and a limit is soon passed.
  int64_t step = 0;
  WordSearchPuzzle puzzle;
};

// Every placed word reads its letters from its start along its direction inside the grid.
void ExpectWordsReadBack(const WordSearchPuzzle& puzzle) {
  // ASSERT_EQ returns from this helper and not from the calling test, so a mismatch ends the check
  // here, is recorded as a failure, and the test goes on.
  for (const WordSearchPuzzleWord* word : puzzle.GetPlacedWords()) {
    int row = word->GetRow(), column = word->GetColumn();
    for (char letter : word->GetLetters()) {
      ASSERT_EQ(puzzle.GetLetter(row, column), letter) << word->GetText();
      // After the last letter this moves one cell further, possibly off the grid, but the loop
      // ends before that cell is read.
      row += DirectionRowStep(word->GetDirection());
      column += DirectionColumnStep(word->GetDirection());
    }
  }
}

// Builds five-letter words from a stem picked by i % 10 and two letters that count the tens and
// the 260s. Word 0 is "cataa", word 37 is "antda" (stem 7, then 37 / 10 = 3 gives d) and word 99
// is "codja". No word repeats until i reaches 6760.
WordSearchListWords ManyWords(int count) {
  WordSearchListWords list{"Many", {}};
  const char* const stems[] = {"cat", "dog", "owl", "fox", "elk",
                               "yak", "emu", "ant", "bee", "cod"};
  for (int i = 0; i < count; ++i)
    list.words.push_back(std::string(stems[i % 10]) + std::string(1, char('a' + i / 10 % 26)) +
                         std::string(1, char('a' + i / 260 % 26)));
  return list;
}

// The limit rises with the setting and, above the lowest setting, with the size of the grid. At
// setting 1 both larger grids allow 10 words, while a 5 x 5 grid allows 1. Setting 100 lifts the
// limit altogether, shown as INT_MAX.
TEST(WordSearchPuzzleTest, WordLimitsBySizeAndSetting) {
  struct Case {
    int width, height, setting, limit;
  } const cases[] = {
      {15, 15, 1, 10},  {15, 15, 50, 23}, {15, 15, 99, 37}, {21, 21, 1, 10}, {21, 21, 50, 42},
      {21, 21, 99, 74}, {5, 5, 1, 1},     {5, 5, 50, 2},    {5, 5, 99, 4},   {15, 15, 100, INT_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WordSearchPuzzle::WordLimit(c.width, c.height, c.setting), c.limit)
        << c.width << "x" << c.height << " setting " << c.setting;
}

TEST(WordSearchPuzzleTest, GeneratedPuzzlesKeepTheirLimitAndReadBack) {
  const WordSearchListWords list = ManyWords(100);
  // The first element spells out std::tuple so that the element type of the list can be deduced;
  // the plain braces after it are converted to that type.
  for (auto [width, height, setting] :
       {std::tuple{5, 5, 1}, {15, 15, 50}, {21, 21, 99}, {21, 21, 100}, {9, 17, 30}}) {
    // Gives every case its own repeatable seed, such as 501 for the 5 x 5 grid and 930 for the 9 x
    // 17 one.
    PuzzleHarness h(width * 100 + setting);
    h.puzzle.Generate(width, height, setting, list);
    EXPECT_EQ(h.puzzle.GetWidth(), width);
    EXPECT_EQ(h.puzzle.GetHeight(), height);
    EXPECT_LE(h.puzzle.GetNumPlaced(), WordSearchPuzzle::WordLimit(width, height, setting));
    EXPECT_GE(h.puzzle.GetNumPlaced(), 1);
    // Holds because five letters fit along a side of 5, so no word is passed over for its length.
    // Words that are passed over land in neither count, as the test with oversize words shows.
    EXPECT_EQ(h.puzzle.GetNumPlaced() + h.puzzle.GetNumNotPlaced(), 100);
    ExpectWordsReadBack(h.puzzle);
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column) {
        // Reads the cells between the words too: whatever fills them must also be a capital
        // letter, or the grid would show holes.
        const int letter = h.puzzle.GetLetter(row, column);
        EXPECT_TRUE(letter >= 'A' && letter <= 'Z');
      }
  }
}

TEST(WordSearchPuzzleTest, DirectionsOfTheFourOptionCombinations) {
  // Without backwards a word may run down, right, or diagonally towards the right, so up-right
  // counts as a forward direction. Backwards adds up and left, and with both options on the two
  // leftward diagonals join as well.
  struct Case {
    bool diagonals, backwards;
    std::set<int> directions;
  } const cases[] = {
      {false, false, {WS_DIR_DOWN, WS_DIR_RIGHT}},
      {true, false, {WS_DIR_DOWN, WS_DIR_RIGHT, WS_DIR_DOWN_RIGHT, WS_DIR_UP_RIGHT}},
      {false, true, {WS_DIR_DOWN, WS_DIR_RIGHT, WS_DIR_UP, WS_DIR_LEFT}},
      {true, true, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  const WordSearchListWords list = ManyWords(100);
  for (const Case& c : cases) {
    PuzzleHarness h(11);
    h.puzzle.SetDiagonalsAllowed(c.diagonals);
    h.puzzle.SetBackwardsAllowed(c.backwards);
    // The first set holds what the puzzle says it permits, the second what the generator really
    // used; each must equal the expected set.
    std::set<int> allowed, used;
    for (int d = 0; d < WS_NUM_DIRECTIONS; ++d)
      if (h.puzzle.IsDirectionAllowed(d)) allowed.insert(d);
    EXPECT_EQ(allowed, c.directions);
    // The finds of ten large grids are pooled because the comparison works both ways: a forbidden
    // direction fails it, and so does a permitted one that never turned up. A single small grid
    // could miss a direction by chance.
    for (int round = 0; round < 10; ++round) {
      h.puzzle.Generate(21, 21, 100, list);
      for (const WordSearchPuzzleWord* word : h.puzzle.GetPlacedWords())
        used.insert(word->GetDirection());
    }
    EXPECT_EQ(used, c.directions) << "diagonals " << c.diagonals << " backwards " << c.backwards;
  }
}

TEST(WordSearchPuzzleTest, ListedTextIsShownAndItsLettersHidden) {
  PuzzleHarness h(5);
  // The letters to hide come from the text with the bracketed part and the spaces dropped and the
  // rest in capitals, while the text itself is kept as listed.
  h.puzzle.Generate(15, 15, 100, {"Desserts", {"Ice Cream (dessert)", "apple pie", "0-60"}});
  // The lookup ignores case but needs the whole listed text, bracketed part included.
  const WordSearchPuzzleWord* ice = h.puzzle.FindWordByText("ice cream (DESSERT)");
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->GetText(), "Ice Cream (dessert)");
  EXPECT_EQ(ice->GetLetters(), "ICECREAM");
  EXPECT_EQ(h.puzzle.FindWordByText("apple pie")->GetLetters(), "APPLEPIE");
  // A text without a letter cannot be hidden and is left out.
  EXPECT_FALSE(h.puzzle.FindWordByText("0-60")->IsPlaced());
  ExpectWordsReadBack(h.puzzle);
  EXPECT_EQ(h.puzzle.GetTitle(), "Desserts");
}

TEST(WordSearchPuzzleTest, OversizeWordsAreSkippedWithoutEndingTheSearch) {
  PuzzleHarness h(2);
  WordSearchListWords list{"Long", {}};
  // Nine letters fit no line of a 5 x 5 grid, whose rows, columns and diagonals hold 5 cells at
  // most. They come before "cat" so that the generator must get past all of them first.
  for (int i = 0; i < 8; ++i) list.words.push_back("elephants");
  list.words.push_back("cat");
  h.puzzle.Generate(5, 5, 100, list);
  // Eight words longer than both sides were passed over: none ended the run of failures.
  EXPECT_TRUE(h.puzzle.FindWordByText("cat")->IsPlaced());
  EXPECT_EQ(h.puzzle.GetNumPlaced(), 1);
  // Words skipped for their length are not counted as left over, so 1 placed and 0 not placed
  // stand against a list of nine.
  EXPECT_EQ(h.puzzle.GetNumNotPlaced(), 0);
}

// The grid is 5 wide and 9 high. Eight letters fit a column, but a row or a diagonal has at most 5
// cells, which leaves up and down. Ten seeds vary the start and the choice between the two.
TEST(WordSearchPuzzleTest, AWordLongerThanTheWidthGoesUpOrDown) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    PuzzleHarness h(seed);
    h.puzzle.Generate(5, 9, 100, {"Tall", {"elephant"}});
    const int direction = h.puzzle.GetWords()[0].GetDirection();
    EXPECT_TRUE(direction == WS_DIR_UP || direction == WS_DIR_DOWN) << direction;
  }
}

TEST(WordSearchPuzzleTest, SelectionFindsWholeWordsOnly) {
  // CAT and CATS share their start and direction; DOG runs down from (1, 0).
  PuzzleHarness h;
  // The block is built twice, once for its address and once for its size, and both builds hold the
  // same bytes. Each temporary lives until the whole expression is done, so the pointer stays
  // valid during the call.
  ASSERT_TRUE(
      h.puzzle.RestoreState(MakeBlock({"CATSX", "DXXXX", "OXXXX", "GXXXX", "XXXXX"},
                                      {{"cat"}, {"cats"}, {"dog", -1, true, 1, 0, WS_DIR_DOWN}})
                                .data(),
                            MakeBlock({"CATSX", "DXXXX", "OXXXX", "GXXXX", "XXXXX"},
                                      {{"cat"}, {"cats"}, {"dog", -1, true, 1, 0, WS_DIR_DOWN}})
                                .size()));
  // The cases run in order on one puzzle, so earlier finds count. "cats" is found although "cat"
  // is listed first and begins the same, because the selected length must match. The second try at
  // (0, 0) to (0, 2) finds nothing as "cat" is already taken. Row 3 back to row 1 reads GOD, and
  // the model does not turn a selection round.
  struct Case {
    int r1, c1, r2, c2;
    const char* found;  // null: nothing
  } const cases[] = {
      {0, 0, 0, 1, nullptr}, {0, 0, 0, 4, nullptr}, {1, 0, 3, 1, nullptr}, {3, 0, 1, 0, nullptr},
      {0, 0, 0, 3, "cats"},  {0, 0, 0, 2, "cat"},   {0, 0, 0, 2, nullptr}, {1, 0, 3, 0, "dog"},
  };
  for (const Case& c : cases) {
    const WordSearchPuzzleWord* word = h.puzzle.CheckSelection(1, c.r1, c.c1, c.r2, c.c2);
    if (!c.found) {
      EXPECT_EQ(word, nullptr) << c.r1 << "," << c.c1 << " to " << c.r2 << "," << c.c2;
    } else {
      ASSERT_NE(word, nullptr) << c.found;
      EXPECT_EQ(word->GetText(), c.found);
      EXPECT_EQ(word->GetFoundBy(), 1);
    }
  }
  EXPECT_TRUE(h.puzzle.IsSolved());
  EXPECT_EQ(h.puzzle.CountFoundBy(1), 3);
  // Clearing takes away the finds and leaves the words placed, so all three are waiting to be
  // found again.
  h.puzzle.ClearFound();
  EXPECT_EQ(h.puzzle.GetNumRemaining(), 3);
}

// CHECK is hidden on its own below CHECKED, and RAT is listed twice: circling the letters of an
// unfound word wherever they stand finds it, and it moves there.
TEST(WordSearchPuzzleTest, AWordSpelledElsewhereIsFoundWhereItWasCircled) {
  const std::vector<std::string> rows = {"CHECKED", "XCHECKX", "RATXXXX", "XXXXXXX", "XXXXXXX"};
  const std::vector<BlockWord> words = {
      {"checked"}, {"check", -1, true, 1, 1}, {"rat", -1, true, 2, 0}, {"rat", -1, true, 2, 0}};
  PuzzleHarness h;
  const std::vector<uint8_t> block = MakeBlock(rows, words);
  ASSERT_TRUE(h.puzzle.RestoreState(block.data(), block.size()));
  // Circles the first five letters of CHECKED. They spell the unfound "check", which is hidden at
  // (1, 1), so that word is found and its start changes to (0, 0).
  const WordSearchPuzzleWord* check = h.puzzle.CheckSelection(0, 0, 0, 0, 4);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->GetText(), "check");
  EXPECT_EQ(check->GetRow(), 0);
  EXPECT_EQ(check->GetColumn(), 0);
  // The longer word can still be found although its first five cells already belong to another
  // find.
  const WordSearchPuzzleWord* checked = h.puzzle.CheckSelection(1, 0, 0, 0, 6);
  ASSERT_NE(checked, nullptr);
  EXPECT_EQ(checked->GetText(), "checked");
  // The CHECK it was hidden as spells no unfound word any more.
  EXPECT_EQ(h.puzzle.CheckSelection(0, 1, 1, 1, 5), nullptr);
  // Two entries share the same text and cells. Each circling uses up one unfound entry, and the
  // player number, 0 and then 1, shows that the second call returned the other entry. A third
  // circling has nothing left to find.
  for (int twice = 0; twice < 2; ++twice) {
    const WordSearchPuzzleWord* rat = h.puzzle.CheckSelection(twice, 2, 0, 2, 2);
    ASSERT_NE(rat, nullptr) << twice;
    EXPECT_EQ(rat->GetFoundBy(), twice);
  }
  EXPECT_EQ(h.puzzle.CheckSelection(0, 2, 0, 2, 2), nullptr);
  EXPECT_TRUE(h.puzzle.IsSolved());
}

// GetDirection takes the start cell and then the end cell, row before column. Two equal cells give
// up, so a caller cannot tell a single cell from an upward line by the direction alone.
TEST(WordSearchPuzzleTest, DirectionsAndSteps) {
  EXPECT_EQ(WordSearchPuzzle::GetDirection(5, 5, 2, 2), WS_DIR_UP_LEFT);
  EXPECT_EQ(WordSearchPuzzle::GetDirection(5, 5, 2, 5), WS_DIR_UP);
  EXPECT_EQ(WordSearchPuzzle::GetDirection(5, 5, 2, 8), WS_DIR_UP_RIGHT);
  EXPECT_EQ(WordSearchPuzzle::GetDirection(5, 5, 5, 2), WS_DIR_LEFT);
  EXPECT_EQ(WordSearchPuzzle::GetDirection(5, 5, 5, 5), WS_DIR_UP);
  EXPECT_EQ(WordSearchPuzzle::GetDirection(5, 5, 5, 9), WS_DIR_RIGHT);
  EXPECT_EQ(WordSearchPuzzle::GetDirection(5, 5, 7, 3), WS_DIR_DOWN_LEFT);
  EXPECT_EQ(WordSearchPuzzle::GetDirection(5, 5, 7, 5), WS_DIR_DOWN);
  EXPECT_EQ(WordSearchPuzzle::GetDirection(5, 5, 7, 7), WS_DIR_DOWN_RIGHT);
  PuzzleHarness h;
  // Gives the puzzle its 5 x 5 bounds, against which the steps below are checked.
  h.puzzle.Generate(5, 5, 1, {"One", {"cat"}});
  int row = 4, column = 0;
  // The count includes the cell stood on: 5 cells from (4, 0) are 4 moves, which end at (0, 4).
  EXPECT_TRUE(h.puzzle.StepForward(WS_DIR_UP_RIGHT, &row, &column, 5));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 4);
  // Two cells mean one move to row -1. The step is refused and the position is left as it was.
  EXPECT_FALSE(h.puzzle.StepForward(WS_DIR_UP_RIGHT, &row, &column, 2));
  EXPECT_EQ(row, 0);
  // Three cells back are two moves against the direction, from (0, 4) to (2, 2).
  EXPECT_TRUE(h.puzzle.StepBack(WS_DIR_UP_RIGHT, &row, &column, 3));
  EXPECT_EQ(row, 2);
  EXPECT_EQ(column, 2);
}

TEST(WordSearchPuzzleTest, ScrambleMovesWordsAndKeepsTheirFinds) {
  PuzzleHarness h(8);
  h.puzzle.Generate(15, 15, 50, ManyWords(30));
  const WordSearchPuzzleWord* first = h.puzzle.GetPlacedWords()[0];
  int endRow = 0, endColumn = 0;
  h.puzzle.GetEnd(*first, &endRow, &endColumn);
  ASSERT_NE(h.puzzle.CheckSelection(0, first->GetRow(), first->GetColumn(), endRow, endColumn),
            nullptr);
  // Taken after the find, so that the scramble is compared with a state that already contains it.
  const std::vector<uint8_t> before = h.puzzle.SaveState();
  const int placed = h.puzzle.GetNumPlaced();
  ASSERT_TRUE(h.puzzle.Scramble());
  EXPECT_NE(h.puzzle.SaveState(), before);
  EXPECT_EQ(h.puzzle.GetNumPlaced(), placed);
  EXPECT_EQ(h.puzzle.GetNumFound(), 1);
  // Pointer arithmetic turns the word into its index. This relies on GetPlacedWords handing out
  // pointers into the array behind GetWords, and on Scramble leaving that array where it is in
  // memory.
  EXPECT_TRUE(h.puzzle.GetWords()[first - h.puzzle.GetWords().data()].IsFound());
  ExpectWordsReadBack(h.puzzle);
}

TEST(WordSearchPuzzleTest, AFailedScrambleLeavesThePuzzleAsItWas) {
  // Six words that fill a 5 x 5 grid only as a comb; one attempt fits in before time runs out.
  const std::vector<std::string> rows = {"ABCDE", "FJNRV", "GKOSW", "HLPTX", "IMQUY"};
  const std::vector<BlockWord> words = {{"abcde"},
                                        {"afghi", 0, true, 0, 0, WS_DIR_DOWN},
                                        {"bjklm", -1, true, 0, 1, WS_DIR_DOWN},
                                        {"cnopq", -1, true, 0, 2, WS_DIR_DOWN},
                                        {"drstu", -1, true, 0, 3, WS_DIR_DOWN},
                                        {"evwxy", -1, true, 0, 4, WS_DIR_DOWN}};
  const std::vector<uint8_t> block = MakeBlock(rows, words);
  PuzzleHarness h(4);
  h.step = 200;
  ASSERT_TRUE(h.puzzle.RestoreState(block.data(), block.size()));
  // These calls must follow RestoreState, because the block carries the permitted directions and
  // would overwrite them. With right and down left, each five-letter word has to fill a whole row
  // or column.
  h.puzzle.SetDiagonalsAllowed(false);
  h.puzzle.SetBackwardsAllowed(false);
  const std::vector<uint8_t> before = h.puzzle.SaveState();
  EXPECT_FALSE(h.puzzle.Scramble());
  // Comparing the saved bytes covers the letters, the places, the finds and the options in one
  // check.
  EXPECT_EQ(h.puzzle.SaveState(), before);
  EXPECT_EQ(h.puzzle.GetNumFound(), 1);
}

TEST(WordSearchSaveTest, TheWorkedBlockSizeAndAByteForByteRoundTrip) {
  // 15 x 15, 12 words of 70 characters, 10 placed, 3 found, a title of 7 characters.
  std::vector<std::string> rows(15, std::string(15, 'Q'));
  std::vector<BlockWord> words;
  const char* const texts[] = {"aaaaaa", "bbbbbb", "cccccc", "dddddd", "eeeeee", "ffffff",
                               "gggggg", "hhhhhh", "iiiiii", "jjjjjj", "kkkkk",  "lllll"};
  for (int i = 0; i < 12; ++i) {
    // The finders are 0, 1 and 0 for the first three words and nobody after that; the last two
    // words are listed but not placed.
    BlockWord word{texts[i], i < 3 ? i % 2 : -1, i < 10, i, 0, WS_DIR_RIGHT};
    // Writes the word into its own row from column 0, since a placed word must read back from the
    // grid or the block is refused.
    if (word.placed) rows[i].replace(0, word.text.size(), std::string(word.text.size(), 'A' + i));
    words.push_back(word);
  }
  const std::vector<uint8_t> block = MakeBlock(rows, words, "Letters");
  // The offsets patched in the test of refused blocks explain the sum: 48 bytes of header, 12 x 4
  // of word order, 8 direction flags, 12 x 5 of word records, 225 letters, 7 + 1 for the title and
  // 70 + 12 for the texts with their terminators.
  ASSERT_EQ(block.size(), 479u);
  PuzzleHarness h;
  ASSERT_TRUE(h.puzzle.RestoreState(block.data(), block.size()));
  EXPECT_EQ(h.puzzle.GetNumFound(), 3);
  EXPECT_EQ(h.puzzle.GetNumPlaced(), 10);
  EXPECT_FALSE(h.puzzle.FindWordByText("kkkkk")->IsPlaced());
  EXPECT_EQ(h.puzzle.GetPlacedWords().size(), 10u);
  EXPECT_EQ(h.puzzle.SaveState(), block);
}

TEST(WordSearchSaveTest, GeneratedPuzzlesRoundTrip) {
  PuzzleHarness h(9);
  h.puzzle.SetDiagonalsAllowed(false);
  h.puzzle.Generate(21, 13, 100, ManyWords(60));
  const std::vector<uint8_t> block = h.puzzle.SaveState();
  // Another seed, so an equal state can come from the block alone and not from a matching random
  // sequence.
  PuzzleHarness other(10);
  ASSERT_TRUE(other.puzzle.RestoreState(block.data(), block.size()));
  EXPECT_EQ(other.puzzle.SaveState(), block);
  EXPECT_FALSE(other.puzzle.IsDirectionAllowed(WS_DIR_DOWN_RIGHT));
  ExpectWordsReadBack(other.puzzle);
}

TEST(WordSearchSaveTest, HostileBlocksAreRefusedAndChangeNothing) {
  const std::vector<std::string> rows = {"CATSX", "DXXXX", "OXXXX", "GXXXX", "XXXXX"};
  const std::vector<BlockWord> words = {{"cat", 0}, {"dog", -1, true, 1, 0, WS_DIR_DOWN}};
  const std::vector<uint8_t> good = MakeBlock(rows, words);
  // The first field of the block is the offset of the word records. The patches below count from
  // it: finder at 0, placed at 1, row at 2 and direction at 4.
  const int32_t wordsAt = LoadLEInt32(good.data());
  auto patched = [&](std::size_t at, uint8_t value) {
    std::vector<uint8_t> bad = good;
    bad[at] = value;
    return bad;
  };
  auto patched32 = [&](std::size_t at, int32_t value) {
    std::vector<uint8_t> bad = good;
    StoreLE32(bad.data() + at, static_cast<uint32_t>(value));
    return bad;
  };
  // Each case spoils one field and leaves the others valid, so a refusal points to the check for
  // that field. A count of 1 << 30 would wrap to 0 if multiplied by 4 in 32 bits. Turning "cat"
  // downwards makes it read CDO, and marking it as not placed contradicts the finder it still has.
  struct Case {
    const char* what;
    std::vector<uint8_t> block;
  } const cases[] = {
      {"word records past the end", patched32(0, 4000)},
      {"letters past the end", patched32(4, int32_t(good.size()) - 3)},
      {"negative puzzle offset", patched32(12, -8)},
      {"title offset past the end", patched32(24, int32_t(good.size()))},
      {"a word count beyond its bound", patched32(28, 1 << 30)},
      {"a width of 22", patched32(32, 22)},
      {"a height of 4", patched32(36, 4)},
      {"a found count that differs", patched32(40, 2)},
      {"a placed count that differs", patched32(44, 1)},
      {"an order that repeats", patched32(52, 0)},
      {"down not allowed", patched(56 + WS_DIR_DOWN, 0)},
      {"a direction byte of 2", patched(57, 2)},
      {"a finder of 5", patched(wordsAt, 5)},
      {"a placed byte of 3", patched(wordsAt + 1, 3)},
      {"a start row outside the grid", patched(wordsAt + 2, 5)},
      {"a direction of 9", patched(wordsAt + 4, 9)},
      {"a word that does not read back", patched(wordsAt + 4, WS_DIR_DOWN)},
      {"an unplaced word with a finder", patched(wordsAt + 1, 0)},
      {"a letter that is not A-Z", patched(good.size() - 1, 'x')},
  };
  PuzzleHarness h;
  // Puts a real puzzle in place first, so that a refused block which had already overwritten part
  // of it would show up in the saved bytes.
  h.puzzle.Generate(7, 7, 100, {"Kept", {"kept"}});
  const std::vector<uint8_t> kept = h.puzzle.SaveState();
  for (const Case& c : cases) {
    EXPECT_FALSE(h.puzzle.RestoreState(c.block.data(), c.block.size())) << c.what;
    EXPECT_EQ(h.puzzle.SaveState(), kept) << c.what;
  }
  // Tries every shorter length from 0 up to one byte less than the whole block; no prefix may pass
  // as complete.
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_FALSE(h.puzzle.RestoreState(good.data(), size)) << "cut to " << size;
  std::vector<uint8_t> unterminated = good;
  unterminated.resize(good.size() - 25 - 1 - 4);
  EXPECT_FALSE(h.puzzle.RestoreState(unterminated.data(), unterminated.size()));
  EXPECT_FALSE(h.puzzle.RestoreState(nullptr, 100));
  // The undamaged block is accepted by the same puzzle, which shows that the refusals came from
  // the damage.
  EXPECT_TRUE(h.puzzle.RestoreState(good.data(), good.size()));
}

}  // namespace
