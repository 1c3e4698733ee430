/*
 * Checks the tile rules on small boards built by hand and on seeded random ones: when a tile is
 * free, which faces match, how many pairs can be taken and in what order hints come. The tests
 * fill the tile table of an MJMahjongState and question a MahjongLayoutCommon built over that
 * state, which also leaves its hints in the state's two selection slots. Freedom and pair counts
 * are each worked out in two ways that must agree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/mahjong/model/mahjong.h"
#include "gexlib/platform/random.h"
#include "tests/games/mahjong/classic_fixture.h"

namespace {

using mahjongtest::TableOf;
using mahjongtest::Tile;

// The tile under test is record 0; the others stand around it.
struct FreeCase {
  const char* name;
  std::vector<Tile> others;
  bool covered, blockedLeft, blockedRight, free;
};

MahjongTileTable TableWith(const Tile& subject, const std::vector<Tile>& others) {
  MahjongTileTable table = TableOf({subject});
  // Record 0 stays the subject, so the neighbours start at record 1.
  for (std::size_t i = 0; i < others.size(); ++i) table[i + 1] = mahjongtest::RecordOf(others[i]);
  return table;
}

// The subject stands at column 4, row 4, layer 6; a tile spans two columns and two rows, and a
// smaller z lies higher. A side neighbour is two columns away and blocks while its row differs by
// less than two: row 3 or 5 blocks, row 6 does not. A cover lies exactly one layer up and less
// than two columns and rows off, so {5, 5, 5} covers and {6, 4, 5} does not. A fifth value of 1
// marks a tile as taken.
const FreeCase kFreeCases[] = {
    {"AloneAtTheLeftBorder", {}, false, false, false, true},
    {"NeighbourOnOneSide", {{6, 4, 6}}, false, false, true, true},
    {"NeighboursOnBothSides", {{2, 4, 6}, {6, 4, 6}}, false, true, true, false},
    {"HalfARowUpAndDown", {{2, 3, 6}, {6, 5, 6}}, false, true, true, false},
    {"TwoRowsDownDoesNotTouch", {{2, 6, 6}, {6, 4, 6}}, false, false, true, true},
    {"HalfAColumnOffAbove", {{3, 4, 5}}, true, false, false, false},
    {"TileOnTop", {{4, 4, 5}}, true, false, false, false},
    {"HalfAColumnAndRowOffAbove", {{5, 5, 5}}, true, false, false, false},
    {"AboveButBesideIt", {{6, 4, 5}}, false, false, false, true},
    {"TwoLayersUpDoesNotCover", {{4, 4, 4}}, false, false, false, true},
    {"RemovedNeighboursDoNotBlock", {{2, 4, 6, 1, 1}, {6, 4, 6}}, false, false, true, true},
};

class FreeRulesTest : public testing::TestWithParam<FreeCase> {};

// The direct rules and the occupancy grid answer alike, on every fixture.
TEST_P(FreeRulesTest, CoveredBlockedAndFree) {
  const FreeCase& c = GetParam();
  const Tile subject{4, 4, 6};
  MJMahjongState state;
  state.Tiles() = TableWith(subject, c.others);
  MahjongLayoutCommon rules(state);
  EXPECT_EQ(rules.IsTileCovered(0), c.covered);
  EXPECT_EQ(rules.IsTileBlockedLeft(0), c.blockedLeft);
  EXPECT_EQ(rules.IsTileBlockedRight(0), c.blockedRight);
  EXPECT_EQ(rules.IsTileFree(0), c.free);
  // The grid is built from the table, so the tiles must be in place first.
  const MahjongOccupancy grid(state.Tiles());
  EXPECT_EQ(grid.IsCovered(state.GetTile(0)), c.covered);
  EXPECT_EQ(grid.IsFree(state.GetTile(0)), c.free);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FreeRulesTest, testing::ValuesIn(kFreeCases),
                         [](const testing::TestParamInfo<FreeCase>& info) {
                           // The case name becomes part of the test's name, so it must be unique
                           // and hold no spaces.
                           return std::string(info.param.name);
                         });

TEST(MatchRulesTest, FlowersMatchFlowersAndSeasonsSeasonsButNotEachOther) {
  struct Pair {
    int a, b;
    bool match;
  };
  // Faces 35 to 38 match among themselves, as do 39 to 42; the pairs 34/35, 38/39 and 35/42 probe
  // the edges of these groups. Other faces need an equal partner, and 0 and 43 do not match even
  // themselves.
  const Pair pairs[] = {{12, 12, true},  {12, 13, false}, {35, 38, true},  {36, 37, true},
                        {39, 42, true},  {40, 41, true},  {38, 39, false}, {35, 42, false},
                        {34, 35, false}, {27, 28, false}, {1, 1, true},    {0, 0, false},
                        {43, 43, false}};
  for (const Pair& pair : pairs) {
    EXPECT_EQ(FacesMatch(pair.a, pair.b), pair.match) << pair.a << " " << pair.b;
    MJMahjongState state;
    state.Tiles() = TableOf({{0, 0, 6, pair.a}, {4, 0, 6, pair.b}});
    EXPECT_EQ(MahjongLayoutCommon(state).IsMatch(0, 1), pair.match) << pair.a << " " << pair.b;
  }
}

// The count with the grid equals the direct check of every pair, over deals and part-played
// boards.
TEST(MatchRulesTest, TheGridCountEqualsTheDirectCheckOfEveryPair) {
  // The fixed seed gives the same boards on every run.
  Random random(5);
  for (int round = 0; round < 12; ++round) {
    MJMahjongState state;
    MahjongLayoutCommon rules(state);
    MahjongLayout layout;
    for (uint8_t z = 4; z <= 6; ++z)
      for (uint8_t y = 0; y < 12; y += 2)
        for (uint8_t x = uint8_t(6 - z); x < 28 - 2 * (6 - z); x += 2)
          if (layout.places.size() < 144) layout.places.push_back({x, y, z});
    layout.places.resize(layout.places.size() / 4 * 4);
    DealFaces(state.Tiles(), int32_t(layout.places.size()),
              [&](int32_t n) { return int32_t(random.NextBelow(uint32_t(n))); });
    rules.PlaceLayoutTiles(layout, false);
    // The same record can be drawn twice, so round 11 makes 66 draws but may take fewer tiles.
    // Tiles are taken whether free or not, which gives boards that regular play would not reach.
    for (int removed = 0; removed < round * 6; ++removed)
      state.SetTileStatus(int32_t(random.NextBelow(uint32_t(layout.places.size()))), 1);
    int direct = 0;
    // Starting j above i counts each pair once: three free tiles of one face make three pairs.
    for (int i = 0; i < MAHJONG_MAXTILES; ++i)
      for (int j = i + 1; j < MAHJONG_MAXTILES; ++j)
        direct += rules.IsTileFree(i) && rules.IsTileFree(j) && rules.IsMatch(i, j) ? 1 : 0;
    EXPECT_EQ(rules.CountAvailableMatches(), direct) << "round " << round;
  }
}

// Three free pairs (faces 5, 7, 9 at the row ends and on top) and a blocked middle.
MahjongTileTable ThreePairs() {
  // Record 1 at column 2 is shut in by records 0 and 2 at columns 0 and 4, and its face 3 occurs
  // only once.
  return TableOf({{0, 0, 6, 5},
                  {2, 0, 6, 3},
                  {4, 0, 6, 5},
                  {0, 4, 6, 7},
                  {4, 4, 6, 7},
                  {10, 0, 6, 9},
                  {10, 4, 6, 9}});
}

TEST(HintTest, HintsWalkThePairsInRecordOrderAndWrap) {
  MJMahjongState state;
  state.Tiles() = ThreePairs();
  MahjongLayoutCommon rules(state);
  const std::pair<int, int> expected[] = {{0, 2}, {3, 4}, {5, 6}};
  for (int lap = 0; lap < 2; ++lap)
    for (const auto& [first, second] : expected) {
      // One false answer is accepted before a pair, as when the walk passes its end, but the call
      // after it must succeed.
      if (!rules.FindMatch()) {
        ASSERT_TRUE(rules.FindMatch());
      }
      EXPECT_EQ(state.GetSelectedTile(0), first);
      EXPECT_EQ(state.GetSelectedTile(1), second);
    }
}

TEST(HintTest, OneSelectedTileGetsItsPartnerOrLosesTheSelection) {
  MJMahjongState state;
  state.Tiles() = ThreePairs();
  MahjongLayoutCommon rules(state);
  state.SetSelectedTile(4, 0);
  EXPECT_TRUE(rules.FindMatch());
  EXPECT_EQ(state.GetSelectedTile(0), 4);
  // The tile already selected keeps slot 0, so the partner lands in slot 1 although its record is
  // lower.
  EXPECT_EQ(state.GetSelectedTile(1), 3);
  // The middle tile's face is nowhere else.
  state.ClearSelection();
  state.SetSelectedTile(1, 0);
  // True does not promise a pair here: both slots are emptied to -1.
  EXPECT_TRUE(rules.FindMatch());
  EXPECT_EQ(state.GetSelectedTile(0), -1);
  EXPECT_EQ(state.GetSelectedTile(1), -1);
}

// A hint shown from a single selection may name the lower record second; the next hint still
// moves on to a pair of two different tiles.
TEST(HintTest, TheNextHintAfterABackwardPairIsTwoTiles) {
  MJMahjongState state;
  state.Tiles() = ThreePairs();
  MahjongLayoutCommon rules(state);
  state.SetSelectedTile(4, 0);
  ASSERT_TRUE(rules.FindMatch());
  // The slots now hold 4 and 3. Merely stepping the second one on would reach 4 and pair the tile
  // with itself; the walk must go on to record 5.
  ASSERT_TRUE(rules.FindMatch());
  EXPECT_NE(state.GetSelectedTile(0), state.GetSelectedTile(1));
  EXPECT_EQ(state.GetSelectedTile(0), 5);
}

}  // namespace
