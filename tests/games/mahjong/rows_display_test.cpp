/*
 * Checks the arithmetic behind the rows game's picture: the lotus that shows the clicks left, and
 * the mapping between screen points and grid spots. The tests call free functions with tables of
 * inputs, so no room or display has to exist.
 */
#include <gtest/gtest.h>

#include "games/mahjong/mjrowsdisplay.h"

namespace {

TEST(RowsDisplayTest, ThePetalsFillFlowersOfFiveAndABaseGoesWithItsLastPetal) {
  // The lotus is full at twenty petals, so 50000 clicks draw the same as 20. With 7 clicks flower
  // 0 has its five petals and flower 1 has two, which is enough to show the second base.
  const struct {
    int32_t clicks;
    int32_t petals;
    bool bases[MJR_FLOWERS];
  } cases[] = {
      {0, 0, {false, false, false, false}},  {3, 3, {true, false, false, false}},
      {5, 5, {true, false, false, false}},   {7, 7, {true, true, false, false}},
      {10, 10, {true, true, false, false}},  {20, 20, {true, true, true, true}},
      {50000, 20, {true, true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicks);
    const MJRowsLotusLayout layout = MJRowsLotusFor(c.clicks);
    for (int32_t i = 0; i < MJR_PETALS; ++i) EXPECT_EQ(layout.petalShown[i], i < c.petals) << i;
    for (int32_t b = 0; b < MJR_FLOWERS; ++b) EXPECT_EQ(layout.baseShown[b], c.bases[b]) << b;
  }
  // Each flower's petals from left to right, and the middle one in front.
  const MJRowsLotusLayout layout = MJRowsLotusFor(5);
  EXPECT_EQ(layout.petalCel[0], 1);
  EXPECT_EQ(layout.petalCel[4], 5);
  EXPECT_EQ(layout.petalLift[2], 3);
}

TEST(RowsDisplayTest, APointOnTheGridNamesItsSpotAndASpotItsPlace) {
  const struct {
    int32_t x, y, spot;
  } cases[] = {
      {151, 163, 0},
      {182, 204, 0},
      {183, 205, 17},
      {151 + 32 * 15 + 31, 163, 15},
      {151 + 32 * 16, 163, -1},
      {150, 300, -1},
      {300, 162, -1},
      {160, 163 + 42 * 7 + 41, 112},
      {160, 163 + 42 * 8, -1},
  };
  // Cells measure 32 by 42 from (151, 163): point (183, 205) lies in column 1, row 1, so its spot
  // is 16 + 1 = 17.
  for (const auto& c : cases) EXPECT_EQ(MJRowsScreenToGrid(c.x, c.y), c.spot) << c.x << ", " << c.y;
  EXPECT_EQ(MJRowsGridToScreen(0).x, 139);
  EXPECT_EQ(MJRowsGridToScreen(0).y, 163);
  EXPECT_EQ(MJRowsGridToScreen(127).x, 139 + 32 * 15);
  EXPECT_EQ(MJRowsGridToScreen(127).y, 163 + 42 * 7);
}

}  // namespace
