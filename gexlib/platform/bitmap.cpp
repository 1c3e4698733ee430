/*
 * Keeps a picture as rows of four-byte pixels and copies, fills and rescales them; two free
 * functions turn run-length coded bytes and three-byte pixels into plain rows. Drawing clips first
 * and then hands the surviving rectangle to a raw row copy that does no clipping itself. The pixel
 * methods share one heap buffer, and its size and stride change together with it. The free
 * functions touch no bitmap: they write into a buffer that the caller provides and sizes.
 */
#include "gexlib/platform/bitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/framebuffer.h"

Bitmap::Bitmap(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  bytesPerPixel_ = 4;
  stride_ = width * 4;
  // The trailing parentheses zero the pixels, so a new bitmap has defined contents before anything
  // is drawn.
  bits_ = new uint8_t[static_cast<size_t>(stride_) * height]();
}

Bitmap::~Bitmap() {
  delete[] bits_;
}

// The offset counts bytes, not pixels: pixel 2 of a row starts at offset 8. Outside the buffer, or
// without one, the answer is 0.
uint8_t Bitmap::GetByte(int32_t byteOffset, int32_t row) const {
  if (!bits_ || row < 0 || row >= height_ || byteOffset < 0 || byteOffset >= stride_) return 0;
  return bits_[static_cast<size_t>(row) * stride_ + byteOffset];
}

// Both strides are in bytes. The rectangle must already lie inside both surfaces, as Draw ensures
// by clipping; only an empty size or missing pixels are caught here.
void Bitmap::CopyToFrameBuffer(FrameBuffer* frameBuffer, int16_t destX, int16_t destY,
                               int16_t sourceX, int16_t sourceY, int16_t width, int16_t height,
                               int32_t frameBufferRowStep, int32_t bitmapStride) {
  if (!bits_ || width <= 0 || height <= 0) return;
  uint8_t* dest = frameBuffer->GetRow(destY) + destX * 4;
  const uint8_t* source = bits_ + static_cast<size_t>(sourceY) * bitmapStride + sourceX * 4;
  for (int16_t y = 0; y < height; ++y, dest += frameBufferRowStep, source += bitmapStride)
    std::memcpy(dest, source, static_cast<size_t>(width) * 4);
}

void Bitmap::Draw(FrameBuffer* frameBuffer, const Rect& destination, const Rect& source) {
  if (!bits_ || !frameBuffer) return;
  Rect dst = destination, src = source;
  if (!ClipBlitRects(&dst, frameBuffer->GetBounds(), &src, Rect{0, 0, width_, height_})) return;
  CopyToFrameBuffer(frameBuffer, static_cast<int16_t>(dst.left), static_cast<int16_t>(dst.top),
                    static_cast<int16_t>(src.left), static_cast<int16_t>(src.top),
                    static_cast<int16_t>(src.Width()), static_cast<int16_t>(src.Height()),
                    frameBuffer->GetRowStep(), stride_);
}

void Bitmap::FillRect(const Rect& rect, uint32_t colour) {
  Rect r;
  if (!bits_ || !IntersectRects(rect, Rect{0, 0, width_, height_}, &r)) return;
  uint32_t pixel = ColourToPixel(colour);
  for (int32_t y = r.top; y < r.bottom; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(bits_ + static_cast<size_t>(y) * stride_);
    // The right and bottom edges are exclusive: left 2 and right 5 fill columns 2, 3 and 4.
    std::fill(row + r.left, row + r.right, pixel);
  }
}

// Scales by picking the nearest earlier pixel, without blending. A size that is not positive frees
// the pixels and leaves the bitmap empty; a bitmap without pixels becomes a zeroed one.
void Bitmap::Resize(int32_t newWidth, int32_t newHeight) {
  if (newWidth <= 0 || newHeight <= 0) {
    delete[] bits_;
    bits_ = nullptr;
    width_ = height_ = stride_ = bytesPerPixel_ = 0;
    return;
  }
  uint8_t* resized = new uint8_t[static_cast<size_t>(newWidth) * 4 * newHeight]();
  if (bits_) {
    for (int32_t y = 0; y < newHeight; ++y) {
      // Going from 2 rows to 4, rows 0 to 3 read old rows 0, 0, 1, 1. The product is taken in 64
      // bits so that large sizes don't overflow.
      int32_t oldY = static_cast<int32_t>(static_cast<int64_t>(y) * height_ / newHeight);
      const uint32_t* source = reinterpret_cast<const uint32_t*>(bits_ + oldY * stride_);
      uint32_t* dest = reinterpret_cast<uint32_t*>(resized + static_cast<size_t>(y) * newWidth * 4);
      for (int32_t x = 0; x < newWidth; ++x)
        dest[x] = source[static_cast<int64_t>(x) * width_ / newWidth];
    }
  }
  // The old pixels can go only now, since the loop above reads them.
  delete[] bits_;
  bits_ = resized;
  width_ = newWidth;
  height_ = newHeight;
  stride_ = newWidth * 4;
  bytesPerPixel_ = 4;
}

bool DecodeRLE8(int32_t rowLength, int32_t rowCount, uint8_t* destination, const uint8_t* source,
                size_t sourceSize) {
  if (rowLength <= 0 || rowCount <= 0 || !destination || !source) return false;
  // Row 0 of the picture is the last row in memory; `row` counts picture rows from there.
  int32_t row = 0;
  uint16_t column = 0;  // the column is counted in 16 bits, as the format's writers did
  size_t at = 0;
  auto put = [&](uint8_t value) {
    // Pixels outside the picture are dropped but still advance the column, so the source stays in
    // step.
    if (row < rowCount && column < rowLength)
      destination[static_cast<size_t>(rowCount - 1 - row) * rowLength + column] = value;
    ++column;
  };
  while (at + 2 <= sourceSize) {
    uint8_t count = source[at], value = source[at + 1];
    at += 2;
    if (count != 0) {
      for (int i = 0; i < count; ++i) put(value);
      continue;
    }
    switch (value) {
      case 0:
        ++row;
        column = 0;
        break;
      case 1:
        return true;
      case 2:
        if (at + 2 > sourceSize) {
          DebugPrint("DecodeRLE8: the source ends inside a move\n");
          return false;
        }
        // A move leaves the skipped pixels as the caller's buffer held them.
        column = static_cast<uint16_t>(column + source[at]);
        row += source[at + 1];
        at += 2;
        break;
      default:
        if (at + value > sourceSize) {
          DebugPrint("DecodeRLE8: the source ends inside a literal run\n");
          return false;
        }
        for (int i = 0; i < value; ++i) put(source[at + i]);
        // Literal runs are padded to an even length: 3 values take 4 bytes.
        at += value + (value & 1);
        break;
    }
    if (row >= rowCount) break;
  }
  DebugPrint("DecodeRLE8: no end-of-bitmap mark\n");
  return false;
}

void ConvertRGBRows(int32_t width, int32_t rows, int32_t destStepPixels, uint32_t* destination,
                    const uint8_t* source) {
  // Source rows are padded to a multiple of four bytes: width 5 gives 15 bytes, rounded up to 16.
  size_t sourceStride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
  // The destination steps backwards, so with a positive step it must point at the last row in
  // memory for the first source row.
  for (int32_t r = 0; r < rows; ++r, source += sourceStride, destination -= destStepPixels) {
    for (int32_t x = 0; x < width; ++x) {
      const uint8_t* entry = source + x * 3;
      destination[x] =
          0xFF000000u | (uint32_t(entry[2]) << 16) | (uint32_t(entry[1]) << 8) | entry[0];
    }
  }
}
