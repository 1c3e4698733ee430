// Plain 32-bit pictures (save-game thumbnails) and the pixel-row decoders of bitmap files.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gexlib/platform/object.h"
#include "gexlib/platform/rect.h"

class FrameBuffer;

// A plain 32-bit top-down picture in the frame buffer's byte order (save-game thumbnails).
class Bitmap : public Object {
 public:
  // A zeroed image; a width or height of 0 (or less) makes an empty bitmap with no data.
  Bitmap(int32_t width, int32_t height);
  ~Bitmap() override;

  virtual uint8_t GetByte(int32_t byteOffset, int32_t row) const;
  virtual int32_t StubSlot2() { return 0; }
  virtual int32_t StubSlot3() { return 0; }
  // Copies `height` rows of `width` pixels unchanged from the bitmap's (sourceX, sourceY) to the
  // frame buffer's (destX, destY). The caller has clipped both rects.
  virtual void CopyToFrameBuffer(FrameBuffer* frameBuffer, int16_t destX, int16_t destY,
                                 int16_t sourceX, int16_t sourceY, int16_t width, int16_t height,
                                 int32_t frameBufferRowStep, int32_t bitmapStride);

  // Clips both rects (destination to the frame buffer, source to the bitmap) and copies.
  void Draw(FrameBuffer* frameBuffer, const Rect& destination, const Rect& source);
  // Sets every pixel of the rect, clipped to the bitmap, to the colour (0xAABBGGRR).
  void FillRect(const Rect& rect, uint32_t colour);
  // Nearest-pixel resampling to the new size.
  void Resize(int32_t newWidth, int32_t newHeight);

  int32_t GetWidth() const { return width_; }
  int32_t GetHeight() const { return height_; }
  int32_t GetStride() const { return stride_; }
  int32_t GetBytesPerPixel() const { return bytesPerPixel_; }
  uint8_t* GetBits() const { return bits_; }

 private:
  uint8_t* bits_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t stride_ = 0;
  int32_t bytesPerPixel_ = 0;
};

// Decodes the Windows run-length encoding of 8-bit pixels. `destination` holds `rowCount` rows of
// `rowLength` bytes, top row first; decoding starts on the last (the picture's bottom row) and
// moves upward. Writes outside the rows are skipped and reading stops at the end of the source.
// Answers true when the end-of-bitmap mark was reached.
bool DecodeRLE8(int32_t rowLength, int32_t rowCount, uint8_t* destination, const uint8_t* source,
                size_t sourceSize);

// Turns `rows` rows of `width` 3-byte entries (each source row padded to 4 bytes, as in a bitmap
// file) into opaque 32-bit pixels, the three bytes keeping their order. Row r is written at
// destination - r x destStepPixels, so rows of a bottom-up source land top-down.
void ConvertRGBRows(int32_t width, int32_t rows, int32_t destStepPixels, uint32_t* destination,
                    const uint8_t* source);
