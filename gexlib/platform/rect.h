// The pixel rectangle, and the intersection, clipping and subtraction done with it.
#pragma once

#include <cstdint>

// A rectangle in pixels: right and bottom are exclusive, so it is empty when left >= right or
// top >= bottom.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  bool IsEmpty() const { return left >= right || top >= bottom; }
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// The common part of two rects; strict, so rects that only touch have none (the answer is empty).
inline bool IntersectRects(const Rect& a, const Rect& b, Rect* out) {
  Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
         a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (r.IsEmpty()) {
    *out = Rect{};
    return false;
  }
  *out = r;
  return true;
}

// Clips a copy from src (within srcBounds) to dst (within dstBounds), trimming each rect by what
// the other lost, so source and destination keep the same size. False (both zeroed) when nothing
// is left to copy.
bool ClipBlitRects(Rect* dst, const Rect& dstBounds, Rect* src, const Rect& srcBounds);

// Writes the parts of a not covered by b into out (room for 4: above, left, right, below) and
// returns their count. 0 both when b covers a and when they do not meet at all; the caller then
// tells the two apart.
int SubtractRect(const Rect& a, const Rect& b, Rect out[4]);
