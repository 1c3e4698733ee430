// Per-pixel rules shared by the frame buffer's draw modes and the picture painters.
#pragma once

#include <cstdint>

// A frame-buffer pixel is the 32-bit value 0xAARRGGBB (bytes blue, green, red, alpha in memory).
// Every rule works on blue, green and red and keeps the destination's alpha byte.

// d - ((d - s) * a >> 8) with an arithmetic shift. Written as a ceiling so that it has no negative
// intermediate: the two forms agree for every d, s in 0..255 and a in 0..256.
inline uint32_t BlendChannel(uint32_t d, uint32_t s, uint32_t a) {
  return (d * (256 - a) + s * a + 255) >> 8;
}

// BlendChannel on all three colour channels at once: red and blue share one multiply (their
// 16-bit lanes cannot carry into each other, since d * (256 - a) + s * a + 255 <= 65535).
inline uint32_t BlendPixel(uint32_t dest, uint32_t source, uint32_t alpha) {
  uint32_t inverse = 256 - alpha;
  uint32_t redBlue =
      (((dest & 0x00FF00FF) * inverse + (source & 0x00FF00FF) * alpha + 0x00FF00FF) >> 8) &
      0x00FF00FF;
  uint32_t green =
      (((dest & 0x0000FF00) * inverse + (source & 0x0000FF00) * alpha + 0x0000FF00) >> 8) &
      0x0000FF00;
  return (dest & 0xFF000000) | redBlue | green;
}

// Additive: min(255, d + s).
inline uint32_t AddChannel(uint32_t d, uint32_t s) {
  uint32_t sum = d + s;
  return sum > 255 ? 255 : sum;
}

// Multiply: d * s >> 8 (so white leaves 255 at 254).
inline uint32_t MultiplyChannel(uint32_t d, uint32_t s) {
  return (d * s) >> 8;
}

// Applies a per-channel rule to blue, green and red and keeps the destination's alpha byte.
template <typename Rule>
inline uint32_t ApplyChannels(uint32_t dest, uint32_t source, Rule rule) {
  uint32_t blue = rule(dest & 0xFF, source & 0xFF);
  uint32_t green = rule((dest >> 8) & 0xFF, (source >> 8) & 0xFF);
  uint32_t red = rule((dest >> 16) & 0xFF, (source >> 16) & 0xFF);
  return (dest & 0xFF000000) | red << 16 | green << 8 | blue;
}
