#include <gtest/gtest.h>

#include "games/flindle/model/flindlehost.h"
#include "games/flindle/model/flindlematch.h"
#include "tests/games/flindle/flindle_fixture.h"

namespace {

constexpr FlindleCell C(int32_t row, int32_t column) {
  return FlindleCellAt(row, column);
}

TEST(FlindleMatch, ThreeLinkedPiecesGoAndTwoStay) {
  FlindleBoard board = BoardFromRows({"11------"});
  FlindleLanding two = LandFlindlePiece(board, C(1, 5), 1, C(0, 5));
  EXPECT_EQ(two.effect, FlindleEffect::kNone);
  FlindleLanding three = LandFlindlePiece(board, C(0, 2), 1, C(0, 1));
  EXPECT_EQ(three.effect, FlindleEffect::kMatch);
  EXPECT_EQ(three.matched.size(), 3u);
  EXPECT_EQ(three.penalty, 0);
  EXPECT_EQ(RowsOf(board, 2), "--------\n-----1--\n");
  ExpectBoardConsistent(board);
}

TEST(FlindleMatch, AGroupHangingOnlyFromTheMatchFallsWhateverItsColours) {
  // The 3s hang from the 1s alone; the 2 at the right also touches the top row and stays.
  FlindleBoard board = BoardFromRows({"11----2-", "-3----2-", "-34---2-"});
  FlindleLanding landing = LandFlindlePiece(board, C(0, 2), 1, C(0, 1));
  EXPECT_EQ(landing.effect, FlindleEffect::kMatch);
  EXPECT_EQ(landing.falling.size(), 3u);
  EXPECT_EQ(landing.penalty, 3);  // six removed
  EXPECT_EQ(RowsOf(board, 3), "------2-\n------2-\n------2-\n");
  ExpectBoardConsistent(board);
}

TEST(FlindleMatch, AfterThreePushesRowThreeHoldsAndRowFourFalls) {
  FlindleSeededHost host(1);
  // Built at the top and pushed down three times: the 1s and a 7 lie in row 3, the top row now;
  // the 5 below the 1s (row 4) and the 6 under it (row 5) hang from the 1s alone.
  FlindleBoard board = BoardFromRows({"111-7---", "-5--7---", "-6------"});
  for (int32_t i = 0; i < 3; ++i) ASSERT_TRUE(board.PushDown(host));
  ASSERT_EQ(board.TopRow(), 3);
  FlindleLanding landing = LandFlindlePiece(board, C(3, 3), 1, C(3, 2));
  EXPECT_EQ(landing.matched.size(), 4u);
  EXPECT_EQ(landing.falling.size(), 2u);
  EXPECT_EQ(RowsOf(board, 6), "--------\n--------\n--------\n----7---\n----7---\n--------\n");
}

TEST(FlindleEffects, ABombBlowsUpItsCellAndSixNeighboursWithoutAChain) {
  // A colour piece touching a bomb: the explosion centres on the bomb; the bomb beside it goes
  // with the blast and does not go off in turn.
  FlindleBoard board = BoardFromRows({"01234567", "0BB345-6", "01234567"});
  FlindleLanding touched = LandFlindlePiece(board, C(3, 1), 5, C(1, 1));
  EXPECT_EQ(touched.effect, FlindleEffect::kBomb);
  EXPECT_EQ(touched.blown.front().cell, C(1, 1));
  EXPECT_EQ(touched.blown.size(), 7u);
  EXPECT_EQ(RowsOf(board, 4), "--234567\n---345-6\n--234567\n-5------\n");
  ExpectBoardConsistent(board);
  // A fired bomb blows up where it lands.
  FlindleBoard pile = BoardFromRows({"00000000", "0-000000", "00000000"});
  FlindleLanding fired = LandFlindlePiece(pile, C(1, 1), FLINDLE_BOMB, C(1, 2));
  EXPECT_EQ(fired.blown.front().cell, C(1, 1));
  EXPECT_EQ(fired.blown.size(), 7u);
  EXPECT_EQ(fired.penalty, 0);
  EXPECT_EQ(pile.PiecesOnBoard(), 23 - 6);
  ExpectBoardConsistent(pile);
}

TEST(FlindleEffects, AWildCardTakesTheColourItTouchesAndIsMatchedAsIt) {
  // Level rows hold no wild cards: this one is in the pile as one that met nothing to copy.
  FlindleBoard board = BoardFromRows({"33------"});
  board.PlacePiece(C(1, 0), FLINDLE_WILDCARD);
  // A colour piece touching a wild card lying in the pile turns it.
  FlindleLanding landing = LandFlindlePiece(board, C(1, 1), 3, C(1, 0));
  EXPECT_EQ(landing.effect, FlindleEffect::kWildCard);
  EXPECT_EQ(landing.wildCell, C(1, 0));
  EXPECT_EQ(landing.wildColour, 3);
  EXPECT_EQ(landing.matched.size(), 4u);
  EXPECT_EQ(board.PiecesOnBoard(), 0);

  FlindleBoard pair = BoardFromRows({"44------"});
  FlindleLanding fired = LandFlindlePiece(pair, C(0, 2), FLINDLE_WILDCARD, C(0, 1));
  EXPECT_EQ(fired.wildColour, 4);
  EXPECT_EQ(fired.matched.size(), 3u);
  ExpectBoardConsistent(pair);
}

TEST(FlindleEffects, AWildCardMeetingAWildCardOrTheCeilingStays) {
  FlindleBoard board;
  board.PlacePiece(C(0, 0), FLINDLE_WILDCARD);
  EXPECT_EQ(LandFlindlePiece(board, C(0, 1), FLINDLE_WILDCARD, C(0, 0)).effect,
            FlindleEffect::kWildCards);
  EXPECT_EQ(LandFlindlePiece(board, C(0, 5), FLINDLE_WILDCARD, C(0, 5)).effect,
            FlindleEffect::kWildCards);
  EXPECT_EQ(board.PiecesOnBoard(), 3);
  ExpectBoardConsistent(board);
}

TEST(FlindleEffects, TouchingAWipeOutPieceSweepsItsRowAndRemovesTheFiredPieceAlone) {
  // Row 1 is unshifted: its wipe-out piece sits against the left wall and sweeps right.
  FlindleBoard board = BoardFromRows({"11111111", "P2345670", "--1-----"});
  ASSERT_EQ(board.KindAt(C(1, 0)), FLINDLE_WIPEOUT);
  FlindleLanding landing = LandFlindlePiece(board, C(2, 0), 6, C(1, 0));
  EXPECT_EQ(landing.effect, FlindleEffect::kWipeOut);
  EXPECT_FALSE(landing.sweepLeft);
  EXPECT_EQ(landing.swept.size(), 7u);
  EXPECT_EQ(landing.single.cell, C(2, 0));
  EXPECT_EQ(landing.penalty, 0);
  // The piece below the swept row stays where it is.
  EXPECT_EQ(RowsOf(board, 3), "11111111\n--------\n--1-----\n");
  ExpectBoardConsistent(board);
}

TEST(FlindleEffects, AFiredPieceInTheWipeOutRowGoesWithTheSweep) {
  FlindleBoard board = BoardFromRows({"123-567P"});
  FlindleLanding landing = LandFlindlePiece(board, C(0, 3), 4, C(0, 7));
  EXPECT_TRUE(landing.sweepLeft);
  EXPECT_EQ(landing.swept.size(), 7u);
  EXPECT_EQ(landing.swept.front().cell, C(0, 6));
  EXPECT_EQ(landing.single.cell, FLINDLE_NO_CELL);
  EXPECT_EQ(board.PiecesOnBoard(), 0);
}

TEST(FlindleEffects, ALandingInRowElevenReachesTheDeadZone) {
  FlindleBoard board;
  EXPECT_TRUE(LandFlindlePiece(board, C(11, 3), 2, C(11, 3)).deadZone);
  EXPECT_TRUE(board.IsDeadZoneOccupied());
}

}  // namespace
