// Where the tiles are drawn and above which, the turn clock's digit cels and the removal
// animations' table.

#include <gtest/gtest.h>

#include "games/mahjong/mahjongdisplay.h"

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

TEST(TurnClockTest, DigitCelsRollInAtTheEndOfEachSecond) {
  struct Case {
    int ticks;
    std::array<int32_t, 3> cels;
  };
  const Case cases[] = {
      {600, {3, 0, 0}},                         // ten seconds left
      {659, {3, 0, 29}},                        // a tick short of eleven
      {1199, {3, 27, 29}}, {61, {0, 3, 0}},     // the ones roll in the last tenth
      {5, {2, 2, 2}},                           // and the tens with them in the last second
      {0, {0, 0, 0}},      {3600, {18, 0, 0}},  // a full minute
  };
  for (const Case& c : cases) EXPECT_EQ(MahjongClockCels(c.ticks), c.cels) << c.ticks;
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
