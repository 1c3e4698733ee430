/*
 * Draws points, lines and rectangles into a 32-bit picture and copies or stretches the result out.
 * The drawing calls limit their coordinates to the buffer, turn the colour into pixel order and
 * pass runs of neighbouring pixels to DrawSpan, which picks the loop for the draw mode. DrawSpan
 * and those loops check no bounds, so the callers' limits keep writes inside the memory. Pixels
 * are addressed as 32-bit values, so drawing needs a buffer made with 4 bytes per pixel.
 */
#include "gexlib/platform/framebuffer.h"

// The span loops are the program's hottest code; at -O2 GCC leaves loops of unknown length scalar.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3")
#endif

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "gexlib/platform/bitmap.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/pixelblend.h"

namespace {

inline uint32_t Channel(uint32_t pixel, int shift) {
  return (pixel >> shift) & 0xFFu;
}

// A loop of our own rather than std::fill_n, whose body was compiled before the optimisation
// pragma above and stays scalar.
void FillSpan(uint32_t* p, int32_t count, uint32_t pixel) {
  for (int32_t i = 0; i < count; ++i) p[i] = pixel;
}

void BlendSpan(uint32_t* p, int32_t count, uint32_t pixel) {
  int32_t a = static_cast<int32_t>(pixel >> 24);
  int32_t i = 0;
#ifdef __SSE2__
  // Four pixels at a time in 16-bit lanes. ((d - s) x a) >> 8 is mulhi((d - s) x 2, a x 128):
  // both factors fit a signed 16-bit lane and the high half of the product is the same arithmetic
  // shift.
  const __m128i zero = _mm_setzero_si128();
  const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(pixel)), zero);
  // Alpha 255 gives 32640, still a positive 16-bit value. For one channel, d = 100, s = 200, a =
  // 128 gives (-200 x 16384) >> 16 = -50, so the result is 150.
  const __m128i factor = _mm_set1_epi16(static_cast<int16_t>(a << 7));
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= count; i += 4) {
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
    lo = _mm_sub_epi16(lo, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(lo, source), 1), factor));
    hi = _mm_sub_epi16(hi, _mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(hi, source), 1), factor));
    __m128i blended = _mm_packus_epi16(lo, hi);
    // The lanes blended the alpha byte as well; d's own is put back here.
    blended = _mm_or_si128(_mm_andnot_si128(alphaMask, blended), _mm_and_si128(alphaMask, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), blended);
  }
#endif
  // Takes the last zero to three pixels, or the whole span without SSE2; both paths must round
  // alike.
  for (; i < count; ++i) p[i] = BlendPixel(p[i], pixel, static_cast<uint32_t>(a));
}

void AddSpan(uint32_t* p, int32_t count, uint32_t pixel) {
  uint32_t a = pixel >> 24;
  uint32_t sb = Channel(pixel, 0), sg = Channel(pixel, 8), sr = Channel(pixel, 16);
  // Full alpha skips the scaling, since (255 x 255) >> 8 is 254 and would lose a step.
  if (a != 255) {
    sb = (sb * a) >> 8;
    sg = (sg * a) >> 8;
    sr = (sr * a) >> 8;
  }
  uint32_t source = (sr << 16) | (sg << 8) | sb;
  for (int32_t i = 0; i < count; ++i) p[i] = ApplyChannels(p[i], source, AddChannel);
}

void MultiplySpan(uint32_t* p, int32_t count, uint32_t pixel) {
  uint32_t a = pixel >> 24;
  uint32_t sb = Channel(pixel, 0), sg = Channel(pixel, 8), sr = Channel(pixel, 16);
  // Lower alpha moves the factor towards 255: s = 55 with a = 128 gives 255 - ((128 x 200) >> 8) =
  // 155.
  if (a != 255) {
    sb = 255 - ((a * (255 - sb)) >> 8);
    sg = 255 - ((a * (255 - sg)) >> 8);
    sr = 255 - ((a * (255 - sr)) >> 8);
  }
  uint32_t source = (sr << 16) | (sg << 8) | sb;
  for (int32_t i = 0; i < count; ++i) p[i] = ApplyChannels(p[i], source, MultiplyChannel);
}

// Applies a draw mode to `count` consecutive pixels; `pixel` is already in pixel byte order.
void DrawSpan(uint32_t* p, int32_t count, uint32_t pixel, int mode) {
  uint32_t a = pixel >> 24;
  switch (mode) {
    case kDrawOpaque:
      FillSpan(p, count, pixel);
      break;
    case kDrawAlphaBlend:
      // At full alpha the blend formula would stop short (d = 255, s = 0 leaves 1), so the colour
      // is stored outright, its alpha byte included.
      if (a == 255)
        FillSpan(p, count, pixel);
      else if (a != 0)
        BlendSpan(p, count, pixel);
      break;
    case kDrawAdditive:
      AddSpan(p, count, pixel);
      break;
    case kDrawMultiply:
      MultiplySpan(p, count, pixel);
      break;
    // Modes are compared whole, not as flags: 2 | 4 draws nothing.
    default:
      break;
  }
}

// Needs high >= 0, so callers turn away an empty buffer first.
int32_t Clamp(int32_t v, int32_t high) {
  return v < 0 ? 0 : (v > high ? high : v);
}

// Nearest-pixel stepping of a source span of length `sourceSpan` onto a destination span of length
// `destSpan` (each = last - first): fills map[0 .. destSpan] with source indexes.
void StepSpan(int32_t sourceSpan, int32_t destSpan, std::vector<int32_t>* map) {
  map->assign(static_cast<size_t>(destSpan) + 1, 0);
  // A destination of one pixel would never step the error term: it simply takes the first pixel.
  if (destSpan == 0) return;
  // Doubled terms keep half-pixel rounding in whole numbers: span 1 onto span 3 starts at -1 and
  // maps to 0, 0, 1, 1.
  int64_t error = 2 * static_cast<int64_t>(sourceSpan) - destSpan;
  int32_t source = 0;
  for (int32_t i = 0; i <= destSpan; ++i) {
    (*map)[i] = std::min(source, sourceSpan);
    // Shrinking may pass several source pixels at once: span 3 onto span 1 maps to 0, 3.
    while (error >= 0) {
      ++source;
      error -= 2 * static_cast<int64_t>(destSpan);
    }
    error += 2 * static_cast<int64_t>(sourceSpan);
  }
}

}  // namespace

// Negative sizes become 0, and rows are padded to a multiple of 4 bytes (10 becomes 12).
// Initialisers run in the header's declaration order, so memory_ must stay declared after height_
// and stride_.
FrameBuffer::FrameBuffer(int32_t width, int32_t height, int32_t bytesPerPixel, bool topDown)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      stride_((width_ * bytesPerPixel + 3) & ~3),
      rowStep_(topDown ? stride_ : -stride_),
      bytesPerPixel_(bytesPerPixel),
      memory_(static_cast<size_t>(height_) * stride_, 0) {
  firstRow_ = memory_.data();
  // Bottom-up, row 0 is last in memory: with 3 rows of 40 bytes it starts at byte 80.
  if (!topDown && height_ > 0) firstRow_ += static_cast<size_t>(height_ - 1) * stride_;
}

FrameBuffer::~FrameBuffer() = default;

void FrameBuffer::PlotPixel(int32_t x, int32_t y, uint32_t colour, int mode) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  DrawSpan(GetPixelRow(y) + x, 1, ColourToPixel(colour), mode);
}

void FrameBuffer::DrawHLine(int32_t x1, int32_t x2, int32_t y, uint32_t colour, int mode) {
  if (y < 0 || y >= height_ || width_ == 0) return;
  x1 = Clamp(x1, width_ - 1);
  x2 = Clamp(x2, width_ - 1);
  if (x1 > x2) std::swap(x1, x2);
  DrawSpan(GetPixelRow(y) + x1, x2 - x1 + 1, ColourToPixel(colour), mode);
}

void FrameBuffer::DrawVLine(int32_t x, int32_t y1, int32_t y2, uint32_t colour, int mode) {
  if (x < 0 || x >= width_ || height_ == 0) return;
  y1 = Clamp(y1, height_ - 1);
  y2 = Clamp(y2, height_ - 1);
  if (y1 > y2) std::swap(y1, y2);
  uint32_t pixel = ColourToPixel(colour);
  for (int32_t y = y1; y <= y2; ++y) DrawSpan(GetPixelRow(y) + x, 1, pixel, mode);
}

void FrameBuffer::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
                           int mode) {
  if (x1 == x2 && y1 == y2) return PlotPixel(x1, y1, colour, mode);
  if (x1 == x2) return DrawVLine(x1, y1, y2, colour, mode);
  if (y1 == y2) return DrawHLine(x1, x2, y1, colour, mode);
  int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int32_t xStep = x2 > x1 ? 1 : -1, yStep = y2 > y1 ? 1 : -1;
  int32_t major = std::max(dx, dy), minor = std::min(dx, dy);
  // From (0,0) to (4,2) this plots (0,0), (1,0), (2,0), (3,1), (4,1): the far end point may be
  // missed, and drawing from the other end colours other pixels.
  int32_t x = x1, y = y1, error = 0;
  for (int32_t i = 0; i <= major; ++i) {
    PlotPixel(x, y, colour, mode);
    error += minor;
    bool stepMinor = error > major;
    if (stepMinor) error -= major;
    if (dx > dy) {
      x += xStep;
      if (stepMinor) y += yStep;
    } else {
      y += yStep;
      if (stepMinor) x += xStep;
    }
  }
}

void FrameBuffer::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                           uint32_t colour, int mode) {
  if (width_ == 0 || height_ == 0) return;
  // The same as one DrawHLine per row, with the clamping done once.
  int32_t x1 = Clamp(left, width_ - 1), x2 = Clamp(right, width_ - 1);
  if (x1 > x2) std::swap(x1, x2);
  // Rows are cut off, not clamped: a rect wholly above or below draws nothing, and a top below the
  // bottom is not swapped as the columns are.
  int32_t y1 = std::max(top, 0), y2 = std::min(bottom, height_ - 1);
  if (y1 > y2) return;
  uint32_t pixel = ColourToPixel(colour);
  // Whole rows lie back to back in memory: one span covers them all.
  if (x1 == 0 && x2 == width_ - 1 && stride_ == width_ * 4) {
    // The span runs towards higher addresses, so a bottom-up buffer starts it at the bottom row.
    uint32_t* lowest = GetPixelRow(rowStep_ > 0 ? y1 : y2);
    return DrawSpan(lowest, (y2 - y1 + 1) * width_, pixel, mode);
  }
  for (int32_t y = y1; y <= y2; ++y) DrawSpan(GetPixelRow(y) + x1, x2 - x1 + 1, pixel, mode);
}

void FrameBuffer::ClearAlpha(const Rect& rect) {
  Rect r;
  if (!IntersectRects(rect, GetBounds(), &r)) return;
  for (int32_t y = r.top; y < r.bottom; ++y) {
    uint32_t* row = GetPixelRow(y);
    for (int32_t x = r.left; x < r.right; ++x) row[x] &= 0x00FFFFFFu;
  }
}

// The output needs room for the clipped rect only; its rows are packed to the clipped width.
void FrameBuffer::CopyRectOut(const Rect& rect, uint8_t* out) const {
  Rect r;
  if (!IntersectRects(rect, GetBounds(), &r)) return;
  size_t rowBytes = static_cast<size_t>(r.Width()) * 4;
  for (int32_t y = r.top; y < r.bottom; ++y, out += rowBytes)
    std::copy_n(GetRow(y) + static_cast<size_t>(r.left) * 4, rowBytes, out);
}

void FrameBuffer::CopyToBitmap(Bitmap* bitmap, double xScale, double yScale) const {
  if (!bitmap || !bitmap->GetBits() || width_ == 0 || height_ == 0) return;
  // Truncates towards zero: width 5 at scale 0.5 gives 1.5, so the last column is 1; scale 0 gives
  // -1 and is reported below.
  int32_t lastColumn = static_cast<int32_t>(bitmap->GetWidth() * xScale - 1);
  int32_t lastRow = static_cast<int32_t>(bitmap->GetHeight() * yScale - 1);
  if (!VASSERT(lastColumn >= 0 && lastRow >= 0)) return;
  // For scales above 1 the whole buffer is fitted to the bitmap's full size.
  lastColumn = std::min(lastColumn, bitmap->GetWidth() - 1);
  lastRow = std::min(lastRow, bitmap->GetHeight() - 1);
  std::vector<int32_t> columns, rows;
  StepSpan(width_ - 1, lastColumn, &columns);
  StepSpan(height_ - 1, lastRow, &rows);
  for (int32_t y = 0; y <= lastRow; ++y) {
    const uint32_t* source = GetPixelRow(rows[y]);
    uint32_t* dest = reinterpret_cast<uint32_t*>(bitmap->GetBits() +
                                                 static_cast<size_t>(y) * bitmap->GetStride());
    for (int32_t x = 0; x <= lastColumn; ++x) dest[x] = source[columns[x]];
  }
}
