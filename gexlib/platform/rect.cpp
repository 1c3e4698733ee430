/*
 * Trims paired copy rectangles and splits a rectangle around a hole, both built on IntersectRects.
 */
#include "gexlib/platform/rect.h"

#include <algorithm>

bool ClipBlitRects(Rect* dst, const Rect& dstBounds, Rect* src, const Rect& srcBounds) {
  Rect inside;
  if (!IntersectRects(*src, srcBounds, &inside)) {
    *dst = Rect{};
    *src = Rect{};
    return false;
  }
  // Edge shifts must be taken before src is overwritten: a source left of -2 clipped to 0 moves
  // the destination's left by 2.
  dst->left += inside.left - src->left;
  dst->top += inside.top - src->top;
  dst->right += inside.right - src->right;
  dst->bottom += inside.bottom - src->bottom;
  *src = inside;
  if (!IntersectRects(*dst, dstBounds, &inside)) {
    *dst = Rect{};
    *src = Rect{};
    return false;
  }
  src->left += inside.left - dst->left;
  src->top += inside.top - dst->top;
  src->right += inside.right - dst->right;
  src->bottom += inside.bottom - dst->bottom;
  *dst = inside;
  return true;
}

int SubtractRect(const Rect& a, const Rect& b, Rect out[4]) {
  Rect common;
  if (!IntersectRects(a, b, &common)) return 0;
  int count = 0;
  // Side pieces span only the shared rows, so no pieces overlap: cutting 2..4 from 0..10 on both
  // axes leaves sides covering rows 2..4.
  int32_t top = std::max(a.top, b.top);
  int32_t bottom = std::min(a.bottom, b.bottom);
  if (a.top < b.top) out[count++] = {a.left, a.top, a.right, b.top};
  if (a.left < b.left) out[count++] = {a.left, top, b.left, bottom};
  if (b.right < a.right) out[count++] = {b.right, top, a.right, bottom};
  if (b.bottom < a.bottom) out[count++] = {a.left, b.bottom, a.right, a.bottom};
  return count;
}
