/*
 * Compares the frame scaler with a floating-point model of a linear texture filter, then with
 * itself. Sizes are set first, after which Scale fills a given destination rectangle from a source
 * described by a pointer and a signed row pitch. The last test shows that rescaling just the area
 * DestinationOf names gives the same picture as a full pass.
 */
#include "gexlib/platform/framescale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A zeroed, top-down picture without padding between rows, so the pitch is simply width * 4. At
// does no range check.
struct Picture {
  int32_t width, height;
  std::vector<uint32_t> pixels;

  Picture(int32_t w, int32_t h) : width(w), height(h), pixels(size_t(w) * size_t(h)) {}
  uint32_t& At(int32_t x, int32_t y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels.data()); }
  ptrdiff_t Pitch() const { return ptrdiff_t(width) * 4; }
};

void ScaleAll(const FrameScaler& scaler, Picture& source, Picture& dest) {
  scaler.Scale(source.Bytes(), source.Pitch(), dest.Bytes(), dest.Pitch(),
               Rect{0, 0, dest.width, dest.height});
}

// A texture filter's answer for one channel: sample points at pixel centres, edges clamped.
double Reference(const std::vector<double>& row, int32_t destSize, int32_t d) {
  int32_t size = int32_t(row.size());
  // For 2 to 4 pixels, d = 0 lands at -0.25 and d = 1 at 0.25. The latter takes 0.75 of pixel 0
  // and 0.25 of pixel 1.
  double at = (d + 0.5) * size / destSize - 0.5;
  // Floor, not a cast: -0.25 has to give -1 with weight 0.75. Both neighbours then clamp to pixel
  // 0 and the edge keeps its plain colour.
  int32_t first = int32_t(std::floor(at));
  double weight = at - first;
  auto value = [&](int32_t i) { return row[size_t(std::clamp(i, 0, size - 1))]; };
  return value(first) * (1 - weight) + value(first + 1) * weight;
}

}  // namespace

TEST(FrameScalerTest, ScalesAsALinearTextureFilterDoes) {
  struct Case {
    int32_t sourceWidth, destWidth;
  } cases[] = {{2, 4}, {4, 7}, {800, 1440}, {640, 1024}, {5, 5}};
  for (const Case& c : cases) {
    Picture source(c.sourceWidth, 1), dest(c.destWidth, 1);
    std::vector<double> blue;
    for (int32_t x = 0; x < c.sourceWidth; ++x) {
      uint32_t value = uint32_t(x * 97 % 256);
      // Red runs opposite to blue, so mixed-up channels fail. Source alpha stays 0, which means
      // the 0xFF checked below has to come from the scaler, even for the 5 to 5 case.
      source.At(x, 0) = value | (255 - value) << 16;
      blue.push_back(value);
    }
    FrameScaler scaler;
    scaler.SetSizes(c.sourceWidth, 1, c.destWidth, 1);
    ScaleAll(scaler, source, dest);
    for (int32_t x = 0; x < c.destWidth; ++x) {
      double expected = Reference(blue, c.destWidth, x);
      // Weights in 256ths, as a graphics card's filter has them.
      EXPECT_NEAR(double(dest.At(x, 0) & 0xFF), expected, 1.5) << c.sourceWidth << " to " << x;
      EXPECT_NEAR(double(dest.At(x, 0) >> 16 & 0xFF), 255 - expected, 1.5);
      EXPECT_EQ(dest.At(x, 0) >> 24, 0xFFu) << "the alpha byte is opaque";
    }
  }
}

TEST(FrameScalerTest, EqualSizesCopyThePicture) {
  Picture source(3, 2), dest(3, 2);
  // Alpha is already opaque here, since the scaler puts out 0xFF and the pixels are compared
  // whole.
  for (size_t i = 0; i < source.pixels.size(); ++i)
    source.pixels[i] = 0xFF000000u | uint32_t(i * 40);
  FrameScaler scaler;
  scaler.SetSizes(3, 2, 3, 2);
  ScaleAll(scaler, source, dest);
  EXPECT_EQ(dest.pixels, source.pixels);
}

// A changed part of the frame is scaled alone: the destination it names, scaled again, must leave
// the picture exactly as a whole new pass would, bottom-up sources included.
TEST(FrameScalerTest, ScalingWhatAChangedRectReachesEqualsAWholePass) {
  struct Case {
    int32_t sourceWidth, sourceHeight, destWidth, destHeight;
    Rect changed;
  } cases[] = {
      {8, 6, 13, 10, {2, 1, 5, 4}},
      {8, 6, 13, 10, {0, 0, 1, 1}},
      {8, 6, 13, 10, {7, 5, 8, 6}},
      {800, 600, 1440, 1080, {399, 299, 401, 301}},
      {800, 600, 1024, 768, {0, 590, 800, 600}},
      {4, 4, 16, 16, {1, 1, 2, 2}},
  };
  for (const Case& c : cases) {
    Picture source(c.sourceWidth, c.sourceHeight);
    // The multiplication scatters the values, so neighbouring pixels differ strongly and a sample
    // taken from the wrong place is noticed.
    for (size_t i = 0; i < source.pixels.size(); ++i) source.pixels[i] = uint32_t(i * 2654435761u);
    FrameScaler scaler;
    scaler.SetSizes(c.sourceWidth, c.sourceHeight, c.destWidth, c.destHeight);
    Picture partial(c.destWidth, c.destHeight), whole(c.destWidth, c.destHeight);
    // Scaled from the old source, so whatever the second pass fails to reach keeps outdated pixels
    // and differs from the whole pass.
    ScaleAll(scaler, source, partial);
    for (int32_t y = c.changed.top; y < c.changed.bottom; ++y)
      for (int32_t x = c.changed.left; x < c.changed.right; ++x) source.At(x, y) ^= 0x00FFFFFFu;
    // Wider than the changed pixels themselves, as each source pixel also feeds samples beside it.
    // In the 4 to 16 case, source column 1 has weight in destination columns 2 to 9, not just 4 to
    // 7.
    Rect reached = scaler.DestinationOf(c.changed);
    // Bottom-up: row 0 is the last row in memory and rows step backwards.
    std::vector<uint32_t> flipped(source.pixels.size());
    for (int32_t y = 0; y < c.sourceHeight; ++y)
      std::memcpy(&flipped[size_t(c.sourceHeight - 1 - y) * size_t(c.sourceWidth)],
                  &source.At(0, y), size_t(c.sourceWidth) * 4);
    // Points at picture row 0, stored last; the negative pitch passed below then walks back
    // through memory. For 8x6, row 0 starts at index 40 and row 5 at index 0.
    const uint8_t* lastRow =
        reinterpret_cast<const uint8_t*>(&flipped[size_t(c.sourceHeight - 1) * c.sourceWidth]);
    scaler.Scale(lastRow, -source.Pitch(), partial.Bytes(), partial.Pitch(), reached);
    ScaleAll(scaler, source, whole);
    EXPECT_EQ(partial.pixels, whole.pixels)
        << c.sourceWidth << "x" << c.sourceHeight << " changed at " << c.changed.left << ","
        << c.changed.top;
    // Without this, a DestinationOf that returned the whole picture would pass the comparison
    // above.
    EXPECT_LT(int64_t(reached.Width()) * reached.Height(), int64_t(c.destWidth) * c.destHeight)
        << "only the neighbourhood is scaled again";
  }
}
