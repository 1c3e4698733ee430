/*
 * Checks the board model's cell geometry, the links between touching pieces of one kind, and the
 * operations that push, fill or hint the pile. The geometry is compared with distances computed
 * from pixel positions, so the neighbour rule is reached by a second route. The link tests change
 * a board by placing, clearing, pushing, landing and penalty drops, then hand it to
 * ExpectBoardConsistent, which works out links and counts again from the cells. Random sequences
 * draw from a seeded host, so a failing step can be repeated. Row 0 starts shifted and a
 * one-player push toggles the flags, and many expected cells depend on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/flindle/model/flindleboard.h"
#include "games/flindle/model/flindlehost.h"
#include "games/flindle/model/flindlematch.h"
#include "tests/games/flindle/flindle_fixture.h"

namespace {

// The oracle works from the drawing alone: a cell's centre in pixels from its row's flag, and a
// neighbour is any other cell whose centre lies within one cell's width and a little (the
// diagonal neighbours lie 30.9 or 31.4 pixels away, the next nearest cells 53 or more).
struct Centre {
  double x, y;
};

// A cell is 31 pixels wide, rows lie 27 apart and 15.5 is half a cell. On a board at (240, 37)
// with row 0 shifted, cell (0, 0) has its centre at x = 240 + 28 + 15.5 = 283.5 and y = 37 + 19 +
// 15.5 = 71.5.
Centre CentreOf(const FlindleBoard& board, int32_t row, int32_t column) {
  const double rowX = board.Origin().x + (board.IsShifted(row) ? 28 : 13);
  return {rowX + 31.0 * column + 15.5, board.Origin().y + 19 + 27.0 * row + 15.5};
}

std::set<FlindleCell> OracleNeighbours(const FlindleBoard& board, FlindleCell cell) {
  const Centre c = CentreOf(board, FlindleRowOf(cell), FlindleColumnOf(cell));
  std::set<FlindleCell> near;
  for (FlindleCell other = 0; other < FLINDLE_CELLS; ++other) {
    const Centre o = CentreOf(board, FlindleRowOf(other), FlindleColumnOf(other));
    const double distance = std::hypot(o.x - c.x, o.y - c.y);
    if (other != cell && distance < 31 * 1.25) near.insert(other);
  }
  return near;
}

void ExpectNeighboursMatchOracle(const FlindleBoard& board) {
  for (FlindleCell cell = 0; cell < FLINDLE_CELLS; ++cell) {
    std::set<FlindleCell> found;
    const Centre c = CentreOf(board, FlindleRowOf(cell), FlindleColumnOf(cell));
    for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d) {
      const FlindleCell n = board.Neighbour(cell, d);
      // An absent neighbour passes without a check here; one left out wrongly shows up when the
      // two sets are compared after the loop.
      if (n == FLINDLE_NO_CELL) continue;
      found.insert(n);
      // The direction's name agrees with where the neighbour is drawn.
      const Centre o = CentreOf(board, FlindleRowOf(n), FlindleColumnOf(n));
      const bool left = d == FLINDLE_LEFT || d == FLINDLE_UP_LEFT || d == FLINDLE_DOWN_LEFT;
      EXPECT_EQ(o.x < c.x, left) << "cell " << cell << " direction " << d;
      // This relies on the numbering of the directions: the two upward ones come first, the
      // sideways ones next and the two downward ones last.
      const int32_t dy = d <= FLINDLE_UP_RIGHT ? -1 : d >= FLINDLE_DOWN_LEFT ? 1 : 0;
      EXPECT_EQ(FlindleRowOf(n) - FlindleRowOf(cell), dy) << "cell " << cell;
    }
    EXPECT_EQ(found, OracleNeighbours(board, cell)) << "cell " << cell;
  }
}

// ShiftAllRows flips the flag of row 0 from shifted to unshifted, moving its left edge from 268 to
// 253. Clear brings back the starting flags as well as emptying the cells, so a cleared board is
// laid out like a new one.
TEST(FlindleBoardGeometry, RowsAlternateAndAMoveOfThePileTogglesEveryRow) {
  FlindleBoard board(240, 37);
  EXPECT_EQ(board.RowX(0), 240 + 28);
  EXPECT_EQ(board.RowX(1), 240 + 13);
  EXPECT_EQ(board.RowY(11), 37 + 19 + 27 * 11);
  board.ShiftAllRows();
  EXPECT_FALSE(board.IsShifted(0));
  EXPECT_EQ(board.RowX(0), 240 + 13);
  board.Clear();
  EXPECT_TRUE(board.IsShifted(0));
  EXPECT_EQ(board.RowX(0), 240 + 28);
}

TEST(FlindleBoardGeometry, NeighboursFollowEachRowsOwnFlag) {
  FlindleBoard board(68, 27, 0, false);
  ExpectNeighboursMatchOracle(board);
  // After a push the flags no longer follow the rows' parity.
  board.ShiftAllRows();
  ExpectNeighboursMatchOracle(board);
}

TEST(FlindleBoardGeometry, EdgeCellsLackTheirOuterNeighbours) {
  FlindleBoard board;
  const FlindleCell origin = FlindleCellAt(0, 0);
  EXPECT_EQ(board.Neighbour(origin, FLINDLE_RIGHT), FlindleCellAt(0, 1));
  EXPECT_EQ(board.Neighbour(origin, FLINDLE_DOWN_LEFT), FlindleCellAt(1, 0));
  EXPECT_EQ(board.Neighbour(origin, FLINDLE_DOWN_RIGHT), FlindleCellAt(1, 1));
  // Row 2 is shifted to the right, so a diagonal neighbour to the right of column 7 would need
  // column 8. Row 3 is unshifted, and to the left of column 0 it would need column -1.
  EXPECT_EQ(board.Neighbour(FlindleCellAt(2, 7), FLINDLE_UP_RIGHT), FLINDLE_NO_CELL);
  EXPECT_EQ(board.Neighbour(FlindleCellAt(2, 7), FLINDLE_DOWN_RIGHT), FLINDLE_NO_CELL);
  EXPECT_EQ(board.Neighbour(FlindleCellAt(3, 0), FLINDLE_UP_LEFT), FLINDLE_NO_CELL);
  EXPECT_EQ(board.Neighbour(FlindleCellAt(3, 0), FLINDLE_DOWN_LEFT), FLINDLE_NO_CELL);
  // Once row 0 is unshifted, row 1 is the one set to the right, so (1, 0) turns from the down-left
  // neighbour of the corner into its down-right one.
  board.ShiftAllRows();
  EXPECT_EQ(board.Neighbour(origin, FLINDLE_DOWN_LEFT), FLINDLE_NO_CELL);
  EXPECT_EQ(board.Neighbour(origin, FLINDLE_DOWN_RIGHT), FlindleCellAt(1, 0));
}

// Both edges of a hit rectangle count as inside. Cell (0, 0) covers x 268 to 299 and cell (0, 1)
// starts at 299, so 299 belongs to both and the lower column wins, while 300 belongs to (0, 1).
// The last cell starts at 268 + 7 * 31 = 485 and ends at 516, so 517 misses.
TEST(FlindleBoardGeometry, FindCellAtTakesTheFirstCellWhoseHitRectangleHoldsTheTestPoint) {
  FlindleBoard board(240, 37);
  const int32_t y = board.RowY(0);
  EXPECT_EQ(board.FindCellAt(0, 268, y), FlindleCellAt(0, 0));
  EXPECT_EQ(board.FindCellAt(0, 268 + 31, y), FlindleCellAt(0, 0));  // shared edge
  EXPECT_EQ(board.FindCellAt(0, 268 + 32, y + 31), FlindleCellAt(0, 1));
  EXPECT_EQ(board.FindCellAt(0, 267, y), FLINDLE_NO_CELL);
  EXPECT_EQ(board.FindCellAt(0, 268 + 248, y), FlindleCellAt(0, 7));
  EXPECT_EQ(board.FindCellAt(0, 268 + 249, y), FLINDLE_NO_CELL);
  EXPECT_EQ(board.FindCellAt(0, 268, y + 32), FLINDLE_NO_CELL);
}

TEST(FlindleBoardLinks, PlacingAndClearingKeepLinksEqualToSameKind) {
  FlindleBoard board = BoardFromRows({"11-2----", "--1-----"});
  // The new piece touches two of its kind: two of its links and one in each neighbour.
  const FlindleCell cell = board.PlacePiece(FlindleCellAt(0, 2), 1);
  EXPECT_TRUE(board.Link(cell, FLINDLE_LEFT));
  EXPECT_TRUE(board.Link(cell, FLINDLE_DOWN_LEFT));
  EXPECT_TRUE(board.Link(FlindleCellAt(0, 1), FLINDLE_RIGHT));
  EXPECT_TRUE(board.Link(FlindleCellAt(1, 2), FLINDLE_UP_RIGHT));
  // The right neighbour holds kind 2, so touching alone makes no link.
  EXPECT_FALSE(board.Link(cell, FLINDLE_RIGHT));
  ExpectBoardConsistent(board);
  EXPECT_EQ(board.ClearPiece(cell), 1);
  EXPECT_FALSE(board.Link(FlindleCellAt(0, 1), FLINDLE_RIGHT));
  EXPECT_FALSE(board.Link(FlindleCellAt(1, 2), FLINDLE_UP_RIGHT));
  ExpectBoardConsistent(board);
}

TEST(FlindleBoardLinks, StayTrueThroughRandomPlacingClearingPushesAndPenalties) {
  FlindleSeededHost host(7);
  FlindleBoard board;
  for (int32_t step = 0; step < 400; ++step) {
    // The range stops before row 11, the dead zone, so a piece is not aimed there directly. Pushes
    // can still carry one in.
    const FlindleCell cell = host.RandomRange(0, FLINDLE_CELLS - 1 - FLINDLE_COLUMNS);
    switch (host.RandomInt(6)) {
      case 0:
      case 1:
        board.PlacePiece(cell, host.RandomInt(3));
        break;
      case 2:
        board.ClearPiece(cell);
        break;
      case 3:
        board.PushDown(host);
        break;
      case 4:
        board.PushUp();
        break;
      default:
        board.AddPieces(3);
        board.PlacePenaltyPieces(host);
        break;
    }
    // ExpectBoardConsistent uses ASSERT macros, which leave only that helper. This wrapper ends
    // the test too, at the first step that breaks the board.
    ASSERT_NO_FATAL_FAILURE(ExpectBoardConsistent(board)) << "step " << step;
    // A board with a piece in row 11 refuses further pushes, so the row is emptied to keep the
    // later steps effective.
    if (board.IsDeadZoneOccupied())
      for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j) board.ClearPiece(FlindleCellAt(11, j));
  }
}

TEST(FlindleBoardLinks, LandingsKeepThemTrueOnATwoPlayerBoard) {
  FlindleSeededHost host(3);
  FlindleBoard board(68, 27, 0, false);
  for (int32_t step = 0; step < 300; ++step) {
    // On a two-player board each push brings a full row of eight new pieces, so the board would
    // soon fill up. Starting over above 60 pieces, or once row 11 is reached, leaves room for
    // landings.
    if (board.PiecesOnBoard() > 60 || board.IsDeadZoneOccupied()) board.Clear();
    const FlindleCell cell = host.RandomRange(0, FLINDLE_CELLS - 1);
    static constexpr int32_t kKinds[] = {0, 1, 2, FLINDLE_BOMB, FLINDLE_WILDCARD};
    // The last argument is a random neighbour of the landing cell and can be FLINDLE_NO_CELL at an
    // edge. The landing cell itself may already be occupied.
    LandFlindlePiece(board, cell, kKinds[host.RandomInt(5)],
                     board.Neighbour(cell, host.RandomInt(6)));
    ASSERT_NO_FATAL_FAILURE(ExpectBoardConsistent(board)) << "step " << step;
    if (step % 7 == 0) board.PushDown(host);
  }
}

TEST(FlindleBoardPieces, APieceForAnOccupiedCellTakesTheNearestEmptyNeighbour) {
  FlindleBoard board = BoardFromRows({"12------"});
  // Of (0, 0)'s empty neighbours the down-left one lies 15 pixels aside, the down-right one 16.
  EXPECT_EQ(board.PlacePiece(FlindleCellAt(0, 0), 3), FlindleCellAt(1, 0));
  EXPECT_EQ(board.KindAt(FlindleCellAt(0, 0)), 1);
  EXPECT_EQ(board.PiecesOnBoard(), 3);
  // With every neighbour taken, the nearest empty cell of the board.
  FlindleBoard full = BoardFromRows({"11111111", "1111111-", "11111111"});
  // The rows hold 8 + 7 + 8 = 23 pieces, so the new one makes 24. The test leaves open which cell
  // is taken and checks only that the piece landed there with its kind.
  const FlindleCell taken = full.PlacePiece(FlindleCellAt(0, 0), 2);
  EXPECT_NE(taken, FLINDLE_NO_CELL);
  EXPECT_EQ(full.PiecesOnBoard(), 24);
  EXPECT_EQ(full.KindAt(taken), 2);
}

TEST(FlindleBoardCeiling, PushesMoveThePileAndTheCeilingUpToElevenTimes) {
  FlindleSeededHost host(1);
  FlindleBoard board = BoardFromRows({"0-------"});
  const int32_t top = board.PlayRect().top;
  ASSERT_TRUE(board.PushDown(host));
  EXPECT_EQ(board.KindAt(FlindleCellAt(1, 0)), 0);
  // The piece goes down one row while the flags toggle, so row 1 is now shifted as row 0 was. The
  // piece therefore keeps its x and drops straight down by 27 pixels.
  EXPECT_FALSE(board.IsShifted(0));
  EXPECT_TRUE(board.IsShifted(1));
  EXPECT_EQ(board.TopRow(), 1);
  EXPECT_EQ(board.PlayRect().top, top + 27);
  ASSERT_TRUE(board.PushUp());
  EXPECT_EQ(board.KindAt(FlindleCellAt(0, 0)), 0);
  EXPECT_EQ(board.PlayRect().top, top);
  EXPECT_FALSE(board.PushUp());
  // Left in place, the piece would reach row 11 on the eleventh push, and the refusal of the
  // twelfth could then come from the dead zone instead of the push limit.
  board.ClearPiece(FlindleCellAt(0, 0));
  for (int32_t i = 0; i < FLINDLE_MAX_PUSHES; ++i) ASSERT_TRUE(board.PushDown(host));
  EXPECT_FALSE(board.PushDown(host));
  EXPECT_EQ(board.PushCount(), 11);
}

TEST(FlindleBoardCeiling, APushIntoTheDeadZoneIsTheLastAndATwoPlayerBoardGetsANewTopRow) {
  FlindleSeededHost host(2);
  FlindleBoard board = BoardFromRows({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
  ASSERT_TRUE(board.PushDown(host));
  EXPECT_TRUE(board.IsDeadZoneOccupied());
  EXPECT_FALSE(board.PushDown(host));
  // With two players the pile still moves down a row, from (0, 1) to (1, 1), but the ceiling
  // stays: row 0 is refilled with eight pieces and the push count remains 0.
  FlindleBoard duel = BoardFromRows({"-1------"}, false);
  ASSERT_TRUE(duel.PushDown(host));
  EXPECT_EQ(duel.PieceCount(0), 8);
  EXPECT_EQ(duel.PushCount(), 0);
  EXPECT_EQ(duel.KindAt(FlindleCellAt(1, 1)), 1);
}

TEST(FlindleBoardPenalty, DropRowsAndPiecesThatDoNotFitWait) {
  FlindleBoard board = BoardFromRows({"1-111111", "1-------"});
  for (int32_t r = 2; r <= 10; ++r) board.PlacePiece(FlindleCellAt(r, 2), 4);
  struct Case {
    int32_t column, row;
  } const kCases[] = {{0, 2}, {1, 0}, {2, -1}, {3, 1}};
  // The drop row is the one below the lowest piece of the column, not the first gap. Column 2 has
  // a gap in row 1 but is filled from row 2 to row 10, so it gives -1; column 0 ends in row 1 and
  // gives 2.
  for (const Case& c : kCases) EXPECT_EQ(board.FindDropRow(c.column), c.row) << c.column;

  FlindleSeededHost host(5);
  board.AddPieces(0);
  EXPECT_TRUE(board.PlacePenaltyPieces(host).empty());
  // The waiting count is held at FLINDLE_CELLS, so 200 is cut down. Placing then stops with row 10
  // full and row 11 empty, and what did not fit stays in the count.
  board.AddPieces(200);
  EXPECT_EQ(board.PiecesToAdd(), FLINDLE_CELLS);
  const auto placed = board.PlacePenaltyPieces(host);
  EXPECT_TRUE(board.IsRow10Full());
  EXPECT_FALSE(board.IsDeadZoneOccupied());
  EXPECT_EQ(board.PiecesToAdd(), FLINDLE_CELLS - int32_t(placed.size()));
  // A column that was empty starts at row 0.
  EXPECT_TRUE(board.IsOccupied(FlindleCellAt(0, 1)));
  ExpectBoardConsistent(board);
}

TEST(FlindleBoardHints, OnlyTheFirstTwoSoloLevelsHintLinkedPiecesOfTheShootersColour) {
  FlindleBoard board = BoardFromRows({"22-3----"});
  board.SetSlots({2, 3, 3});
  EXPECT_TRUE(board.IsHinted(FlindleCellAt(0, 0)));
  EXPECT_FALSE(board.IsHinted(FlindleCellAt(0, 3)));
  // The hint looks at the current slot alone: a bomb there gives none, although the next piece
  // matches the pair.
  board.SetSlots({FLINDLE_BOMB, 2, 2});
  EXPECT_FALSE(board.IsHinted(FlindleCellAt(0, 0)));
  // The slots that gave a hint before are restored, so the board count of 3 is the one thing that
  // can turn it off.
  board.SetSlots({2, 3, 3});
  board.SetBoardCount(3);
  EXPECT_FALSE(board.IsHinted(FlindleCellAt(0, 0)));
}

}  // namespace
