// The layout maker's rules: where a tile may stand and which layouts may be saved.

#include <gtest/gtest.h>

#include "games/mahjong/model/mahjongmaker.h"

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
}

TEST_F(MakerTest, ATileStacksOnWhatItOverlapsAndNoHigherThanTheTopLayer) {
  Place(0, 4, 4);
  EXPECT_EQ(state.GetTile(0).z, MAHJONG_GROUND_LAYER);
  // Half a tile over: it rests on the first tile's layer.
  EXPECT_EQ(rules.LayerForCell(5, 5, 1), MAHJONG_GROUND_LAYER - 1);
  // A tile asked about its own place keeps its layer.
  EXPECT_EQ(rules.LayerForCell(4, 4, 0), MAHJONG_GROUND_LAYER);
  for (int32_t i = 1; i < MAHJONG_GRID_LAYERS; ++i) Place(i, 4, 4);
  EXPECT_EQ(state.GetTile(MAHJONG_GRID_LAYERS - 1).z, 0);
  EXPECT_EQ(rules.LayerForCell(4, 4, MAHJONG_GRID_LAYERS), -1);
  rules.RemoveTile(0);
  EXPECT_EQ(rules.CountTiles(), MAHJONG_GRID_LAYERS - 1);
}

}  // namespace
