// The layout maker's rules: where a tile may stand and which layouts may be saved.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/mahjong/model/mjclassiclayoutcheck.h"
#include "games/mahjong/model/mjclassicmaker.h"

namespace {

class MakerTest : public ::testing::Test {
 protected:
  MakerTest() : rules(state) { rules.ClearLayout(); }
  void Place(int32_t tile, int32_t x, int32_t y) {
    const int32_t z = rules.LayerForCell(x, y, tile);
    ASSERT_GE(z, 0);
    rules.PlaceTileAt(tile, x, y, z);
  }

  MJMahjongState state;
  MJLayoutMakerRules rules;
};

TEST_F(MakerTest, FourInARowSavesButThreeAndAStackOfFourAreRefused) {
  EXPECT_EQ(rules.ValidateLayout(), MJMakerFault::kEmpty);
  for (int32_t i = 0; i < 3; ++i) Place(i, 2 * i, 0);
  EXPECT_EQ(rules.ValidateLayout(), MJMakerFault::kNotMultipleOfFour);
  Place(3, 6, 0);
  EXPECT_EQ(rules.ValidateLayout(), MJMakerFault::kNone);

  rules.ClearLayout();
  for (int32_t i = 0; i < 4; ++i) Place(i, 4, 4);
  EXPECT_EQ(rules.CountTiles(), 4);
  // Only the top of a stack is free: no pair could ever be taken from it.
  EXPECT_EQ(rules.ValidateLayout(), MJMakerFault::kOneFreeTile);

  // Two tiles free, but once they are gone the stack's top is alone.
  rules.ClearLayout();
  for (int32_t i = 0; i < 3; ++i) Place(i, 4, 4);
  Place(3, 10, 4);
  EXPECT_EQ(rules.ValidateLayout(), MJMakerFault::kNoClearingOrder);
}

// A tile taken from under another leaves that one hanging: the layout check every layout file
// passes refuses it, so the maker does not save it.
TEST_F(MakerTest, ALayoutWithATileLeftHangingIsRefused) {
  for (int32_t i = 0; i < 7; ++i) Place(i, 2 * i, 0);
  Place(7, 1, 0);
  ASSERT_EQ(state.GetTile(7).z, MAHJONG_GROUND_LAYER - 1);
  EXPECT_EQ(rules.ValidateLayout(), MJMakerFault::kNone);
  rules.RemoveTile(0);
  Place(0, 20, 0);
  EXPECT_EQ(rules.CountTiles(), 8);
  EXPECT_EQ(rules.ValidateLayout(), MJMakerFault::kHangingTile);
  const MahjongTileTable tiles = state.Tiles();
  const std::vector<uint8_t> record = EncodeLayoutRecord("Hanging", true, tiles);
  MahjongLayout written;
  ASSERT_EQ(ParseLayoutRecord(record.data(), record.size(), written), MahjongLayoutFault::kNone);
  const std::vector<MahjongLayoutFinding> findings = CheckLayoutPlaces(written.places);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].problem, MahjongLayoutProblem::kHanging);
}

// Above the board a tile stands only where all four of its cells lie over tiles of the layer
// below; half over a gap no layer is free for it.
TEST_F(MakerTest, ATileRestsWhollyOnTilesBelowOrFindsNoLayer) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> ground;
    int32_t x, y, layer;
  };
  const Case cases[] = {
      {"on the board", {}, 6, 6, MAHJONG_GROUND_LAYER},
      {"beside a tile", {{4, 4}}, 6, 4, MAHJONG_GROUND_LAYER},
      {"half over one tile", {{4, 4}}, 5, 4, -1},
      {"a quarter over one tile", {{4, 4}}, 5, 5, -1},
      {"across two tiles", {{4, 4}, {6, 4}}, 5, 4, MAHJONG_GROUND_LAYER - 1},
      {"across two with a gap between", {{4, 4}, {8, 4}}, 5, 4, -1},
      {"over the corners of four",
       {{4, 4}, {6, 4}, {4, 6}, {6, 6}},
       5,
       5,
       MAHJONG_GROUND_LAYER - 1},
      {"over three of four corners", {{4, 4}, {6, 4}, {4, 6}}, 5, 5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rules.ClearLayout();
    int32_t tile = 0;
    for (const auto& [x, y] : c.ground) Place(tile++, x, y);
    EXPECT_EQ(rules.LayerForCell(c.x, c.y, tile), c.layer);
  }
  // A tile does not hold itself up: lifted half onto its neighbour it would hang over its own old
  // place, where a new tile rests on both.
  rules.ClearLayout();
  for (int32_t i = 0; i < 3; ++i) Place(i, 4 + 2 * i, 4);
  EXPECT_EQ(rules.LayerForCell(7, 4, 2), -1);
  EXPECT_EQ(rules.LayerForCell(7, 4, 3), MAHJONG_GROUND_LAYER - 1);
}

TEST_F(MakerTest, ATileStacksOnWhatItOverlapsAndNoHigherThanTheTopLayer) {
  Place(0, 4, 4);
  EXPECT_EQ(state.GetTile(0).z, MAHJONG_GROUND_LAYER);
  // A tile asked about its own place keeps its layer.
  EXPECT_EQ(rules.LayerForCell(4, 4, 0), MAHJONG_GROUND_LAYER);
  for (int32_t i = 1; i < MAHJONG_GRID_LAYERS; ++i) Place(i, 4, 4);
  EXPECT_EQ(state.GetTile(MAHJONG_GRID_LAYERS - 1).z, 0);
  EXPECT_EQ(rules.LayerForCell(4, 4, MAHJONG_GRID_LAYERS), -1);
  rules.RemoveTile(0);
  EXPECT_EQ(rules.CountTiles(), MAHJONG_GRID_LAYERS - 1);
}

}  // namespace
