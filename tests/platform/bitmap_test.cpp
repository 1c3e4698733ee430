/*
 * Checks pixel storage, drawing, resizing and the two row decoders on images small enough to work
 * out by hand. Bitmaps are filled, drawn to a frame buffer or resized, and then read back as raw
 * 32-bit values. The decoder tests write into plain arrays, where the first source row lands last
 * in memory.
 */
#include "gexlib/platform/bitmap.h"

#include <gtest/gtest.h>

#include <vector>

#include "gexlib/platform/framebuffer.h"

namespace {
uint32_t PixelOf(const Bitmap& b, int x, int y) {
  // The stride counts bytes, so the row is found before the cast and x then steps in whole pixels.
  return reinterpret_cast<const uint32_t*>(b.GetBits() + y * b.GetStride())[x];
}
}  // namespace

TEST(BitmapTest, EmptyBitmapHasNoDataAndDrawsNothing) {
  Bitmap empty(0, 5);
  EXPECT_EQ(empty.GetBits(), nullptr);
  EXPECT_EQ(empty.GetHeight(), 0);
  FrameBuffer fb(4, 4, 4, false);
  empty.Draw(&fb, Rect{0, 0, 4, 4}, Rect{0, 0, 4, 4});
  EXPECT_EQ(fb.GetRow(0)[3], 0);
}

TEST(BitmapTest, DrawClipsAndCopiesUnblended) {
  Bitmap bitmap(3, 3);
  // The rectangle reaches past all four edges and must be clipped. The fill colour has red in its
  // low byte while the stored pixel has blue there, so 0x80030201 is read back as 0x80010203.
  bitmap.FillRect(Rect{-1, -1, 9, 9}, 0x80030201u);
  bitmap.FillRect(Rect{2, 2, 3, 3}, 0x00000000u);
  FrameBuffer fb(4, 4, 4, false);
  fb.FillRect(0, 0, 3, 3, 0xFFFFFFFFu, kDrawOpaque);
  // Only four of the nine pixels fit the 4 by 4 buffer. Source pixel (1, 1) lands on (3, 3), and
  // the cleared one at (2, 2) would land on (4, 4).
  bitmap.Draw(&fb, Rect{2, 2, 5, 5}, Rect{0, 0, 3, 3});
  auto at = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(fb.GetRow(y))[x]; };
  EXPECT_EQ(at(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(at(2, 2), 0x80010203u);  // alpha kept, not blended
  EXPECT_EQ(at(3, 3), 0x80010203u);  // the bitmap's corner pixel lies outside the buffer
}

TEST(BitmapTest, ResizeTakesNearestPixels) {
  Bitmap bitmap(4, 2);
  bitmap.FillRect(Rect{0, 0, 2, 1}, 0xFF0000FFu);
  bitmap.FillRect(Rect{2, 1, 4, 2}, 0xFF00FF00u);
  // Columns are halved and rows doubled: new row 1 still shows old row 0, and new pixel (1, 3)
  // comes from the lower right block.
  bitmap.Resize(2, 4);
  EXPECT_EQ(bitmap.GetStride(), 8);
  EXPECT_EQ(PixelOf(bitmap, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(bitmap, 0, 1), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(bitmap, 1, 3), 0xFF00FF00u);
  EXPECT_EQ(PixelOf(bitmap, 1, 0), 0u);
  EXPECT_EQ(bitmap.GetByte(1 * 4 + 1, 3), 0xFF);
}

TEST(BitmapTest, DecodeRLE8WritesRowsUpwardAndStaysInside) {
  struct Case {
    const char* what;
    std::vector<uint8_t> source;
    // True only when the end mark 0, 1 was reached; rows decoded before a failure are kept.
    bool ended;
    std::vector<uint8_t> rows;  // 2 rows of 4 bytes, top row first in memory
  } cases[] = {
      {"runs and end of line", {2, 7, 0, 0, 1, 9, 0, 1}, true, {9, 0, 0, 0, 7, 7, 0, 0}},
      {"literal run with padding", {0, 3, 1, 2, 3, 0, 1, 5, 0, 1}, true, {0, 0, 0, 0, 1, 2, 3, 5}},
      {"move right and up", {0, 2, 1, 1, 1, 4, 0, 1}, true, {0, 4, 0, 0, 0, 0, 0, 0}},
      {"run past the row end is cut", {9, 6, 0, 1}, true, {0, 0, 0, 0, 6, 6, 6, 6}},
      {"move past the last row stops", {0, 2, 0, 9, 3, 3}, false, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"literal longer than the input", {0, 200, 1, 2}, false, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"no end mark", {1, 8}, false, {0, 0, 0, 0, 8, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> rows(8, 0);
    EXPECT_EQ(DecodeRLE8(4, 2, rows.data(), c.source.data(), c.source.size()), c.ended) << c.what;
    EXPECT_EQ(rows, c.rows) << c.what;
  }
}

TEST(BitmapTest, ConvertRGBRowsMakesOpaquePixelsUpward) {
  // Two rows of one entry each, padded to 4 bytes.
  uint8_t source[] = {1, 2, 3, 0, 4, 5, 6, 0};
  uint32_t dest[2] = {};
  // The destination starts at the last row and the second source row goes one pixel lower in
  // memory. Bytes 1, 2, 3 become 0xFF030201, with the alpha filled in.
  ConvertRGBRows(1, 2, 1, dest + 1, source);
  EXPECT_EQ(dest[1], 0xFF030201u);
  EXPECT_EQ(dest[0], 0xFF060504u);
}
