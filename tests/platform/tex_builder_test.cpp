/*
 * Feeds small RGBA images to TEX, reads the encoded bytes back and checks palette, transparency,
 * trimming, splitting, offsets and byte layout. A test fills an Image, hands its pixels to AddCel
 * and passes the builder to Build, which encodes, writes and parses in that order. The checks then
 * look at the builder's palette, the raw bytes or the parsed picture. The mode given to Build is
 * the one given to AddCel, and each test makes its own builders.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "gexlib/platform/tex.h"
#include "gexlib/platform/texture.h"
#include "gexlib/platform/tsprite.h"

namespace {

// Pixels lie row by row, four bytes each, without padding, which is the form AddCel is given. Set
// checks no range, so x and y must lie inside the image.
struct Image {
  int width, height;
  std::vector<uint8_t> pixels;  // red, green, blue, alpha

  Image(int w, int h, uint32_t rgba = 0) : width(w), height(h), pixels(size_t(w) * h * 4) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) Set(x, y, rgba);
  }
  // 0xRRGGBBAA
  void Set(int x, int y, uint32_t rgba) {
    uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    p[0] = rgba >> 24;
    p[1] = (rgba >> 16) & 0xFF;
    p[2] = (rgba >> 8) & 0xFF;
    p[3] = rgba & 0xFF;
  }
};

struct Built {
  std::vector<uint8_t> bytes;
  TexPicture picture;
};

// EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. After a
// failure the picture may hold no loops; OnlyCel's at(0) then throws instead of reading past the
// end.
Built Build(TEX& builder, int mode = 4) {
  Built built;
  EXPECT_TRUE(builder.EncodeCels(mode));
  built.bytes = builder.WriteToVector();
  EXPECT_TRUE(ParseTexPicture(built.bytes.data(), built.bytes.size(), built.picture));
  return built;
}

// The reference points into built, which must outlive it.
const TexCel& OnlyCel(const Built& built) {
  return built.picture.loops.at(0).cels.at(0);
}

// The 3-3-2 palette entry i.
std::vector<uint8_t> Entry332(int i) {
  // Three bits of red, three of green and two of blue, each stretched to 0-255: entry 100 is 011
  // 001 00, so red is 255 * 3 / 7 = 109, green 255 / 7 = 36 and blue 0.
  return {uint8_t(255 * (i >> 5) / 7), uint8_t(255 * ((i >> 2) & 7) / 7), uint8_t(85 * (i & 3))};
}

std::vector<uint8_t> PaletteEntry(const TEX& builder, int i) {
  const uint8_t* p = builder.GetPalette() + 3 * i;
  return {p[0], p[1], p[2]};
}

}  // namespace

// The repeated red at (3, 1) gets index 1 again, not a new entry. Entries past the three found
// colours are filled from the 3-3-2 palette.
TEST(TexBuilderPalette, FewColoursAreKeptExactlyInOrderOfFirstAppearance) {
  Image image(4, 2, 0x102030FF);
  image.Set(1, 0, 0xFF0000FF);
  image.Set(2, 1, 0x00FF00FF);
  image.Set(3, 1, 0xFF0000FF);
  image.Set(0, 1, 0x12345600);  // transparent: not a palette colour
  TEX builder;
  builder.AddCel(image.pixels.data(), 4, 2, 4, false, false);
  Built built = Build(builder);
  EXPECT_EQ(builder.GetColorCount(), 3);
  EXPECT_EQ(PaletteEntry(builder, 0), (std::vector<uint8_t>{0x10, 0x20, 0x30}));
  EXPECT_EQ(PaletteEntry(builder, 1), (std::vector<uint8_t>{0xFF, 0, 0}));
  EXPECT_EQ(PaletteEntry(builder, 2), (std::vector<uint8_t>{0, 0xFF, 0}));
  for (int i : {3, 100, 255}) EXPECT_EQ(PaletteEntry(builder, i), Entry332(i)) << i;
  std::vector<TexLoop>& loops = built.picture.loops;
  EXPECT_EQ(GetTexPixelInfo(loops, 0, 0, 3, 1).index, 1);
  EXPECT_EQ(GetTexPixelInfo(loops, 0, 0, 2, 1).index, 2);
  EXPECT_EQ(GetTexPixelInfo(loops, 0, 0, 0, 1).type, TEX_RUN_TRANSPARENT);
}

// Red falls as green rises, so all 256 colours differ and fill the palette with none left over.
// Finding index i at (i % 16, i / 16) shows that entries are handed out row by row.
TEST(TexBuilderPalette, ExactlyTwoHundredFiftySixColoursMapExactly) {
  Image image(16, 16);
  for (int i = 0; i < 256; ++i)
    image.Set(i % 16, i / 16, uint32_t(255 - i) << 24 | i << 16 | 0x07FF);
  TEX builder;
  builder.AddCel(image.pixels.data(), 16, 16, 4, false, false);
  Built built = Build(builder);
  EXPECT_EQ(builder.GetColorCount(), 256);
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(PaletteEntry(builder, i), (std::vector<uint8_t>{uint8_t(255 - i), uint8_t(i), 7}));
    ASSERT_EQ(GetTexPixelInfo(built.picture.loops, 0, 0, i % 16, i / 16).index, i);
  }
}

TEST(TexBuilderPalette, ThreeHundredColoursGoThroughMedianCutAndDithering) {
  // A smooth 300-colour ramp: dithering should keep each row's average close to the input.
  const int width = 300, height = 8;
  // The colour depends on x alone, so the eight rows repeat the same 300 colours, 44 more than the
  // palette holds.
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.Set(x, y,
                uint32_t(x * 255 / 299) << 24 | uint32_t(255 - x * 200 / 299) << 16 |
                    uint32_t((x * 7) % 256) << 8 | 0xFF);
  TEX builder;
  builder.AddCel(image.pixels.data(), width, height, 4, false, false);
  Built built = Build(builder);
  EXPECT_EQ(builder.GetColorCount(), 256);
  TSprite sprite(RESOURCE_TYPE_TEX, 1, built.bytes.data(), int32_t(built.bytes.size()), nullptr);
  long long totalError = 0;
  int exactPixels = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t rgba[4];
      sprite.GetPixel(0, 0, x, y, rgba, nullptr);
      const uint8_t* want = &image.pixels[(size_t(y) * width + x) * 4];
      int error = 0;
      for (int c = 0; c < 3; ++c) error += std::abs(int(rgba[c]) - int(want[c]));
      totalError += error;
      exactPixels += error == 0;
      ASSERT_EQ(rgba[3], 255);
    }
  // The mean runs over 300 * 8 * 3 = 7200 channels, so the limit of 6 allows a total error below
  // 43200.
  double meanError = double(totalError) / (width * height * 3);
  EXPECT_LT(meanError, 6.0);
  EXPECT_LT(exactPixels, width * height) << "300 colours cannot all be exact";
}

// Where alpha is 0 throughout, the colours decide: an all-black image stays transparent, while one
// coloured pixel makes even its black background opaque. In the third case one nonzero alpha is
// enough for the channel to be kept. In the add and overlay cases the background is dropped
// although its alpha is 255, because adding black or overlaying grey 128 changes nothing.
TEST(TexBuilderTransparency, AlphaChannelAndBlendModeNeutrals) {
  struct Case {
    const char* what;
    int mode;
    uint32_t background, spot;
    bool backgroundShows, spotShows;
  } cases[] = {
      {"black without alpha stays transparent", 4, 0x00000000, 0x00000000, false, false},
      {"one coloured pixel without alpha makes it opaque", 4, 0x00000000, 0xFF000000, true, true},
      {"alpha channel kept", 4, 0x00000000, 0xFF0000FF, false, true},
      {"multiply on white", 32, 0xFFFFFF00, 0x808080FF, false, true},
      {"add on black", 16, 0x000000FF, 0x404040FF, false, true},
      {"overlay on grey 128", 14, 0x808080FF, 0xA0A0A0FF, false, true},
  };
  for (const Case& c : cases) {
    Image image(3, 3, c.background);
    image.Set(1, 1, c.spot);
    TEX builder;
    builder.AddCel(image.pixels.data(), 3, 3, c.mode, false, false);
    Built built = Build(builder, c.mode);
    const TexCel& cel = OnlyCel(built);
    EXPECT_EQ(cel.width, 3) << c.what;
    auto shows = [&](int x, int y) {
      return GetTexPixelInfo(built.picture.loops, 0, 0, x, y).type != TEX_RUN_TRANSPARENT;
    };
    EXPECT_EQ(shows(0, 0), c.backgroundShows) << c.what;
    EXPECT_EQ(shows(1, 1), c.spotShows) << c.what;
    // In mode 4 an opaque pixel is coded with a plain run type, not with 4, so the run type equals
    // the mode just for the blend modes.
    if (c.spotShows && c.mode != 4) {
      EXPECT_EQ(GetTexPixelInfo(built.picture.loops, 0, 0, 1, 1).type, c.mode) << c.what;
    }
  }
}

// AddCel's fifth argument trims transparent borders and the sixth keeps the trimmed distance as
// offsets: 16 x 16 loses 2 pixels a side and becomes 12 x 12, at (2, 2) or (0, 0). Trimming a
// blank image leaves 0 x 0, as does an image of width 0, yet both keep their place in the loop.
TEST(TexBuilderCels, TrimKeepsOffsetsAndATransparentImageKeepsItsSizeUntrimmed) {
  Image bordered(16, 16, 0x00000000);
  for (int y = 2; y < 14; ++y)
    for (int x = 2; x < 14; ++x) bordered.Set(x, y, 0x336699FF);
  Image blank(7, 12, 0x00000000);  // a space glyph
  TEX builder;
  builder.AddCel(bordered.pixels.data(), 16, 16, 4, true, true);
  builder.AddCel(bordered.pixels.data(), 16, 16, 4, true, false);
  builder.AddCel(blank.pixels.data(), 7, 12, 4, false, false);
  builder.AddCel(blank.pixels.data(), 7, 12, 4, true, true);
  builder.AddCel(bordered.pixels.data(), 0, 16, 4, true, true);
  Built built = Build(builder);
  const std::vector<TexCel>& cels = built.picture.loops.at(0).cels;
  // A wrong count must stop the test, as the loop below indexes expected by cel number.
  ASSERT_EQ(cels.size(), 5u);
  struct Expected {
    int width, height, x, y;
  } expected[] = {{12, 12, 2, 2}, {12, 12, 0, 0}, {7, 12, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  for (size_t i = 0; i < cels.size(); ++i) {
    EXPECT_EQ(cels[i].width, expected[i].width) << i;
    EXPECT_EQ(cels[i].height, expected[i].height) << i;
    EXPECT_EQ(cels[i].xOffset, expected[i].x) << i;
    EXPECT_EQ(cels[i].yOffset, expected[i].y) << i;
  }
  EXPECT_EQ(GetTexPixelInfo(built.picture.loops, 0, 2, 6, 11).type, TEX_RUN_TRANSPARENT);
}

TEST(TexBuilderCels, SeparatorRowsSplitArtworkOnlyWhenAskedTo) {
  // Rows 0-3: a 4-wide band with a mark at (1, 2); row 4 a separator; rows 5-9 a mark at (3, 8).
  const int width = 6, height = 10;
  Image image(width, height, 0x00000000);
  image.Set(1, 2, 0xAA0000FF);
  image.Set(3, 8, 0x00AA00FF);
  for (int x = 0; x < width; ++x) image.Set(x, 4, x % 2 == 0 ? 0xF0F0F0FF : 0x101010FF);

  TEX artwork;
  // The seventh argument asks for splitting. The bands are trimmed and keep their offsets although
  // both flags for that are false. The second mark lies in row 8 and its band starts at row 5, so
  // its y offset is 8 - 5 = 3; the separator row itself becomes no cel.
  artwork.AddCel(image.pixels.data(), width, height, 4, false, false, true);
  Built split = Build(artwork);
  const std::vector<TexCel>& cels = split.picture.loops.at(0).cels;
  ASSERT_EQ(cels.size(), 2u);
  EXPECT_EQ(cels[0].width, 1);
  EXPECT_EQ(cels[0].height, 1);
  EXPECT_EQ(cels[0].xOffset, 1);
  EXPECT_EQ(cels[0].yOffset, 2);
  EXPECT_EQ(cels[1].xOffset, 3);
  EXPECT_EQ(cels[1].yOffset, 3);  // offsets count from the band's own top row

  // A glyph sheet never splits, even where a thin near-white glyph matches the pattern.
  Image glyph(1, 5, 0xF8F8F8FF);
  TEX font;
  font.AddCel(image.pixels.data(), width, height, 4, false, false);
  font.AddCel(glyph.pixels.data(), 1, 5, 4, true, true);
  Built whole = Build(font);
  ASSERT_EQ(whole.picture.loops.at(0).cels.size(), 2u);
  EXPECT_EQ(whole.picture.loops[0].cels[1].height, 5);
}

TEST(TexBuilderCels, AnOffsetMovesTheCelAndAddsToItsTrimmedBorders) {
  // A mark at (2, 1) of a 4 x 3 image: trimmed and kept it lies at (2, 1); moved by (-5, -3) it is
  // drawn left of and above the view's origin.
  Image image(4, 3, 0x00000000);
  image.Set(2, 1, 0xAA0000FF);
  TEX picture;
  picture.AddCel(image.pixels.data(), 4, 3, 4, true, true);
  // The move acts on the cel added last and is summed with its trimmed borders: 2 - 5 = -3 and 1 -
  // 3 = -2. The later move by (7, 0) leaves this cel alone.
  picture.OffsetPendingCel(-5, -3);
  picture.AddCel(image.pixels.data(), 4, 3, 4, false, false);
  picture.OffsetPendingCel(7, 0);
  Built built = Build(picture);
  const std::vector<TexCel>& cels = built.picture.loops.at(0).cels;
  ASSERT_EQ(cels.size(), 2u);
  EXPECT_EQ(cels[0].xOffset, -3);
  EXPECT_EQ(cels[0].yOffset, -2);
  EXPECT_EQ(cels[1].xOffset, 7);
  EXPECT_EQ(cels[1].yOffset, 0);
  EXPECT_EQ(cels[1].width, 4);
}

TEST(TexBuilderOutput, SizeAndLayoutOfASmallPicture) {
  // One loop, one 2 x 2 cel of two colours: each row codes to one literal run {2, 2, a, b}.
  Image image(2, 2, 0xFF0000FF);
  image.Set(1, 0, 0x0000FFFF);
  image.Set(0, 1, 0x0000FFFF);
  TEX builder;
  builder.AddCel(image.pixels.data(), 2, 2, 4, false, false);
  Built built = Build(builder);
  // Magic 8, palette 768 and loop count 2 make 778 bytes. Then come 2 for the cel count, 12 for
  // the cel header and, for each row, a 2-byte length and 5 bytes of run: 806 in all.
  EXPECT_EQ(builder.GetSize(), 778u + 2 + 12 + 2 * (2 + 5));
  EXPECT_EQ(built.bytes.size(), builder.GetSize());
  EXPECT_EQ(std::string(built.bytes.begin(), built.bytes.begin() + 8), "tex 1001");
  EXPECT_EQ(built.bytes[776] | built.bytes[777] << 8, 1);  // loops
  EXPECT_EQ(built.bytes[778] | built.bytes[779] << 8, 1);  // cels of the loop
  EXPECT_EQ(built.bytes[780] | built.bytes[781] << 8, 2);  // width
  EXPECT_EQ(built.bytes[792] | built.bytes[793] << 8, 5);  // first row's length
  // Offsets can still change after encoding, and the next write carries them. The casts below
  // bring back the sign: -3 is stored as FD FF, which reads as 65533 without one.
  builder.SetCelOffset(-3, 4);
  std::vector<uint8_t> moved = builder.WriteToVector();
  EXPECT_EQ(int16_t(moved[788] | moved[789] << 8), -3);
  EXPECT_EQ(int16_t(moved[790] | moved[791] << 8), 4);
}

TEST(TexBuilderOutput, DirectColourKeepsEveryColour) {
  Image image(20, 1);
  for (int x = 0; x < 20; ++x) image.Set(x, 0, uint32_t(x * 12) << 24 | 0x3456FF);
  TEX builder;
  builder.AddCel(image.pixels.data(), 20, 1, 128, false, false);
  Built built = Build(builder, 128);
  const uint8_t* runs = OnlyCel(built).rows[0].runs;
  EXPECT_EQ(runs[0], TEX_RUN_DIRECT);
  std::vector<uint32_t> dest(20, 0);
  // A direct run carries its own colours, so nothing of this all-zero table may show in the
  // result.
  uint32_t table[256] = {};
  PaintRowOpaque(dest.data(), runs, 0, 20, table, 255, 1);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(dest[x], 0xFF003456u | uint32_t(x * 12) << 16) << x;
}
