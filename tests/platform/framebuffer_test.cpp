/*
 * Checks the pixel buffer by drawing a little and reading the raw bytes back. Colours go in packed
 * with red in the lowest byte and come out of memory as blue, green, red, alpha. The helpers reach
 * pixels through GetRow, so the same check works for top-down and bottom-up buffers. Shape tests
 * count a pixel as drawn when its alpha is not zero, which relies on a new buffer being zeroed and
 * on drawing with a nonzero alpha.
 */
#include "gexlib/platform/framebuffer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gexlib/platform/bitmap.h"

namespace {

// Pixel bytes as they lie in memory: blue, green, red, alpha.
struct Bytes {
  uint8_t b, g, r, a;
  bool operator==(const Bytes&) const = default;
};

Bytes At(const FrameBuffer& fb, int x, int y) {
  const uint8_t* p = fb.GetRow(y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Set(FrameBuffer& fb, int x, int y, Bytes v) {
  uint8_t* p = fb.GetRow(y) + x * 4;
  p[0] = v.b, p[1] = v.g, p[2] = v.r, p[3] = v.a;
}

// Alpha is widened to uint32_t first because a uint8_t is promoted to int, and 255 << 24 doesn't
// fit a signed int. Colour(10, 20, 30, 40) gives 0x281E140A.
uint32_t Colour(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return r | (g << 8) | (b << 16) | (uint32_t(a) << 24);
}

std::vector<std::pair<int, int>> Coloured(const FrameBuffer& fb) {
  std::vector<std::pair<int, int>> points;
  for (int y = 0; y < fb.GetHeight(); ++y)
    for (int x = 0; x < fb.GetWidth(); ++x)
      if (At(fb, x, y).a != 0) points.push_back({x, y});
  return points;
}

std::ostream& operator<<(std::ostream& os, const Bytes& v) {
  return os << "b" << int(v.b) << " g" << int(v.g) << " r" << int(v.r) << " a" << int(v.a);
}

}  // namespace

// Scaling is a product shifted right by 8, so 255 is not quite one. Blend gives d - ((d - s) * a
// >> 8): white at 128 over black is 0 - (-32640 >> 8) = 128. Blend and additive treat alpha 255
// apart: additive green 10 + 10 gives 20, where 10 * 255 >> 8 would add just 9. Multiply has no
// such case, hence 254. Its results fit d * a >> 8 with the colour playing no part: black at 128
// turns 200 into 100, not 0.
TEST(FrameBufferTest, DrawModesFollowTheirChannelRules) {
  struct Case {
    const char* what;
    int mode;
    // The alpha before differs from that of the colour, so the table also shows who owns the alpha
    // byte: it is replaced by opaque drawing and by a blend at 255, and kept otherwise.
    Bytes before;
    uint32_t colour;
    Bytes after;
  } cases[] = {
      {"opaque writes the colour with its alpha",
       kDrawOpaque,
       {1, 2, 3, 4},
       Colour(10, 20, 30, 40),
       {30, 20, 10, 40}},
      {"blend 128 white over black",
       kDrawAlphaBlend,
       {0, 0, 0, 7},
       Colour(255, 255, 255, 128),
       {128, 128, 128, 7}},
      {"blend 128 black over white",
       kDrawAlphaBlend,
       {255, 255, 255, 9},
       Colour(0, 0, 0, 128),
       {128, 128, 128, 9}},
      {"blend alpha 0 changes nothing",
       kDrawAlphaBlend,
       {5, 6, 7, 8},
       Colour(255, 0, 0, 0),
       {5, 6, 7, 8}},
      {"blend alpha 255 writes the colour",
       kDrawAlphaBlend,
       {5, 6, 7, 8},
       Colour(1, 2, 3, 255),
       {3, 2, 1, 255}},
      {"additive 255 saturates",
       kDrawAdditive,
       {200, 10, 0, 3},
       Colour(0, 10, 100, 255),
       {255, 20, 0, 3}},
      {"additive scales by alpha",
       kDrawAdditive,
       {0, 0, 100, 3},
       Colour(200, 0, 0, 128),
       {0, 0, 200, 3}},
      {"multiply white at 255 loses one",
       kDrawMultiply,
       {255, 255, 255, 6},
       Colour(255, 255, 255, 255),
       {254, 254, 254, 6}},
      {"multiply scales by alpha",
       kDrawMultiply,
       {200, 200, 200, 6},
       Colour(0, 0, 0, 128),
       {100, 100, 100, 6}},
      {"unknown mode draws nothing", 8, {5, 6, 7, 8}, Colour(1, 2, 3, 255), {5, 6, 7, 8}},
  };
  for (bool topDown : {true, false}) {
    for (const Case& c : cases) {
      FrameBuffer fb(3, 2, 4, topDown);
      Set(fb, 1, 1, c.before);
      fb.PlotPixel(1, 1, c.colour, c.mode);
      EXPECT_EQ(At(fb, 1, 1), c.after) << c.what << (topDown ? " top-down" : " bottom-up");
      EXPECT_EQ(At(fb, 0, 0), (Bytes{0, 0, 0, 0})) << c.what;
    }
  }
}

// A row is 4 * 4 = 16 bytes. With three rows stored bottom-up, row 0 starts at byte 2 * 16, and +
// 3 picks its alpha byte. The step is negative so that adding it still moves one row down the
// picture.
TEST(FrameBufferTest, BottomUpBufferKeepsRowZeroLastInMemory) {
  FrameBuffer bottomUp(4, 3, 4, false), topDown(4, 3, 4, true);
  EXPECT_EQ(bottomUp.GetRowStep(), -16);
  EXPECT_EQ(topDown.GetRowStep(), 16);
  bottomUp.PlotPixel(0, 0, Colour(9, 9, 9, 255), kDrawOpaque);
  topDown.PlotPixel(0, 0, Colour(9, 9, 9, 255), kDrawOpaque);
  EXPECT_EQ(bottomUp.GetMemory()[2 * 16 + 3], 255);
  EXPECT_EQ(topDown.GetMemory()[3], 255);
}

// Horizontal and vertical lines clamp their ends to the buffer, so a span wholly to the left still
// colours column 0, and 9..3 becomes 3..4. Slants are stepped from the first point and pixels
// outside are skipped. The minor axis lags: (0,0)-(2,2) visits (0,0), (0,1), (1,2). From (-2,-2)
// the same steps are (-2,-2), (-2,-1), (-1,0), (0,1), and the last alone lies inside.
TEST(FrameBufferTest, LinesClampOrStepAsDrawn) {
  using Points = std::vector<std::pair<int, int>>;
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    bool vertical;  // drawn through DrawVLine rather than DrawLine
    Points expected;
  } cases[] = {
      {"shallow slant lags the exact line", 0, 0, 2, 1, false, {{0, 0}, {1, 0}, {2, 0}}},
      {"diagonal", 0, 0, 2, 2, false, {{0, 0}, {0, 1}, {1, 2}}},
      {"backwards slant", 2, 1, 0, 0, false, {{0, 1}, {1, 1}, {2, 1}}},
      {"a point", 3, 3, 3, 3, false, {{3, 3}}},
      {"span left of the buffer colours column 0", -10, 2, -5, 2, false, {{0, 2}}},
      {"vertical line clamped and ordered", 1, 9, 1, 3, true, {{1, 3}, {1, 4}}},
      {"slant leaving the buffer skips the outside pixels", 3, 3, 7, 5, false, {{3, 3}, {4, 3}}},
      {"slant from outside", -2, -2, 1, 1, false, {{0, 1}}},
  };
  for (const Case& c : cases) {
    FrameBuffer fb(5, 5, 4, false);
    if (c.vertical)
      fb.DrawVLine(c.x1, c.y1, c.y2, Colour(1, 1, 1, 255), kDrawOpaque);
    else
      fb.DrawLine(c.x1, c.y1, c.x2, c.y2, Colour(1, 1, 1, 255), kDrawOpaque);
    Points got = Coloured(fb);
    std::sort(got.begin(), got.end(), [](auto a, auto b) {
      return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    Points want = c.expected;
    // Sorting the expected points by row, then column, lets the table list them in drawing order.
    std::sort(want.begin(), want.end(), [](auto a, auto b) {
      return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    EXPECT_EQ(got, want) << c.what;
  }
}

TEST(FrameBufferTest, FillRectIsInclusiveAndClearAlphaExclusive) {
  FrameBuffer fb(6, 6, 4, false);
  fb.FillRect(1, 1, 3, 2, Colour(10, 20, 30, 255), kDrawOpaque);
  EXPECT_EQ(Coloured(fb).size(), 6u);  // columns 1..3, rows 1..2
  EXPECT_EQ(At(fb, 3, 2), (Bytes{30, 20, 10, 255}));
  // The same four numbers mean less here than in FillRect: right and bottom are excluded, so just
  // (1,1) and (2,1) lose their alpha while their colour bytes stay.
  fb.ClearAlpha(Rect{1, 1, 3, 2});
  EXPECT_EQ(At(fb, 1, 1), (Bytes{30, 20, 10, 0}));
  EXPECT_EQ(At(fb, 3, 1).a, 255);
  EXPECT_EQ(At(fb, 1, 2).a, 255);
  fb.FillRect(-100, -100, 100, 100, Colour(0, 0, 0, 255), kDrawOpaque);
  EXPECT_EQ(Coloured(fb).size(), 36u);
}

TEST(FrameBufferTest, CopyRectOutPacksRows) {
  FrameBuffer fb(4, 4, 4, false);
  fb.PlotPixel(1, 1, Colour(1, 2, 3, 4), kDrawOpaque);
  fb.PlotPixel(2, 2, Colour(5, 6, 7, 8), kDrawOpaque);
  // The 0xEE filler shows up in the comparison if a byte is left unwritten. Rows are packed at 2 *
  // 4 = 8 bytes, top row first, although the source is bottom-up with 16-byte rows.
  std::vector<uint8_t> out(2 * 2 * 4, 0xEE);
  fb.CopyRectOut(Rect{1, 1, 3, 3}, out.data());
  EXPECT_EQ(out, (std::vector<uint8_t>{3, 2, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 7, 6, 5, 8}));
}

TEST(FrameBufferTest, CopyToBitmapMakesTheSaveThumbnail) {
  FrameBuffer fb(800, 600, 4, false);
  // Four quadrants of different colours show where the stretch puts each part.
  fb.FillRect(0, 0, 399, 299, Colour(255, 0, 0, 255), kDrawOpaque);
  fb.FillRect(400, 0, 799, 299, Colour(0, 255, 0, 255), kDrawOpaque);
  fb.FillRect(0, 300, 399, 599, Colour(0, 0, 255, 255), kDrawOpaque);
  fb.FillRect(400, 300, 799, 599, Colour(255, 255, 255, 255), kDrawOpaque);
  // Must follow the white fill, which would cover it. This one pixel tells end-to-end mapping from
  // a plain 800/213 step, under which column 212 would read source column 796 and miss it.
  fb.PlotPixel(799, 599, Colour(1, 2, 3, 255), kDrawOpaque);
  Bitmap bitmap(800, 600);
  fb.CopyToBitmap(&bitmap, 213.0 / 800, 160.0 / 600);
  auto pixel = [&](int x, int y) {
    // The stride is in bytes, so it is applied before the cast to 32-bit pixels; these read as
    // 0xAARRGGBB.
    return reinterpret_cast<const uint32_t*>(bitmap.GetBits() + y * bitmap.GetStride())[x];
  };
  EXPECT_EQ(pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(pixel(212, 0), 0xFF00FF00u);
  EXPECT_EQ(pixel(0, 159), 0xFF0000FFu);
  EXPECT_EQ(pixel(212, 158), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(212, 159), 0xFF010203u);  // the last source pixel reaches the last column
  EXPECT_EQ(pixel(213, 0), 0u);             // nothing beyond the thumbnail
  EXPECT_EQ(pixel(0, 160), 0u);
}

// A step that maps ends onto ends has nothing to divide by when the target is one pixel wide and
// high. The call must still return, with the first source pixel.
TEST(FrameBufferTest, CopyToBitmapOntoOnePixelEnds) {
  FrameBuffer fb(8, 8, 4, true);
  fb.PlotPixel(0, 0, Colour(9, 8, 7, 255), kDrawOpaque);
  Bitmap bitmap(1, 1);
  fb.CopyToBitmap(&bitmap, 1.0, 1.0);
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(bitmap.GetBits()), 0xFF090807u);
}

TEST(FrameBufferTest, BlendOfLongSpansMatchesTheChannelRule) {
  // Long spans take the four-pixels-at-a-time path; every channel value must still follow the rule.
  for (int a : {1, 77, 128, 200, 254}) {
    for (int s : {0, 1, 128, 254, 255}) {
      FrameBuffer fb(256, 1, 4, true);
      uint32_t* row = fb.GetPixelRow(0);
      // One row holds all 256 channel values, and the alpha runs the opposite way, so a change to
      // the alpha byte is noticed too.
      for (int d = 0; d < 256; ++d) row[d] = uint32_t(255 - d) << 24 | d << 16 | d << 8 | d;
      fb.DrawHLine(0, 255, 0, Colour(s, s, s, a), kDrawAlphaBlend);
      for (int d = 0; d < 256; ++d) {
        // d - s may be negative and the shift rounds down: d 0, s 255, a 1 gives -255 >> 8 = -1,
        // so the result is 1. Rounding towards zero would leave it at 0.
        uint32_t want = d - (((d - s) * a) >> 8);
        ASSERT_EQ(row[d], uint32_t(255 - d) << 24 | want << 16 | want << 8 | want)
            << "a " << a << " s " << s << " d " << d;
      }
    }
  }
}
