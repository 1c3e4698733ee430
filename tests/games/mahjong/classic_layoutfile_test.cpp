/*
 * Checks the layout file code from bytes up to folders: a tile table is encoded into a fixed-size
 * record, records are parsed back or refused with a fault, and path formatting and lookup by name
 * find the files that hold them. Writer tests compare exact bytes, while reader tests start from
 * one valid record and change it case by case. The folder tests write real files into the program
 * folder, which is shared between tests and so is removed after each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/mahjong/model/mahjong.h"
#include "games/mahjong/model/mjclassiclayoutfile.h"
#include "tests/games/mahjong/classic_fixture.h"

namespace {

using mahjongtest::TableOf;

// Takes the first `count` four-byte runs. Asking for one more than the tiles need also brings in
// the zero run that ends the list.
std::vector<uint8_t> RunsOf(const std::vector<uint8_t>& record, std::size_t count) {
  return {record.begin() + MAHJONG_LAYOUT_RUNS_OFFSET,
          record.begin() + MAHJONG_LAYOUT_RUNS_OFFSET + std::ptrdiff_t(4 * count)};
}

TEST(LayoutWriterTest, FiveTouchingTilesAreOneRunAndAGapMakesTwo) {
  const std::vector<uint8_t> row = EncodeLayoutRecord(
      "Row", true, TableOf({{0, 3, 6}, {2, 3, 6}, {4, 3, 6}, {6, 3, 6}, {8, 3, 6}}));
  ASSERT_EQ(row.size(), MAHJONG_LAYOUT_BYTES);
  // A run is x, y, layer and tile count. Tiles are two columns wide, so starts at 0, 2, 4, 6 and 8
  // join into one run of 5 from column 0.
  EXPECT_EQ(RunsOf(row, 2), (std::vector<uint8_t>{0, 3, 6, 5, 0, 0, 0, 0}));
  const std::vector<uint8_t> gap = EncodeLayoutRecord("Gap", true, TableOf({{0, 1, 2}, {4, 1, 2}}));
  EXPECT_EQ(RunsOf(gap, 3), (std::vector<uint8_t>{0, 1, 2, 1, 4, 1, 2, 1, 0, 0, 0, 0}));
}

// A hand-made record: the bottom layer first, rows top to bottom, runs left to right; a tile half
// a column further on starts a run of its own.
TEST(LayoutWriterTest, WritesTheGoldenRecord) {
  std::vector<uint8_t> golden(MAHJONG_LAYOUT_BYTES, 0);
  const uint8_t head[] = {'T', 'M', 9, 7, 0, 'G', 'o', 'l', 'd'};
  std::memcpy(golden.data(), head, sizeof head);
  golden[MAHJONG_LAYOUT_USER_OFFSET] = 1;
  const uint8_t runs[] = {2, 0, 6, 2, 1, 2, 6, 1, 3, 2, 5, 1};
  std::memcpy(golden.data() + MAHJONG_LAYOUT_RUNS_OFFSET, runs, sizeof runs);
  // The table is deliberately out of order: its first tile, on layer 5, must come out as the last
  // run, and the tiles at columns 4 and 2 of row 0 must merge into the run 2, 0, 6, 2.
  EXPECT_EQ(EncodeLayoutRecord("Gold", true, TableOf({{3, 2, 5}, {4, 0, 6}, {1, 2, 6}, {2, 0, 6}})),
            golden);
}

TEST(LayoutWriterTest, AFifteenCharacterNameKeepsItsZeroAndALongerOneIsCut) {
  const std::vector<uint8_t> fifteen =
      EncodeLayoutRecord("ABCDEFGHIJKLMNO", false, TableOf({{0, 0, 6}}));
  EXPECT_EQ(std::string(fifteen.begin() + 5, fifteen.begin() + 20), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(fifteen[20], 0);
  EXPECT_EQ(fifteen[MAHJONG_LAYOUT_USER_OFFSET], 0);
  const std::vector<uint8_t> longer =
      EncodeLayoutRecord("ABCDEFGHIJKLMNOPQRST", false, TableOf({{0, 0, 6}}));
  // Bytes 0 to 20 cover the magic, the 15 name characters and the closing zero, so a cut name must
  // leave exactly the same start as one that fits.
  EXPECT_EQ(std::vector<uint8_t>(longer.begin(), longer.begin() + 21),
            std::vector<uint8_t>(fifteen.begin(), fifteen.begin() + 21));
}

// What the writer wrote, the reader reads back as the same tiles in the same order.
TEST(LayoutWriterTest, TheReaderReadsBackWhatTheWriterWrote) {
  MJMahjongState state;
  MahjongLayout layout;
  layout.name = "Round trip";
  // Layer 4 gives 8 rows of 12 tiles, 96 in all, and layer 5 adds 44 on odd columns up to the cap.
  // The 140 is a multiple of four and within 144, as the reader demands.
  for (uint8_t z = 4; z <= 6; ++z)
    for (uint8_t y = 0; y < 16; y += 2)
      for (uint8_t x = uint8_t(6 - z); x + 2 * (6 - z) <= 28; x += 2)
        if (layout.places.size() < 140) layout.places.push_back({x, y, z});
  MahjongLayoutCommon(state).PlaceLayoutTiles(layout, true);
  const std::vector<uint8_t> record = EncodeLayoutRecord(layout.name, true, state.Tiles());
  MahjongLayout read;
  ASSERT_EQ(ParseLayoutRecord(record.data(), record.size(), read), MahjongLayoutFault::kNone);
  EXPECT_EQ(read.name, layout.name);
  EXPECT_TRUE(read.user);
  ASSERT_EQ(read.places.size(), layout.places.size());
  // Sets are compared because the places were listed with the upper layer first while the record
  // starts at the bottom. With the equal sizes checked above, equal sets also rule out a tile lost
  // or doubled.
  std::set<std::tuple<int, int, int>> written, reread;
  for (std::size_t i = 0; i < read.places.size(); ++i) {
    written.insert({layout.places[i].x, layout.places[i].y, layout.places[i].z});
    reread.insert({read.places[i].x, read.places[i].y, read.places[i].z});
    if (i > 0) {
      EXPECT_GE(read.places[i - 1].z, read.places[i].z) << "the bottom layer comes first";
    }
  }
  EXPECT_EQ(written, reread);
}

// A valid record of four tiles, then changed by each case.
std::vector<uint8_t> FourTiles() {
  return EncodeLayoutRecord("Four", true, TableOf({{0, 0, 6}, {2, 0, 6}, {4, 0, 6}, {6, 0, 6}}));
}

// Replaces all runs and keeps the record's size. The area is zeroed first, so no old run survives
// behind the new ones and a zero run ends the list; `runs` must fit in the area.
void SetRuns(std::vector<uint8_t>& record, const std::vector<uint8_t>& runs) {
  std::fill(record.begin() + MAHJONG_LAYOUT_RUNS_OFFSET, record.end(), 0);
  std::copy(runs.begin(), runs.end(), record.begin() + MAHJONG_LAYOUT_RUNS_OFFSET);
}

// One change to a valid record and the result the reader must give; kNone marks a change that
// leaves the record readable. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct FaultCase {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> change;
  MahjongLayoutFault fault;
};

const FaultCase kFaultCases[] = {
    {"Short", [](auto& r) { r.pop_back(); }, MahjongLayoutFault::kShort},
    {"Magic", [](auto& r) { r[2] = 8; }, MahjongLayoutFault::kMagic},
    {"MagicWithoutItsZero", [](auto& r) { r[4] = 'x'; }, MahjongLayoutFault::kMagic},
    {"MagicInSmallLetters", [](auto& r) { r[0] = 't', r[1] = 'm'; }, MahjongLayoutFault::kNone},
    {"UnterminatedName", [](auto& r) { std::fill(r.begin() + 5, r.begin() + 21, 'n'); },
     MahjongLayoutFault::kUnterminatedName},
    {"UnterminatedRuns",
     [](auto& r) {
       // A nonzero first byte in each run leaves no all-zero run to end the list, even where the
       // tile count is 0.
       for (std::size_t at = MAHJONG_LAYOUT_RUNS_OFFSET; at < r.size(); at += 4) r[at] = 1;
     },
     MahjongLayoutFault::kUnterminatedRuns},
    {"EmptyRunsAreSkipped",
     [](auto& r) {
       // The first run has count 0, so its layer 9 is not held against it although the grid ends
       // at layer 6; the second run supplies the four tiles.
       SetRuns(r, {9, 9, 9, 0, 0, 0, 6, 4});
     },
     MahjongLayoutFault::kNone},
    {"MoreThan144Tiles",
     [](auto& r) {
       std::vector<uint8_t> runs;
       // 7 layers of 6 rows of 4 tiles make 168, each on a valid place, so the total is the only
       // thing wrong.
       for (uint8_t z = 0; z < 7; ++z)
         for (uint8_t y = 0; y < 6; ++y) runs.insert(runs.end(), {0, uint8_t(2 * y), z, 4});
       SetRuns(r, runs);
     },
     MahjongLayoutFault::kTooManyTiles},
    {"RunPastTheRightEdge",
     [](auto& r) {
       // The fourth tile would start at column 26 + 2 * 3 = 32, while the next case shows that 30
       // is still allowed.
       SetRuns(r, {26, 0, 6, 4});
     },
     MahjongLayoutFault::kOutOfRange},
    {"RunEndingAtTheLastColumn",
     [](auto& r) {
       // Tiles at columns 26, 28 and 30 in row 17 touch the limits of the grid; the single tile in
       // the second run brings the count to four.
       SetRuns(r, {26, 17, 6, 3, 0, 0, 6, 1});
     },
     MahjongLayoutFault::kNone},
    {"RowOffTheGrid",
     [](auto& r) {
       SetRuns(r, {0, 18, 6, 4});
     },
     MahjongLayoutFault::kOutOfRange},
    {"LayerOffTheGrid",
     [](auto& r) {
       SetRuns(r, {0, 0, 7, 4});
     },
     MahjongLayoutFault::kOutOfRange},
    {"NoTiles", [](auto& r) { SetRuns(r, {}); }, MahjongLayoutFault::kNoTiles},
    {"ThreeTiles",
     [](auto& r) {
       SetRuns(r, {0, 0, 6, 3});
     },
     MahjongLayoutFault::kNotMultipleOfFour},
    {"DuplicatePlace",
     [](auto& r) {
       // The first run covers columns 0, 2 and 4, and the second repeats 4. Four tiles in total
       // pass the multiple-of-four rule, leaving the repeated place as the fault.
       SetRuns(r, {0, 0, 6, 3, 4, 0, 6, 1});
     },
     MahjongLayoutFault::kDuplicatePlace},
};

class LayoutReaderTest : public testing::TestWithParam<FaultCase> {};

// Every fault refuses the whole record and leaves what the caller had.
TEST_P(LayoutReaderTest, RefusesOrReads) {
  std::vector<uint8_t> record = FourTiles();
  GetParam().change(record);
  MahjongLayout layout;
  // A marker that shows whether a refused record has touched the caller's layout.
  layout.name = "before";
  EXPECT_EQ(ParseLayoutRecord(record.data(), record.size(), layout), GetParam().fault);
  if (GetParam().fault != MahjongLayoutFault::kNone) {
    EXPECT_EQ(layout.name, "before");
    EXPECT_TRUE(layout.places.empty());
  } else {
    EXPECT_EQ(layout.places.size() % 4, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, LayoutReaderTest, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(LayoutPathTest, FormatsOnlyTwoFoldersAndOneNumber) {
  struct Case {
    const char* format;
    int number;
    const char* path;
  };
  // The format is used in the manner of printf, where each conversion must have a matching
  // argument. Accepted are two %s, one decimal number and %%, with a number from 0 to 99; a third
  // %s, a second number, %n, %x or a lone % at the end is refused.
  const Case cases[] = {
      {"%sLayouts%sLayout%02d.mjl", 7, ".\\Layouts\\Layout07.mjl"},
      {"%sLayouts%sLayout%02d.mjl", 99, ".\\Layouts\\Layout99.mjl"},
      {"%sL%s%d%%.mjl", 3, ".\\L\\3%.mjl"},
      {"%sLayouts%sLayout%02d.mjl", 100, ""},
      {"%sLayouts%sLayout%02d.mjl", -1, ""},
      {"%sLayout%02d.mjl", 1, ""},
      {"%s%s%s%d", 1, ""},
      {"%s%s%d%d", 1, ""},
      {"%s%s%n", 1, ""},
      {"%s%s%08x", 1, ""},
      {"%s%s%d%", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatLayoutPath(c.format, c.number), c.path) << c.format;
}

class LayoutFilesTest : public testing::Test {
 protected:
  void TearDown() override { mahjongtest::RemoveLayoutFolder(); }
  const MahjongLayoutFiles files_ = mahjongtest::GameLayoutFiles();
};

TEST_F(LayoutFilesTest, FindingANameSkipsDamagedFilesAndComparesLetterCase) {
  std::vector<uint8_t> damaged = FourTiles();
  // Five bytes copy the name with its zero, exactly replacing "Four".
  std::memcpy(damaged.data() + 5, "Mine", 5);
  // Three tiles make the record unreadable while its name still matches, so a search going by the
  // name alone could return this file.
  SetRuns(damaged, {0, 0, 6, 3});
  mahjongtest::WriteLayoutFile(files_.GetBuiltInLayoutPath(0), damaged);
  std::vector<uint8_t> good = FourTiles();
  std::memcpy(good.data() + 5, "Mine", 5);
  mahjongtest::WriteLayoutFile(files_.GetUserLayoutPath(4), good);
  EXPECT_EQ(files_.FindLayoutPath("Mine"), files_.GetUserLayoutPath(4));
  EXPECT_EQ(files_.FindLayoutPath("mine"), "");
  MahjongLayout layout;
  EXPECT_EQ(files_.ReadLayoutFile(files_.GetUserLayoutPath(5), layout),
            MahjongLayoutFault::kMissing);
}

TEST_F(LayoutFilesTest, AnUnknownNameFallsBackToClassicAndWithoutClassicThereIsNone) {
  mahjongtest::CopyBuiltInLayouts();
  const std::string classic = mahjongtest::MahjongText("SID_MAHJONG_CLASSIC");
  MahjongLayout layout;
  EXPECT_EQ(LoadLayout(files_, "Gone", classic, layout), MahjongLayoutSource::kClassic);
  EXPECT_EQ(layout.name, classic);
  EXPECT_EQ(LoadLayout(files_, "Pyramid", classic, layout), MahjongLayoutSource::kNamed);
  EXPECT_EQ(layout.name, "Pyramid");
  // Built-in layout 0 is Classic. With it gone the fallback has nothing to load, even though the
  // other built-in layouts are still there.
  std::filesystem::remove(mahjongtest::InProgramFolder(files_.GetBuiltInLayoutPath(0)));
  EXPECT_EQ(LoadLayout(files_, "Gone", classic, layout), MahjongLayoutSource::kNone);
}

// The data build's layouts, found where the game's path format says, all read; Classic is the
// first and the traditional 144-tile layout.
TEST_F(LayoutFilesTest, TheBuiltInLayoutsReadUnderTheGamesPathFormat) {
  mahjongtest::CopyBuiltInLayouts();
  std::set<std::string> names;
  int count = 0;
  for (int32_t n = 0; n < MAHJONG_BUILTIN_LAYOUTS; ++n) {
    MahjongLayout layout;
    const MahjongLayoutFault fault = files_.ReadLayoutFile(files_.GetBuiltInLayoutPath(n), layout);
    // Numbers without a file are passed over; a file that exists but does not read fails the test.
    if (fault == MahjongLayoutFault::kMissing) continue;
    ASSERT_EQ(fault, MahjongLayoutFault::kNone) << n;
    EXPECT_FALSE(layout.user);
    // Layouts are looked up by name, so a second file with the same name could not be told apart
    // from the first.
    EXPECT_TRUE(names.insert(layout.name).second) << layout.name;
    if (n == 0) {
      EXPECT_EQ(layout.name, mahjongtest::MahjongText("SID_MAHJONG_CLASSIC"));
      EXPECT_EQ(layout.places.size(), 144u);
    }
    ++count;
  }
  // Since missing files are skipped, an empty folder would pass the loop unnoticed without this
  // lower limit.
  EXPECT_GE(count, 24);
  EXPECT_LE(count, 40);
}

}  // namespace
