#include "gexlib/platform/framescale.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kWeightBits = 8;
constexpr uint32_t kWeightOne = 1u << kWeightBits;

// Blends two pixels by `weight` 256ths of the second, rounded, two channels at a time.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t weight) {
  constexpr uint32_t kHalf = 0x00800080u;
  uint32_t keep = kWeightOne - weight;
  uint32_t redBlue = ((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight + kHalf) >> kWeightBits;
  uint32_t alphaGreen =
      (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight + kHalf) >> kWeightBits;
  return (redBlue & 0x00FF00FFu) | ((alphaGreen & 0x00FF00FFu) << 8);
}

inline uint32_t Load(const uint8_t* row, int32_t x) {
  uint32_t pixel;
  std::memcpy(&pixel, row + size_t(x) * 4, 4);
  return pixel;
}

}  // namespace

std::vector<FrameScaler::Tap> FrameScaler::MakeTaps(int32_t sourceSize, int32_t destSize) {
  std::vector<Tap> taps(size_t(std::max(destSize, 1)));
  for (int32_t d = 0; d < int32_t(taps.size()); ++d) {
    // The source position of destination pixel d's centre, in 256ths, less half a pixel:
    // ((d + 0.5) x source / dest - 0.5) x 256.
    int64_t at =
        ((2 * int64_t(d) + 1) * sourceSize * kWeightOne) / (2 * int64_t(destSize)) - kWeightOne / 2;
    Tap& tap = taps[size_t(d)];
    if (at <= 0) {
      tap = {0, 0, 0};
      continue;
    }
    tap.first = int32_t(at >> kWeightBits);
    tap.weight = uint32_t(at & (kWeightOne - 1));
    tap.second = std::min(tap.first + 1, sourceSize - 1);
    if (tap.first >= sourceSize - 1) tap = {sourceSize - 1, sourceSize - 1, 0};
  }
  return taps;
}

void FrameScaler::SetSizes(int32_t sourceWidth, int32_t sourceHeight, int32_t destWidth,
                           int32_t destHeight) {
  columns_ = MakeTaps(std::max(sourceWidth, 1), std::max(destWidth, 1));
  rows_ = MakeTaps(std::max(sourceHeight, 1), std::max(destHeight, 1));
}

Rect FrameScaler::DestinationOf(const Rect& source) const {
  // Taps never go back as the destination advances, so the readers of a source span are one run
  // of destination pixels: from the first whose second tap reaches the span to the last whose
  // first tap lies in it.
  auto span = [](const std::vector<Tap>& taps, int32_t low, int32_t high, int32_t* from,
                 int32_t* to) {
    auto begin = std::lower_bound(taps.begin(), taps.end(), low,
                                  [](const Tap& tap, int32_t value) { return tap.second < value; });
    auto end = std::upper_bound(taps.begin(), taps.end(), high - 1,
                                [](int32_t value, const Tap& tap) { return value < tap.first; });
    *from = int32_t(begin - taps.begin());
    *to = std::max(*from, int32_t(end - taps.begin()));
  };
  if (source.IsEmpty() || columns_.empty()) return {};
  Rect dest;
  span(columns_, source.left, source.right, &dest.left, &dest.right);
  span(rows_, source.top, source.bottom, &dest.top, &dest.bottom);
  return dest;
}

void FrameScaler::Scale(const uint8_t* source, ptrdiff_t sourceRowStep, uint8_t* dest,
                        ptrdiff_t destRowStep, const Rect& destRect) const {
  Rect area;
  if (!IntersectRects(destRect, Rect{0, 0, GetDestWidth(), GetDestHeight()}, &area)) return;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const Tap& row = rows_[size_t(y)];
    const uint8_t* upper = source + row.first * sourceRowStep;
    const uint8_t* lower = source + row.second * sourceRowStep;
    uint8_t* out = dest + y * destRowStep + size_t(area.left) * 4;
    for (int32_t x = area.left; x < area.right; ++x, out += 4) {
      const Tap& column = columns_[size_t(x)];
      uint32_t top = Lerp(Load(upper, column.first), Load(upper, column.second), column.weight);
      uint32_t bottom = Lerp(Load(lower, column.first), Load(lower, column.second), column.weight);
      uint32_t pixel = Lerp(top, bottom, row.weight) | 0xFF000000u;
      std::memcpy(out, &pixel, 4);
    }
  }
}
