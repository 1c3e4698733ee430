/*
 * Checks the TEX row painters, the alpha tables, the row encoder and the inverse colour map on
 * rows small enough to work out by hand. A row comes from Row or EncodeTexRow, a painter draws a
 * span of it over known pixels, and the result is compared exactly or within one step. Calls to
 * PaintRowBlended and PaintRowColoredAlpha follow a SelectAlphaTable call with the same alpha, and
 * the selected tables stay in place between calls.
 */
#include "gexlib/platform/texture.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/tex_fixtures.h"

using texfixtures::FixtureColor;
using texfixtures::Row;

namespace {

// The alpha byte is 0x11 while fixture colours have 0xFF, so a pixel painted from the fixture
// palette cannot equal it.
constexpr uint32_t kUntouched = 0x11223344;

std::vector<uint32_t> ColorTable() {
  std::vector<uint32_t> table(256);
  for (int i = 0; i < 256; ++i) table[i] = FixtureColor(i);
  return table;
}

// A grey destination pixel with its own alpha byte, to see that blends keep it.
uint32_t Grey(uint32_t value, uint32_t alpha = 0x40) {
  // Both arguments must fit in 0 to 255, or they spill into the next channel. Grey(128) is
  // 0x40808080.
  return alpha << 24 | value << 16 | value << 8 | value;
}

uint32_t Channel(uint32_t pixel, int shift) {
  return (pixel >> shift) & 0xFF;
}

}  // namespace

// Columns 0-4 are transparent, 5-14 have colour 3 and 15-19 colours 20 to 24. Four pixels from
// column 13 thus take the last two of the repeat and the first two literals.
TEST(TexRowPainters, PartialSpansStartInsideTheRunHoldingTheColumn) {
  // Width 20: five transparent, ten of colour 3, then five single colours.
  std::vector<uint8_t> row = Row({{1, 5, {}}, {8, 10, {3}}, {2, 5, {20, 21, 22, 23, 24}}});
  std::vector<uint32_t> table = ColorTable();
  struct Case {
    int start, count;
    std::vector<uint32_t> expected;
  } cases[] = {
      {7, 6, std::vector<uint32_t>(6, FixtureColor(3))},
      {3, 4, {kUntouched, kUntouched, FixtureColor(3), FixtureColor(3)}},
      {13, 4, {FixtureColor(3), FixtureColor(3), FixtureColor(20), FixtureColor(21)}},
      {17, 3, {FixtureColor(22), FixtureColor(23), FixtureColor(24)}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> dest(c.expected.size() + 1, kUntouched);
    // Column c.start lands in dest[0], so dest stands for the span and not for the whole row. The
    // one extra pixel at its end is a guard.
    PaintRowOpaque(dest.data(), row.data(), c.start, c.count, table.data(), 255, 1);
    std::vector<uint32_t> painted(dest.begin(), dest.end() - 1);
    EXPECT_EQ(painted, c.expected) << "from column " << c.start;
    EXPECT_EQ(dest.back(), kUntouched) << "painted past the span from column " << c.start;
  }
}

TEST(TexRowPainters, RunOfCountZeroEndsTheRow) {
  // The empty run sits before a run of colour 6 that would otherwise fill columns 2 and 3.
  std::vector<uint8_t> row = Row({{8, 2, {5}}, {2, 0, {}}, {8, 2, {6}}});
  std::vector<uint32_t> table = ColorTable();
  std::vector<uint32_t> dest(4, kUntouched);
  PaintRowOpaque(dest.data(), row.data(), 0, 4, table.data(), 255, 1);
  EXPECT_EQ(dest,
            (std::vector<uint32_t>{FixtureColor(5), FixtureColor(5), kUntouched, kUntouched}));
}

TEST(TexRowPainters, TranslucentRunsAtPixelAlphaZeroAndFull) {
  std::vector<uint32_t> table(256, 0xFF000000);  // every entry opaque black
  // The blend is d - ((d - s) * a >> 8), and the shift rounds down, also below zero. White over
  // black gives 0 - (-32640 >> 8) = 128; black over white gives 255 - (32640 >> 8) = 255 - 127 =
  // 128. The destination keeps its alpha byte of 0x40.
  struct Case {
    const char* what;
    std::vector<uint8_t> row;
    uint32_t dest, expected;
  } cases[] = {
      // Alpha 0 leaves the pixel as it was.
      {"indexed, alpha 0", Row({{4, 1, {7, 0}}}), Grey(255), Grey(255)},
      // Alpha 255 gives d - ((d - s) * 255 >> 8): one step above black, not black.
      {"indexed, alpha 255", Row({{4, 1, {7, 255}}}), Grey(255), Grey(1)},
      {"direct, alpha 0", Row({{132, 1, {0, 0, 0, 0}}}), Grey(255), Grey(255)},
      {"direct, alpha 255", Row({{132, 1, {0, 0, 0, 255}}}), Grey(255), Grey(1)},
      // White over black at 128 and black over white both give 128.
      {"direct, alpha 128 white over black", Row({{132, 1, {255, 255, 255, 128}}}), Grey(0),
       Grey(128)},
      {"indexed, alpha 128 black over white", Row({{4, 1, {9, 128}}}), Grey(255), Grey(128)},
  };
  for (const Case& c : cases) {
    uint32_t dest = c.dest;
    PaintRowOpaque(&dest, c.row.data(), 0, 1, table.data(), 255, 1);
    EXPECT_EQ(dest, c.expected) << c.what;
  }
}

TEST(TexRowPainters, OpaqueCopiesWholeEntriesAndScaledBlendsKeepDestinationAlpha) {
  std::vector<uint32_t> table = ColorTable();
  std::vector<uint8_t> row = Row({{2, 2, {40, 41}}});
  uint32_t single[2] = {Grey(9), Grey(9)};
  PaintRowOpaque(single, row.data(), 0, 2, table.data(), 255, 1);
  EXPECT_EQ(single[0], FixtureColor(40));  // alpha byte included

  // At scale 2 the same pixels are blended at alpha 255 into two destination pixels each.
  uint32_t scaled[5] = {Grey(0), Grey(0), Grey(0), Grey(0), kUntouched};
  SelectAlphaTable(255);
  // The count is in source pixels: 2 at scale 2 writes four, and the fifth is a guard.
  PaintRowBlended(scaled, row.data(), 0, 2, table.data(), 255, 2);
  for (int i = 0; i < 4; ++i) {
    uint32_t source = FixtureColor(i < 2 ? 40 : 41);
    EXPECT_EQ(scaled[i] >> 24, 0x40u) << i;
    // The subtraction is unsigned, so a channel brighter than its source wraps to a huge value and
    // fails too.
    for (int shift : {0, 8, 16})
      EXPECT_LE(Channel(source, shift) - Channel(scaled[i], shift), 1u) << i;
  }
  EXPECT_EQ(scaled[4], kUntouched);
}

TEST(TexRowPainters, DrawingAlphaScalesEveryRunType) {
  std::vector<uint32_t> table(256, 0xFFFFFFFF);  // white
  // One selection serves the whole loop, since each case draws at 128. White over black then gives
  // 0 - (-255 * 128 >> 8) = 128 for the run types that paint.
  SelectAlphaTable(128);
  struct Case {
    const char* what;
    std::vector<uint8_t> row;
    uint32_t expected;  // over black
  } cases[] = {
      {"indexed", Row({{2, 1, {1}}}), Grey(128)},
      {"repeat", Row({{8, 1, {1}}}), Grey(128)},
      {"direct", Row({{130, 1, {255, 255, 255}}}), Grey(128)},
      {"direct repeat", Row({{136, 1, {255, 255, 255}}}), Grey(128)},
      // Pixel alpha 255 becomes 128 through the alpha table, then blends.
      {"translucent", Row({{4, 1, {1, 255}}}), Grey(128)},
      {"transparent", Row({{1, 1, {}}}), Grey(0)},
  };
  for (const Case& c : cases) {
    uint32_t dest = Grey(0);
    PaintRowBlended(&dest, c.row.data(), 0, 1, table.data(), 128, 1);
    EXPECT_EQ(dest, c.expected) << c.what;
  }
}

TEST(TexRowPainters, BlendRunTypesCombineWithTheDestination) {
  std::vector<uint32_t> table(256);
  for (int i = 0; i < 256; ++i) table[i] = 0xFF000000u | uint32_t(i) * 0x010101u;
  // Type 14 scales the source's distance from 128 by the smaller of d and 255 - d: on 100 with 192
  // it adds 64 * 100 >> 7 = 50, on 200 with 0 it takes away 55. Type 15 adds the source scaled by
  // the room above d: 128 * 155 >> 8 = 77. Multiplying by black at alpha 128 uses the factor 255 -
  // 127 = 128, so 200 becomes 100.
  struct Case {
    uint8_t type;
    int alpha;
    uint32_t dest, source, expected;
  } cases[] = {
      {16, 255, 200, 100, 255},  // add saturates
      {16, 128, 100, 100, 100 + (128 * 100 >> 8)},
      {32, 255, 255, 255, 254},  // multiply by white: d * 255 >> 8
      {32, 255, 200, 128, 100},
      {32, 0, 200, 10, 200 * 255 >> 8},  // alpha 0 still leaves d * 255 >> 8
      {32, 128, 200, 0, (200 * (255 - (128 * 255 >> 8))) >> 8},
      {14, 255, 100, 128, 100},  // overlay around grey 128 is neutral at 128
      {14, 255, 100, 192, 100 + ((64 * 100) >> 7)},
      {14, 255, 200, 0, 200 + ((-128 * 55) >> 7)},
      {14, 128, 100, 192, 100 + ((64 * ((128 * 100) >> 8)) >> 7)},
      {15, 255, 100, 128, 100 + ((128 * 155) >> 8)},
      {15, 128, 100, 128, 100 + ((64 * 155) >> 8)},
      {64, 255, 200, 128, 255},
      {64, 255, 100, 128, 150},
      {64, 128, 100, 128, 100 + ((128 * ((128 * (255 - ((128 * 155) >> 8))) >> 8)) >> 8)},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> row = Row({{c.type, 1, {uint8_t(c.source)}}});
    uint32_t dest = Grey(c.dest, 0x33);
    SelectAlphaTable(c.alpha);
    // Full alpha goes through the opaque painter and the rest through the blended one, so the
    // blend types are checked in both. The 0x33 alpha byte must survive either way.
    if (c.alpha == 255)
      PaintRowOpaque(&dest, row.data(), 0, 1, table.data(), 255, 1);
    else
      PaintRowBlended(&dest, row.data(), 0, 1, table.data(), c.alpha, 1);
    EXPECT_EQ(dest, Grey(c.expected, 0x33)) << "type " << int(c.type) << " alpha " << c.alpha
                                            << " on " << c.dest << " with " << c.source;
  }
}

TEST(TexRowPainters, ColoredAlphaMarksTranslucentAndBlendRuns) {
  std::vector<uint32_t> table = ColorTable();
  // All three runs use index 3, so the different results come from the run types alone.
  std::vector<uint8_t> row = Row({{4, 1, {3, 255}}, {16, 1, {3}}, {2, 1, {3}}});
  uint32_t dest[3] = {0xFF000000, 0xFF000000, 0xFF000000};
  SelectAlphaTable(255);
  PaintRowColoredAlpha(dest, row.data(), 0, 3, table.data(), 255, 1);
  EXPECT_EQ(dest[0] & 0xFFFFFF, 0xF827F2u);  // (248, 39, 242) at alpha 255 over black
  EXPECT_EQ(dest[1] & 0xFFFFFF, 0xF74228u);  // (247, 66, 40) added to black
  EXPECT_EQ(dest[2], FixtureColor(3));       // plain colours keep their own
}

TEST(TexAlphaTable, HoldsTheLastTwoAlphas) {
  // Whatever earlier tests left behind, the first two selections fill both slots. Entry i is i *
  // alpha / 255 rounded down, so half[100] is 50.
  const uint8_t* half = SelectAlphaTable(128);
  EXPECT_EQ(half[255], 128);
  EXPECT_EQ(half[100], 100 * 128 / 255);
  const uint8_t* quarter = SelectAlphaTable(64);
  EXPECT_EQ(SelectAlphaTable(128), half);  // still kept
  EXPECT_EQ(SelectAlphaTable(64), quarter);
  // At this point 64 was used last, so 85 takes the place of 128, and half may no longer be read
  // as the table for 128.
  const uint8_t* third = SelectAlphaTable(85);  // replaces the older slot
  EXPECT_EQ(third[255], 85);
  EXPECT_EQ(SelectAlphaTable(64)[255], 64);

  // A table used again is the newer one, whichever slot it sits in: a new alpha replaces the other.
  const uint8_t* ten = SelectAlphaTable(10);
  SelectAlphaTable(20);
  EXPECT_EQ(SelectAlphaTable(10), ten);
  SelectAlphaTable(30);
  EXPECT_EQ(SelectAlphaTable(10), ten);
  EXPECT_EQ(SelectAlphaTable(30)[255], 30);
}

TEST(TexRowEncoder, ChoosesRunsByLengthAndAlpha) {
  // A repeat starts at 10 equal pixels, but in blend mode 16 even 11 equal ones stay literal. When
  // alphas are given they decide the run: 0 is transparent, 255 plain, and a value between is
  // stored after its pixel's colour. In direct mode without alphas the black pixel is the
  // transparent one, and the fourth byte of a pixel is not coded.
  struct Case {
    const char* what;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> alphas;  // empty: none given
    int mode;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"9 equal stay literal",
       std::vector<uint8_t>(9, 5),
       {},
       4,
       Row({{2, 9, std::vector<uint8_t>(9, 5)}})},
      {"10 equal repeat", std::vector<uint8_t>(10, 5), {}, 4, Row({{8, 10, {5}}})},
      {"12 equal then 3 others",
       {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7, 8},
       {},
       4,
       Row({{8, 12, {5}}, {2, 3, {6, 7, 8}}})},
      {"literal stops where a repeat starts",
       {1, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
       {},
       4,
       Row({{2, 2, {1, 2}}, {8, 10, {4}}})},
      {"index 0 without alpha is transparent", {0, 0, 3}, {}, 4, Row({{1, 2, {}}, {2, 1, {3}}})},
      {"alpha bytes",
       {9, 9, 9, 9},
       {0, 0, 128, 255},
       4,
       Row({{1, 2, {}}, {4, 1, {9, 128}}, {2, 1, {9}}})},
      {"blend mode takes all opaque pixels",
       {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0},
       {},
       16,
       Row({{16, 11, std::vector<uint8_t>(11, 3)}, {1, 1, {}}})},
      {"direct",
       {1, 2, 3, 0, 0, 0, 0, 0, 4, 5, 6, 0},
       {},
       128,
       Row({{130, 1, {1, 2, 3}}, {1, 1, {}}, {130, 1, {4, 5, 6}}})},
      {"direct partial", {1, 2, 3, 0}, {77}, 128, Row({{132, 1, {1, 2, 3, 77}}})},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> runs;
    // The count is in pixels: a direct pixel takes 4 bytes, an indexed one 1.
    int count = int(c.pixels.size()) / (c.mode == 128 ? 4 : 1);
    ASSERT_TRUE(EncodeTexRow(c.pixels.data(), count, c.alphas.empty() ? nullptr : c.alphas.data(),
                             c.mode, runs))
        << c.what;
    EXPECT_EQ(runs, c.expected) << c.what;
  }
}

TEST(TexRowEncoder, WideRowsGrowAndRowsTooLongFail) {
  // An 800-pixel direct row of changing colours needs 3 + 3 x 800 bytes.
  std::vector<uint8_t> wide(800 * 4);
  // Neighbours differ, so no repeat forms, and the third byte of 1 keeps pixel 0 from being black
  // and therefore transparent.
  for (int i = 0; i < 800; ++i) {
    wide[4 * i] = uint8_t(i);
    wide[4 * i + 1] = uint8_t(i >> 8);
    wide[4 * i + 2] = 1;
  }
  std::vector<uint8_t> runs;
  ASSERT_TRUE(EncodeTexRow(wide.data(), 800, nullptr, 128, runs));
  EXPECT_EQ(runs.size(), 2403u);

  // 17,000 translucent direct pixels would need 68,003 bytes: more than a length field holds.
  std::vector<uint8_t> huge(17000 * 4, 7), alphas(17000, 100);
  // Four bytes a pixel plus 3 of run header exceed the 65,535 that a 16-bit length can hold. The
  // failure also clears the 2403 bytes that runs still held from the row above.
  EXPECT_FALSE(EncodeTexRow(huge.data(), 17000, alphas.data(), 128, runs));
  EXPECT_TRUE(runs.empty());
  EXPECT_FALSE(EncodeTexRow(huge.data(), 4, nullptr, 5, runs)) << "unknown mode";
}

TEST(TexEncodeAndPaint, CodedRowsPaintBackTheirPixels) {
  std::vector<uint8_t> indices = {0, 0, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 1, 2, 3, 0, 9};
  std::vector<uint8_t> runs;
  ASSERT_TRUE(EncodeTexRow(indices.data(), int(indices.size()), nullptr, 4, runs));
  std::vector<uint32_t> table = ColorTable();
  // Starting at every column makes the painter enter each run at each of its positions, not just
  // at run borders.
  for (int start = 0; start < int(indices.size()); ++start) {
    std::vector<uint32_t> dest(indices.size(), kUntouched);
    int count = int(indices.size()) - start;
    PaintRowOpaque(dest.data(), runs.data(), start, count, table.data(), 255, 1);
    for (int i = 0; i < count; ++i) {
      uint8_t index = indices[start + i];
      EXPECT_EQ(dest[i], index ? FixtureColor(index) : kUntouched) << start << " " << i;
    }
  }
}

// Long literal runs take the processor's widest look-up where it has one: every entry of the
// table, every byte of a pixel and every length and start around its blocks must come out as
// the plain look-up gives them.
TEST(TexEncodeAndPaint, LongIndexRunsPaintEveryEntryExactly) {
  std::vector<uint8_t> indices(700);
  // Values run from 1 to 255, never the transparent 0, and neighbours differ, so the whole row
  // stays literal. As 7 and 255 share no factor, the first 255 pixels use each of those values
  // once.
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint8_t(1 + (i * 7) % 255);
  std::vector<uint8_t> runs;
  ASSERT_TRUE(EncodeTexRow(indices.data(), int(indices.size()), nullptr, 4, runs));
  std::vector<uint32_t> table(256);
  for (uint32_t i = 0; i < 256; ++i) table[i] = (i + 1) * 0x9E3779B1u;
  for (int start : {0, 1, 63}) {
    // The counts lie just below, at and just above 64, then at 128, one short of 192, and at 600.
    // The furthest span ends at 63 + 600 = 663, inside the 700 pixels.
    for (int count : {63, 64, 65, 128, 191, 600}) {
      std::vector<uint32_t> dest(size_t(count) + 1, kUntouched);
      PaintRowOpaque(dest.data(), runs.data(), start, count, table.data(), 255, 1);
      for (int i = 0; i < count; ++i)
        ASSERT_EQ(dest[i], table[indices[start + i]]) << start << " + " << i << " of " << count;
      EXPECT_EQ(dest.back(), kUntouched) << "painted past " << count << " from " << start;
    }
  }
}

TEST(TexInverseColorMap, NearestEntryWithinReachElseZero) {
  std::vector<uint8_t> palette(768, 0);
  auto set = [&](int i, uint8_t r, uint8_t g, uint8_t b) {
    palette[3 * i] = r;
    palette[3 * i + 1] = g;
    palette[3 * i + 2] = b;
  };
  for (int i = 0; i < 256; ++i) set(i, 0, 0, 0);  // all black ...
  set(0, 250, 0, 250);                            // ... but entry 0
  set(5, 200, 40, 40);
  set(6, 200, 40, 40);  // same colour later: the earlier entry wins
  set(9, 255, 255, 255);
  static InverseColorMap map;
  map.Build(palette.data());
  // Black finds entry 1, the first black one, as entry 0 was overwritten. Grey 128 is 72, 88 and
  // 88 away from entry 5, so within 100 on each channel, while white is 127 away. The last colour
  // is out of reach of entry 0 as well, 248 away in green: the answer 0 there means no match.
  struct Case {
    uint8_t r, g, b;
    int expected;
  } cases[] = {{0, 0, 0, 1},       {200, 40, 40, 5},   {210, 50, 33, 5},
               {248, 248, 248, 9}, {128, 128, 128, 5},  // black is 128 away on each channel
               {160, 248, 0, 0}};                       // nothing within 100 on every channel
  for (const Case& c : cases)
    EXPECT_EQ(map.Lookup(c.r, c.g, c.b), c.expected)
        << int(c.r) << "," << int(c.g) << "," << int(c.b);
}
