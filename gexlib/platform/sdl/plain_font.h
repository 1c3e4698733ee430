// The program's built-in font, in which its own message boxes draw before any archive is open.
#pragma once

#include <cstddef>
#include <cstdint>

// The program's built-in font (DejaVu Sans at 13 pixels, every Windows-1252 character from the
// blank on), in which its own message boxes draw when no archive may be there to draw from.

constexpr int PLAIN_FONT_FIRST = 32;
constexpr int PLAIN_FONT_LAST = 255;

// One glyph: where its picture sits from the pen (left, and top above the baseline), its size and
// how far the pen moves on; its coverage starts at `offset` in PLAIN_FONT_COVERAGE.
struct PlainGlyph {
  int8_t left, top;
  uint8_t width, height, advance;
  uint32_t offset;
};

extern const int PLAIN_FONT_ASCENT;
extern const int PLAIN_FONT_LINE_HEIGHT;
extern const PlainGlyph PLAIN_FONT_GLYPHS[PLAIN_FONT_LAST - PLAIN_FONT_FIRST + 1];
// One hex digit a pixel, 0 (none) to f (covered), each glyph's rows in turn.
extern const char PLAIN_FONT_COVERAGE[];

// The glyph of a byte of text; null for the bytes without one (control characters, unused codes).
inline const PlainGlyph* FindPlainGlyph(uint8_t byte) {
  if (byte < PLAIN_FONT_FIRST) return nullptr;
  const PlainGlyph& glyph = PLAIN_FONT_GLYPHS[byte - PLAIN_FONT_FIRST];
  return glyph.advance > 0 ? &glyph : nullptr;
}

// The coverage of a pixel of the glyph, 0 to 15.
inline int PlainCoverage(const PlainGlyph& glyph, int x, int y) {
  char digit = PLAIN_FONT_COVERAGE[glyph.offset + std::size_t(y) * glyph.width + std::size_t(x)];
  return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}
