/*
 * Checks how a text picks its font: size and colour from the font's style or the caller, glyph
 * sheets shared between texts, and what remains when font data is missing or damaged. The fixture
 * reads TrueType files from the system and registers them as resources, which SetFont then finds
 * by font number. The damaged-data tests register bad resources built in memory and check what the
 * text can still draw, several of them also reading the captured debug output.
 */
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
#include "tests/engine/text_fixture.h"

namespace enginetest {
namespace {

// A file that cannot be opened gives an empty vector and no failure here, so a missing system font
// shows up only in the tests that use it.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

constexpr const char* kSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kTitleFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

class TrueTypeTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    // The resource number is 2100000 plus the font number, so this one serves font 80.
    AddTrueType(2100080, ReadBytes(kSansFile));
    AddTrueType(2100081, ReadBytes(kTitleFile));
  }

  void AddTrueType(int32_t number, const std::vector<uint8_t>& bytes) {
    app.poResourceManager->AddResource(new Resource(RESOURCE_TYPE_TTF, number, bytes.data(),
                                                    int32_t(bytes.size()), app.poResourceManager));
  }
};

// A pointSize of -1 and GEX_DEFAULT_TEXT_COLOR leave the choice to the font's style. Colours hold
// red in the low byte: 0x00336699 is red 0x99, green 0x66, blue 0x33.
struct StyleCase {
  int32_t font;
  int32_t pointSize;
  uint32_t color;
  int32_t expectedPoints;
  uint8_t expectedRgb[3];
};

TEST_F(TrueTypeTest, StyleAndArgumentsChooseSizeAndColour) {
  const StyleCase cases[] = {
      {80, -1, GEX_DEFAULT_TEXT_COLOR, 11, {0, 1, 1}},    // no style: 11 points, the default colour
      {80, -1, 0x00336699u, 11, {0x99, 0x66, 0x33}},      // no style: the colour given
      {81, -1, GEX_DEFAULT_TEXT_COLOR, 17, {255, 0, 0}},  // style 1: red, 17 points
      {81, 13, 0x0000FF00u, 13, {0, 255, 0}},             // arguments win over the style
      {79, -1, GEX_DEFAULT_TEXT_COLOR, 11, {191, 253, 91}},
  };
  for (const StyleCase& c : cases) {
    gexText text;
    text.SetFont(c.font, c.pointSize, c.color);
    SCOPED_TRACE(c.font);
    EXPECT_EQ(text.GetFontKind(), GEX_FONT_TRUETYPE);
    // Has to end the test on failure, since the sheet is dereferenced below.
    ASSERT_NE(text.GetGlyphSheet(), nullptr);
    EXPECT_EQ(text.GetFontInfo().iPointSize, c.expectedPoints);
    EXPECT_EQ(text.GetFontInfo().red, c.expectedRgb[0]);
    EXPECT_EQ(text.GetFontInfo().green, c.expectedRgb[1]);
    EXPECT_EQ(text.GetFontInfo().blue, c.expectedRgb[2]);
    // One cel for each byte value, so the character code itself is the cel number.
    EXPECT_EQ(text.GetGlyphSheet()->GetNumCels(0), 256);
    // One point is one pixel: a line of an 11-point face is a little over 11 pixels.
    EXPECT_GE(text.GetLineHeight(), c.expectedPoints);
    EXPECT_LE(text.GetLineHeight(), 2 * c.expectedPoints);
  }
}

TEST_F(TrueTypeTest, TextsOfOneFontSizeAndColourShareOneSheet) {
  gexText first, second, close, other;
  first.SetFont(80, 12, 0x000000FFu);  // (255, 0, 0)
  second.SetFont(80, 12, 0x000000FFu);
  close.SetFont(80, 12, 0x000102FEu);  // (254, 2, 1): equal in the upper six bits
  other.SetFont(80, 12, 0x0000FF00u);
  ASSERT_NE(first.GetGlyphSheet(), nullptr);
  EXPECT_EQ(first.GetGlyphSheet(), second.GetGlyphSheet());
  EXPECT_EQ(first.GetGlyphSheet(), close.GetGlyphSheet());
  EXPECT_NE(first.GetGlyphSheet(), other.GetGlyphSheet());
  EXPECT_EQ(first.GetLineHeight(), close.GetLineHeight());
  // One count each for first, second and close; other holds a sheet of its own.
  EXPECT_EQ(app.poResourceManager->GetCount(first.GetGlyphSheet()), 3);
  // Shifted right by two, 255 and 254 both give 63, and 0, 1 and 2 give 0, so both colours lead to
  // the same sprite number.
  EXPECT_EQ(FontSpriteNumber(80, 12, 255, 0, 0), FontSpriteNumber(80, 12, 254, 2, 1));
}

TEST_F(TrueTypeTest, GlyphsAreDrawnInTheFontColour) {
  main->SetBackgroundColor(255, 255, 255);
  gexText* text = main->AddText(nullptr, -1, "H", 81, 40, 30, 10, 10, 1, 5);
  RepaintAll();
  // Only pure red is counted. Pixels blended with the white background fall out, so the check is a
  // lower bound and not the glyph's area.
  int32_t red = 0;
  for (int32_t y = 10; y < 40; y++)
    for (int32_t x = 10; x < 50; x++)
      if (PixelAt(x, y) == Pixel(255, 0, 0)) red++;
  EXPECT_GT(red, 20);
  EXPECT_GT(text->GetCharWidth('H'), 8);
  // The style id in the entry's glyph-extra field widens no glyph.
  EXPECT_EQ(text->GetCharWidth('H'), text->GetGlyphSheet()->GetWidth(0, 'H'));
  int32_t width = 0, height = 0;
  text->MeasureWrapped("HH", &width, &height);
  EXPECT_EQ(width, 2 * text->GetCharWidth('H'));
}

TEST_F(TrueTypeTest, SelectingTheSameTexOrBitmapFontAgainDoesNothing) {
  gexText text;
  text.SetFont(kTestFont);
  text.SetLineHeight(33);
  text.SetFont(kTestFont);
  EXPECT_EQ(text.GetLineHeight(), kTestLineHeight);
  text.SetFont(GEX_FALLBACK_FONT);
  EXPECT_EQ(text.GetLineHeight(), 33);
}

TEST_F(TextTest, GlyphIndexFollowsTheFontKind) {
  gexText bitmap;
  bitmap.SetFont(kTestFont);
  EXPECT_EQ(bitmap.GetGlyphIndex('A'), 'A');
  EXPECT_EQ(bitmap.GetGlyphIndex(0xA9), 131);  // the sign the font keeps for (c)
  EXPECT_EQ(bitmap.GetGlyphIndex(0xE9), 0);
  EXPECT_EQ(GetFontKind(31), GEX_FONT_TEX);
  EXPECT_EQ(GetFontKind(80), GEX_FONT_TRUETYPE);
  EXPECT_EQ(GetFontKind(2), GEX_FONT_BITMAP);
  EXPECT_EQ(GetFontEntry(84).spacing, 2);
  EXPECT_EQ(GetFontEntry(85).glyphExtraX, 5);  // its style
  EXPECT_EQ(GetFontEntry(95).glyphExtraX, 95);
  EXPECT_EQ(GetFontEntry(24).resource, 2100024u);
  EXPECT_EQ(GetFontEntry(170).resource, 0u);
  EXPECT_EQ(GetFontEntry(500).resource, 0u);
}

// Outside input: 'TTF ' and 'FONT' resources that are not what they claim.
class HostileFontTest : public TrueTypeTest {
 protected:
  void SetUp() override {
    TrueTypeTest::SetUp();
    testing::internal::CaptureStderr();
  }
  void TearDown() override {
    // Ends the capture even when the test never read it. Googletest allows one stderr capture at a
    // time, so the next CaptureStderr would abort otherwise.
    Log();
    TrueTypeTest::TearDown();
  }
  // The debug output of the test so far (read once).
  const std::string& Log() {
    // GetCapturedStderr also ends the capture, so a second call would have nothing to read. The
    // flag is needed because empty output is a valid result. Output printed after the first call
    // is not included.
    if (!logRead) captured = testing::internal::GetCapturedStderr(), logRead = true;
    return captured;
  }
  std::string captured;
  bool logRead = false;
};

TEST_F(HostileFontTest, TrueTypeOfRandomBytesDrawsNothing) {
  std::vector<uint8_t> noise(4096);
  uint32_t seed = 12345;
  // The fixed seed gives the same bytes on every run. The low bits of such a generator repeat
  // quickly, so each byte is taken from bit 16 upwards.
  for (uint8_t& byte : noise) byte = uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
  AddTrueType(2100090, noise);
  gexText* text = main->AddText(nullptr, -1, "abc", 90, 40, 20, 0, 0, 1, 5);
  RepaintAll();
  EXPECT_EQ(text->GetGlyphSheet(), nullptr);
  EXPECT_FALSE(text->IsDrawable());
  EXPECT_NE(Log().find("m_hFTFace"), std::string::npos);
}

TEST_F(HostileFontTest, MissingTrueTypeResourceDrawsNothing) {
  gexText text;
  text.SetFont(92);
  EXPECT_EQ(text.GetGlyphSheet(), nullptr);
  // The message names the resource here, not the face as it does for unreadable bytes, so the log
  // tells the two failures apart.
  EXPECT_NE(Log().find("m_poFTFontResource"), std::string::npos);
}

TEST_F(HostileFontTest, FontWhoseCountExceedsItsDataKeepsItsWholeRecords) {
  // The header announces 200 records but only 40 follow, so the last glyph with a record is 39.
  AddFont(11, FontBytes(kTestSheet, 200, 40));
  gexText* text = AddTestText("", 100, 20);
  text->SetFont(11);
  text->SetText("\x27(");  // glyphs 39 and 40: the second has no record
  RepaintAll();
  EXPECT_EQ(text->GetCharWidth(39), kGlyphWidth);
  EXPECT_EQ(text->GetCharWidth(40), 0);
  EXPECT_NE(Log().find("200 glyph records are announced, the data holds 40"), std::string::npos);
}

TEST_F(HostileFontTest, FontOfMoreThan256RecordsKeepsTheFirst256) {
  AddFont(15, FontBytes(kTestSheet, 300, 300));
  gexBitmapFont parsed;
  Resource* resource = app.poResourceManager->Acquire(RESOURCE_TYPE_FONT, 15);
  ASSERT_TRUE(ParseBitmapFont(resource->GetData(), resource->GetSize(), &parsed));
  app.poResourceManager->Release(resource);
  // Characters are single bytes, so a record past 255 could not be reached by any text.
  EXPECT_EQ(parsed.count, GEX_MAX_GLYPHS);
  EXPECT_NE(Log().find("300 glyph records, only the first 256 are kept"), std::string::npos);
}

TEST_F(HostileFontTest, GlyphRecordsOutsideTheSheetAreClipped) {
  std::vector<uint8_t> bytes = FontBytes(kTestSheet, 137, 137);
  // Glyph 'A': columns 60000 .. 60003, far right of the sheet; 'B': inverted.
  size_t a = GEX_FONT_HEADER_BYTES + size_t('A') * 8, b = GEX_FONT_HEADER_BYTES + size_t('B') * 8;
  // A record is 8 bytes of little-endian 16-bit fields, the second being the left column and the
  // fourth the right. 0xEA60 is 60000 and 0xEA63 is 60003; the 'B' below gets left 50 and right 0.
  bytes[a + 2] = 0x60, bytes[a + 3] = 0xEA, bytes[a + 6] = 0x63, bytes[a + 7] = 0xEA;
  bytes[b + 6] = 0, bytes[b + 7] = 0, bytes[b + 2] = 50, bytes[b + 3] = 0;
  AddFont(12, bytes);
  gexText* text = AddTestText("ABa", 100, 20);
  text->SetFont(12);
  RepaintAll();
  EXPECT_EQ(text->GetCharWidth('B'), 0);
  EXPECT_FALSE(IsInk(0, 0));
  // The 'A' keeps its 4 columns and 1 of spacing though nothing is drawn there, so ink in column 6
  // comes from the 'a'.
  EXPECT_TRUE(IsInk(kGlyphWidth + 2, 0)) << "the glyph after the bad ones is drawn";
  EXPECT_NE(Log().find("glyph records of font 12 lie outside"), std::string::npos);
}

TEST_F(HostileFontTest, ShortFontAndMissingFallbackLeaveTheTextBlank) {
  app.poResourceManager->Discard(app.poResourceManager->Acquire(RESOURCE_TYPE_FONT, 2));
  std::vector<uint8_t> shortBytes = {1, 2, 3};
  AddFont(13, shortBytes);
  gexText text;
  // A font that exists but is too short to parse keeps its number and does not fall back. A
  // missing one switches to the fallback number, even when that font is missing too.
  text.SetFont(13);
  EXPECT_EQ(text.GetFont(), 13);
  EXPECT_EQ(text.GetGlyphSheet(), nullptr);
  text.SetFont(14);  // neither 14 nor the fallback exist
  EXPECT_EQ(text.GetFont(), GEX_FALLBACK_FONT);
  EXPECT_EQ(text.GetGlyphSheet(), nullptr);
  EXPECT_EQ(text.GetCharWidth('a'), 0);
}

TEST_F(TextTest, MissingBitmapFontFallsBackToFontTwo) {
  gexText text;
  text.SetFont(57);
  EXPECT_EQ(text.GetFont(), GEX_FALLBACK_FONT);
  EXPECT_NE(text.GetGlyphSheet(), nullptr);
}

}  // namespace
}  // namespace enginetest
