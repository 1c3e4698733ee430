// The fonts of the data build, read from the program folder's fonts archive.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "gexlib/gextext.h"
#include "gexlib/platform/resman.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

// Every font number the code asks for: the font table's, and the bitmap fonts named by number
// by the screens of the shell and the games.
std::vector<int32_t> FontsInUse() {
  std::vector<int32_t> fonts;
  for (int32_t font = 0; font < GEX_NUM_FONTS; font++)
    if (GetFontKind(font) != GEX_FONT_BITMAP) fonts.push_back(font);
  for (int32_t font :
       {2, 4, 7, 12, 21, 38, 41, 48, 100, 101, 115, 117, 126, 127, 128, 129, 131, 132, 134, 136})
    fonts.push_back(font);
  return fonts;
}

// Font 0 is the in-game tag's placeholder until it takes its own font: a resource number 0 does
// not exist, so it is meant to fall back.
const std::set<int32_t> kMeantToFallBack = {0};

class ProgramFontsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    AddArchiveName("fonts.prf");
    app.poResourceManager->OpenArchives();
    main->SetBackgroundColor(0xF6, 0xEB, 0xDD);
  }
  void TearDown() override {
    EngineTest::TearDown();
    ClearArchiveFolders();
    ClearArchiveNames();
  }
};

TEST_F(ProgramFontsTest, NoFontInUseFallsBackToTheFallbackFont) {
  for (int32_t font : FontsInUse()) {
    gexText text;
    text.SetFont(font);
    EXPECT_EQ(text.GetFont(), font) << "font " << font << " fell back to 'FONT' 2";
    EXPECT_NE(text.GetGlyphSheet(), nullptr) << "font " << font << " has no glyphs";
  }
  for (int32_t font : kMeantToFallBack) {
    gexText text;
    text.SetFont(font);
    EXPECT_EQ(text.GetFont(), GEX_FALLBACK_FONT);
  }
}

// The opaque pixels of a TEX or TrueType glyph, as a string of bits.
std::string GlyphSignature(const gexText& text, uint8_t c) {
  TSprite* sheet = text.GetGlyphSheet();
  int32_t cel = text.GetFontKind() == GEX_FONT_TEX ? text.GetGlyphIndex(c) - 32 : c;
  int32_t width = sheet->GetWidth(0, cel), height = sheet->GetHeight(0, cel);
  std::string bits;
  bool inked = false;
  for (int32_t y = 0; y < height; y++)
    for (int32_t x = 0; x < width; x++) {
      uint8_t rgba[4];
      uint8_t type;
      sheet->GetPixel(0, cel, x, y, rgba, &type);
      bits += rgba[3] > 127 ? '#' : '.';
      if (rgba[3] > 127) inked = true;
    }
  EXPECT_TRUE(inked) << char(c) << " draws nothing";
  return bits + std::to_string(width);
}

TEST_F(ProgramFontsTest, EveryFontDrawsTheAlphabetAndDigitsAsDistinctGlyphs) {
  const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int32_t font : FontsInUse()) {
    SCOPED_TRACE("font " + std::to_string(font));
    gexText* text = main->AddText(nullptr, -1, "", font, 780, 80, 10, 10, 1, 5);
    std::set<std::string> signatures;
    for (char c : characters) {
      EXPECT_GT(text->GetCharWidth(uint8_t(c)), 1) << c;
      if (text->GetFontKind() != GEX_FONT_BITMAP) {
        signatures.insert(GlyphSignature(*text, uint8_t(c)));
        continue;
      }
      // A bitmap font's glyph, drawn alone over the paper.
      text->SetText(std::string(1, c).c_str());
      RepaintAll();
      std::string bits;
      for (int32_t y = 10; y < 10 + text->GetLineHeight(); y++)
        for (int32_t x = 10; x < 10 + text->GetCharWidth(uint8_t(c)); x++)
          bits += std::to_string(PixelAt(x, y)) + ",";
      if (bits.find_first_not_of(std::to_string(Pixel(0xF6, 0xEB, 0xDD)) + ",") ==
          std::string::npos)
        bits.clear();
      EXPECT_FALSE(bits.empty()) << c << " draws nothing";
      signatures.insert(bits);
    }
    // Only look-alikes such as I and l may share a shape.
    EXPECT_GE(signatures.size(), characters.size() - 2);
    main->DeleteText(text, -1);
  }
}

TEST_F(ProgramFontsTest, TexFontsKeepTheSpaceWidthAndOneHeight) {
  for (int32_t font = 0; font < GEX_NUM_FONTS; font++) {
    if (GetFontKind(font) != GEX_FONT_TEX) continue;
    gexText text;
    text.SetFont(font);
    ASSERT_NE(text.GetGlyphSheet(), nullptr) << font;
    TSprite* sheet = text.GetGlyphSheet();
    EXPECT_EQ(sheet->GetNumCels(0), 191) << font;
    EXPECT_GE(text.GetAdvance(' '), 2) << font;
    for (int32_t cel = 0; cel < sheet->GetNumCels(0); cel++) {
      EXPECT_EQ(sheet->GetHeight(0, cel), text.GetLineHeight()) << font << " cel " << cel;
    }
  }
}

// Golden images: a text sample in a TEX font, a bold TEX font and a TrueType font, compared
// byte for byte. VARARU_REGENERATE_GOLDEN=1 writes them anew (only on purpose: look at them).
struct GoldenCase {
  int32_t font;
  const char* file;
};

std::string GoldenPath(const char* file) {
  return std::string(VARARU_SOURCE_DIR) + "/tests/engine/golden/" + file;
}

TEST_F(ProgramFontsTest, TextSamplesMatchTheirGoldenImages) {
  const GoldenCase cases[] = {
      {31, "text_font31.ppm"}, {72, "text_font72.ppm"}, {80, "text_font80.ppm"}};
  constexpr int32_t kWidth = 200, kHeight = 26;
  const char* sample = "Vararu 1234: \xC9t\xE9 gjy!";
  bool regenerate = std::getenv("VARARU_REGENERATE_GOLDEN") != nullptr;
  for (const GoldenCase& c : cases) {
    gexText* text = main->AddText(nullptr, -1, sample, c.font, kWidth, kHeight, 0, 0, 1, 0x11);
    RepaintAll();
    std::string image = "P6\n" + std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n255\n";
    for (int32_t y = 0; y < kHeight; y++)
      for (int32_t x = 0; x < kWidth; x++) {
        uint32_t p = PixelAt(x, y);
        image += char((p >> 16) & 0xFF), image += char((p >> 8) & 0xFF), image += char(p & 0xFF);
      }
    if (regenerate) {
      std::ofstream(GoldenPath(c.file), std::ios::binary) << image;
    } else {
      std::ifstream in(GoldenPath(c.file), std::ios::binary);
      std::string golden((std::istreambuf_iterator<char>(in)), {});
      EXPECT_TRUE(golden == image) << c.file << " differs; look at the text and regenerate";
    }
    main->DeleteText(text, -1);
  }
}

}  // namespace
}  // namespace enginetest
