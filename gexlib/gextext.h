// Text on a plane: the font table, bitmap and TrueType glyph sheets, and the wrapped, aligned text.
#pragma once

#include <cstdint>

#include "gexlib/gexrect.h"
#include "gexlib/gexscript.h"
#include "gexlib/platform/tsprite.h"

class Resource;
class ResourceManager;
struct FT_LibraryRec_;
struct FT_FaceRec_;

// Text alignment flags; the later flag of each direction wins when several are set.
enum TextAlignment : int32_t {
  TEXT_ALIGN_LEFT = 1,
  TEXT_ALIGN_RIGHT = 2,
  TEXT_ALIGN_TOP = 4,
  TEXT_ALIGN_BOTTOM = 8,
  TEXT_ALIGN_MIDDLE = 0x10,
  TEXT_ALIGN_CENTER = 0x20,
  TEXT_ALIGN_DEFAULT = TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP,
};

// Font kinds.
enum gexFontKind : int32_t {
  GEX_FONT_NONE = 0,
  GEX_FONT_BITMAP = 1,
  GEX_FONT_TEX = 2,
  GEX_FONT_TRUETYPE = 3,
};

constexpr int32_t GEX_NUM_FONTS = 171;
constexpr int32_t GEX_DEFAULT_FONT = 31;
constexpr int32_t GEX_FALLBACK_FONT = 2;
// The colour callers pass to mean the font's own colour (0x00BBGGRR of red 0, green 1, blue 1).
constexpr uint32_t GEX_DEFAULT_TEXT_COLOR = 0x00010100u;
// A 'FONT' resource holds at most this many glyph records.
constexpr int32_t GEX_MAX_GLYPHS = 256;

// One entry of the font table. For a TrueType font glyphExtraX is its style id and lineHeight -1.
struct gexFontEntry {
  uint32_t resource = 0;
  uint16_t glyphExtraX = 0;
  uint16_t glyphExtraY = 0;
  int16_t spacing = 0;
  int16_t lineHeight = 0;
};
static_assert(sizeof(gexFontEntry) == 12, "font table entries are 12 bytes");

// The entry of a font number; numbers outside the table read as the all-zero entry of a bitmap
// font of that number.
gexFontEntry GetFontEntry(int32_t font);
gexFontKind GetFontKind(int32_t font);

// A TrueType style: point size and colour.
struct gexFontStyle {
  int32_t id = -1;
  int32_t pointSize = 0;
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t antiAliased = 0;
  int32_t reserved = 0;
};
static_assert(sizeof(gexFontStyle) == 16, "font style records are 16 bytes");

// The style of an id; an unknown id reports an assertion and gives the end record (id -1).
gexFontStyle GetFontStyle(int32_t id);

// What a TrueType selection rendered: style, size, colour and switches.
struct gexFontInfo {
  int32_t styleId = -1;
  int32_t iPointSize = -1;
  uint8_t red = 0;
  uint8_t green = 1;
  uint8_t blue = 1;
  uint8_t antiAliased = 0;
  uint8_t kerning = 0;
  uint8_t spare[3] = {0, 0, 0};
};
static_assert(sizeof(gexFontInfo) == 16, "font info records are 16 bytes");

// The number of the cached glyph sheet of a TrueType font at a size and colour; colours that
// differ only in the two low bits of a component share one sheet.
int32_t FontSpriteNumber(int32_t font, int32_t pointSize, uint8_t red, uint8_t green, uint8_t blue);

// The glyph sheet of a TrueType font: a sprite over a TEX picture made in memory, cached under
// 'FNTS' with three attachments (0 the 256 left offsets, 1 the 16-bit line height, 2 the font
// info).
class FontSprite : public TSprite {
 public:
  FontSprite(int32_t number, const void* block, int32_t byteCount, ResourceManager* manager);
  ~FontSprite() override = default;
};

// One glyph of a bitmap font: its pixels in the sheet, edges included.
struct gexGlyphRecord {
  uint16_t top = 0;
  uint16_t left = 0;
  uint16_t bottom = 0;
  uint16_t right = 0;
};
static_assert(sizeof(gexGlyphRecord) == 8, "glyph records are 8 bytes");

// The parsed 'FONT' resource.
struct gexBitmapFont {
  uint16_t sheet = 0;
  uint16_t glyphExtraX = 0;
  uint16_t glyphExtraY = 0;
  int16_t spacing = 0;
  int16_t lineHeight = 0;
  int32_t count = 0;
  gexGlyphRecord glyphs[GEX_MAX_GLYPHS];
};
constexpr int32_t GEX_FONT_HEADER_BYTES = 12;

// Reads a 'FONT' resource. A header that is short, a glyph count above 256 (the first 256 are
// kept) or a count that runs past the data (only the whole records are kept) reports a debug line;
// false only when not even the header is there.
bool ParseBitmapFont(const uint8_t* data, int32_t size, gexBitmapFont* out);

// A string laid out in a rectangle of its plane in one of the numbered fonts: wrapped at blanks,
// aligned, with margins, an optional back colour (the rect's fill), an alpha and a blinking caret
// for edit boxes. Texts are Windows-1252.
class gexText : public gexRect {
 public:
  gexText();
  ~gexText() override;

  virtual void SetNumber(int32_t number);
  virtual void SetText(const char* newText);
  virtual const char* GetText() const;
  virtual bool IsDrawable() const;
  // The edit box is a text (its first and only base), so its plane's edit focus is compared with
  // the text itself.
  virtual bool HasFocus() const;
  void Init() override;
  void Draw(const Rect& dirty) override;

  void Setup(const char* newText, int32_t newFont, int32_t width, int32_t height, int32_t x,
             int32_t y, int32_t newPriority, int32_t newAlignment, int32_t newId);
  void SetFont(int32_t newFont, int32_t pointSize = -1, uint32_t color = GEX_DEFAULT_TEXT_COLOR);
  int32_t GetFont() const { return font; }
  int32_t GetFontKind() const { return fontKind; }
  const gexFontEntry& GetFontEntry() const { return fontEntry; }
  const gexFontInfo& GetFontInfo() const { return fontInfo; }
  TSprite* GetGlyphSheet() const { return glyphSheet; }
  void SetTextToFit(const char* newText);
  void SetWidth(int32_t w);
  void SetHeight(int32_t h);
  int32_t GetTextWidthField() const { return textWidth; }
  int32_t GetTextHeightField() const { return textHeight; }
  void SetAlignment(int32_t flags);
  int32_t GetAlignment() const { return alignment; }
  void SetMargins(int32_t left, int32_t top);
  void SetMargins2(int32_t right, int32_t bottom);
  void SetLineHeight(int32_t height);
  void SetBackColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetBackColorPacked(uint32_t packedBGR);
  void SetAlpha(uint8_t newAlpha);
  uint8_t GetTextAlpha() const { return glyphAlpha; }
  void SetExtraSpacing(int32_t pixels);
  void FitToText();

  // Measuring.
  int32_t GetCharWidth(int32_t character, int32_t next = -1) const;
  int32_t GetCharHeight(int32_t character) const;
  int32_t GetGlyphIndex(int32_t character) const;
  int32_t GetAdvance(int32_t character, int32_t next = -1) const;
  int32_t GetLineHeight() const { return fontEntry.lineHeight; }
  struct Line {
    int32_t start = 0;
    int32_t next = 0;
    int32_t width = 0;
  };
  // The wrapped line from `start` of the text, or of `other` when given.
  Line GetLine(int32_t start, const char* other = nullptr) const;
  void MeasureWrapped(const char* string, int32_t* width, int32_t* height) const;
  int32_t GetWrappedWidth() const;
  int32_t GetWrappedHeight() const;
  int32_t GetNumLines() const;
  int32_t GetFirstLineEnd() const;
  int32_t GetTextWidth() const;
  int32_t GetTextWidthOf(const char* string) const;
  int32_t GetUnwrappedWidth() const;
  int32_t GetUnwrappedHeight() const;

  // Caret.
  void EnableCaret() { caretEnabled = 1; }
  void DisableCaret();
  bool IsCaretEnabled() const { return caretEnabled != 0; }
  void SetCaretVisible(bool phase);
  bool IsCaretVisible() const { return caretPhase != 0; }
  void SetCaretIndex(int32_t index) { caretIndex = index; }
  int32_t GetCaretIndex() const { return caretIndex; }
  void SetCaretFromPoint(int32_t x, int32_t y);

 protected:
  void ReleaseFont();
  void SelectTexFont();
  void SelectTrueTypeFont(int32_t pointSize, uint32_t color);
  void SelectBitmapFont();
  void ReportGlyphsOutsideSheet() const;
  bool BuildGlyphSheet(int32_t number);
  // First line's top relative to the text rect, from the vertical alignment and the top margin.
  int32_t FirstLineY(int32_t totalHeight) const;
  int32_t LineX(int32_t lineWidth) const;
  int32_t AvailableWidth() const;
  int32_t GlyphExtraX() const;
  void CacheGlyphMetrics();
  int32_t ComputeCharWidth(int32_t character) const;
  int32_t ComputeCharHeight(int32_t character) const;
  int32_t TextLength() const;
  struct InkRows {
    uint16_t top;
    uint16_t bottom;
  };
  static constexpr int kInkRowsSlot = 3;  // the sheet's attachment after the three of its font
  const InkRows* GetInkRows() const;
  void DrawGlyph(int32_t character, int32_t x, int32_t y, const Rect& clip);
  void DrawCaret(int32_t x, int32_t y, const Rect& clip);

  char* text = nullptr;
  int32_t font = -1;
  int32_t fontKind = GEX_FONT_NONE;
  int32_t textWidth = 0;
  int32_t textHeight = 0;
  int32_t alignment = TEXT_ALIGN_DEFAULT;
  int32_t marginLeft = 0;
  int32_t marginTop = 0;
  int32_t marginRight = 0;
  int32_t marginBottom = 0;
  int32_t lineHeightOverride = -1;
  uint8_t backColor[3] = {0, 0, 0};
  gexFontEntry fontEntry;
  gexBitmapFont* glyphTable = nullptr;
  uint8_t glyphAlpha = 255;
  uint8_t caretEnabled = 0;
  uint8_t caretPhase = 0;
  int32_t caretIndex = 0;
  uint8_t editFlags[2] = {0, 0};  // kept for edit boxes
  int32_t extraSpacing = 0;
  TSprite* glyphSheet = nullptr;
  Resource* glyphSheetResource = nullptr;
  FT_LibraryRec_* ftLibrary = nullptr;
  Resource* ftFontResource = nullptr;
  FT_FaceRec_* ftFace = nullptr;
  gexFontInfo fontInfo;
  int8_t leftOffsets[256] = {};
  const InkRows* inkRows = nullptr;  // of the glyph sheet, while drawing
  int16_t charWidths[256] = {};
  int16_t charHeights[256] = {};
};

// Blinks a text's caret: shown for 30 ticks, hidden for 30.
class CaretScript : public gexScript {
 public:
  explicit CaretScript(gexText* text) : caretText(text) {}
  void ChangeState() override;

 private:
  gexText* caretText;
};
