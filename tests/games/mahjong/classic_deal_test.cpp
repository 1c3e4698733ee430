#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "games/mahjong/model/mahjong.h"
#include "games/mahjong/model/mjclassicdriver.h"
#include "gexlib/platform/random.h"
#include "tests/games/mahjong/classic_fixture.h"

namespace {

MahjongRandom DrawFrom(Random& random) {
  return [&random](int32_t n) { return int32_t(random.NextBelow(uint32_t(n))); };
}

// The number of faces dealt to records 0 .. count - 1, by matching group.
std::map<int, int> GroupsOf(const MahjongTileTable& tiles, int count) {
  std::map<int, int> groups;
  for (int i = 0; i < count; ++i) ++groups[MatchGroupOfFace(tiles[size_t(i)].face)];
  return groups;
}

TEST(DealTest, AFullDealHoldsTheWholeSet) {
  Random random(3);
  MahjongTileTable tiles;
  DealFaces(tiles, MAHJONG_MAXTILES, DrawFrom(random));
  std::array<int, MAHJONG_NUM_FACES + 1> count{};
  for (const MahjongTileRecord& tile : tiles) ++count[tile.face];
  EXPECT_EQ(count[0], 0);
  for (int face = 1; face <= MAHJONG_NUM_FACES; ++face)
    EXPECT_EQ(count[size_t(face)], face < MJFACE_SINGLES ? 4 : 1) << face;
}

// Whatever the seed, the first n records of a deal hold whole groups of four: four tiles are one
// group, four equal faces or one bonus group.
TEST(DealTest, EveryLayoutSizeGetsWholeGroups) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Random random(seed);
    MahjongTileTable tiles;
    DealFaces(tiles, 4, DrawFrom(random));
    EXPECT_EQ(GroupsOf(tiles, 4).size(), 1u) << "seed " << seed;
    for (int count : {8, 68, 100, 136}) {
      DealFaces(tiles, count, DrawFrom(random));
      for (const auto& [group, n] : GroupsOf(tiles, count))
        EXPECT_EQ(n % 4, 0) << "seed " << seed << ", " << count << " tiles, group " << group;
    }
  }
}

// Deals are a contract: the seed that dealt a saved or shared game deals it again.
TEST(DealTest, SeedsDealTheirLayouts) {
  struct Deal {
    uint32_t seed;
    std::array<int, 12> firstFaces;
  };
  const Deal deals[] = {
      {1, {31, 41, 4, 21, 6, 18, 8, 22, 10, 1, 13, 21}},
      {2, {12, 24, 31, 7, 20, 26, 12, 33, 22, 14, 25, 3}},
      {1000, {2, 19, 22, 9, 14, 15, 34, 1, 28, 6, 10, 22}},
  };
  for (const Deal& deal : deals) {
    Random random(deal.seed);
    MahjongTileTable tiles;
    DealFaces(tiles, MAHJONG_MAXTILES, DrawFrom(random));
    std::array<int, 12> first{};
    for (int i = 0; i < 12; ++i) first[size_t(i)] = tiles[size_t(i)].face;
    EXPECT_EQ(first, deal.firstFaces) << "seed " << deal.seed;
  }
}

// A reshuffle game: the driver's host records the sounds and commands, the state is set by hand.
class ReshuffleTest : public testing::Test {
 protected:
  ReshuffleTest() : game_(mahjongtest::GameLayoutFiles(), "Classic", MJDriverSettings{}) {}

  // Tiles of faces 1..n in a row on the ground, every other one removed by a match of its own.
  void Board(int tiles, int removed) {
    MJMahjongState& state = game_.State();
    state.Reset();
    for (int i = 0; i < tiles; ++i)
      state.SetTile(i, {uint8_t(i % 20 + 1), uint8_t(2 * (i % 14)), uint8_t(2 * (i / 14)), 6,
                        uint8_t(i < 2 * removed ? i / 2 + 1 : 0)});
    for (int i = tiles; i < MAHJONG_MAXTILES; ++i) state.SetTileStatus(i, MAHJONG_STATUS_UNUSED);
    state.SetMatchesMade(removed);
    state.SetNoMoveYet(false);
  }

  MJHeadlessGame game_;
};

TEST_F(ReshuffleTest, TwoTilesLeftAreOnlyMovedToTheFront) {
  Board(8, 3);
  game_.State().SetUndoFloor(1);
  const MahjongTileRecord six = game_.State().GetTile(6), seven = game_.State().GetTile(7);
  game_.Game().ShuffleRemaining();
  EXPECT_EQ(game_.State().GetTile(0).face, six.face);
  EXPECT_EQ(game_.State().GetTile(0).x, six.x);
  EXPECT_EQ(game_.State().GetTile(1).face, seven.face);
  EXPECT_EQ(game_.State().CountTilesRemaining(), 2);
  EXPECT_TRUE(game_.SoundsPlayed().empty());
  EXPECT_EQ(game_.State().GetUndoFloor(), 1);
}

TEST_F(ReshuffleTest, TheTilesLeftKeepTheirPlacesAndTheirFacesAndUndoStopsThere) {
  Board(24, 4);
  std::multiset<int> faces;
  std::vector<std::pair<int, int>> places;
  for (int i = 8; i < 24; ++i) {
    faces.insert(game_.State().GetTile(i).face);
    places.push_back({game_.State().GetTile(i).x, game_.State().GetTile(i).y});
  }
  game_.Game().ShuffleRemaining();
  std::multiset<int> after;
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(game_.State().GetTile(i).status, 0);
    EXPECT_EQ(std::make_pair(int(game_.State().GetTile(i).x), int(game_.State().GetTile(i).y)),
              places[size_t(i)]);
    after.insert(game_.State().GetTile(i).face);
  }
  EXPECT_EQ(after, faces);
  EXPECT_EQ(game_.SoundsPlayed(), std::vector<int32_t>{MJSOUND_DEAL[0]});
  EXPECT_EQ(game_.State().GetUndoFloor(), 4);
  // Nothing before the reshuffle can be undone, until a new pair is removed; undoing back to the
  // reshuffle then ends the undos again.
  EXPECT_FALSE(game_.Game().UndoLastMatch());
  game_.State().SetTileStatus(0, 5);
  game_.State().SetTileStatus(1, 5);
  game_.State().SetMatchesMade(5);
  EXPECT_TRUE(game_.Game().CanUndo());
  EXPECT_TRUE(game_.Game().UndoLastMatch());
  EXPECT_FALSE(game_.Game().CanUndo());
  EXPECT_FALSE(game_.Game().UndoLastMatch());
  EXPECT_EQ(game_.State().CountTilesRemaining(), 16);
}

}  // namespace
