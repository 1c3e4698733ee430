// Writes the program's built-in font, the one its own message boxes draw in before (or without)
// any archive: DejaVu Sans at kPixels pixels, every Windows-1252 character from the blank on, each
// pixel's coverage in 16 steps, as a C++ source file:
//
//   vararu_plainfont <out.cpp>
//
// The file it writes is gexlib/platform/sdl/plain_font_glyphs.cpp; a test checks that the one in
// the tree is what this program writes.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gexlib/platform/cp1252.h"
#include "tools/pictures/style.h"

namespace {

constexpr int kPixels = 13;
constexpr int kFirst = 32;
constexpr int kLast = 255;
constexpr int kDigitsPerLine = 96;

struct Drawn {
  int left = 0, top = 0, width = 0, height = 0, advance = 0;
  std::string coverage;  // one hex digit a pixel, row by row
};

bool Draw(FT_Face face, int byte, Drawn* out) {
  uint32_t code = Cp1252ToUnicode(uint8_t(byte));
  if (code == CP1252_NO_CHARACTER || (byte >= 0x7F && byte <= 0x9F && code < 0xA0)) return false;
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  out->left = slot->bitmap_left;
  out->top = slot->bitmap_top;
  out->width = int(bitmap.width);
  out->height = int(bitmap.rows);
  out->advance = int((slot->advance.x + 32) >> 6);
  for (int y = 0; y < out->height; ++y)
    for (int x = 0; x < out->width; ++x) {
      int value = bitmap.buffer[y * bitmap.pitch + x];
      out->coverage.push_back("0123456789abcdef"[(value * 15 + 127) / 255]);
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vararu_plainfont <out.cpp>\n");
    return 2;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, style::kTextFont, 0, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, kPixels) != 0) {
    std::fprintf(stderr, "plainfont: %s does not open\n", style::kTextFont);
    return 1;
  }
  const int ascent = int((face->size->metrics.ascender + 63) >> 6);
  const int lineHeight = int((face->size->metrics.height + 63) >> 6);
  std::string records, coverage;
  for (int byte = kFirst; byte <= kLast; ++byte) {
    Drawn drawn;
    char record[96];
    if (Draw(face, byte, &drawn)) {
      std::snprintf(record, sizeof record, "    {%d, %d, %d, %d, %d, %zu},  // 0x%02X\n",
                    drawn.left, drawn.top, drawn.width, drawn.height, drawn.advance,
                    coverage.size(), byte);
      coverage += drawn.coverage;
    } else {
      std::snprintf(record, sizeof record, "    {0, 0, 0, 0, 0, 0},  // 0x%02X: none\n", byte);
    }
    records += record;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  FILE* out = std::fopen(argv[1], "w");
  if (!out) return 1;
  std::fprintf(
      out,
      "// Written by tools/fonts/plainfont.cpp from DejaVu Sans at %d pixels; not edited by "
      "hand.\n"
      "#include \"gexlib/platform/sdl/plain_font.h\"\n\n"
      "// clang-format off\n"
      "const int PLAIN_FONT_ASCENT = %d;\nconst int PLAIN_FONT_LINE_HEIGHT = %d;\n\n"
      "const PlainGlyph PLAIN_FONT_GLYPHS[PLAIN_FONT_LAST - PLAIN_FONT_FIRST + 1] = {\n"
      "%s};\n\n"
      "const char PLAIN_FONT_COVERAGE[] =\n",
      kPixels, ascent, lineHeight, records.c_str());
  for (std::size_t at = 0; at < coverage.size(); at += kDigitsPerLine)
    std::fprintf(out, "    \"%s\"%s\n", coverage.substr(at, kDigitsPerLine).c_str(),
                 at + kDigitsPerLine >= coverage.size() ? ";" : "");
  std::fprintf(out, "// clang-format on\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
