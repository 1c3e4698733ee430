// Software bilinear scaling of a 32-bit frame to a larger size, as a graphics card's filter does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gexlib/platform/rect.h"

// Scales a 32-bit picture to a larger size with bilinear filtering, the way a graphics card's
// linear texture filter does (sample points at pixel centres, edges clamped), so that a frame
// scaled here looks as it did when the renderer scaled it. Any rectangle of the destination can
// be made on its own and comes out the same as in a whole-picture pass, which lets a changed part
// of the frame be scaled alone.
class FrameScaler {
 public:
  // Both sizes at least 1 pixel each way.
  void SetSizes(int32_t sourceWidth, int32_t sourceHeight, int32_t destWidth, int32_t destHeight);
  int32_t GetDestWidth() const { return int32_t(columns_.size()); }
  int32_t GetDestHeight() const { return int32_t(rows_.size()); }

  // The destination pixels that read any pixel of the source rect, within the destination.
  Rect DestinationOf(const Rect& source) const;
  // Makes the destination rect's pixels (the alpha byte 0xFF). `source` is row 0 of the source
  // and `sourceRowStep` the signed distance in bytes to the next row; `dest` is the destination's
  // pixel (0, 0).
  void Scale(const uint8_t* source, ptrdiff_t sourceRowStep, uint8_t* dest, ptrdiff_t destRowStep,
             const Rect& destRect) const;

 private:
  // A destination column or row reads source pixels `first` and `second`, the second with the
  // weight `weight` in 256ths.
  struct Tap {
    int32_t first = 0;
    int32_t second = 0;
    uint32_t weight = 0;
  };
  static std::vector<Tap> MakeTaps(int32_t sourceSize, int32_t destSize);

  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
};
