#include <gtest/gtest.h>

#include <string>

#include "games/mahjong/model/mjgravityblock.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/mahjong/gravity_fixture.h"

namespace gravitytest {
namespace {

struct DealCase {
  bool royale;
  int32_t colors;
  std::array<int32_t, 6> counts;  // empty, then colours 1 to 5
};

TEST_F(GravityTest, DealsEachColourAsOftenAsTheGameTypeSays) {
  const DealCase cases[] = {
      {true, 5, {0, 46, 46, 45, 25, 0}},
      {false, 3, {0, 54, 54, 54, 0, 0}},
      {false, 4, {0, 41, 41, 40, 40, 0}},
      {false, 5, {0, 33, 33, 32, 32, 32}},
  };
  for (const DealCase& c : cases) {
    options.royale = c.royale;
    options.numColors = c.colors;
    state.NewGame(false);
    const auto counts = CountColors();
    for (std::size_t color = 0; color < counts.size(); ++color)
      EXPECT_EQ(counts[color], c.counts[color]) << "royale " << c.royale << " colour " << color;
    EXPECT_EQ(state.GetInitialBoard(), state.GetBoard());
    EXPECT_EQ(state.GetColorsRemaining(), c.royale ? 4 : c.colors);
  }
}

TEST_F(GravityTest, TheSameSeedDealsTheSameBoardAndReplayDealsItAgain) {
  state.NewGame(false);
  const MJGravityState::Board first = state.GetBoard();
  state.NewGame(false);
  EXPECT_NE(state.GetBoard(), first);
  const MJGravityState::Board second = state.GetBoard();
  state.RemoveGroup(0, 8, true);
  state.NewGame(true);
  EXPECT_EQ(state.GetBoard(), second);
  seed = 7;
  state.NewGame(false);
  EXPECT_EQ(state.GetBoard(), first);
}

// The deals are a contract: a seed deals the same board in every version, so a saved or replayed
// game stays the game it was.
TEST_F(GravityTest, ASeedDealsItsOwnBoard) {
  struct Case {
    uint32_t seed;
    bool royale;
    const char* topRow;
  };
  const Case cases[] = {
      {7, false, "323414124333131334"},
      {1234, false, "114334243444124211"},
      {7, true, "323434224333231311"},
  };
  for (const Case& c : cases) {
    seed = c.seed;
    options.royale = c.royale;
    state.NewGame(false);
    std::string top;
    for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
      top += char('0' + state.GetTileColorFromBoard(x, 0));
    EXPECT_EQ(top, c.topRow) << c.seed;
  }
}

TEST_F(GravityTest, RemovesTheConnectedGroupInDepthFirstOrder) {
  SetBoard(BoardOf({"..1", "121", "113"}));
  state.SetGameStep(MJG_STEP_WAIT_PLAYER);
  EXPECT_EQ(state.RemoveGroup(0, 8, true), 3);
  ASSERT_EQ(state.GetNumRemovedTiles(), 3);
  // Left, up, right, down from each tile: the tile above before the one to the right.
  EXPECT_EQ(state.GetRemovedTile(1).x, 0);
  EXPECT_EQ(state.GetRemovedTile(1).y, 7);
  EXPECT_EQ(state.GetRemovedTile(2).x, 1);
  EXPECT_EQ(state.GetRemovedTile(2).y, 8);
  EXPECT_EQ(state.GetTileColorFromBoard(2, 7), 1);  // only diagonal to the group
  EXPECT_TRUE(state.HasUndoSnapshot());
}

TEST_F(GravityTest, ATooSmallGroupOrAProbeLeavesTheBoardAsItWas) {
  options.minimumTiles = 3;
  SetBoard(BoardOf({"112", "333"}));
  const MJGravityState::Board before = state.GetBoard();
  state.SetGameStep(MJG_STEP_WAIT_PLAYER);
  EXPECT_EQ(state.RemoveGroup(0, 7, true), 2);
  EXPECT_EQ(state.GetBoard(), before);
  EXPECT_FALSE(state.HasUndoSnapshot());
  EXPECT_EQ(state.GetScore(), 0);

  state.SetGameStep(MJG_STEP_CHECK);
  EXPECT_EQ(state.RemoveGroup(0, 8, true), 3);
  EXPECT_EQ(state.GetBoard(), before);
  EXPECT_TRUE(state.AnyMovesLeft());
  EXPECT_EQ(state.GetBoard(), before);
  EXPECT_FALSE(state.HasUndoSnapshot());
}

TEST_F(GravityTest, ASidewaysSlideCountsAsAMoveOnlyWithMoveableTiles) {
  // The 1 on top of the left stack slides right, falls into the gap and meets two 1s; the cell
  // it leaves does not count for its group.
  struct Case {
    std::vector<std::string> rows;
    bool moveable;
    int32_t minimum;
    bool moves;
  };
  const Case cases[] = {
      {{"1....", "2.1.3", "3.1.2"}, false, 3, false},
      {{"1....", "2.1.3", "3.1.2"}, true, 3, true},
      {{"1....", "2.1.3", "3.1.2"}, true, 4, false},
      // A tile under another cannot slide.
      {{"3....", "1....", "2.1.3", "3.1.2"}, true, 3, false},
      // The slide stops in the first gap it falls into.
      {{"1.....", "23..1.", "32.21."}, true, 3, false},
      // Sliding left: the 1 of the right stack falls beside the 1s of the middle.
      {{"....1", "21.32", "31.23"}, true, 3, true},
  };
  for (const Case& c : cases) {
    options.moveableTiles = c.moveable;
    options.minimumTiles = c.minimum;
    state.InitState();
    SetBoard(BoardOf(c.rows));
    const MJGravityState::Board before = state.GetBoard();
    state.SetGameStep(MJG_STEP_CHECK);
    EXPECT_EQ(state.AnyMovesLeft(), c.moves) << c.rows[0] << " minimum " << c.minimum;
    EXPECT_EQ(state.GetBoard(), before);
  }
}

TEST_F(GravityTest, CountsAGroupAtAnEmptyCellWithoutTheCellTheTileLeaves) {
  SetBoard(BoardOf({"11.1", "1211"}));
  EXPECT_EQ(state.CountGroupAt(2, 7, 0, 7, 1), 5);
  EXPECT_EQ(state.CountGroupAt(2, 7, 1, 7, 1), 4);  // cut off from the left stack
  EXPECT_EQ(state.CountGroupAt(2, 7, 3, 7, 1), 6);
}

struct PointsCase {
  int32_t n, colors, points;
};

TEST(GravityPoints, GroupsScoreBySizeAndColoursAndSpecialsByTheirTable) {
  const PointsCase groups[] = {{2, 3, 1},    {2, 4, 1},    {2, 5, 2},    {10, 3, 81},
                               {10, 4, 121}, {10, 5, 162}, {56, 4, 4537}};
  for (const PointsCase& c : groups)
    EXPECT_EQ(GravityGroupPoints(c.n, c.colors), c.points) << c.n << " of " << c.colors;
  const PointsCase specials[] = {{2, 0, 100},   {5, 0, 250},   {6, 0, 600},
                                 {10, 0, 1000}, {11, 0, 2200}, {16, 0, 8000}};
  for (const PointsCase& c : specials) EXPECT_EQ(GravitySpecialGroupPoints(c.n), c.points) << c.n;
}

TEST_F(GravityTest, AGroupOfSixtyScoresAsFiftySix) {
  MJGravityState::Board board{};
  for (std::size_t i = 0; i < 60; ++i) board[MJ_GRAVITY_CELLS - 1 - i] = 1;
  board[0] = 2;  // the board keeps a tile of another colour
  SetBoard(board);
  state.SetGameStep(MJG_STEP_WAIT_PLAYER);
  EXPECT_EQ(state.RemoveGroup(17, 8, true), 60);
  EXPECT_EQ(state.GetNumRemovedTiles(), MJG_MAX_COUNTED_TILES);
  state.AddToScore(MJG_SCORE_GROUP);
  EXPECT_EQ(state.GetScore(), GravityGroupPoints(56, 4));
}

// The score is 16 bits in the saved block: it stops at the largest value rather than turn
// negative (a block a restore would refuse).
TEST_F(GravityTest, TheScoreStopsAtItsLargestValue) {
  for (int32_t step = 0; step < 1400; ++step) state.AddToScore(MJG_SCORE_COLUMN_CLOSED);
  EXPECT_EQ(state.GetScore(), INT16_MAX);
  std::array<uint8_t, MJ_GRAVITY_SAVE_BYTES> block{};
  state.Save(block.data());
  EXPECT_TRUE(state.Load(block.data()));
}

TEST_F(GravityTest, TilesFallOneRowAStepAndColumnsCloseOneColumnAStep) {
  SetBoard(BoardOf({"1.......", "2.......", "......33", "......33"}));
  // A stack over a gap falls from its bottom tile up, one tile more each step.
  EXPECT_EQ(state.CollectFallingTiles(), 1);
  state.MoveTileDown(0, 6, 1);
  EXPECT_EQ(state.CollectFallingTiles(), 2);
  SetBoard(BoardOf({"..1", "..2", "..3"}));
  EXPECT_EQ(state.CollectFallingTiles(), 0);
  EXPECT_EQ(state.CollectClosingTiles(), 3);
  EXPECT_EQ(state.GetRemovedTile(0).y, 8);  // from the bottom up
  EXPECT_EQ(state.GetRemovedTile(2).y, 6);
  SetBoard(BoardOf({"11"}));
  EXPECT_EQ(state.CollectClosingTiles(), 0);
}

using Block = std::array<uint8_t, MJ_GRAVITY_SAVE_BYTES>;

TEST_F(GravityTest, RefusesBlocksNoGameCanHoldAndRestoresOthersByteForByte) {
  state.NewGame(false);
  state.SetGameStep(MJG_STEP_WAIT_PLAYER);
  state.SetTileColor(1, 8, state.GetTileColorFromBoard(0, 8));
  ASSERT_GE(state.RemoveGroup(0, 8, true), 2);
  state.RestoreInitialBoard();
  state.AddToScore(MJG_SCORE_COLUMN_CLOSED);
  state.SetCanUndo(true);
  state.SetUntouched(false);
  Block saved{};
  state.Save(saved.data());

  struct Fault {
    const char* what;
    std::size_t offset;
    uint32_t value;
    int width;
  };
  const Fault faults[] = {
      {"a flag above 1", 0, 2, 1},
      {"a colour above 5", 326 + 2 * 100, 6, 2},
      {"a negative colour", 650, 0xffff, 2},
      {"a negative score", 976, 0x8000, 2},
      {"a negative undo score", 978, 0xffff, 2},
      {"colours remaining above 5", 980, 9, 2},
      {"a largest group above the board", 982, 163, 2},
      {"undo offered without a snapshot", 985, 0, 1},
      {"a dragged tile off the board", 988, 18, 4},
      {"a dragged tile below the board", 992, 9, 4},
      {"a drop without a dragged tile", 996, 4, 4},
      {"a step above 8", 996, 9, 4},
      {"a tile over a gap", 326 + 2 * 18, 0, 2},
  };
  for (const Fault& fault : faults) {
    Block block = saved;
    if (fault.offset == 992) StoreLEInt32(block.data() + 988, 0);
    for (int i = 0; i < fault.width; ++i)
      block[fault.offset + std::size_t(i)] = uint8_t(fault.value >> (8 * i));
    MJGravityState other([this] { return options; }, [](int32_t) { return 0; });
    Block before{}, after{};
    other.Save(before.data());
    EXPECT_FALSE(other.Load(block.data())) << fault.what;
    other.Save(after.data());
    EXPECT_EQ(after, before) << fault.what;
  }

  MJGravityState other([this] { return options; }, [](int32_t) { return 0; });
  ASSERT_TRUE(other.Load(saved.data()));
  Block again{};
  other.Save(again.data());
  EXPECT_EQ(again, saved);
  EXPECT_EQ(other.GetBoard(), state.GetBoard());
  EXPECT_EQ(other.GetScore(), 25);
}

// A player's block from outside may hold anything: every option reads within what the game plays,
// and no count below zero.
TEST(GravityBlock, HostileValuesReadWithinTheGamesRanges) {
  struct Case {
    std::size_t offset;
    int width;
    uint32_t value;
    const char* what;
  };
  const Case cases[] = {
      {4, 2, 9, "colours"},   {4, 2, 0xFFFF, "colours"},
      {8, 2, 7, "minimum"},   {8, 2, 1, "minimum"},
      {12, 4, 5, "tile set"}, {16, 4, 0xFFFFFFF0u, "games"},
      {20, 4, 50, "boards"},  {40, 4, 0x80000000u, "royale games"},
  };
  for (const Case& c : cases) {
    std::array<uint8_t, MJG_BLOCK_BYTES> block{};
    WriteDefaultGravityBlock(block.data());
    for (int i = 0; i < c.width; ++i)
      block[c.offset + std::size_t(i)] = uint8_t(c.value >> (8 * i));
    const MJGravityBlock read = ReadGravityBlock(block.data());
    EXPECT_TRUE(read.options.numColors >= 3 && read.options.numColors <= 5) << c.what;
    EXPECT_TRUE(read.options.minimumTiles >= 2 && read.options.minimumTiles <= 4) << c.what;
    EXPECT_TRUE(read.options.tileSet == 0 || read.options.tileSet == 1) << c.what;
    EXPECT_GE(read.regular.gamesPlayed, 0) << c.what;
    EXPECT_LE(read.regular.boardsCleared, read.regular.gamesPlayed) << c.what;
    EXPECT_GE(read.royale.gamesPlayed, 0) << c.what;
  }
}

}  // namespace
}  // namespace gravitytest
