// Orbelle's content as the data build made it: every picture the room shows, with the cels and
// sizes the display steps through, the idle tracks within their tiles' cels, the sounds with clean
// ends at their levels, and the level-over texts with their one placeholder.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/tsprite.h"
#include "tests/support/program_folder.h"

namespace {

// A picture the room names: its cels, and the size of every cel (0 where cels are trimmed to what
// they draw and placed by their offsets).
struct Picture {
  int32_t number;
  int32_t cels;
  int32_t width, height;
};

std::vector<Picture> Manifest() {
  std::vector<Picture> pictures = {
      {3603000, 1, 800, 600}, {3603001, 1, 0, 0},   {3603002, 8, 50, 50},   {3603010, 1, 0, 0},
      {3603011, 1, 8, 30},    {3603012, 4, 0, 0},   {3603013, 1, 0, 0},     {3603014, 8, 0, 0},
      {3603020, 4, 0, 0},     {3603021, 4, 0, 0},   {3603022, 4, 0, 0},     {3603023, 1, 0, 0},
      {3603024, 1, 0, 0},     {3603025, 8, 72, 72}, {3603026, 1, 420, 560}, {3603030, 6, 0, 0},
      {3603031, 6, 0, 0},     {3603249, 1, 50, 50}, {3603250, 1, 50, 50},   {3603450, 1, 50, 50},
      {3603520, 1, 0, 0},
  };
  for (int32_t shape = 0; shape < 12; ++shape)
    for (int32_t color = 0; color < 8; ++color) {
      pictures.push_back({3603100 + 10 * shape + color, 8, 50, 50});
      pictures.push_back({3603300 + 10 * shape + color, 8, 50, 50});
    }
  for (int32_t color = 0; color < 8; ++color) {
    pictures.push_back({3603240 + color, 4, 50, 50});
    pictures.push_back({3603260 + color, 10, 0, 0});
    pictures.push_back({3603270 + color, 10, 0, 0});
    pictures.push_back({3603280 + color, 8, 0, 0});
  }
  pictures.push_back({3603289, 8, 0, 0});
  for (int32_t quarter = 0; quarter < 4; ++quarter)
    pictures.push_back({3603231 + quarter, 8, 50, 50});
  // The background animations: the detector's flash, then the sky's cycles.
  const int32_t backgroundCels[18] = {6, 4, 4, 8, 12, 4, 4, 6, 8, 6, 8, 8, 8, 8, 8, 4, 4, 16};
  for (int32_t i = 0; i < 18; ++i) pictures.push_back({3603500 + i, backgroundCels[i], 0, 0});
  return pictures;
}

class OrbelleContentTest : public ::testing::Test {
 protected:
  OrbelleContentTest() {
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    AddArchiveName("vararu.pod");
    manager.OpenArchives();
  }
  ~OrbelleContentTest() override {
    ClearArchiveFolders();
    ClearArchiveNames();
  }
  ResourceManager manager{nullptr};
};

TEST_F(OrbelleContentTest, EveryPictureHasTheCelsTheRoomSteps) {
  for (const Picture& picture : Manifest()) {
    SCOPED_TRACE(picture.number);
    auto* sprite = static_cast<TSprite*>(manager.Acquire(RESOURCE_TYPE_TEX, picture.number));
    ASSERT_NE(sprite, nullptr) << "run the data build (make build) first";
    ASSERT_EQ(sprite->GetNumLoops(), 1);
    EXPECT_EQ(sprite->GetNumCels(0), picture.cels);
    if (picture.width > 0) {
      for (int32_t cel = 0; cel < sprite->GetNumCels(0); ++cel) {
        EXPECT_EQ(sprite->GetWidth(0, cel), picture.width) << cel;
        EXPECT_EQ(sprite->GetHeight(0, cel), picture.height) << cel;
      }
    }
    manager.Release(sprite);
  }
}

// Each shape's idle track steps only through its tiles' cels, and never waits forever.
TEST_F(OrbelleContentTest, IdleTracksStayWithinTheirTiles) {
  constexpr uint32_t kTrack = 0x20534443u;  // 'CDS '
  for (int32_t shape = 0; shape < 12; ++shape) {
    SCOPED_TRACE(shape);
    Resource* track = manager.Acquire(kTrack, 3603100 + 10 * shape);
    ASSERT_NE(track, nullptr);
    const uint8_t* pairs = track->GetData();
    ASSERT_GE(track->GetSize(), 4);
    ASSERT_EQ(track->GetSize() % 2, 0);
    for (int32_t i = 0; i < track->GetSize(); i += 2) {
      EXPECT_LT(pairs[i], 8) << "cel of pair " << i / 2;
      EXPECT_GT(pairs[i + 1], 0) << "ticks of pair " << i / 2;
    }
    EXPECT_EQ(pairs[track->GetSize() - 2], 0) << "a tile ends its animation at rest";
    manager.Release(track);
  }
}

// The effects peak at -3 dBFS; the sounds under the music lie lower. All start and end at rest.
TEST(OrbelleSoundsTest, EffectsAreLevelledAndEndCleanly) {
  const std::string folder = std::string(VARARU_GAME_DIR) + "/../data/games/orbelle/";
  const int32_t effects[] = {3603000, 3603002, 3603003, 3603006, 3603007, 3603008, 3603009,
                             3603010, 3603011, 3603100, 3603101, 3603102, 3603103};
  const int32_t ambient[] = {3603201, 3603210, 3603211, 3603212, 3603213, 3603220,
                             3603221, 3603222, 3603223, 3603224, 3603225};
  auto check = [&](int32_t number, double lowest, double highest) {
    SCOPED_TRACE(number);
    const std::string bytes = testsupport::ReadFile(folder + std::to_string(number) + ".wav");
    ASSERT_GT(bytes.size(), 44u + 882u);
    std::vector<double> samples;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
      samples.push_back(int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8) / 32768.0);
    double peak = 0;
    for (double s : samples) peak = std::max(peak, std::fabs(s));
    const double dbfs = 20 * std::log10(peak);
    EXPECT_GE(dbfs, lowest);
    EXPECT_LE(dbfs, highest);
    EXPECT_LT(std::fabs(samples.front()), 0.002);
    EXPECT_LT(std::fabs(samples.back()), 0.01);
  };
  for (int32_t number : effects) check(number, -3.2, -2.8);
  for (int32_t number : ambient) check(number, -22, -14);
}

// The level's end puts the constellation's name into its text: exactly one placeholder.
TEST(OrbelleTextsTest, LevelOverTextsHoldOnePlaceholder) {
  std::ifstream table(std::string(VARARU_SOURCE_DIR) +
                      "/games/orbelle/content/strings/3603000.txt");
  int32_t found = 0, names = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.rfind("SID_ORBELLE_CONSTELLATION_NAME", 0) == 0) ++names;
    if (line.rfind("SID_ORBELLE_LEVELOVER", 0) != 0) continue;
    ++found;
    std::size_t percents = 0;
    for (std::size_t at = line.find('%'); at != std::string::npos; at = line.find('%', at + 1))
      ++percents;
    EXPECT_EQ(percents, 1u) << line;
    EXPECT_NE(line.find("%s"), std::string::npos) << line;
  }
  EXPECT_EQ(found, 2);
  EXPECT_EQ(names, 25);
}

}  // namespace
