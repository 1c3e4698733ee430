// The screen's rules without a screen: the grid frame, the clock digits, the cursor's moves and
// the clue selection, the tiles' looks, the choose dialog's sets, the final score's names and the
// level changes that restart a puzzle.
#include "games/crosswords/model/crosswordscreenrules.h"
#include "tests/games/crosswords/crossword_fixture.h"

namespace {

using xwtest::CrossWordWorld;
using xwtest::FakeShell;

TEST(CrossWordGridFrame, CentresTheSquaresInTheGridArea) {
  struct Case {
    int32_t size, x, y, side, cel;
  };
  for (const Case& c : {Case{13, 312, 105, 260, 5}, Case{15, 292, 85, 300, 3},
                        Case{17, 272, 65, 340, 1}, Case{18, 262, 55, 360, 0}}) {
    const CrossWordGridFrame frame = CrossWordGridFrameFor(c.size, c.size);
    EXPECT_EQ(frame.x, c.x) << c.size;
    EXPECT_EQ(frame.y, c.y) << c.size;
    EXPECT_EQ(frame.width, c.side) << c.size;
    EXPECT_EQ(frame.height, c.side) << c.size;
    EXPECT_EQ(frame.cel, c.cel) << c.size;
  }
}

TEST(CrossWordClock, DigitsAndTimeTextsReadHoursMinutesSeconds) {
  struct Case {
    int32_t seconds;
    int32_t digits[6];
    const char* text;
  };
  const Case cases[] = {
      {3725, {0, 1, 0, 2, 0, 5}, "01:02:05"},
      {0, {0, 0, 0, 0, 0, 0}, ""},
      {59, {0, 0, 0, 0, 5, 9}, "00:00:59"},
      {99 * 3600 + 59 * 60 + 59, {9, 9, 5, 9, 5, 9}, "99:59:59"},
  };
  for (const Case& c : cases) {
    int32_t digits[6];
    CrossWordClockDigits(c.seconds, digits);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(digits[i], c.digits[i]) << c.seconds << " digit " << i;
    EXPECT_EQ(CrossWordTimeText(c.seconds), c.text);
  }
}

// Across 1 ABC, 5 EFGHI, 7 KLM, 8 NOP; down 1 AEJN, 2 BF, 3 CGKP, 4 DIMQ, 6 HL.
const std::vector<std::string> kGrid = {"ABC.D", "EFGHI", "J.KLM", "NOP.Q"};

class Cursor : public CrossWordWorld {
 protected:
  void SetUp() override {
    AddGrid(3302100, kGrid);
    AddIndex(0, {{"Easy 5x4 1", Name(3302100), 1, 0}});
    CrossWordAvailableClueLists::Load(true);
    ASSERT_EQ(state.Puzzle().Build(0), 0);
    state.ResetSquares();
  }
  void Put(int32_t row, int32_t column, int32_t direction) {
    state.SetCursor(row, column);
    state.SetDirection(direction);
  }
  std::pair<int32_t, int32_t> At() const { return {state.GetCursorRow(), state.GetCursorColumn()}; }

  FakeShell shell;
  CrossWordState state{&shell};
};

TEST_F(Cursor, MovesFollowTheKeyTable) {
  using M = CrossWordMove;
  struct Case {
    int32_t row, column, direction;
    M move;
    int32_t toRow, toColumn;
  };
  const Case cases[] = {
      {0, 2, 0, M::Right, 0, 4},       // over the black square to the next white one
      {0, 4, 0, M::Right, 0, 4},       // the row's last square: nothing moves
      {0, 4, 0, M::Left, 0, 2},        //
      {1, 1, 0, M::Down, 3, 1},        // over the black square below
      {0, 1, 0, M::Up, 0, 1},          // the top edge
      {1, 3, 0, M::WordStart, 1, 0},   // Home
      {1, 0, 0, M::WordStart, 1, 0},   // Home on the word's first square stays
      {1, 1, 0, M::WordEnd, 1, 4},     // End on a word that runs to the right edge
      {0, 0, 0, M::WordEnd, 0, 2},     // End before a black square
      {0, 0, 1, M::WordEnd, 3, 0},     // End down a column
      {0, 0, 0, M::NextSquare, 0, 1},  //
      {0, 2, 0, M::NextSquare, 0, 2},  // no square of the word after the last
      {0, 1, 0, M::PreviousSquare, 0, 0},
      {3, 0, 0, M::NextClue, 0, 0},      // Tab on the last across clue: across clue 1
      {0, 1, 0, M::NextClue, 1, 0},      // Tab: 1 across to 5 across
      {0, 0, 0, M::PreviousClue, 3, 0},  // Shift + Tab on the first: the last
      {0, 4, 1, M::PreviousClue, 0, 2},  // Shift + Tab: 4 down to 3 down
      {1, 3, 1, M::NextClue, 0, 0},      // Tab on the last down clue: down clue 1
  };
  for (const Case& c : cases) {
    Put(c.row, c.column, c.direction);
    CrossWordMoveCursor(&state, c.move);
    EXPECT_EQ(At(), std::make_pair(c.toRow, c.toColumn))
        << "from " << c.row << "," << c.column << " move " << int(c.move);
    EXPECT_EQ(state.GetDirection(), c.direction);
  }
}

TEST_F(Cursor, SelectingAClueTakesItsFirstEmptySquareAndItsDirection) {
  Put(0, 0, 0);
  EXPECT_TRUE(CrossWordSelectClue(&state, 5, 0));
  EXPECT_EQ(At(), std::make_pair(1, 0));
  // Already there, same direction: nothing to do.
  EXPECT_FALSE(CrossWordSelectClue(&state, 5, 0));
  state.Square(1, 0).letter = 4;
  state.Square(1, 1).letter = 5;
  Put(0, 0, 0);
  EXPECT_TRUE(CrossWordSelectClue(&state, 5, 0));
  EXPECT_EQ(At(), std::make_pair(1, 2));
  // A clue whose squares are all filled: its first square.
  for (int32_t column = 0; column < 5; ++column) state.Square(1, column).letter = 1;
  Put(0, 0, 0);
  EXPECT_TRUE(CrossWordSelectClue(&state, 5, 0));
  EXPECT_EQ(At(), std::make_pair(1, 0));
  EXPECT_TRUE(CrossWordIsWordFilled(state, 1, 0, 0, 5));
  EXPECT_FALSE(CrossWordIsWordFilled(state, 0, 4, 1, 4));
  // A down clue turns the direction; its square in the filled row is passed.
  EXPECT_TRUE(CrossWordSelectClue(&state, 6, 1));
  EXPECT_EQ(state.GetDirection(), 1);
  EXPECT_EQ(At(), std::make_pair(2, 3));
  EXPECT_EQ(CrossWordNextClueNumber(state, 4, 1), 6);
  EXPECT_EQ(CrossWordPreviousClueNumber(state, 5, 0), 1);
}

TEST_F(Cursor, TilesShowTheCursorTheWordAndTheHelpMarks) {
  Put(1, 2, 0);
  EXPECT_EQ(CrossWordTileState(state, 1, 2), 2);
  EXPECT_EQ(CrossWordTileState(state, 1, 0), 1);
  EXPECT_EQ(CrossWordTileState(state, 1, 4), 1);
  EXPECT_EQ(CrossWordTileState(state, 0, 2), 0);
  EXPECT_EQ(CrossWordTileState(state, 0, 3), -1);
  EXPECT_EQ(CrossWordTileState(state, 9, 9), -1);
  CrossWordSquare helped, marked, both;
  helped.helped = 1;
  marked.marked = 1;
  both.helped = both.marked = 1;
  struct Case {
    CrossWordSquare square;
    bool twoPlayers, showHelp;
    int32_t cel;
  };
  for (const Case& c : {Case{helped, false, true, 1}, Case{marked, false, true, 2},
                        Case{both, false, true, 1}, Case{helped, false, false, 0},
                        Case{helped, true, true, 0}, Case{CrossWordSquare(), false, true, 0}})
    EXPECT_EQ(CrossWordMarkCel(c.square, c.twoPlayers, c.showHelp), c.cel);
}

TEST(CrossWordChooseSets, FiftyTitlesASetAndAtLeastOne) {
  const std::pair<int32_t, int32_t> counts[] = {{0, 1},   {1, 1},   {50, 1}, {51, 2},
                                                {120, 3}, {300, 6}, {301, 6}};
  for (const auto& [titles, sets] : counts) EXPECT_EQ(CrossWordSetCount(titles), sets) << titles;
  const std::pair<int32_t, int32_t> numbers[] = {{1, 0},   {50, 0},  {51, 1},  {100, 1},
                                                 {101, 2}, {300, 5}, {400, 5}, {0, 0}};
  for (const auto& [number, set] : numbers) EXPECT_EQ(CrossWordSetOf(number), set) << number;
}

TEST(CrossWordFinalScore, StockAndMissingNamesShowTheSeat) {
  EXPECT_EQ(CrossWordSeatName("Player", 0), "Player 1");
  EXPECT_EQ(CrossWordSeatName("Player", 1), "Player 2");
  EXPECT_EQ(CrossWordSeatName("", 1), "Player 2");
  EXPECT_EQ(CrossWordSeatName("Ann", 1), "Ann");
  EXPECT_EQ(CrossWordSeatName("Players", 0), "Players");
}

TEST(CrossWordLevelChange, OnlyFarLevelsRestartAStartedPuzzle) {
  // 0 any, 1 easy, 2 easy and medium, 3 medium, 4 medium and hard, 5 hard.
  struct Case {
    int32_t from, to;
    bool restarts;
  };
  for (const Case& c : {Case{1, 2, false}, Case{1, 3, true}, Case{0, 1, true}, Case{3, 0, false},
                        Case{0, 0, false}, Case{2, 2, false}, Case{5, 4, false}, Case{5, 1, true}})
    EXPECT_EQ(CrossWordLevelChangeRestarts(c.to, c.from), c.restarts) << c.from << " to " << c.to;
}

}  // namespace
