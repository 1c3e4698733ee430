#include <gtest/gtest.h>

#include "games/flindle/model/flindleshot.h"
#include "tests/games/flindle/flindle_fixture.h"

namespace {

constexpr FlindleCell C(int32_t row, int32_t column) {
  return FlindleCellAt(row, column);
}

TEST(FlindleAimTable, TargetsLieAtTheTabledOffsetsOnTheTopLine) {
  static constexpr int32_t kOffsets[FLINDLE_AIM_CENTER] = {
      816, 735, 667, 608, 558, 514, 475, 440, 408, 380, 353, 329, 307, 286, 267, 249, 232, 215,
      200, 185, 171, 157, 144, 132, 119, 108, 96,  85,  74,  63,  52,  41,  31,  20,  10};
  FlindleBoard board(240, 37);
  const FlindleAimTable aims = BuildFlindleAimTable(board.PlayRect());
  const int32_t centre = board.PlayRect().left + 116;
  EXPECT_EQ(aims.y, board.PlayRect().top);
  EXPECT_EQ(aims.x[FLINDLE_AIM_CENTER], centre);
  for (int32_t i = 0; i < FLINDLE_AIM_CENTER; ++i) {
    EXPECT_EQ(aims.x[i], centre - kOffsets[i]) << i;
    EXPECT_EQ(aims.x[FLINDLE_AIMS - 1 - i], centre + kOffsets[i]) << i;
  }
}

// The board at (240, 37): row 0 (shifted) starts at x 268, y 56; row 1 at 253, 83; row 2 at 268,
// 110. A cell's hit rectangle starts 15 right of and 4 below it; (x, y) is the flying piece's
// position.
TEST(FlindleChooseCell, DecidesByWhatThePieceRunsIntoAndWhichHalfItIsIn) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> rows;
    int32_t row, x, y;
    FlindleCell cell, stop;
  } const kCases[] = {
      {"ceiling, test point in the left half", {}, 0, 340, 56, C(0, 2), C(0, 2)},
      {"ceiling, test point in the right half", {}, 0, 350, 56, C(0, 3), C(0, 3)},
      {"ceiling, left of the row's first cell", {}, 0, 250, 56, C(0, 0), C(0, 0)},
      {"below the top row with nothing met", {}, 0, 340, 80, FLINDLE_NO_CELL, FLINDLE_NO_CELL},
      {"grazes the right edge, right free", {"", "--1-----"}, 1, 345, 90, C(1, 3), C(1, 2)},
      {"grazes the right edge, right taken", {"", "--11----"}, 1, 345, 90, C(2, 2), C(1, 3)},
      {"runs in, upper half", {"", "--1-----"}, 1, 320, 90, C(1, 3), C(1, 2)},
      {"runs in, lower half", {"", "--1-----"}, 1, 320, 100, C(2, 2), C(1, 2)},
      {"right cell taken, upper half", {"", "--1-----"}, 1, 300, 90, C(1, 1), C(1, 2)},
      {"grazes the right cell's left edge, lower half",
       {"", "--1-----"},
       1,
       315,
       100,
       C(2, 1),
       C(1, 2)},
      {"grazes the right cell's left edge, upper half",
       {"", "--1-----"},
       1,
       315,
       90,
       C(1, 1),
       C(1, 2)},
      {"over a piece to the lower right", {"", "---1----"}, 0, 320, 60, C(0, 2), C(1, 3)},
      {"over a piece to the lower left", {"", "--1-----"}, 0, 320, 60, C(0, 2), C(1, 2)},
  };
  for (const Case& c : kCases) {
    FlindleBoard board = BoardFromRows(c.rows);
    FlindleCell stop = FLINDLE_NO_CELL;
    EXPECT_EQ(ChooseFlindleCell(board, c.row, c.x, c.y, stop), c.cell) << c.what;
    EXPECT_EQ(stop, c.stop) << c.what;
  }
}

TEST(FlindleFlight, StraightUpIntoAnEmptyBoardSticksUnderTheMiddleOfThePiece) {
  FlindleBoard board(240, 37);
  const FlindleAimTable aims = BuildFlindleAimTable(board.PlayRect());
  const FlindleTarget target = PrecalcAim(board, aims, FLINDLE_AIM_CENTER);
  EXPECT_EQ(target.cell, C(0, 3));
  EXPECT_EQ(target.stop, C(0, 3));
  EXPECT_FALSE(target.fallback);
}

TEST(FlindleFlight, BouncesOffTheSideWalls) {
  FlindleBoard board(240, 37);
  const FlindleAimTable aims = BuildFlindleAimTable(board.PlayRect());
  FlindleFlight flight =
      FlindleFlight::Towards(board.ShooterPosition(), {aims.x[0], aims.y}, board.PlayRect());
  int32_t bounces = 0;
  for (int32_t step = 0; step < 40; ++step) {
    bounces += flight.Step();
    ASSERT_GE(flight.IntX(), board.PlayRect().left);
    ASSERT_LE(flight.IntX(), board.PlayRect().right);
  }
  EXPECT_GE(bounces, 1);
  EXPECT_NE(PrecalcAim(board, aims, 0).cell, FLINDLE_NO_CELL);
}

TEST(FlindleFlight, AChosenCellThatIsTakenGivesWayToItsNearestEmptyNeighbour) {
  FlindleBoard board = BoardFromRows({"", "--11----"});
  FlindleFlight flight{320, 91, 0, -1, board.PlayRect()};
  const FlindleTarget target = PrecalcLanding(board, flight);
  EXPECT_EQ(target.cell, C(2, 2));
  EXPECT_EQ(board.PiecesOnBoard(), 2);
}

TEST(FlindleFlight, AFlightThatNeverSettlesLandsInTheTopRowAtTheStepCap) {
  FlindleBoard board = BoardFromRows({"0-------"});
  // Sideways forever through row 5, far below anything it could touch.
  FlindleFlight flight{300, 195, 3, 0, board.PlayRect()};
  const FlindleTarget target = PrecalcLanding(board, flight);
  EXPECT_TRUE(target.fallback);
  EXPECT_EQ(target.steps, FLINDLE_MAX_FLIGHT_STEPS);
  EXPECT_EQ(FlindleRowOf(target.cell), 0);
  EXPECT_FALSE(board.IsOccupied(target.cell));
}

}  // namespace
