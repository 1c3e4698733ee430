// Where the tiles are drawn and above which, the turn clock's digit cels and the removal
// animations' table.

#include <gtest/gtest.h>

#include "games/mahjong/mjclassicdisplay.h"

namespace {

TEST(TilePlacementTest, CornersOfTheGridLandWhereTheBoardAndPreviewExpectThem) {
  struct Case {
    int x, y, z;
    bool small;
    MahjongPoint at;
  };
  const Case cases[] = {
      {0, 0, 0, false, {175, 95}},     // the top layer's first place
      {30, 16, 6, false, {619, 467}},  // the ground's last place
      {0, 0, 6, false, {139, 131}},    // the ground's first place
      {0, 0, 0, true, {362, 70}},      // the preview's top layer
      {30, 17, 6, true, {494, 207}},   // the preview's far corner on the ground
  };
  for (const Case& c : cases) {
    const MahjongPoint at = MahjongTilePosition(c.x, c.y, c.z, c.small);
    EXPECT_EQ(at.x, c.at.x) << c.x << "," << c.y << "," << c.z;
    EXPECT_EQ(at.y, c.at.y) << c.x << "," << c.y << "," << c.z;
  }
}

TEST(TilePlacementTest, UpperLayersAndLeftOrLowerNeighboursDrawAbove) {
  for (int z = 1; z < MAHJONG_GRID_LAYERS; ++z)
    EXPECT_GT(MahjongTilePriority(30, 17, z - 1), MahjongTilePriority(0, 0, z)) << z;
  for (int z = 0; z < MAHJONG_GRID_LAYERS; ++z)
    for (int y = 0; y < MAHJONG_GRID_ROWS; ++y)
      for (int x = 2; x < MAHJONG_GRID_COLUMNS; ++x) {
        // The tile on the left overlaps this one's side, the tile below its foot.
        EXPECT_GT(MahjongTilePriority(x - 2, y, z), MahjongTilePriority(x, y, z));
        if (y + 2 < MAHJONG_GRID_ROWS) {
          EXPECT_GT(MahjongTilePriority(x, y + 2, z), MahjongTilePriority(x, y, z));
        }
      }
}

// The clock reads seconds and tenths; a digit rolls down to the next as the one to its right rolls
// from 0 to 9, never up and never by more than a step.
TEST(TurnClockTest, DigitCelsRollDownOneStepAtATime) {
  struct Case {
    int ticks;
    std::array<int32_t, 3> cels;
  };
  const Case cases[] = {
      {600, {3, 0, 0}},      // 10.0
      {659, {3, 2, 29}},     // a tick into 10.9: the ones roll from 1 to 0 with the tenths
      {655, {3, 0, 27}},     // 10.9 settled
      {1199, {5, 29, 29}},   // 20.0 rolling to 19.9, all three digits
      {1195, {3, 27, 27}},   // 19.9
      {61, {0, 3, 0}},       // 1.0
      {5, {0, 0, 2}},        // the last tenth rolling in
      {0, {0, 0, 0}},        //
      {3600, {18, 0, 0}},    // a full minute
      {3599, {17, 29, 29}},  // 60.0 rolling to 59.9
  };
  for (const Case& c : cases) EXPECT_EQ(MahjongClockCels(c.ticks), c.cels) << c.ticks;

  // The cel d * 3 is digit d settled; between two ticks each digit stays, takes its next roll
  // step down, or starts rolling from 0 to 9.
  for (int ticks = 3600; ticks > 0; --ticks) {
    const std::array<int32_t, 3> before = MahjongClockCels(ticks);
    const std::array<int32_t, 3> after = MahjongClockCels(ticks - 1);
    for (size_t digit = 0; digit < 3; ++digit) {
      const int32_t from = before[digit], to = after[digit];
      EXPECT_TRUE(to == from || to == from - 1 || (from == 0 && to == 29))
          << "digit " << digit << " from " << from << " to " << to << " at " << ticks;
    }
    if (ticks % 6 == 0) {
      const std::array<int32_t, 3> cels = MahjongClockCels(ticks);
      EXPECT_EQ(cels[0] / 3 * 100 + cels[1] / 3 * 10 + cels[2] / 3, ticks / 6) << ticks;
    }
  }
}

TEST(MatchAnimationTest, EachFaceGroupHasItsPictureOffsetAndSound) {
  struct Case {
    int tileSet, face;
    MahjongMatchAnimation expected;
  };
  const Case cases[] = {
      {0, 28, {2045, -17, -35, 3032}},   {0, 31, {2048, -19, -36, 3032}},
      {0, 33, {2050, 0, -50, 3056}},     {0, 36, {2053, -64, -63, 3078}},
      {0, 38, {2055, -9, -52, 3078}},    {0, 42, {2059, 0, -19, 3031}},
      {0, 1, {2060, 0, -15, 3027}},      {0, 27, {2060, 0, -15, 3027}},
      {1, 28, {1052, -111, -182, 3200}}, {1, 34, {1058, -94, -197, 3201}},
      {1, 37, {1061, -108, -197, 3202}}, {1, 39, {1063, -94, -166, 3206}},
      {1, 9, {1067, -94, -162, 3207}},
  };
  for (const Case& c : cases) {
    const MahjongMatchAnimation got = GetMahjongMatchAnimation(c.tileSet, c.face);
    EXPECT_EQ(got.view, c.expected.view) << c.tileSet << " " << c.face;
    EXPECT_EQ(got.dx, c.expected.dx) << c.tileSet << " " << c.face;
    EXPECT_EQ(got.dy, c.expected.dy) << c.tileSet << " " << c.face;
    EXPECT_EQ(got.sound, c.expected.sound) << c.tileSet << " " << c.face;
  }
}

}  // namespace
