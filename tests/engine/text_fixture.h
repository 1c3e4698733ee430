// The text tests' fixture: a tiny bitmap font of solid blocks, and helpers that read its ink.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gexlib/gextext.h"
#include "gexlib/platform/resource.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {

// A bitmap font small enough to reason about: every glyph is a solid block one line high and
// kGlyphWidth wide ('W' twice as wide, 'i' half), the space a transparent block, one pixel of
// spacing. So "ab c" is 5 + 5 + 5 + 4 pixels wide.
constexpr int32_t kTestFont = 9;
constexpr int32_t kTestSheet = 64900;  // a sheet number is 16 bits wide
constexpr int32_t kGlyphWidth = 4;
constexpr int32_t kTestLineHeight = 10;
constexpr int32_t kTestSpacing = 1;
constexpr uint8_t kInk[3] = {200, 30, 40};

inline int32_t TestGlyphWidth(int32_t glyph) {
  if (glyph == 'W') return 2 * kGlyphWidth;
  if (glyph == 'i') return kGlyphWidth / 2;
  return kGlyphWidth;
}

inline void PutU16(std::vector<uint8_t>& bytes, int32_t value) {
  bytes.push_back(uint8_t(value & 0xFF));
  bytes.push_back(uint8_t((value >> 8) & 0xFF));
}

// 'FONT' bytes: header, then `records` glyph records (the announced count may differ).
inline std::vector<uint8_t> FontBytes(int32_t sheet, int32_t announced, int32_t records,
                                      int32_t lineHeight = kTestLineHeight,
                                      int32_t spacing = kTestSpacing) {
  std::vector<uint8_t> bytes;
  PutU16(bytes, sheet);
  PutU16(bytes, 0);
  PutU16(bytes, 0);
  PutU16(bytes, spacing);
  PutU16(bytes, lineHeight);
  PutU16(bytes, announced);
  int32_t x = 0;
  for (int32_t g = 0; g < records; g++) {
    PutU16(bytes, 0);
    PutU16(bytes, x);
    PutU16(bytes, lineHeight - 1);
    PutU16(bytes, x + TestGlyphWidth(g) - 1);
    x += 2 * kGlyphWidth;
  }
  return bytes;
}

inline std::vector<uint8_t> SheetBytes(int32_t glyphs, int32_t lineHeight = kTestLineHeight) {
  Image sheet = SolidImage(glyphs * 2 * kGlyphWidth, lineHeight, 0, 0, 0, 0);
  for (int32_t g = 0; g < glyphs; g++) {
    if (g == ' ') continue;
    for (int32_t y = 0; y < lineHeight; y++)
      for (int32_t x = 0; x < TestGlyphWidth(g); x++)
        sheet.Set(g * 2 * kGlyphWidth + x, y, kInk[0], kInk[1], kInk[2], 255);
  }
  return BuildPicture({{sheet}});
}

class TextTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddFont(kTestFont, FontBytes(kTestSheet, 137, 137));
    AddFont(GEX_FALLBACK_FONT, FontBytes(kTestSheet, 137, 137));
    AddPicture(kTestSheet, SheetBytes(137));
    main->SetBackgroundColor(0, 0, 0);
  }

  void AddFont(int32_t number, const std::vector<uint8_t>& bytes) {
    app.poResourceManager->AddResource(new Resource(RESOURCE_TYPE_FONT, number, bytes.data(),
                                                    int32_t(bytes.size()), app.poResourceManager));
  }

  // A shown text of the test font on the main plane.
  gexText* AddTestText(const char* string, int32_t width, int32_t height, int32_t alignment = 5,
                       int32_t x = 0, int32_t y = 0) {
    return main->AddText(nullptr, -1, string, kTestFont, width, height, x, y, 1, alignment);
  }

  bool IsInk(int32_t x, int32_t y) const {
    return PixelAt(x, y) == Pixel(kInk[0], kInk[1], kInk[2]);
  }

  // The columns of row y that hold ink, as a string of '#' and '.'.
  std::string InkRow(int32_t y, int32_t width) const {
    std::string row;
    for (int32_t x = 0; x < width; x++) row += IsInk(x, y) ? '#' : '.';
    return row;
  }
};

}  // namespace enginetest
