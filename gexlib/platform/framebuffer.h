// The frame buffer every picture is drawn into, its draw modes and its colour byte order.
#pragma once

#include <cstdint>
#include <vector>

#include "gexlib/platform/object.h"
#include "gexlib/platform/rect.h"

class Bitmap;

// Draw modes every drawing call takes.
enum DrawMode : int {
  kDrawOpaque = 2,      // the pixel becomes the colour, alpha byte included
  kDrawAlphaBlend = 4,  // d - (((d - s) x a) >> 8); the pixel keeps its alpha byte
  kDrawAdditive = 16,   // d + s scaled by a, saturating at 255
  kDrawMultiply = 32,   // d x s / 256 scaled by a
};

// Colours are 0xAABBGGRR (red in the lowest byte); pixels are stored blue, green, red, alpha from
// the lowest address, which as a little-endian 32-bit value is 0xAARRGGBB.
inline uint32_t ColourToPixel(uint32_t colour) {
  return (colour & 0xFF00FF00u) | ((colour & 0xFFu) << 16) | ((colour >> 16) & 0xFFu);
}

// The 32-bit picture everything is drawn into before it reaches the screen. Rows are reached
// through GetRow and GetRowStep, so callers work the same on top-down and bottom-up buffers.
class FrameBuffer : public Object {
 public:
  FrameBuffer(int32_t width, int32_t height, int32_t bytesPerPixel, bool topDown);
  ~FrameBuffer() override;

  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  int32_t GetBytesPerPixel() const { return bytesPerPixel_; }
  int32_t GetStride() const { return stride_; }
  // Signed distance in bytes from row y to row y + 1 (negative for a bottom-up buffer).
  int32_t GetRowStep() const { return rowStep_; }
  // Row y's first byte; y must lie inside the buffer.
  uint8_t* GetRow(int32_t y) const { return firstRow_ + static_cast<intptr_t>(y) * rowStep_; }
  uint32_t* GetPixelRow(int32_t y) const { return reinterpret_cast<uint32_t*>(GetRow(y)); }
  // The whole memory, lowest address first (the bottom row first for a bottom-up buffer).
  uint8_t* GetMemory() { return memory_.data(); }
  Rect GetBounds() const { return {0, 0, width_, height_}; }

  void PlotPixel(int32_t x, int32_t y, uint32_t colour, int mode);
  // Both ends inclusive, each clamped to the buffer, so a span wholly outside still colours the
  // edge column; nothing when the row is outside.
  void DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int mode);
  void DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int mode);
  // Slanted lines step from the first end point with an error term starting at 0; points outside
  // the buffer are skipped.
  void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour, int mode);
  // Rows top to bottom and columns left to right, all inclusive.
  void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour,
                int mode);
  // Sets the alpha byte of every pixel of the rect (exclusive edges) to 0.
  void ClearAlpha(const Rect& rect);
  // The rect's rows one after another, width x 4 bytes each; the rect is clipped to the buffer.
  void CopyRectOut(const Rect& rect, uint8_t* out) const;
  // Stretches the whole buffer onto the bitmap's columns 0 .. trunc(width x xScale - 1) and rows
  // 0 .. trunc(height x yScale - 1) by nearest-pixel stepping.
  void CopyToBitmap(Bitmap* bitmap, double xScale, double yScale) const;

 private:
  int32_t width_;
  int32_t height_;
  int32_t stride_;
  int32_t rowStep_;
  int32_t bytesPerPixel_;
  std::vector<uint8_t> memory_;
  uint8_t* firstRow_;
};
