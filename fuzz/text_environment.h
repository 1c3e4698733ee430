// The smallest engine a text can draw in, made once per fuzzing process, and a bitmap font whose
// glyph g is a block of 4 + g % 5 columns, one line of 10 rows, in sheet kFuzzSheet.
#pragma once

#include <cstdint>
#include <vector>

#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tex.h"
#include "gexlib/platform/tsprite.h"

namespace fuzztext {

// The resource number of the font, which a text passes to AddText. FontBytes names kFuzzSheet in
// its first value, which ties the font to its picture.
constexpr int32_t kFuzzFont = 9;
constexpr int32_t kFuzzSheet = 64900;
constexpr int32_t kGlyphs = 137;
constexpr int32_t kLineHeight = 10;

using FuzzApplication = NullApplication;

// Writes the low 16 bits, low byte first: 64900, which is 0xFD84, becomes 84 FD.
inline void PutU16(std::vector<uint8_t>& bytes, int32_t value) {
  bytes.push_back(uint8_t(value & 0xFF));
  bytes.push_back(uint8_t((value >> 8) & 0xFF));
}

// Six header values and four for each of the 137 glyphs, two bytes each, make (6 + 548) * 2 = 1108
// bytes.
inline std::vector<uint8_t> FontBytes() {
  std::vector<uint8_t> bytes;
  for (int32_t value : {kFuzzSheet, 0, 0, 1, kLineHeight, kGlyphs}) PutU16(bytes, value);
  for (int32_t g = 0; g < kGlyphs; g++) {
    // Top, left, bottom and right of the glyph, the last two inclusive. Glyph 4 spans columns 36
    // to 43, eight wide, so even the widest leaves one column of its cell of nine empty.
    for (int32_t value : {0, g * 9, kLineHeight - 1, g * 9 + 3 + g % 5}) PutU16(bytes, value);
  }
  return bytes;
}

struct Environment {
  Environment() {
    pApp = &app;
    app.poResourceManager = new ResourceManager("fuzz");
    // Zero bytes leave the gaps between glyphs transparent.
    std::vector<uint8_t> rgba(size_t(kGlyphs) * 9 * kLineHeight * 4, 0);
    for (int32_t g = 0; g < kGlyphs; g++)
      for (int32_t y = 0; y < kLineHeight; y++)
        for (int32_t x = 0; x < 4 + g % 5; x++) {
          uint8_t* p = &rgba[(size_t(y) * kGlyphs * 9 + g * 9 + x) * 4];
          // Alpha climbs from 128 in row 0 to 236 in row 9, which still fits a byte.
          p[0] = 200, p[1] = 40, p[2] = 40, p[3] = uint8_t(128 + y * 12);
        }
    TEX builder;
    builder.AddCel(rgba.data(), kGlyphs * 9, kLineHeight, 4, false, false);
    builder.EncodeCels(4);
    std::vector<uint8_t> sheet = builder.WriteToVector();
    app.poResourceManager->AddResource(new TSprite(RESOURCE_TYPE_TEX, kFuzzSheet, sheet.data(),
                                                   int32_t(sheet.size()), app.poResourceManager));
    std::vector<uint8_t> font = FontBytes();
    app.poResourceManager->AddResource(new Resource(RESOURCE_TYPE_FONT, kFuzzFont, font.data(),
                                                    int32_t(font.size()), app.poResourceManager));
    shell = new gexShell(320, 200);
    shell->pMainPlane = new gexPlane(false, nullptr, 320, 200);
    shell->pMainPlane->SetBackgroundColor(0, 0, 0);
    shell->pMainPlane->Show();
  }
  FuzzApplication app;
  gexShell* shell = nullptr;
};

inline Environment& GetEnvironment() {
  // Made at the first call and never deleted, so inputs share its plane; whatever one adds there
  // it must remove again.
  static Environment* environment = new Environment();
  return *environment;
}

}  // namespace fuzztext
