// Draws the product's TEX fonts and bitmap fonts from the free faces, as data/fonts/fonts.txt
// describes them, and codes them with the program's own TEX builder.
//
//   vararu_fonts tex <table> <font> <out.TEX>
//   vararu_fonts bitmap <table> <font> <out.FONT> <out.TEX>
//   vararu_fonts fit <table>       prints the largest pixel size that fits each line height
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gexlib/gextext.h"
#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/tex.h"
#include "tools/pictures/style.h"

namespace {

// One row of the table, fields in column order. Colours are 0xRRGGBB; gradient, outline and shadow
// are true when their column holds a colour instead of "-".
struct FontLook {
  int number = 0;
  std::string kind, face;
  int pixels = 0, lineHeight = 0, spacing = 0;
  uint32_t fill = 0;
  bool gradient = false;
  uint32_t fill2 = 0;
  bool outline = false;
  uint32_t outlineColor = 0;
  bool shadow = false;
  uint32_t shadowColor = 0;
};

// A "-" succeeds with *present false and leaves *color as it was, so a caller that requires the
// colour has to test present as well.
bool ParseColor(const std::string& text, bool* present, uint32_t* color) {
  *present = text != "-";
  if (!*present) return true;
  char* end = nullptr;
  *color = uint32_t(std::strtoul(text.c_str(), &end, 16));
  // Both tests are needed: "12" parses to its end but is too short, and "12345G" has six
  // characters but stops at the G.
  return text.size() == 6 && end && *end == '\0';
}

// Stops at the first line it cannot read. A later row with the same number replaces the earlier
// one.
bool ReadTable(const char* path, std::map<int, FontLook>* looks) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "fonts: cannot read %s\n", path);
    return false;
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    lineNumber++;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    FontLook look;
    std::string fill, fill2, outline, shadow;
    fields >> look.number >> look.kind >> look.face >> look.pixels >> look.lineHeight >>
        look.spacing >> fill >> fill2 >> outline >> shadow;
    bool filled = false;
    // A missing column or a word in a number column fails the stream. The fill must be a colour;
    // the other three may be "-".
    if (!fields || !ParseColor(fill, &filled, &look.fill) || !filled ||
        !ParseColor(fill2, &look.gradient, &look.fill2) ||
        !ParseColor(outline, &look.outline, &look.outlineColor) ||
        !ParseColor(shadow, &look.shadow, &look.shadowColor) ||
        (look.kind != "tex" && look.kind != "bitmap")) {
      std::fprintf(stderr, "fonts: %s:%d cannot be read\n", path, lineNumber);
      return false;
    }
    (*looks)[look.number] = look;
  }
  return true;
}

// Null for an unknown name, which FontDrawer::Open reports in the same way as a file that does not
// open.
const char* FaceFile(const std::string& face) {
  if (face == "sans") return style::kTextFont;
  if (face == "bold") return style::kTextBoldFont;
  if (face == "mono") return style::kDigitsFont;
  if (face == "title") return style::kTitleFont;
  return nullptr;
}

// The characters of a TEX font's cels, and those of a bitmap font's glyphs.
std::vector<int> TexCharacters() {
  // The order here is the cel order of the TEX: 96 codes from 32 to 127, then 95 from 0xA1, so 'A'
  // (65) is cel 33 and 0xA1 is cel 96.
  std::vector<int> codes;
  for (int c = 32; c < 128; c++) codes.push_back(c);
  for (int c = 0xA1; c <= 0xFF; c++) codes.push_back(c);
  return codes;
}

constexpr uint8_t kBitmapExtra[] = {0x8E, 0xA1, 0xA5, 0xA8, 0xA9, 0xAA, 0xD2, 0xD3, 0xD4, 0xD5};
// Glyphs 0 to 126 are their own character codes; glyphs 127 to 136 take the ten extra codes in
// order, 137 glyphs in all.
constexpr int kBitmapGlyphs = 127 + int(sizeof(kBitmapExtra));
constexpr int kSheetWidth = 512;
// Added to the font number for the first field of the font file. That field has 16 bits, so the
// sum holds for numbers up to 1535.
constexpr int kSheetBase = 64000;

std::vector<int> BitmapCharacters() {
  std::vector<int> codes;
  for (int g = 0; g < kBitmapGlyphs; g++) codes.push_back(g < 127 ? g : kBitmapExtra[g - 127]);
  return codes;
}

// One drawn glyph: straight red, green, blue, alpha.
struct Glyph {
  // The height is not kept: it is the look's line height, and rgba holds width * lineHeight * 4
  // bytes, top row first.
  int width = 0;
  std::vector<uint8_t> rgba;
};

// Draws the glyphs of one look at one size. Call Open once, then SetBaseline, then Draw; the
// measuring methods work at the size given to Open.
class FontDrawer {
 public:
  explicit FontDrawer(const FontLook& look) : look_(look) {}
  ~FontDrawer() {
    // The face goes first, because FT_Done_FreeType also destroys the faces still open in its
    // library.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }

  // The size is a parameter and not taken from the look, so that PrintFits can try others.
  bool Open(int pixels) {
    const char* file = FaceFile(look_.face);
    if (!file || FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file, 0, &face_) != 0) {
      std::fprintf(stderr, "fonts: face %s does not open\n", look_.face.c_str());
      return false;
    }
    return FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixels)) == 0;
  }

  // One pixel on each side, exactly as far as Dilate spreads the ink.
  int Pad() const { return look_.outline ? 1 : 0; }
  int ShadowOffset() const {
    if (!look_.shadow) return 0;
    // The shadow takes what a negative spacing leaves after the outline: spacing -4 with an
    // outline gives 4 - 2 = 2, so the decoration is 4 pixels wide in all. With spacing 0 the
    // result is raised to 1, so a shadow always shows.
    int rest = -look_.spacing - 2 * Pad();
    return std::max(rest, 1);
  }

  // Highest glyph top and lowest glyph bottom below the baseline over the characters.
  void Measure(const std::vector<int>& codes, int* above, int* below) {
    *above = 0, *below = 0;
    for (int code : codes) {
      if (code < 32 || !Load(code)) continue;
      *above = std::max(*above, face_->glyph->bitmap_top);
      *below = std::max(*below, int(face_->glyph->bitmap.rows) - face_->glyph->bitmap_top);
    }
  }

  // Ink of 14 rows above and 4 below the baseline, with an outline and a shadow offset of 1, needs
  // 14 + 4 + 2 + 1 = 21 rows.
  int NeededHeight(const std::vector<int>& codes) {
    int above = 0, below = 0;
    Measure(codes, &above, &below);
    return above + below + 2 * Pad() + ShadowOffset();
  }

  void SetBaseline(const std::vector<int>& codes) {
    int above = 0, below = 0;
    Measure(codes, &above, &below);
    int spare = look_.lineHeight - (above + below + 2 * Pad() + ShadowOffset());
    // Half of the spare rows go above the ink, and an odd one goes below. If those 21 rows stand
    // in a line of 24, 3 are spare and the baseline is 1 + 14 + 1 = 16.
    baseline_ = Pad() + above + std::max(spare, 0) / 2;
  }

  Glyph Draw(int code) {
    Glyph glyph;
    int decoration = 2 * Pad() + ShadowOffset();
    // Control codes, 127 and characters that fail to load become a transparent cel as wide as a
    // decorated space, so each code still yields a glyph and the numbering holds.
    if (code < 32 || code == 127 || !Load(code)) {
      glyph.width = std::max(1, SpaceAdvance() + decoration);
      glyph.rgba.assign(size_t(glyph.width) * look_.lineHeight * 4, 0);
      return glyph;
    }
    // This bitmap lives in the face's glyph slot and lasts only until the next load, so its
    // coverage is copied into fill first.
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    int left = face_->glyph->bitmap_left, top = face_->glyph->bitmap_top;
    // FreeType gives the advance in 64ths of a pixel; adding 32 rounds to the nearest: 680 becomes
    // 712 >> 6 = 11.
    int advance = int((face_->glyph->advance.x + 32) >> 6);
    // Ink that starts left of the pen widens the cel instead of being cut. With left -2, bitmap
    // width 12 and advance 8, the ink width is max(8, 10) + 2 = 12 and the ink starts right after
    // the pad.
    int overhang = std::max(-left, 0);
    int inkWidth = std::max(advance, left + int(bitmap.width)) + overhang;
    glyph.width = std::max(1, inkWidth + decoration);
    int height = look_.lineHeight;
    std::vector<float> fill(size_t(glyph.width) * height, 0.f);
    int originX = Pad() + overhang + left;
    for (int r = 0; r < int(bitmap.rows); r++) {
      int y = baseline_ - top + r;
      if (y < 0 || y >= height) continue;
      for (int c = 0; c < int(bitmap.width); c++) {
        int x = originX + c;
        if (x < 0 || x >= glyph.width) continue;
        // Rows are stepped by pitch, which can exceed the width. Coverage becomes 0 to 1.
        fill[size_t(y) * glyph.width + x] = bitmap.buffer[r * bitmap.pitch + c] / 255.f;
      }
    }
    // The ring covers the glyph as well as its border; the fill drawn later hides the inner part.
    // The shadow is cast by the ring, so it includes the outline.
    std::vector<float> ring = look_.outline ? Dilate(fill, glyph.width, height) : fill;
    std::vector<float> shade(fill.size(), 0.f);
    int offset = ShadowOffset();
    if (look_.shadow) {
      for (int y = 0; y + offset < height; y++)
        for (int x = 0; x + offset < glyph.width; x++)
          shade[size_t(y + offset) * glyph.width + x + offset] = ring[size_t(y) * glyph.width + x];
    }
    glyph.rgba.assign(fill.size() * 4, 0);
    for (int y = 0; y < height; y++) {
      uint32_t fillColor = RowColor(y);
      for (int x = 0; x < glyph.width; x++) {
        size_t i = size_t(y) * glyph.width + x;
        float rgb[3] = {0, 0, 0};
        float alpha = 0;
        // The order sets the layers: shadow at three quarters strength, outline over it, fill on
        // top.
        if (look_.shadow) Over(rgb, &alpha, look_.shadowColor, shade[i] * 0.75f);
        if (look_.outline) Over(rgb, &alpha, look_.outlineColor, ring[i]);
        Over(rgb, &alpha, fillColor, fill[i]);
        uint8_t* p = &glyph.rgba[i * 4];
        // Untouched pixels stay all zero, and the division below never meets a zero alpha.
        if (alpha <= 0.f) continue;
        // Over leaves premultiplied colour, and dividing by alpha makes it straight: 200 at
        // coverage 0.5 was stored as 100 and comes out as 200 again.
        for (int k = 0; k < 3; k++) p[k] = uint8_t(std::min(255.f, rgb[k] / alpha + 0.5f));
        p[3] = uint8_t(std::min(255.f, alpha * 255.f + 0.5f));
      }
    }
    return glyph;
  }

 private:
  // The codes are Windows-1252, while FreeType looks characters up by Unicode value. The glyph is
  // rendered at once, so Measure and Draw can read its bitmap.
  bool Load(int code) {
    return FT_Load_Char(face_, Cp1252ToUnicode(uint8_t(code)), FT_LOAD_RENDER) == 0;
  }

  int SpaceAdvance() {
    // Without a loadable space, a third of the table's pixel size stands in for its advance.
    if (FT_Load_Char(face_, ' ', FT_LOAD_DEFAULT) != 0) return look_.pixels / 3;
    return int((face_->glyph->advance.x + 32) >> 6);
  }

  // The gradient runs over the whole line height and not over each glyph's ink, so neighbouring
  // glyphs match row by row.
  uint32_t RowColor(int y) const {
    if (!look_.gradient) return look_.fill;
    // Row 0 has the first colour and the last row the second. In a line of 21 rows, row 10 has t =
    // 0.5, so a channel going from 0 to 200 gets 100. A line of one row divides by 1.
    float t = float(y) / float(std::max(look_.lineHeight - 1, 1));
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      float a = float((look_.fill >> shift) & 0xFF), b = float((look_.fill2 >> shift) & 0xFF);
      out |= uint32_t(a + (b - a) * t + 0.5f) << shift;
    }
    return out;
  }

  // Premultiplied "over" of a colour with coverage onto what lies below.
  static void Over(float rgb[3], float* alpha, uint32_t color, float coverage) {
    if (coverage <= 0.f) return;
    float parts[3] = {float((color >> 16) & 0xFF), float((color >> 8) & 0xFF), float(color & 0xFF)};
    for (int k = 0; k < 3; k++) rgb[k] = parts[k] * coverage + rgb[k] * (1.f - coverage);
    *alpha = coverage + *alpha * (1.f - coverage);
  }

  // Each pixel takes the strongest coverage among itself and its eight neighbours. The result goes
  // to a new array, since writing into the mask would let the ink spread on from pixels already
  // widened.
  static std::vector<float> Dilate(const std::vector<float>& mask, int width, int height) {
    std::vector<float> out(mask.size(), 0.f);
    for (int y = 0; y < height; y++)
      for (int x = 0; x < width; x++) {
        float best = 0.f;
        for (int dy = -1; dy <= 1; dy++)
          for (int dx = -1; dx <= 1; dx++) {
            int sx = x + dx, sy = y + dy;
            if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
            best = std::max(best, mask[size_t(sy) * width + sx]);
          }
        out[size_t(y) * width + x] = best;
      }
    return out;
  }

  // Held by reference, so the look must outlive the drawer.
  const FontLook& look_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  // Rows from the top of the cel to the baseline; it stays 0 until SetBaseline runs.
  int baseline_ = 0;
};

// The bytes go to a temporary file that is renamed only after a complete write, so a failed write
// does not leave a partial file under the final name.
bool WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
  std::string temporary = std::string(path) + ".tmp";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that the file is closed even after a short write; its own result counts
  // because buffered bytes may fail only then.
  written = std::fclose(file) == 0 && written;
  return written && std::rename(temporary.c_str(), path) == 0;
}

// The font table's line height and spacing must be what the table of looks draws for.
bool CheckAgainstFontTable(const FontLook& look) {
  if (look.kind != "tex") return true;
  gexFontEntry entry = GetFontEntry(look.number);
  if (GetFontKind(look.number) != GEX_FONT_TEX || entry.lineHeight != look.lineHeight ||
      entry.spacing != look.spacing) {
    std::fprintf(stderr, "fonts: font %d is not a TEX font of line height %d and spacing %d\n",
                 look.number, look.lineHeight, look.spacing);
    return false;
  }
  return true;
}

bool PrepareDrawer(FontDrawer& drawer, const FontLook& look, const std::vector<int>& codes) {
  if (!drawer.Open(look.pixels)) return false;
  int needed = drawer.NeededHeight(codes);
  // Refused here because Draw silently drops ink rows that fall outside the line.
  if (needed > look.lineHeight) {
    std::fprintf(stderr, "fonts: font %d at %d pixels needs %d rows, its lines have %d\n",
                 look.number, look.pixels, needed, look.lineHeight);
    return false;
  }
  drawer.SetBaseline(codes);
  return true;
}

// Cels are added in the order of TexCharacters, with the blank for 127 keeping its place.
bool MakeTexFont(const FontLook& look, const char* out) {
  if (!CheckAgainstFontTable(look)) return false;
  std::vector<int> codes = TexCharacters();
  FontDrawer drawer(look);
  if (!PrepareDrawer(drawer, look, codes)) return false;
  TEX builder;
  for (int code : codes) {
    Glyph glyph = drawer.Draw(code);
    builder.AddCel(glyph.rgba.data(), glyph.width, look.lineHeight, TEX_MODE_INDEXED, false, false);
  }
  if (!builder.EncodeCels(TEX_MODE_INDEXED)) return false;
  return WriteFile(out, builder.WriteToVector());
}

// Negative values are stored in two's complement: a spacing of -2 becomes 0xFFFE.
void PutU16(std::vector<uint8_t>& bytes, int value) {
  ByteWriter(bytes).WriteUInt16(uint16_t(value));
}

// Draws every glyph, packs them into one sheet and writes two files: the sheet as a TEX with a
// single cel, and the font file with the metrics and each glyph's rectangle on the sheet.
bool MakeBitmapFont(const FontLook& look, const char* fontOut, const char* sheetOut) {
  std::vector<int> codes = BitmapCharacters();
  FontDrawer drawer(look);
  if (!PrepareDrawer(drawer, look, codes)) return false;
  std::vector<Glyph> glyphs;
  for (int code : codes) glyphs.push_back(drawer.Draw(code));
  // Shelves of one line height, glyphs left to right; control characters share the blank.
  struct Place {
    int x, y;
  };
  std::vector<Place> places(glyphs.size());
  int x = 0, y = 0;
  for (size_t g = 32; g < glyphs.size(); g++) {
    // A glyph that would cross the right edge starts a new shelf: at x 500, one of width 20 moves
    // to x 0, one line height down.
    if (x + glyphs[g].width > kSheetWidth) x = 0, y += look.lineHeight;
    places[g] = Place{x, y};
    x += glyphs[g].width;
  }
  // Glyph 32 has to be placed before this. Its width is copied too, so that the rectangles written
  // below match the shared blank.
  for (size_t g = 0; g < 32; g++) places[g] = places[32], glyphs[g].width = glyphs[32].width;
  int sheetHeight = y + look.lineHeight;
  std::vector<uint8_t> sheet(size_t(kSheetWidth) * sheetHeight * 4, 0);
  for (size_t g = 32; g < glyphs.size(); g++) {
    for (int row = 0; row < look.lineHeight; row++)
      std::memcpy(&sheet[(size_t(places[g].y + row) * kSheetWidth + places[g].x) * 4],
                  &glyphs[g].rgba[size_t(row) * glyphs[g].width * 4], size_t(glyphs[g].width) * 4);
  }
  TEX builder;
  builder.AddCel(sheet.data(), kSheetWidth, sheetHeight, TEX_MODE_INDEXED, false, false);
  if (!builder.EncodeCels(TEX_MODE_INDEXED)) return false;

  std::vector<uint8_t> font;
  // The header is six 16-bit values: sheet number, two zeros, spacing, line height and glyph
  // count.
  PutU16(font, kSheetBase + look.number);
  PutU16(font, 0);
  PutU16(font, 0);
  PutU16(font, look.spacing);
  PutU16(font, look.lineHeight);
  PutU16(font, int(glyphs.size()));
  for (size_t g = 0; g < glyphs.size(); g++) {
    // Top, left, bottom, right, with the last two inclusive: a glyph of width 10 at x 40, y 24 in
    // a line height of 24 gives 24, 40, 47, 49.
    PutU16(font, places[g].y);
    PutU16(font, places[g].x);
    PutU16(font, places[g].y + look.lineHeight - 1);
    PutU16(font, places[g].x + glyphs[g].width - 1);
  }
  return WriteFile(fontOut, font) && WriteFile(sheetOut, builder.WriteToVector());
}

void PrintFits(const std::map<int, FontLook>& looks) {
  for (const auto& [number, look] : looks) {
    std::vector<int> codes = look.kind == "tex" ? TexCharacters() : BitmapCharacters();
    int best = 0;
    // Stops at the first size that is too tall or does not open. A result of 0 means that even 6
    // pixels failed, and 64 is only the end of the search.
    for (int pixels = 6; pixels <= 64; pixels++) {
      // A new drawer for each size, since Open creates the library and the face anew.
      FontDrawer drawer(look);
      if (!drawer.Open(pixels) || drawer.NeededHeight(codes) > look.lineHeight) break;
      best = pixels;
    }
    std::printf("%d %s lh %d: table %d px, fits up to %d px\n", number, look.kind.c_str(),
                look.lineHeight, look.pixels, best);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: vararu_fonts tex|bitmap|fit <table> ...\n");
    return 2;
  }
  std::map<int, FontLook> looks;
  if (!ReadTable(argv[2], &looks)) return 1;
  std::string mode = argv[1];
  if (mode == "fit") {
    PrintFits(looks);
    return 0;
  }
  if (argc < 5) return 2;
  auto found = looks.find(std::atoi(argv[3]));
  // ReadTable admits only the kinds tex and bitmap, so any other mode word also ends here.
  if (found == looks.end() || found->second.kind != mode) {
    std::fprintf(stderr, "fonts: %s is no %s font of the table\n", argv[3], mode.c_str());
    return 1;
  }
  // Without its second output path the bitmap mode makes nothing and returns 1.
  bool made = mode == "tex" ? MakeTexFont(found->second, argv[4])
                            : argc >= 6 && MakeBitmapFont(found->second, argv[4], argv[5]);
  return made ? 0 : 1;
}
