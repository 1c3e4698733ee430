/*
 * Draws hand-made and built TEX pictures through TSprite into frame buffers and compares the
 * pixels with colours worked out from their coordinates. Picture makes the bytes, TSprite parses
 * them, Fill sets a known background, and Draw takes its rectangles, alpha and scale from Params.
 * Later tests cover pixel queries, damaged bytes, the way from the builder to the screen and
 * loading through ResourceManager.
 */
#include "gexlib/platform/tsprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tex.h"
#include "tests/platform/tex_fixtures.h"
#include "tests/support/program_folder.h"

using texfixtures::Cel;
using texfixtures::FixtureColor;
using texfixtures::Picture;
using texfixtures::Row;

namespace {

constexpr uint32_t kBackground = 0xFF101010;

// A cel whose pixel (x, y) has palette index (x + y * width) % 200 + 1, every row one literal run.
Cel NumberedCel(int width, int height) {
  Cel cel{width, height, 0, 0, {}};
  for (int y = 0; y < height; ++y) {
    std::vector<uint8_t> indices;
    // Indices run from 1 to 200 and then start again. NumberedColor repeats this formula, so the
    // two must change together.
    for (int x = 0; x < width; ++x) indices.push_back(uint8_t((x + y * width) % 200 + 1));
    cel.rows.push_back(Row({{2, uint16_t(width), indices}}));
  }
  return cel;
}

uint32_t NumberedColor(int width, int x, int y) {
  return FixtureColor((x + y * width) % 200 + 1);
}

void Fill(FrameBuffer& fb, uint32_t pixel) {
  for (int y = 0; y < fb.GetHeight(); ++y)
    for (int x = 0; x < fb.GetWidth(); ++x) fb.GetPixelRow(y)[x] = pixel;
}

// Scaled drawing blends at alpha 255, which lands within one step of the colour.
bool Near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16, 24}) {
    int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
    if (d < -1 || d > 1) return false;
  }
  return true;
}

// Rectangles are left, top, right, bottom, with right and bottom just outside the area. Callers
// here pass a destination of the source size times the scale: 40 x 30 at scale 2 goes to 80 x 60.
SpriteDrawParams Params(FrameBuffer& fb, Rect dest, Rect source, int alpha = 255, int scale = 1) {
  SpriteDrawParams p;
  p.frameBuffer = &fb;
  p.dest = dest;
  p.source = source;
  p.alpha = alpha;
  p.scale = scale;
  return p;
}

}  // namespace

// Each case leaves a small part visible: 10 x 10 at the bottom right, 5 x 5 at the top left, 20 x
// 10 at the top right and 10 x 15 at the bottom left. Scanning the whole buffer also catches stray
// writes, and both row orders must look the same through GetPixelRow.
TEST(TSpriteDraw, ClipsAtEveryCornerOfTheBuffer) {
  std::vector<uint8_t> bytes = Picture({NumberedCel(40, 30)});
  TSprite sprite(RESOURCE_TYPE_TEX, 1, bytes.data(), int32_t(bytes.size()), nullptr);
  ASSERT_EQ(sprite.GetNumLoops(), 1);
  struct Case {
    const char* corner;
    int left, top;
  } cases[] = {{"bottom right", 790, 590},
               {"top left", -35, -25},
               {"top right", 780, -20},
               {"bottom left", -30, 585}};
  for (const Case& c : cases) {
    for (bool topDown : {true, false}) {
      FrameBuffer fb(800, 600, 4, topDown);
      Fill(fb, kBackground);
      sprite.Draw(Params(fb, {c.left, c.top, c.left + 40, c.top + 30}, {0, 0, 40, 30}));
      for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
          int sx = x - c.left, sy = y - c.top;
          bool inside = sx >= 0 && sx < 40 && sy >= 0 && sy < 30;
          uint32_t expected = inside ? NumberedColor(40, sx, sy) : kBackground;
          ASSERT_EQ(fb.GetPixelRow(y)[x], expected)
              << c.corner << (topDown ? " top-down" : " bottom-up") << " at " << x << "," << y;
        }
    }
  }
}

TEST(TSpriteDraw, ScaleTwoPaintsBlocksAndClipsWholeScaledPixels) {
  std::vector<uint8_t> bytes = Picture({NumberedCel(40, 30)});
  TSprite sprite(RESOURCE_TYPE_TEX, 1, bytes.data(), int32_t(bytes.size()), nullptr);
  FrameBuffer fb(100, 70, 4, true);
  Fill(fb, kBackground);
  sprite.Draw(Params(fb, {0, 0, 80, 60}, {0, 0, 40, 30}, 255, 2));
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 100; ++x) {
      uint32_t expected = x < 80 && y < 60 ? NumberedColor(40, x / 2, y / 2) : kBackground;
      ASSERT_TRUE(Near(fb.GetPixelRow(y)[x], expected)) << x << "," << y;
      // Both pixels of a block are painted alike.
      if (x % 2) {
        // A pixel at odd x is compared with the top-left pixel of its 2 x 2 block.
        ASSERT_EQ(fb.GetPixelRow(y)[x], fb.GetPixelRow(y - y % 2)[x - 1]) << x << "," << y;
      }
    }

  // Scaled past the bottom-right corner: painted rows stop at the bottom edge, and a scaled
  // pixel that would pass the right edge is left out rather than written beyond it.
  FrameBuffer small(15, 15, 4, false);
  Fill(small, kBackground);
  sprite.Draw(Params(small, {4, 4, 84, 64}, {0, 0, 40, 30}, 255, 2));
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) {
      // From x = 4, 11 columns remain: five whole scaled pixels fill 4 to 13, and column 14 stays
      // background. Downwards a scaled pixel may be cut, so row 14 shows the upper half of source
      // row (14 - 4) / 2 = 5.
      bool painted = x >= 4 && x < 14 && y >= 4;
      uint32_t expected = painted ? NumberedColor(40, (x - 4) / 2, (y - 4) / 2) : kBackground;
      ASSERT_TRUE(Near(small.GetPixelRow(y)[x], expected)) << x << "," << y;
    }
}

TEST(TSpriteDraw, AlphaZeroChangesNothingButMultiply) {
  std::vector<uint8_t> bytes =
      Picture({Cel{3, 1, 0, 0, {Row({{2, 1, {5}}, {4, 1, {6, 200}}, {32, 1, {7}}})}}});
  TSprite sprite(RESOURCE_TYPE_TEX, 1, bytes.data(), int32_t(bytes.size()), nullptr);
  FrameBuffer fb(3, 1, 4, true);
  Fill(fb, 0xFF808080);
  sprite.Draw(Params(fb, {0, 0, 3, 1}, {0, 0, 3, 1}, 0));
  EXPECT_EQ(fb.GetPixelRow(0)[0], 0xFF808080u);
  EXPECT_EQ(fb.GetPixelRow(0)[1], 0xFF808080u);
  // Multiply gives d * 255 >> 8 even at alpha 0, so 128 drops to 127, while the literal and
  // translucent pixels before it leave the background as it was.
  uint32_t multiplied = (128 * 255) >> 8;
  EXPECT_EQ(fb.GetPixelRow(0)[2], 0xFF000000u | multiplied * 0x010101u);
}

TEST(TSpritePixels, AnswerByRunType) {
  std::vector<uint8_t> bytes = Picture({Cel{6,
                                            1,
                                            3,
                                            -2,
                                            {Row({{1, 1, {}},
                                                  {2, 1, {5}},
                                                  {4, 1, {6, 77}},
                                                  {16, 1, {7}},
                                                  {15, 1, {8}},
                                                  {130, 1, {1, 2, 3}}})}}});
  TSprite sprite(RESOURCE_TYPE_TEX, 1, bytes.data(), int32_t(bytes.size()), nullptr);
  EXPECT_EQ(sprite.GetXOffset(0, 0), 3);
  EXPECT_EQ(sprite.GetYOffset(0, 0), -2);
  // In this row just the plain and the translucent pixel are solid; type 16 answers alpha 255 and
  // still is not. Types 15 and 130 report alpha 0, and for the direct run red and blue read 0
  // instead of its stored colour.
  struct Case {
    int x;
    uint8_t type, alpha;
    int index;
    bool solid;
  } cases[] = {{0, 1, 0, 0, false},    {1, 2, 255, 5, true}, {2, 4, 77, 6, true},
               {3, 16, 255, 7, false}, {4, 15, 0, 8, false}, {5, 130, 0, 0, false},
               {6, 1, 0, 0, false}};  // x equal to the width answers transparent
  for (const Case& c : cases) {
    uint8_t rgba[4], type = 0;
    sprite.GetPixel(0, 0, c.x, 0, rgba, &type);
    EXPECT_EQ(type, c.type) << c.x;
    EXPECT_EQ(rgba[3], c.alpha) << c.x;
    uint32_t color = FixtureColor(c.index);
    EXPECT_EQ(rgba[0], (color >> 16) & 0xFF) << c.x;
    EXPECT_EQ(rgba[2], color & 0xFF) << c.x;
    EXPECT_EQ(sprite.IsPixelSolid(0, 0, c.x, 0, 50), c.solid) << c.x;
  }
  // The pixel's alpha is 77: the threshold of 50 above accepts it, 78 does not.
  EXPECT_FALSE(sprite.IsPixelSolid(0, 0, 2, 0, 78)) << "alpha below the threshold";
}

TEST(TSpriteBadInput, BrokenPicturesGiveEmptySpritesAndDrawNothing) {
  std::vector<uint8_t> good = Picture({NumberedCel(4, 2)});
  // Patches a fresh copy of the good bytes, so the cases do not affect one another; the patch must
  // fit inside them. The offsets follow the layout: loop count at 776, cel count at 778, width at
  // 780, height at 782, first row's length at 792. Numbers are low byte first, and {0xFC, 0xFF} as
  // a width is -4.
  auto with = [&](size_t at, std::vector<uint8_t> patch) {
    std::vector<uint8_t> bytes = good;
    for (size_t i = 0; i < patch.size(); ++i) bytes[at + i] = patch[i];
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty block", {}},
      {"shorter than the header", std::vector<uint8_t>(good.begin(), good.begin() + 500)},
      {"wrong magic", with(0, {'T', 'E', 'X', ' '})},
      {"wrong version", with(4, {'1', '0', '0', '2'})},
      {"loop count larger than the data", with(776, {0x00, 0x40})},
      {"negative loop count", with(776, {0xFF, 0xFF})},
      {"cel count larger than the data", with(778, {0x00, 0x10})},
      {"negative width", with(780, {0xFC, 0xFF})},
      {"negative height", with(782, {0xFE, 0xFF})},
      {"rows past the end", with(782, {0x40, 0x00})},
      {"row longer than the data", with(792, {0xFF, 0x00})},
      {"cut inside the last row", std::vector<uint8_t>(good.begin(), good.end() - 2)},
  };
  // One bad field empties the whole picture, even in the last case, where the first row is still
  // complete. The queries below must then answer 0 for a loop and cel that do not exist.
  for (const Case& c : cases) {
    TSprite sprite(RESOURCE_TYPE_TEX, 1, c.bytes.data(), int32_t(c.bytes.size()), nullptr);
    EXPECT_EQ(sprite.GetNumLoops(), 0) << c.what;
    EXPECT_EQ(sprite.GetNumCels(0), 0) << c.what;
    EXPECT_EQ(sprite.GetWidth(0, 0), 0) << c.what;
    FrameBuffer fb(8, 8, 4, true);
    Fill(fb, kBackground);
    sprite.Draw(Params(fb, {0, 0, 4, 2}, {0, 0, 4, 2}));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(fb.GetPixelRow(y)[x], kBackground) << c.what;
    // Starts at 1 so that an alpha of 0 proves GetPixel wrote it.
    uint8_t rgba[4] = {1, 1, 1, 1};
    sprite.GetPixel(0, 0, 0, 0, rgba, nullptr);
    EXPECT_EQ(rgba[3], 0) << c.what;
  }
}

TEST(TSpriteBadInput, RowsWhoseRunsMissTheWidthAreClipped) {
  // Width 6: the first row's runs cover only 3, the second overruns by a repeat of 5 after 3,
  // the third names an unknown run type, the fourth claims more payload than its length holds.
  std::vector<uint8_t> truncatedPayload = Row({{2, 2, {9, 9}}, {2, 4, {9}}});
  // The length fields agree with the data here, so the picture is accepted and just its rows are
  // cut. A row ends before the first run that does not fit: in the second row 3 + 5 passes the
  // width of 6, so none of the 5 is painted, not even the part that would fit.
  std::vector<uint8_t> bytes = Picture({Cel{6,
                                            4,
                                            0,
                                            0,
                                            {Row({{8, 3, {4}}}), Row({{8, 3, {4}}, {8, 5, {5}}}),
                                             Row({{8, 2, {4}}, {99, 4, {}}}), truncatedPayload}}});
  TSprite sprite(RESOURCE_TYPE_TEX, 1, bytes.data(), int32_t(bytes.size()), nullptr);
  ASSERT_EQ(sprite.GetNumLoops(), 1);
  EXPECT_EQ(sprite.GetPicture().clippedRows, 4);
  FrameBuffer fb(6, 4, 4, true);
  Fill(fb, kBackground);
  sprite.Draw(Params(fb, {0, 0, 6, 4}, {0, 0, 6, 4}));
  int painted[4] = {3, 3, 2, 2};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(fb.GetPixelRow(y)[x] == kBackground, x >= painted[y]) << x << "," << y;
  uint8_t rgba[4], type = 0;
  sprite.GetPixel(0, 0, 4, 1, rgba, &type);
  EXPECT_EQ(type, 1) << "past the covered pixels reads as transparent";
}

TEST(TSpriteRoundTrip, BuiltPictureRepaintsItsImageExactly) {
  // 37 x 11 with runs of equal colours, single colours, and transparent holes.
  const int width = 37, height = 11;
  std::vector<uint8_t> image(width * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &image[(y * width + x) * 4];
      // Eleven shades in each of 11 rows give at most 121 colours, fewer than 256, so the palette
      // holds them exactly and the comparison can be exact too.
      int shade = x < 20 ? 3 : (x * 7 + y * 3) % 11;
      p[0] = uint8_t(20 * shade);
      p[1] = uint8_t(255 - 9 * shade);
      p[2] = uint8_t(y * 20);
      // Every ninth pixel of a row is a hole, one column further left in each row down.
      p[3] = (x + y) % 9 == 0 ? 0 : 255;
    }
  TEX builder;
  builder.AddCel(image.data(), width, height, 4, false, false);
  ASSERT_TRUE(builder.EncodeCels(4));
  std::vector<uint8_t> bytes = builder.WriteToVector();
  ASSERT_EQ(bytes.size(), builder.GetSize());
  TSprite sprite(RESOURCE_TYPE_TEX, 1, bytes.data(), int32_t(bytes.size()), nullptr);
  ASSERT_EQ(sprite.GetWidth(0, 0), width);
  // The buffer is bottom-up with a margin of 2 on each side, so a mistake in position or row order
  // shows.
  FrameBuffer fb(width + 4, height + 4, 4, false);
  Fill(fb, kBackground);
  sprite.Draw(Params(fb, {2, 2, 2 + width, 2 + height}, {0, 0, width, height}));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &image[(y * width + x) * 4];
      uint32_t expected =
          p[3] ? 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2] : kBackground;
      ASSERT_EQ(fb.GetPixelRow(y + 2)[x + 2], expected) << x << "," << y;
    }
}

TEST(TSpriteResources, TheManagerDecodesTexResourcesItLoads) {
  std::vector<uint8_t> bytes = Picture({NumberedCel(5, 4)});
  testsupport::WriteProgramFile("3601234.TEX", std::string(bytes.begin(), bytes.end()));
  AddLooseFileFolder(".");
  {
    // The inner block destroys the manager before the folder list is cleared.
    ResourceManager manager;
    auto* found = static_cast<TSprite*>(manager.Acquire(RESOURCE_TYPE_TEX, 3601234));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetWidth(0, 0), 5);
    EXPECT_EQ(found->GetHeight(0, 0), 4);
    // A number without a file still gives a sprite, so its absence shows in GetNumLoops and not in
    // a null pointer.
    auto* missing = static_cast<TSprite*>(manager.Acquire(RESOURCE_TYPE_TEX, 3601235));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetNumLoops(), 0);
  }
  // The folder list is not tied to this test; left in place, it could let later tests find the
  // file written here.
  ClearLooseFileFolders();
}
