/*
 * Lays out and draws text in three kinds of font: glyphs cut from a sheet by a table of records,
 * pictures with a cel per character, and TrueType faces rendered into such a picture. SetFont
 * picks the kind, loads the sheet and fills the size caches that measuring and drawing read.
 * GetLine breaks the lines for measuring, drawing and caret placing alike, so they agree on where
 * a line ends. Rendered TrueType sheets are kept by the resource manager under a number made of
 * font, size and colour, so that texts can share them.
 */
#include "gexlib/gextext.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/cp1252.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/framebuffer.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/window.h"

namespace {

// A run of font numbers with one entry. A TEX font's picture is 2100000 + its number; some
// TrueType fonts take the style of their own number less a base.
struct FontRange {
  int32_t first;
  int32_t last;
  gexFontEntry entry;
  bool pictureOfOwnNumber;
  int32_t styleBase;  // -1: the entry's own style field
};

constexpr uint32_t kFontPictureBase = 2100000;

// The last number of an entry is the line height, and -1 there marks a TrueType font. Ranges with
// a style base give each font its own style: 81 to 83 with base 80 take styles 1 to 3, and 92 to
// 97 with base 0 take the styles of their own number.
constexpr FontRange kFontRanges[] = {
    {23, 23, {0, 0, 0, -3, 17}, true, -1},        {25, 25, {0, 0, 0, -3, 17}, true, -1},
    {70, 71, {0, 0, 0, -3, 17}, true, -1},        {106, 106, {0, 0, 0, -3, 17}, true, -1},
    {24, 24, {0, 0, 0, -4, 17}, true, -1},        {26, 27, {0, 0, 0, 1, 12}, true, -1},
    {103, 103, {0, 0, 0, 1, 12}, true, -1},       {28, 29, {0, 1, 1, 1, 14}, true, -1},
    {35, 35, {0, 1, 1, 1, 14}, true, -1},         {65, 65, {0, 1, 1, 1, 14}, true, -1},
    {47, 47, {0, 1, 1, 0, 14}, true, -1},         {67, 68, {0, 1, 1, 0, 14}, true, -1},
    {31, 31, {0, 0, 0, 0, 14}, true, -1},         {66, 66, {0, 0, 0, 0, 14}, true, -1},
    {69, 69, {0, 0, 0, 0, 14}, true, -1},         {76, 76, {0, 0, 0, 0, 14}, true, -1},
    {72, 74, {0, 0, 0, 0, 20}, true, -1},         {75, 75, {0, 0, 0, 0, 23}, true, -1},
    {77, 77, {0, 0, 0, 0, 12}, true, -1},         {78, 78, {0, 0, 0, -1, 12}, true, -1},
    {138, 139, {0, 0, 0, -3, 15}, true, -1},      {140, 144, {0, 0, 0, 0, 15}, true, -1},
    {145, 145, {0, 0, 0, -1, 19}, true, -1},      {146, 146, {0, 0, 0, -3, 19}, true, -1},
    {147, 147, {0, 0, 0, -2, 21}, true, -1},      {148, 148, {0, 0, 0, -4, 21}, true, -1},
    {150, 150, {0, 0, 0, -2, 21}, true, -1},      {149, 149, {0, 0, 0, 0, 26}, true, -1},
    {151, 151, {0, 0, 0, 0, 26}, true, -1},       {154, 154, {0, 0, 0, 0, 26}, true, -1},
    {152, 153, {0, 0, 0, 0, 32}, true, -1},       {155, 155, {0, 0, 0, 0, 32}, true, -1},
    {156, 156, {0, 0, 0, 0, 20}, true, -1},       {157, 157, {0, 0, 0, 0, 24}, true, -1},
    {79, 79, {2100080, 10, 0, 0, -1}, false, -1}, {80, 80, {2100080, 0, 0, 0, -1}, false, -1},
    {98, 98, {2100080, 98, 0, 0, -1}, false, -1}, {99, 99, {2100080, 99, 0, 0, -1}, false, -1},
    {81, 83, {2100081, 0, 0, 0, -1}, false, 80},  {84, 86, {2100081, 0, 0, 2, -1}, false, 80},
    {87, 89, {2100081, 0, 0, 0, -1}, false, 80},  {90, 90, {2100090, 90, 0, 0, -1}, false, -1},
    {91, 91, {2100090, 91, 0, 0, -1}, false, -1}, {92, 97, {2100092, 0, 0, 0, -1}, false, 0},
};

// The entry with id -1 must stay last: it ends the search in GetFontStyle and is also the answer
// for an unknown id.
constexpr gexFontStyle kFontStyles[] = {
    {10, 11, 191, 253, 91, 1, 1}, {1, 17, 255, 0, 0, 1, 1},      {2, 17, 0, 174, 239, 1, 1},
    {3, 17, 237, 184, 58, 1, 1},  {4, 19, 255, 242, 0, 1, 1},    {5, 19, 227, 0, 0, 1, 1},
    {6, 19, 32, 0, 64, 1, 1},     {7, 17, 255, 242, 0, 1, 1},    {8, 17, 255, 255, 255, 1, 1},
    {9, 10, 0, 0, 0, 1, 1},       {90, 14, 82, 227, 255, 1, 1},  {91, 12, 0, 255, 0, 1, 1},
    {92, 10, 16, 32, 64, 1, 1},   {93, 10, 116, 132, 164, 1, 1}, {94, 10, 133, 96, 168, 1, 1},
    {95, 10, 45, 45, 70, 1, 1},   {96, 10, 242, 101, 34, 1, 1},  {97, 10, 0, 113, 53, 1, 1},
    {98, 12, 0, 0, 0, 1, 1},      {99, 11, 91, 31, 6, 1, 1},     {-1, 0, 0, 0, 0, 0, 0},
};

constexpr int32_t kDefaultPointSize = 11;
// FontSpriteNumber keeps six bits for the size, so 63 is the largest that stays distinct.
constexpr int32_t kMaxPointSize = 64;
constexpr int32_t kGlyphCount = 256;

ResourceManager* Manager() {
  return pApp ? pApp->poResourceManager : nullptr;
}

// Puts the bytes together low byte first, so the result depends neither on the alignment of p nor
// on the byte order of the machine.
uint16_t ReadU16(const uint8_t* p) {
  return uint16_t(p[0] | (p[1] << 8));
}

// 26.6 to whole pixels, halves away from zero.
int32_t RoundPixels(FT_Pos value) {
  return int32_t(value >= 0 ? (value + 32) / 64 : (value - 32) / 64);
}

// The top byte is masked off, so it plays no part in the comparison.
bool IsDefaultColor(uint32_t color) {
  return (color & 0x00FFFFFFu) == GEX_DEFAULT_TEXT_COLOR;
}

// The measures of one rendered TrueType glyph.
struct GlyphMetrics {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t rows = 0;
  int32_t advance = 0;
};

GlyphMetrics MeasureGlyph(FT_Face face) {
  GlyphMetrics m;
  m.left = face->glyph->bitmap_left;
  m.top = face->glyph->bitmap_top;
  m.width = int32_t(face->glyph->bitmap.width);
  m.rows = int32_t(face->glyph->bitmap.rows);
  m.advance = RoundPixels(face->glyph->advance.x);
  return m;
}

// A glyph's cel is wide enough for its advance and its pixels, and no wider than its pixels plus
// two. It never cuts pixels off: a glyph that starts right of its origin keeps its last columns.
int32_t CelWidth(const GlyphMetrics& m) {
  int32_t leftOverhang = std::max(-m.left, 0);
  int32_t width = m.advance + leftOverhang;
  width = std::max(width, m.width + std::abs(m.left));
  // A glyph without pixels, such as the blank, skips the limit and keeps its whole advance;
  // otherwise words would run together.
  if (m.width != 0) {
    int32_t tight = std::max(m.width + 2 + leftOverhang, std::max(m.left, 0) + m.width);
    width = std::min(width, tight);
  }
  return width;
}

// Without antialiasing the glyph comes back with one bit per pixel instead of one byte, which
// BuildGlyphSheet tells apart by the bitmap's pixel mode.
bool LoadGlyph(FT_Face face, int32_t code, bool antiAliased) {
  FT_Int32 flags = FT_LOAD_RENDER;
  if (!antiAliased) flags |= FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO;
  return FT_Load_Char(face, Cp1252ToUnicode(uint8_t(code)), flags) == 0;
}

}  // namespace

// Works on a copy of the range's entry, so the table stays constant. Font 23 gets picture 2100023;
// font 82 gets picture 2100081 and style 82 - 80 = 2, stored in glyphExtraX. A number in no range
// gets the default entry.
gexFontEntry GetFontEntry(int32_t font) {
  if (font < 0 || font >= GEX_NUM_FONTS) return gexFontEntry{};
  for (const FontRange& range : kFontRanges) {
    if (font < range.first || font > range.last) continue;
    gexFontEntry entry = range.entry;
    if (range.pictureOfOwnNumber) entry.resource = kFontPictureBase + uint32_t(font);
    if (range.styleBase >= 0) entry.glyphExtraX = uint16_t(font - range.styleBase);
    return entry;
  }
  return gexFontEntry{};
}

// The entry alone decides: no picture number means a bitmap font, a negative line height a
// TrueType font, and the rest are TEX fonts. SetFont overwrites the line height in its own copy
// later, so the kind has to be asked of a fresh entry.
gexFontKind GetFontKind(int32_t font) {
  gexFontEntry entry = GetFontEntry(font);
  if (entry.resource == 0) return GEX_FONT_BITMAP;
  return entry.lineHeight < 0 ? GEX_FONT_TRUETYPE : GEX_FONT_TEX;
}

gexFontStyle GetFontStyle(int32_t id) {
  for (const gexFontStyle& style : kFontStyles) {
    if (style.id == -1) break;
    if (style.id == id) return style;
  }
  // An unknown id is reported but still answered, with the closing entry. Its id of -1 makes
  // SelectTrueTypeFont go on as if the font had no style.
  ReportAssertion("false", __FILE__, __LINE__);
  return kFontStyles[std::size(kFontStyles) - 1];
}

int32_t FontSpriteNumber(int32_t font, int32_t pointSize, uint8_t red, uint8_t green,
                         uint8_t blue) {
  // Eight bits of font, six of size and six for each colour part fill the 32 bits. Font 81 at 17
  // points in pure red gives 0x5147F000. The two low bits of each colour part are dropped, so
  // colours that differ only there share a number. Fonts from 128 up give a negative number.
  uint32_t number = uint32_t(font) << 24 | (uint32_t(pointSize) & 63) << 18 |
                    uint32_t(red >> 2) << 12 | uint32_t(green >> 2) << 6 | uint32_t(blue >> 2);
  return int32_t(number);
}

FontSprite::FontSprite(int32_t number, const void* block, int32_t byteCount,
                       ResourceManager* manager)
    : TSprite(RESOURCE_TYPE_FNTS, number, block, byteCount, manager) {}

// Copies everything it needs out of data, so the caller may release the resource afterwards.
// Damaged counts are cut to what the table and the data can hold, and such a font still returns
// true, possibly with no glyphs at all; only missing data or a short header returns false.
bool ParseBitmapFont(const uint8_t* data, int32_t size, gexBitmapFont* out) {
  *out = gexBitmapFont{};
  if (!data || size < GEX_FONT_HEADER_BYTES) {
    DebugPrint("FONT: %d bytes are too few for a header\n", data ? size : 0);
    return false;
  }
  out->sheet = ReadU16(data);
  out->glyphExtraX = ReadU16(data + 2);
  out->glyphExtraY = ReadU16(data + 4);
  // Spacing and line height are signed, unlike the fields before them: a negative spacing draws
  // the glyphs closer together.
  out->spacing = int16_t(ReadU16(data + 6));
  out->lineHeight = int16_t(ReadU16(data + 8));
  int32_t count = ReadU16(data + 10);
  if (count > GEX_MAX_GLYPHS) {
    DebugPrint("FONT: %d glyph records, only the first %d are kept\n", count, GEX_MAX_GLYPHS);
    count = GEX_MAX_GLYPHS;
  }
  // Integer division counts whole records only, so a record cut off at the end of the data is
  // never read.
  int32_t whole = (size - GEX_FONT_HEADER_BYTES) / int32_t(sizeof(gexGlyphRecord));
  if (count > whole) {
    DebugPrint("FONT: %d glyph records are announced, the data holds %d\n", count, whole);
    count = whole;
  }
  for (int32_t g = 0; g < count; g++) {
    const uint8_t* p = data + GEX_FONT_HEADER_BYTES + g * 8;
    out->glyphs[g] = gexGlyphRecord{ReadU16(p), ReadU16(p + 2), ReadU16(p + 4), ReadU16(p + 6)};
  }
  out->count = count;
  return true;
}

gexText::gexText() {
  fontEntry = ::GetFontEntry(GEX_DEFAULT_FONT);
  DisableCaret();
  SetFont(GEX_DEFAULT_FONT, -1, GEX_DEFAULT_TEXT_COLOR);
}

gexText::~gexText() {
  std::free(text);
  text = nullptr;
  delete glyphTable;
  glyphTable = nullptr;
  ReleaseFont();
}

// The face goes before its font resource, because FreeType reads the memory given to
// FT_New_Memory_Face for as long as the face lives, and the library goes after the face made from
// it. Every pointer is cleared, so a second call does nothing.
void gexText::ReleaseFont() {
  ResourceManager* manager = Manager();
  if (glyphSheetResource && manager) manager->Release(glyphSheetResource);
  glyphSheetResource = nullptr;
  glyphSheet = nullptr;
  if (ftFace) FT_Done_Face(ftFace);
  ftFace = nullptr;
  if (ftFontResource && manager) manager->Release(ftFontResource);
  ftFontResource = nullptr;
  if (ftLibrary) FT_Done_FreeType(ftLibrary);
  ftLibrary = nullptr;
}

void gexText::Init() {
  gexRect::Init();
  Invalidate();
}

void gexText::Setup(const char* newText, int32_t newFont, int32_t width, int32_t height, int32_t x,
                    int32_t y, int32_t newPriority, int32_t newAlignment, int32_t newId) {
  InitAt(x, y, newPriority, newId);
  SetFont(newFont, -1, GEX_DEFAULT_TEXT_COLOR);
  SetText(newText);
  SetWidth(width);
  SetHeight(height);
  SetAlignment(newAlignment);
}

// The colour has red in its low byte, then green, then blue. A font of -1 leaves the current one.
// Otherwise the old font is released first, then the method for the kind loads the new one, and
// the size caches are filled last because they read the new sheet.
void gexText::SetFont(int32_t newFont, int32_t pointSize, uint32_t color) {
  if (newFont == -1) return;
  gexFontKind kind = ::GetFontKind(newFont);
  // The number alone identifies a bitmap or TEX font, so the same one is not loaded twice. The
  // test for GEX_FONT_NONE lets a selection through while no kind has been set, even if the number
  // is already stored.
  if (newFont == font && kind != GEX_FONT_TRUETYPE && fontKind != GEX_FONT_NONE) return;
  uint8_t red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
  // The stored size is the one finally chosen, so after a successful selection a call with size -1
  // does not match and selects again; it then normally finds its sheet already with the resource
  // manager.
  if (newFont == font && kind == GEX_FONT_TRUETYPE && pointSize == fontInfo.iPointSize &&
      red == fontInfo.red && green == fontInfo.green && blue == fontInfo.blue) {
    return;
  }
  font = newFont;
  fontEntry = ::GetFontEntry(newFont);
  ReleaseFont();
  fontInfo = gexFontInfo{};
  fontKind = GEX_FONT_NONE;
  if (fontEntry.resource != 0 && fontEntry.lineHeight >= 0) {
    SelectTexFont();
  } else if (fontEntry.resource != 0) {
    SelectTrueTypeFont(pointSize, color);
  } else {
    SelectBitmapFont();
  }
  // Has to follow the selection, since bitmap and TrueType fonts write their own line height into
  // fontEntry.
  if (lineHeightOverride != -1) fontEntry.lineHeight = int16_t(lineHeightOverride);
  CacheGlyphMetrics();
  Invalidate();
}

// The kind is set even when the picture can't be loaded. glyphSheet then stays null, which keeps
// IsDrawable false and makes characters measure no more than the font's extra pixels.
void gexText::SelectTexFont() {
  fontKind = GEX_FONT_TEX;
  ResourceManager* manager = Manager();
  if (!manager) return;
  Resource* resource = manager->Acquire(RESOURCE_TYPE_TEX, int32_t(fontEntry.resource));
  auto* sprite = dynamic_cast<TSprite*>(resource);
  if (!sprite || sprite->GetNumLoops() == 0) {
    DebugPrint("Text: font %d has no picture %u\n", font, fontEntry.resource);
    if (resource) manager->Release(resource);
    return;
  }
  glyphSheetResource = resource;
  glyphSheet = sprite;
}

void gexText::SelectBitmapFont() {
  fontKind = GEX_FONT_BITMAP;
  ResourceManager* manager = Manager();
  if (!manager) return;
  Resource* resource = manager->Acquire(RESOURCE_TYPE_FONT, font);
  if (!resource || !resource->GetData()) {
    if (resource) manager->Release(resource);
    // The stored number becomes the fallback's, so a later SetFont with the missing number does
    // not count as a repeat and looks for the resource again.
    font = GEX_FALLBACK_FONT;
    resource = manager->Acquire(RESOURCE_TYPE_FONT, GEX_FALLBACK_FONT);
  }
  if (!glyphTable) glyphTable = new gexBitmapFont();
  bool parsed = resource && ParseBitmapFont(resource->GetData(), resource->GetSize(), glyphTable);
  if (resource) manager->Release(resource);
  if (!parsed) {
    DebugPrint("Text: font %d has no usable 'FONT' resource and no fallback\n", font);
    glyphTable->count = 0;
    return;
  }
  // The entry of a bitmap font brings no measures of its own, so those from the resource header
  // replace it before any width is computed.
  fontEntry.glyphExtraX = glyphTable->glyphExtraX;
  fontEntry.glyphExtraY = glyphTable->glyphExtraY;
  fontEntry.spacing = glyphTable->spacing;
  fontEntry.lineHeight = glyphTable->lineHeight;
  Resource* sheet = manager->Acquire(RESOURCE_TYPE_TEX, glyphTable->sheet);
  auto* sprite = dynamic_cast<TSprite*>(sheet);
  if (!sprite || sprite->GetNumLoops() == 0) {
    DebugPrint("Text: font %d has no glyph sheet %d\n", font, glyphTable->sheet);
    if (sheet) manager->Release(sheet);
    return;
  }
  glyphSheetResource = sheet;
  glyphSheet = sprite;
  ReportGlyphsOutsideSheet();
}

// Hostile or damaged records are only clipped when drawn; one line says so.
void gexText::ReportGlyphsOutsideSheet() const {
  // Needs both the sheet and the table, so it is called only once both are loaded. The right and
  // bottom edges of a record belong to the glyph: on a sheet 100 pixels wide, right may be 99 at
  // most.
  int32_t sheetWidth = glyphSheet->GetWidth(0, 0), sheetHeight = glyphSheet->GetHeight(0, 0);
  int32_t outside = 0;
  for (int32_t g = 0; g < glyphTable->count; g++) {
    const gexGlyphRecord& r = glyphTable->glyphs[g];
    if (r.right < r.left || r.bottom < r.top || r.right >= sheetWidth || r.bottom >= sheetHeight)
      outside++;
  }
  if (outside > 0) {
    DebugPrint("Text: %d glyph records of font %d lie outside its %d x %d sheet\n", outside, font,
               sheetWidth, sheetHeight);
  }
}

// Failing to start the library leaves the kind at GEX_FONT_NONE, while later failures leave a
// TrueType font without a sheet, and neither draws. After the size and colour are settled, a sheet
// kept under the same number is taken over, and only if there is none is one rendered.
void gexText::SelectTrueTypeFont(int32_t pointSize, uint32_t color) {
  if (FT_Init_FreeType(&ftLibrary) != 0) ftLibrary = nullptr;
  if (!ftLibrary) {
    ReportAssertion("m_hFTLibrary", __FILE__, __LINE__);
    return;
  }
  fontKind = GEX_FONT_TRUETYPE;
  ResourceManager* manager = Manager();
  if (manager) ftFontResource = manager->Acquire(RESOURCE_TYPE_TTF, int32_t(fontEntry.resource));
  if (!ftFontResource || !ftFontResource->GetData()) {
    ReportAssertion("m_poFTFontResource && m_poFTFontResource->GetData()", __FILE__, __LINE__);
    return;
  }
  if (FT_New_Memory_Face(ftLibrary, ftFontResource->GetData(), ftFontResource->GetSize(), 0,
                         &ftFace) != 0) {
    ftFace = nullptr;
  }
  if (!ftFace) {
    ReportAssertion("m_hFTFace", __FILE__, __LINE__);
    return;
  }
  if (!FT_IS_SCALABLE(ftFace)) ReportAssertion("FT_IS_SCALABLE(m_hFTFace)", __FILE__, __LINE__);

  fontInfo = gexFontInfo{};
  fontInfo.styleId = -1;
  gexFontStyle style;
  // For a TrueType entry this field holds a style id, with 0 for no style.
  bool hasStyle = fontEntry.glyphExtraX != 0;
  if (hasStyle) {
    style = GetFontStyle(fontEntry.glyphExtraX);
    if (style.id == 0) ReportAssertion("rFTFontInfo.iFTInfoID", __FILE__, __LINE__);
    hasStyle = style.id > 0;
    fontInfo.styleId = style.id;
  }
  // A size asked for wins over the style's, and 11 points serve a font with neither. Font 79
  // without a size uses style 10 and so takes that style's size, while font 80 has no style and
  // gets 11.
  int32_t size = pointSize >= 1 ? pointSize : (hasStyle ? style.pointSize : kDefaultPointSize);
  fontInfo.iPointSize = size;
  // FreeType takes the size in 64ths of a point, so 11 points are passed as 704. With both
  // resolutions 0 it works at 72 dots per inch, where one point is one pixel.
  if (FT_Set_Char_Size(ftFace, FT_F26Dot6(size) * 64, 0, 0, 0) != 0) {
    DebugPrint("Text: font %d does not take %d points\n", font, size);
  }
  // The default colour stands for the colour of the style. Any other colour, or a font without a
  // style, uses the bytes passed in.
  if (IsDefaultColor(color) && hasStyle) {
    fontInfo.red = style.red, fontInfo.green = style.green, fontInfo.blue = style.blue;
  } else {
    fontInfo.red = color & 0xFF, fontInfo.green = (color >> 8) & 0xFF;
    fontInfo.blue = (color >> 16) & 0xFF;
  }
  fontInfo.antiAliased = hasStyle ? style.antiAliased : 1;
  if (font >= 256) ReportAssertion("fontNumber < 256", __FILE__, __LINE__);
  if (size >= kMaxPointSize) ReportAssertion("m_rFTFontInfo.iPointSize < 64", __FILE__, __LINE__);

  int32_t number = FontSpriteNumber(font, size, fontInfo.red, fontInfo.green, fontInfo.blue);
  if (!manager) return;
  // A sheet is made the first time a style is drawn, so its absence is no fault to log.
  Resource* cached = manager->IsAvailable(RESOURCE_TYPE_FNTS, number)
                         ? manager->Acquire(RESOURCE_TYPE_FNTS, number)
                         : nullptr;
  auto* sprite = dynamic_cast<TSprite*>(cached);
  // All three attachments must be there, because the line height and the font information can't be
  // had from the picture itself. The slots match those BuildGlyphSheet fills: 0 for left offsets,
  // 1 for line height and 2 for the font information. A sheet lacking one of them is discarded and
  // rendered again.
  if (sprite && sprite->GetData() && sprite->GetAttachment(0) && sprite->GetAttachment(1) &&
      sprite->GetAttachment(2)) {
    std::memcpy(leftOffsets, sprite->GetAttachment(0), sizeof(leftOffsets));
    int16_t height;
    std::memcpy(&height, sprite->GetAttachment(1), sizeof(height));
    fontEntry.lineHeight = height;
    std::memcpy(&fontInfo, sprite->GetAttachment(2), sizeof(fontInfo));
    glyphSheetResource = cached;
    glyphSheet = sprite;
    return;
  }
  if (cached) manager->Discard(cached);
  BuildGlyphSheet(number);
}

// Goes through the 256 codes twice: first to find the ascent, descent and cel widths, then to
// paint each glyph on the common baseline. Every code gets a cel, even a blank one, because the
// character code is the cel number. It uses the manager unchecked, so the caller must have one.
bool gexText::BuildGlyphSheet(int32_t number) {
  bool antiAliased = fontInfo.antiAliased != 0;
  int32_t ascent = 0, descent = 0, widest = 0;
  int32_t celWidths[kGlyphCount] = {};
  for (int32_t i = 0; i < kGlyphCount; i++) {
    if (!LoadGlyph(ftFace, i, antiAliased)) continue;
    GlyphMetrics m = MeasureGlyph(ftFace);
    ascent = std::max(ascent, m.top);
    // Counts the rows below the one at the baseline: a glyph of 15 rows with top 12 has a descent
    // of 15 - 12 - 1 = 2. If its ascent of 12 is also the largest, the cels are 12 + 2 + 1 = 15
    // rows high and the line height is 16.
    descent = std::max(descent, m.rows - m.top - 1);
    // Only a reach to the left of the origin is kept, as zero or a negative number that fits a
    // signed byte.
    leftOffsets[i] = int8_t(std::max(-128, std::min(m.left, 0)));
    celWidths[i] = CelWidth(m);
    widest = std::max(widest, celWidths[i]);
  }
  int32_t height = ascent + descent + 1;
  if (height <= 0) ReportAssertion("iHeight", __FILE__, __LINE__);
  height = std::max(height, 1);
  fontEntry.lineHeight = int16_t(height + 1);
  widest = std::max(widest, 1);
  // One buffer, large enough for the widest cel, serves all glyphs. Each cel uses it with its own
  // width as the row length, which is why it is cleared completely between glyphs.
  std::vector<uint8_t> pixels(size_t(height) * widest * 4);

  TEX builder;
  for (int32_t i = 0; i < kGlyphCount; i++) {
    bool loaded = LoadGlyph(ftFace, i, antiAliased);
    int32_t width = celWidths[i];
    if (width < 1) {
      // A character the face has no glyph for (its empty .notdef) is simply blank.
      bool blank = !loaded || (ftFace->glyph->bitmap.width == 0 && ftFace->glyph->advance.x == 0);
      if (!blank) ReportAssertion("iWidth > 0", __FILE__, __LINE__);
      width = 1;
    }
    std::fill(pixels.begin(), pixels.end(), 0);
    if (loaded) {
      const FT_Bitmap& bitmap = ftFace->glyph->bitmap;
      GlyphMetrics m = MeasureGlyph(ftFace);
      if (m.top > ascent) {
        ReportAssertion("m_hFTFace->glyph->bitmap_top <= iHeightAboveBase", __FILE__, __LINE__);
      }
      bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
      int32_t startX = std::max(m.left, 0);
      for (int32_t r = 0; r < m.rows; r++) {
        // Puts every glyph on the same baseline: with an ascent of 12, a glyph whose top is 9
        // starts at row 3.
        int32_t row = ascent - m.top + r;
        if (row < 0 || row >= height) continue;
        const uint8_t* source = bitmap.buffer + ptrdiff_t(r) * bitmap.pitch;
        for (int32_t c = 0; c < m.width && startX + c < width; c++) {
          // One-bit rows hold their leftmost pixel in the highest bit: column 10 is in byte 1,
          // shifted right by 5. Set bits become full alpha, while antialiased glyphs give their
          // coverage as alpha directly.
          uint8_t alpha = mono ? ((source[c >> 3] >> (7 - (c & 7))) & 1 ? 255 : 0) : source[c];
          if (alpha == 0) continue;
          uint8_t* p = &pixels[(size_t(row) * width + startX + c) * 4];
          p[0] = fontInfo.red, p[1] = fontInfo.green, p[2] = fontInfo.blue, p[3] = alpha;
        }
      }
    }
    builder.AddCel(pixels.data(), width, height, TEX_MODE_INDEXED, false, true);
  }
  builder.EncodeCels(TEX_MODE_INDEXED);
  std::vector<uint8_t> bytes = builder.WriteToVector();
  ResourceManager* manager = Manager();
  auto* sprite = new FontSprite(number, bytes.data(), int32_t(bytes.size()), manager);
  // From here on, another text with the same font, size and colour can find this sheet by its
  // number.
  manager->AddResource(sprite);
  int16_t lineHeight = fontEntry.lineHeight;
  sprite->AttachData(0, leftOffsets, true, sizeof(leftOffsets), true, false);
  sprite->AttachData(1, &lineHeight, true, sizeof(lineHeight), true, false);
  sprite->AttachData(2, &fontInfo, true, sizeof(fontInfo), true, false);
  glyphSheetResource = sprite;
  glyphSheet = sprite;
  return true;
}

// An equal text returns early, which saves a repaint and also makes it harmless to pass the text's
// own buffer. The old buffer is freed before the copy is made, so newText must not point into the
// middle of it. The caret returns to 0 only for an empty or null text.
void gexText::SetText(const char* newText) {
  if (text && newText && std::strcmp(text, newText) == 0) return;
  if (!newText || !*newText) caretIndex = 0;
  std::free(text);
  text = nullptr;
  if (newText) {
    size_t length = std::strlen(newText);
    text = static_cast<char*>(std::malloc(length + 1));
    std::memcpy(text, newText, length + 1);
  }
  Invalidate();
}

void gexText::SetNumber(int32_t number) {
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "%i", number);
  SetText(buffer);
}

const char* gexText::GetText() const {
  return text ? text : "";
}

int32_t gexText::TextLength() const {
  return text ? int32_t(std::strlen(text)) : 0;
}

// Drops one character at a time until the text is narrower than textWidth, from the front when
// aligned right and from the end otherwise. Each shorter string is set at once, because
// GetTextWidth measures the stored text. Margins are not counted, a width of 0 leaves an empty
// text, and strings of 255 characters or more are set without being cut.
void gexText::SetTextToFit(const char* newText) {
  SetText(newText);
  if (!newText || std::strlen(newText) >= 255) return;
  char buffer[256];
  std::strcpy(buffer, newText);
  size_t length = std::strlen(buffer);
  bool fromFront = (alignment & TEXT_ALIGN_RIGHT) != 0;
  while (length > 0 && GetTextWidth() >= textWidth) {
    if (fromFront) {
      // Moving length bytes from the second character on takes the closing zero along.
      std::memmove(buffer, buffer + 1, length);
    } else {
      buffer[length - 1] = '\0';
    }
    length--;
    SetText(buffer);
  }
}

void gexText::SetWidth(int32_t w) {
  // Invalidated both before and after the change, so that the old area is repainted as well as the
  // new one.
  Invalidate();
  textWidth = w;
  gexFeature::SetWidth(w);
  Invalidate();
}

void gexText::SetHeight(int32_t h) {
  Invalidate();
  textHeight = h;
  gexFeature::SetHeight(h);
  Invalidate();
}

void gexText::SetAlignment(int32_t flags) {
  alignment = flags;
  Invalidate();
}

void gexText::SetMargins(int32_t left, int32_t top) {
  marginLeft = left;
  marginTop = top;
  Invalidate();
}

void gexText::SetMargins2(int32_t right, int32_t bottom) {
  marginRight = right;
  marginBottom = bottom;
  Invalidate();
}

void gexText::SetLineHeight(int32_t height) {
  lineHeightOverride = height;
  Invalidate();
}

void gexText::SetBackColor(uint8_t red, uint8_t green, uint8_t blue) {
  SetFillColor(red, green, blue);
  backColor[0] = red, backColor[1] = green, backColor[2] = blue;
  Invalidate();
}

void gexText::SetBackColorPacked(uint32_t packedBGR) {
  SetBackColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}

void gexText::SetAlpha(uint8_t newAlpha) {
  gexRect::SetAlpha(newAlpha);
  glyphAlpha = newAlpha;
  Invalidate();
}

void gexText::SetExtraSpacing(int32_t pixels) {
  extraSpacing = pixels;
  Invalidate();
}

void gexText::FitToText() {
  if (!text) return;
  if (fontKind == GEX_FONT_BITMAP) {
    int32_t mainWidth = GEXshell ? GEXshell->GetMainWidth() : 800;
    int32_t mainHeight = GEXshell ? GEXshell->GetMainHeight() : 600;
    if (GEXshell && GEXshell->pMainPlane) {
      mainWidth = GEXshell->pMainPlane->GetWidth();
      mainHeight = GEXshell->pMainPlane->GetHeight();
    }
    // The text is first made as large as the main plane, so that the measuring below wraps at that
    // width and not at the old one.
    SetWidth(mainWidth);
    SetHeight(mainHeight);
    int32_t width = 0, height = 0;
    MeasureWrapped(text, &width, &height);
    int32_t depth = 0;
    if (glyphTable && glyphTable->count > 'y') {
      const gexGlyphRecord& upper = glyphTable->glyphs['Y'];
      const gexGlyphRecord& lower = glyphTable->glyphs['y'];
      // Part of this height is added below the text: with tops 0 and 3 and bottoms 9 and 12 the
      // depth is 12 - 3 = 9, which adds int(2.7) = 2 rows.
      depth = int32_t(std::max(upper.bottom, lower.bottom)) - std::max(upper.top, lower.top);
    }
    SetWidth(width + 2);
    SetHeight(height + int32_t(0.3 * depth));
    return;
  }
  SetWidth(GetUnwrappedWidth());
  SetHeight(GetUnwrappedHeight());
}

// A TrueType entry keeps its style id in the glyph-extra field: it widens no glyph.
int32_t gexText::GlyphExtraX() const {
  return fontKind == GEX_FONT_TRUETYPE ? 0 : fontEntry.glyphExtraX;
}

// Maps a character code to a glyph number. Codes below 128 stand for themselves. A bitmap font
// knows ten more, so 0xA1 becomes 128 and 0xD5 becomes 136. A TEX font closes the gap up to 0xA0,
// so 0xE9 becomes 233 - 33 = 200, which is cel 168 once the 32 control codes are taken off. Codes
// without a glyph give 0.
int32_t gexText::GetGlyphIndex(int32_t character) const {
  character &= 0xFF;
  if (fontKind == GEX_FONT_NONE) return 0;
  if (character < 128) return character;
  switch (fontKind) {
    case GEX_FONT_BITMAP: {
      static constexpr uint8_t kExtra[] = {0x8E, 0xA1, 0xA5, 0xA8, 0xA9,
                                           0xAA, 0xD2, 0xD3, 0xD4, 0xD5};
      for (int32_t i = 0; i < int32_t(std::size(kExtra)); i++)
        if (kExtra[i] == character) return 127 + i;
      return 0;
    }
    case GEX_FONT_TEX:
      return character <= 0xA0 ? 0 : character - 33;
    default:
      return character;
  }
}

int32_t gexText::GetCharWidth(int32_t character, int32_t /*next*/) const {
  return charWidths[character & 0xFF];
}

int32_t gexText::GetCharHeight(int32_t character) const {
  return charHeights[character & 0xFF];
}

// Widths and heights are looked up for every character of every layout and repaint: they are
// worked out once per font selection.
void gexText::CacheGlyphMetrics() {
  for (int32_t c = 0; c < 256; c++) {
    charWidths[c] = int16_t(ComputeCharWidth(c));
    charHeights[c] = int16_t(ComputeCharHeight(c));
  }
}

int32_t gexText::ComputeCharWidth(int32_t character) const {
  int32_t extra = GlyphExtraX();
  int32_t glyph = GetGlyphIndex(character);
  switch (fontKind) {
    case GEX_FONT_BITMAP:
      if (!glyphTable || glyph >= glyphTable->count) return extra;
      // Both edges belong to the glyph, so left 10 and right 17 make 8 pixels. A record with its
      // edges reversed counts as 0 wide.
      return extra +
             std::max(0, glyphTable->glyphs[glyph].right - glyphTable->glyphs[glyph].left + 1);
    case GEX_FONT_TEX:
      if (!glyphSheet) return extra;
      // A TEX font's cels begin with the blank, code 32, so lower codes, and the 0 for a code
      // without a glyph, use that first cel.
      return extra + glyphSheet->GetWidth(0, glyph < 32 ? 0 : glyph - 32);
    case GEX_FONT_TRUETYPE:
      if (!glyphSheet) return extra;
      return extra + glyphSheet->GetWidth(0, glyph);
    default:
      return 0;
  }
}

int32_t gexText::ComputeCharHeight(int32_t character) const {
  int32_t extra = fontEntry.glyphExtraY;
  int32_t glyph = GetGlyphIndex(character);
  switch (fontKind) {
    case GEX_FONT_BITMAP:
      if (!glyphTable || glyph >= glyphTable->count) return extra;
      return extra +
             std::max(0, glyphTable->glyphs[glyph].bottom - glyphTable->glyphs[glyph].top + 1);
    case GEX_FONT_TEX:
      if (!glyphSheet) return extra;
      return extra + glyphSheet->GetHeight(0, glyph < 32 ? 0 : glyph - 32);
    case GEX_FONT_TRUETYPE:
      if (!glyphSheet) return extra;
      return extra + glyphSheet->GetHeight(0, glyph);
    default:
      return 0;
  }
}

// The cached width includes the extra pixels that are drawn but do not move the pen, so they are
// taken off again. A cel of 12 with spacing -3 and no extra advances by 9, and neighbouring cels
// overlap by 3. extraSpacing is added here and not in the cache, so changing it needs no new
// cache.
int32_t gexText::GetAdvance(int32_t character, int32_t next) const {
  return GetCharWidth(character, next) - GlyphExtraX() + fontEntry.spacing + extraSpacing;
}

int32_t gexText::AvailableWidth() const {
  return textWidth - marginLeft - marginRight;
}

// Finds one line from start on. A line ends at a newline, which it takes with it, at the end of
// the string, or before the character that no longer fits. Callers pass next as the following
// start and stop when the returned start is at the closing zero. Outside that case next is greater
// than start, so their loops come to an end.
gexText::Line gexText::GetLine(int32_t start, const char* other) const {
  const char* string = other ? other : text;
  Line line{start, start, 0};
  if (!string) return line;
  int32_t pos = start;
  // Blanks left over from a wrap are skipped, so a new line starts with a word; blanks at the very
  // start of the text are kept.
  if (start > 0) {
    while (string[pos] == ' ') pos++;
  }
  line.start = pos;
  line.next = pos + 1;
  int32_t available = AvailableWidth();
  int32_t blankOffset = -1, blankWidth = 0;
  for (int32_t i = pos;; i++) {
    uint8_t c = uint8_t(string[i]);
    if (c == 0) {
      line.next = i;
      break;
    }
    int32_t next = string[i + 1] ? uint8_t(string[i + 1]) : -1;
    if (c == ' ') {
      // The width is noted before the blank is added, so a line broken here does not count it.
      blankWidth = line.width;
      blankOffset = i;
    }
    if (c == '\n') {
      line.next = i + 1;
      break;
    }
    int32_t tentative = line.width + GetAdvance(c, next);
    if (tentative > available) {
      // Breaks at the last blank if anything stands before it. With 10 pixels a character and 55
      // available, "one two" overflows at the w; the line ends at offset 3 with width 30, and the
      // next one starts at 4.
      if (blankOffset >= 0 && blankWidth > 0) {
        line.next = blankOffset;
        line.width = blankWidth;
      } else if (i == pos) {
        // A single character wider than the line still gets a line of its own, with width 0;
        // otherwise the callers would never move on.
        line.next = pos + 1;
        line.width = 0;
      } else {
        line.next = i;
      }
      break;
    }
    line.next = i + 1;
    line.width = tentative;
  }
  return line;
}

void gexText::MeasureWrapped(const char* string, int32_t* width, int32_t* height) const {
  int32_t lines = 0, widest = 0;
  if (string) {
    int32_t offset = 0;
    for (;;) {
      Line line = GetLine(offset, string);
      if (string[line.start] == '\0') break;
      lines++;
      widest = std::max(widest, line.width);
      offset = line.next;
    }
  }
  // An empty or null text is measured as one line high, although GetNumLines answers 0 for it.
  lines = std::max(lines, 1);
  *height = lines * GetLineHeight();
  *width = widest - GlyphExtraX();
}

int32_t gexText::GetWrappedWidth() const {
  int32_t width = 0, height = 0;
  MeasureWrapped(text, &width, &height);
  return width;
}

int32_t gexText::GetWrappedHeight() const {
  int32_t width = 0, height = 0;
  MeasureWrapped(text, &width, &height);
  return height;
}

int32_t gexText::GetNumLines() const {
  if (!text || !*text) return 0;
  int32_t lines = 0, offset = 0;
  for (;;) {
    Line line = GetLine(offset);
    if (text[line.start] == '\0') break;
    lines++;
    offset = line.next;
  }
  return lines;
}

// Answers where the second line starts, after any blanks skipped at the wrap: for "one two" broken
// after the first word this is 4, not 3. With a single line it is the text's length.
int32_t gexText::GetFirstLineEnd() const {
  if (!text) return 0;
  Line first = GetLine(0);
  Line second = GetLine(first.next);
  return second.start;
}

int32_t gexText::GetTextWidthOf(const char* string) const {
  if (!string) return 0;
  int32_t width = 0;
  for (int32_t i = 0; string[i]; i++) {
    // A newline is measured as a blank, since the whole string is taken as one line here;
    // GetUnwrappedWidth starts a new line there instead.
    uint8_t c = string[i] == '\n' ? ' ' : uint8_t(string[i]);
    width += GetAdvance(c, string[i + 1] ? uint8_t(string[i + 1]) : -1);
  }
  return width;
}

int32_t gexText::GetTextWidth() const {
  return GetTextWidthOf(text);
}

int32_t gexText::GetUnwrappedWidth() const {
  if (!text) return 0;
  int32_t widest = 0, width = 0;
  for (int32_t i = 0; text[i]; i++) {
    if (text[i] == '\n') {
      widest = std::max(widest, width);
      width = 0;
      continue;
    }
    width += GetAdvance(uint8_t(text[i]), text[i + 1] ? uint8_t(text[i + 1]) : -1);
  }
  return std::max(widest, width);
}

int32_t gexText::GetUnwrappedHeight() const {
  int32_t breaks = 0;
  for (int32_t i = 0; text && text[i]; i++)
    if (text[i] == '\n') breaks++;
  // Each newline adds a line, even the last character of the text, while the wrapped measure
  // counts no line after it.
  return GetLineHeight() * (1 + breaks);
}

void gexText::DisableCaret() {
  caretEnabled = 0;
  caretPhase = 0;
}

void gexText::SetCaretVisible(bool phase) {
  if (!caretEnabled) return;
  caretPhase = phase ? 1 : 0;
  if (HasFocus()) Invalidate();
}

bool gexText::IsDrawable() const {
  return text && attached && glyphSheet && !IsHidden();
}

// True only if the text holds its plane's edit focus and that plane is the topmost on its canvas.
// The planes are stored bottom first, so the search runs from the end and the first one on the
// same canvas decides. A text on a plane without a parent never has the focus.
bool gexText::HasFocus() const {
  if (IsHidden() || !plane || plane->IsHidden()) return false;
  gexPlane* top = plane;
  while (top->GetParent()) top = top->GetParent();
  if (top == plane || !GEXshell) return false;
  for (int32_t i = GEXshell->planes.Size() - 1; i >= 0; i--) {
    auto* candidate = static_cast<gexPlane*>(GEXshell->planes.At(i));
    if (candidate->GetCanvas() != plane->GetCanvas()) continue;
    if (candidate != plane) return false;
    return static_cast<const void*>(plane->GetEditFocus()) == static_cast<const void*>(this);
  }
  return false;
}

int32_t gexText::FirstLineY(int32_t totalHeight) const {
  int32_t y = 0;
  if (alignment & TEXT_ALIGN_MIDDLE) {
    y = (textHeight - totalHeight) / 2;
  } else if (alignment & TEXT_ALIGN_BOTTOM) {
    y = textHeight - totalHeight;
  }
  return y + marginTop;
}

// The aligned start of a line, or -1 when the text has no horizontal alignment.
int32_t gexText::LineX(int32_t lineWidth) const {
  if (alignment & TEXT_ALIGN_CENTER) return (textWidth - lineWidth) / 2;
  if (alignment & TEXT_ALIGN_RIGHT) return textWidth - lineWidth;
  if (alignment & TEXT_ALIGN_LEFT) return 0;
  return -1;
}

// For each cel of loop 0, the rows that hold any pixel (bottom exclusive; equal for a blank
// cel), so that drawing skips the empty rows above and below every glyph. Worked out once per
// sheet and kept with it for every text that shares it.
const gexText::InkRows* gexText::GetInkRows() const {
  if (!glyphSheet || glyphSheet->GetNumLoops() == 0) return nullptr;
  if (auto* known = static_cast<const InkRows*>(glyphSheet->GetAttachment(kInkRowsSlot)))
    return known;
  const TexLoop& loop = glyphSheet->GetPicture().loops[0];
  std::vector<InkRows> rows(loop.cels.size());
  for (size_t c = 0; c < loop.cels.size(); c++) {
    const TexCel& cel = loop.cels[c];
    auto blank = [&](int32_t r) {
      const uint8_t* runs = cel.rows[size_t(r)].runs;
      // A row is blank when its first run is transparent and covers the whole width. The run
      // length is stored low byte first in the two bytes after the kind.
      return runs && runs[0] == TEX_RUN_TRANSPARENT && (runs[1] | runs[2] << 8) >= cel.width;
    };
    int32_t top = 0, bottom = cel.height;
    while (top < bottom && blank(top)) top++;
    while (bottom > top && blank(bottom - 1)) bottom--;
    rows[c] = InkRows{uint16_t(top), uint16_t(bottom)};
  }
  glyphSheet->AttachData(kInkRowsSlot, rows.data(), true, int32_t(rows.size() * sizeof(InkRows)),
                         true, false);
  return static_cast<const InkRows*>(glyphSheet->GetAttachment(kInkRowsSlot));
}

// Works out the part of the sheet that holds the character, trims it to its inked rows, clips it
// and draws it. The point x, y is relative to the text's rect, and clip is in plane coordinates.
// It expects Draw to have set inkRows for the current sheet.
void gexText::DrawGlyph(int32_t character, int32_t x, int32_t y, const Rect& clip) {
  Rect source;
  int32_t cel = 0;
  int32_t glyph = GetGlyphIndex(character);
  switch (fontKind) {
    case GEX_FONT_BITMAP: {
      if (!glyphTable || glyph >= glyphTable->count) return;
      const gexGlyphRecord& r = glyphTable->glyphs[glyph];
      source =
          Rect{r.left, r.top, r.right + GlyphExtraX() + 1, r.bottom + fontEntry.glyphExtraY + 1};
      break;
    }
    case GEX_FONT_TEX:
      cel = glyph < 32 ? 0 : glyph - 32;
      source = Rect{0, 0, GetCharWidth(character, -1), GetCharHeight(character)};
      break;
    case GEX_FONT_TRUETYPE:
      cel = glyph;
      source = Rect{0, 0, GetCharWidth(character, -1), GetCharHeight(character)};
      break;
    default:
      return;
  }
  if (glyphSheet->GetNumCels(0) == 1) cel = 0;
  if (fontKind != GEX_FONT_BITMAP && inkRows && cel < glyphSheet->GetNumCels(0)) {
    const InkRows& ink = inkRows[cel];
    if (ink.top >= ink.bottom) return;
    // The target moves down as far as the source top does, so the glyph keeps its place: ink in
    // rows 4 to 12 is drawn as 9 rows, starting 4 lower.
    y += ink.top;
    source.top = ink.top;
    source.bottom = std::min<int32_t>(source.bottom, ink.bottom);
    if (source.top >= source.bottom) return;
  }
  Rect dest{rect.left + x, rect.top + y, rect.left + x + source.Width(),
            rect.top + y + source.Height()};
  bool inside = dest.left >= clip.left && dest.top >= clip.top && dest.right <= clip.right &&
                dest.bottom <= clip.bottom;
  if (!inside && !ClipBlitRects(&dest, clip, &source, source)) return;
  VWindow* canvas = plane->GetCanvas();
  if (!canvas || !canvas->GetFrameBuffer()) return;
  SpriteDrawParams params;
  params.loop = 0;
  params.cel = cel;
  params.frameBuffer = canvas->GetFrameBuffer();
  // Up to here the target was in plane coordinates; the frame buffer belongs to the whole canvas,
  // so the plane's position is added.
  params.dest = Rect{dest.left + plane->GetX(), dest.top + plane->GetY(),
                     dest.right + plane->GetX(), dest.bottom + plane->GetY()};
  params.source = source;
  params.alpha = glyphAlpha;
  params.scale = 1;
  glyphSheet->Draw(params);
}

void gexText::DrawCaret(int32_t x, int32_t y, const Rect& clip) {
  int32_t height;
  // The caret is as high as the font's vertical bar, whose height a bitmap font takes straight
  // from the record.
  if (fontKind == GEX_FONT_BITMAP && glyphTable && '|' < glyphTable->count) {
    const gexGlyphRecord& r = glyphTable->glyphs['|'];
    height = r.bottom + fontEntry.glyphExtraY + 1 - r.top;
  } else {
    height = GetCharHeight('|');
  }
  int32_t px = rect.left + x, top = rect.top + y, bottom = top + height;
  if (px < clip.left || px >= clip.right) return;
  top = std::max(top, clip.top);
  bottom = std::min(bottom, clip.bottom);
  if (top >= bottom) return;
  plane->DrawVLine(px, top, bottom - 1, 0xFF000000u, kDrawOpaque);
}

// Paints the background, then the lines that fit, then the caret. The caret's place is found while
// the characters are drawn, because only then is the pen position known.
void gexText::Draw(const Rect& dirty) {
  if (!IsDrawable()) return;
  gexRect::Draw(dirty);
  Rect clip;
  if (!IntersectRects(rect, dirty, &clip)) return;
  int32_t lineHeight = GetLineHeight();
  int32_t widest = 0, total = 0;
  MeasureWrapped(text, &widest, &total);
  // Text too high for its box is aligned by the lines that fit. With a height of 50 and lines of
  // 16, six lines go from 96 down to 48, so bottom alignment starts at 2. An overflow of less than
  // one line counts as an exact fit. The test on lineHeight keeps the loop from running forever.
  if (*text && total > textHeight && lineHeight > 0) {
    if (total - textHeight < lineHeight) {
      total = textHeight;
    } else {
      while (total > textHeight) total -= lineHeight;
    }
  }
  int32_t y = FirstLineY(total);
  int32_t x = 0;
  inkRows = fontKind == GEX_FONT_BITMAP ? nullptr : GetInkRows();
  bool haveCaret = false;
  int32_t caretX = 0, caretY = y;
  int32_t offset = 0, lastEnd = 0;
  bool first = true;
  int32_t lastY = y;
  for (;;) {
    Line line = GetLine(offset);
    if (text[line.start] == '\0') break;
    // The first line is drawn even in a box too low for it; later lines must fit completely.
    if (!first && y + lineHeight > textHeight) break;
    // The caret may stand in blanks that were skipped at a wrap and so are never drawn; it is then
    // shown at the end of the line before.
    if (!first && caretIndex >= offset && caretIndex < line.start && !haveCaret) {
      caretX = x + 1, caretY = lastY, haveCaret = true;
    }
    int32_t aligned = LineX(line.width);
    if (aligned >= 0) x = aligned + marginLeft;
    if (first && aligned < 0) x = marginLeft;
    for (int32_t i = line.start; i < line.next; i++) {
      uint8_t c = uint8_t(text[i]);
      if (i == caretIndex && !haveCaret) caretX = x + 1, caretY = y, haveCaret = true;
      int32_t next = text[i + 1] ? uint8_t(text[i + 1]) : -1;
      if (c != '\n' && c != '\r') DrawGlyph(c, x, y, clip);
      x += GetAdvance(c, next);
    }
    lastEnd = line.next;
    lastY = y;
    y += lineHeight;
    offset = line.next;
    first = false;
  }
  if (caretEnabled && !haveCaret && caretIndex >= lastEnd && lastEnd > 0) {
    caretX = x + 1, caretY = lastY;
    // After a final newline the caret belongs on a line that GetLine does not report, so its place
    // is worked out here. If that line does not fit, the stored text is replaced by a shorter one
    // and drawing stops: Draw can thus change the text, and a pointer from an earlier GetText no
    // longer holds.
    if (text[lastEnd - 1] == '\n') {
      if (y + lineHeight > textHeight) {
        std::string shortened(text, size_t(std::max(lastEnd - 2, 0)));
        SetText(shortened.c_str());
        return;
      }
      int32_t aligned = LineX(0);
      caretX = std::max(aligned, 0) + marginLeft + 1;
      caretY = y;
    }
    haveCaret = true;
  }
  if (!caretEnabled || !caretPhase || !HasFocus()) return;
  // Handled apart from the loop's result because an empty text has no line on which the loop could
  // find the caret.
  if (caretIndex == 0) {
    Line line = GetLine(0);
    int32_t aligned = LineX(line.width);
    DrawCaret(std::max(aligned, 0) + marginLeft - 1, FirstLineY(total), clip);
  } else if (haveCaret) {
    DrawCaret(caretX - 1, caretY, clip);
  }
}

// Takes a point relative to the text's rect, finds its line by height and then the character by
// width. A point on none of the lines uses the last one.
void gexText::SetCaretFromPoint(int32_t px, int32_t py) {
  if (!text || !*text) return;
  int32_t lineHeight = GetLineHeight();
  int32_t widest = 0, total = 0;
  MeasureWrapped(text, &widest, &total);
  int32_t y = FirstLineY(total);
  int32_t offset = 0;
  Line chosen = GetLine(0);
  for (;;) {
    Line line = GetLine(offset);
    if (text[line.start] == '\0') break;
    chosen = line;
    if (py >= y && py <= y + lineHeight - 1) break;
    y += lineHeight;
    offset = line.next;
  }
  int32_t aligned = LineX(chosen.width);
  int32_t x = std::max(aligned, 0) + marginLeft;
  int32_t length = TextLength();
  for (int32_t i = chosen.start; i < chosen.next && i < length; i++) {
    uint8_t c = uint8_t(text[i]);
    int32_t next = text[i + 1] ? uint8_t(text[i + 1]) : -1;
    int32_t edge = x + GetCharWidth(c, next);
    if (px > edge) {
      x += GetAdvance(c, next);
      if (i + 1 >= length) caretIndex = length;
      continue;
    }
    // The nearer side of the character wins: for one from 20 to 30, a point at 24 puts the caret
    // before it and one at 25 after it.
    caretIndex = px < (x + edge) / 2 ? i : i + 1;
    return;
  }
  caretIndex = std::min(chosen.next, length);
  // Past the end of a line closed by a newline, the caret stays before the newline; after it, it
  // would appear on the next line.
  if (chosen.next > 0 && chosen.next <= length && text[chosen.next - 1] == '\n') {
    caretIndex = chosen.next - 1;
  }
}

// Switches between two states for as long as it runs, showing the caret in one and hiding it in
// the other, with the same wait of 30 after each. While the caret is disabled SetCaretVisible does
// nothing, so the script can go on running without effect.
void CaretScript::ChangeState() {
  switch (state) {
    case 0:
      caretText->SetCaretVisible(true);
      SetNextStateAndWait(1, 30);
      break;
    case 1:
      caretText->SetCaretVisible(false);
      SetNextStateAndWait(0, 30);
      break;
    default:
      break;
  }
}
