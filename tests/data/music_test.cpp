// The product's music and effects as the data build leaves them in the program folder: every song
// the music list can reach decodes, lasts 30 to 90 s, is not silence, sits below the effects, and
// loops without a click; every effect peaks at -3 dBFS and starts and ends at rest.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/program_folder.h"

extern char** environ;

namespace {

struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // interleaved
  size_t Frames() const { return channels ? samples.size() / size_t(channels) : 0; }
  double Seconds() const { return rate ? double(Frames()) / rate : 0.0; }
};

uint32_t Le32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t at) {
  return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// 16-bit PCM WAVE only: what lame decodes to and what the sound tool writes.
bool ParseWave(const std::string& bytes, Pcm& out) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE")) return false;
  bool haveFormat = false;
  for (size_t pos = 12; pos + 8 <= bytes.size();) {
    const uint32_t size = Le32(bytes, pos + 4);
    const size_t body = pos + 8;
    if (!bytes.compare(pos, 4, "fmt ") && body + 16 <= bytes.size()) {
      if (Le16(bytes, body) != 1 || Le16(bytes, body + 14) != 16) return false;
      out.channels = Le16(bytes, body + 2);
      out.rate = int(Le32(bytes, body + 4));
      haveFormat = out.channels > 0;
    } else if (!bytes.compare(pos, 4, "data") && haveFormat) {
      const size_t count = std::min<size_t>(size, bytes.size() - body) / 2;
      out.samples.resize(count);
      for (size_t i = 0; i < count; ++i)
        out.samples[i] = float(int16_t(Le16(bytes, body + 2 * i))) / 32768.0f;
      return true;
    }
    pos = body + size + (size & 1);
  }
  return false;
}

bool Run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool FileExists(const std::string& path) {
  return !testsupport::ReadFile(path).empty();
}

// The sound manager takes "<song>.wav" before "<song>.mp3"; an MP3 is decoded with lame.
bool LoadSong(int song, Pcm& out) {
  const std::string base = std::string(VARARU_GAME_DIR) + "/streams/" + std::to_string(song);
  if (FileExists(base + ".wav")) return ParseWave(testsupport::ReadFile(base + ".wav"), out);
  const std::string decoded = testsupport::ProgramFolder() + std::to_string(song) + ".wav";
  return Run({"lame", "--quiet", "--decode", base + ".mp3", decoded}) &&
         ParseWave(testsupport::ReadFile(decoded), out);
}

double Dbfs(double linear) {
  return 20.0 * std::log10(std::max(linear, 1e-9));
}

struct Levels {
  double peak = 0.0, rms = 0.0;
};

Levels Measure(const Pcm& pcm) {
  Levels levels;
  double sum = 0.0;
  for (float s : pcm.samples)
    sum += double(s) * s, levels.peak = std::max(levels.peak, double(std::fabs(s)));
  levels.rms = std::sqrt(sum / double(std::max<size_t>(1, pcm.samples.size())));
  return levels;
}

// How far the wave jumps where the song starts over, against how far it moves per sample while
// it plays (the 99.9th percentile of the sample-to-sample steps).
double SeamJumpRatio(const Pcm& pcm) {
  std::vector<float> steps;
  const size_t frames = pcm.Frames();
  const size_t c = size_t(pcm.channels);
  for (size_t i = c; i < pcm.samples.size(); ++i)
    steps.push_back(std::fabs(pcm.samples[i] - pcm.samples[i - c]));
  auto percentile = steps.begin() + std::ptrdiff_t(steps.size() * 999 / 1000);
  std::nth_element(steps.begin(), percentile, steps.end());
  const double typical = std::max(1e-4f, *percentile);
  double jump = 0.0;
  for (size_t ch = 0; ch < c; ++ch)
    jump = std::max(jump, double(std::fabs(pcm.samples[ch] - pcm.samples[(frames - 1) * c + ch])));
  return jump / typical;
}

// Every track of the product's music list, and for a medley every song it plays.
struct Track {
  const char* name;
  int number;
  std::vector<int> songs;
};

void PrintTo(const Track& track, std::ostream* out) {
  *out << track.name << " " << track.number;
}

const std::vector<Track>& MusicList() {
  static const std::vector<Track> kTracks = {
      {"Floating",
       2405510,
       {2405511, 2405512, 2405513, 2405514, 2405515, 2405516, 2405517, 2405518, 2405519, 2405520}},
      {"Jazzman", 2405018, {2405018}},
      {"Ocean", 2405019, {2405019}},
      {"ModernGroove", 2405550, {2405551, 2405552, 2405553}},
      {"StringQuartet", 2405560, {2405561, 2405562, 2405563, 2405564, 2405565}},
      {"Storm", 2405001, {2405001}},
      {"PianoSolo", 2405500, {2405501, 2405502, 2405503}},
      {"ElectroMusic", 2405540, {2405541, 2405542, 2405543}},
      {"Theme", 2405011, {2405011}},
      {"Anagrams", 3000, {3000}},
      {"Vessik", 3602240, {3602240, 3602340}},
  };
  return kTracks;
}

class MusicTrackTest : public testing::TestWithParam<Track> {};

TEST_P(MusicTrackTest, EverySongDecodesLoopsAndSitsBelowTheEffects) {
  for (int song : GetParam().songs) {
    SCOPED_TRACE(song);
    Pcm pcm;
    ASSERT_TRUE(LoadSong(song, pcm)) << "missing or undecodable in " << VARARU_GAME_DIR "/streams";
    EXPECT_EQ(pcm.rate, 44100);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_GE(pcm.Seconds(), 30.0);
    EXPECT_LE(pcm.Seconds(), 90.0);
    const Levels levels = Measure(pcm);
    EXPECT_GT(Dbfs(levels.rms), -30.0) << "close to silence";
    EXPECT_LT(Dbfs(levels.peak), -3.0) << "as loud as the effects";
    // Music that plays on for a minute is never silent for long: every 2 s holds sound.
    const size_t window = size_t(pcm.rate) * 2 * size_t(pcm.channels);
    for (size_t start = 0; start + window <= pcm.samples.size(); start += window) {
      double sum = 0.0;
      for (size_t i = start; i < start + window; ++i)
        sum += double(pcm.samples[i]) * pcm.samples[i];
      EXPECT_GT(Dbfs(std::sqrt(sum / double(window))), -45.0)
          << "quiet gap at " << double(start) / pcm.channels / pcm.rate << " s";
    }
    EXPECT_LT(SeamJumpRatio(pcm), 1.5) << "clicks where the loop starts over";
  }
}

INSTANTIATE_TEST_SUITE_P(ProductMusic, MusicTrackTest, testing::ValuesIn(MusicList()),
                         [](const testing::TestParamInfo<Track>& info) {
                           return std::string(info.param.name);
                         });

// A sound effect by its label and the wave the data build rendered for it.
struct Effect {
  std::string name;
  std::string wave;
};

void PrintTo(const Effect& effect, std::ostream* out) {
  *out << effect.name;
}

class EffectTest : public testing::TestWithParam<Effect> {};

TEST_P(EffectTest, PeaksAtMinusThreeAndStartsAndEndsAtRest) {
  const std::string& path = GetParam().wave;
  Pcm pcm;
  ASSERT_TRUE(ParseWave(testsupport::ReadFile(path), pcm)) << path;
  EXPECT_EQ(pcm.rate, 44100);
  EXPECT_NEAR(Dbfs(Measure(pcm).peak), -3.0, 0.1);
  ASSERT_GT(pcm.Frames(), 441u);
  // The 5 ms fades: the first and last samples are at rest, and the first millisecond is quiet.
  EXPECT_LT(std::fabs(pcm.samples.front()), 0.001f);
  EXPECT_LT(std::fabs(pcm.samples.back()), 0.01f);
  for (size_t i = 0; i < 44; ++i) EXPECT_LT(std::fabs(pcm.samples[i]), 0.2f) << i;
  EXPECT_LT(pcm.Seconds(), 2.0);
}

std::string EffectName(const testing::TestParamInfo<Effect>& info) {
  return info.param.name;
}

std::vector<Effect> RecipeExamples() {
  std::vector<Effect> effects;
  for (const char* name : {"success", "click", "failure", "chime"})
    effects.push_back({name, std::string(VARARU_GAME_DIR) + "/../sounds/" + name + ".wav"});
  return effects;
}

INSTANTIATE_TEST_SUITE_P(RecipeExamples, EffectTest, testing::ValuesIn(RecipeExamples()),
                         EffectName);

// Hangman's effects: one wave for every recipe of its sounds folder.
std::vector<Effect> HangmanEffects() {
  std::vector<Effect> effects;
  const std::filesystem::path recipes =
      std::filesystem::path(VARARU_SOURCE_DIR) / "games/hangman/content/sounds";
  for (const auto& entry : std::filesystem::directory_iterator(recipes)) {
    if (entry.path().extension() != ".sfx") continue;
    const std::string number = entry.path().stem().string();
    effects.push_back({"hangman_" + number,
                       std::string(VARARU_GAME_DIR) + "/../data/games/hangman/" + number + ".wav"});
  }
  std::sort(effects.begin(), effects.end(),
            [](const Effect& a, const Effect& b) { return a.name < b.name; });
  return effects;
}

INSTANTIATE_TEST_SUITE_P(HangmanEffects, EffectTest, testing::ValuesIn(HangmanEffects()),
                         EffectName);

std::string SolitaireWave(const std::string& number) {
  return std::string(VARARU_GAME_DIR) + "/../data/games/solitaire/" + number + ".wav";
}

// Solitaire's short effects; the hurry ticking, nine seconds long, has a test of its own.
std::vector<Effect> SolitaireEffects() {
  std::vector<Effect> effects;
  for (const char* number :
       {"4002", "4017", "4020", "7002", "7003", "7004", "7005", "7006", "7007", "7008", "7009",
        "7010", "7011", "7012", "7013", "7014", "8302", "5030"})
    effects.push_back({std::string("solitaire_") + number, SolitaireWave(number)});
  return effects;
}

INSTANTIATE_TEST_SUITE_P(SolitaireEffects, EffectTest, testing::ValuesIn(SolitaireEffects()),
                         EffectName);

// The arcade clock's hurry sound ticks through the last nine seconds of a round: as clean and as
// loud as the other effects, with a tick in every half second.
TEST(HurryTickingTest, TicksTwiceASecondForNineSeconds) {
  Pcm pcm;
  const std::string path = SolitaireWave("7001");
  ASSERT_TRUE(ParseWave(testsupport::ReadFile(path), pcm)) << path;
  EXPECT_NEAR(pcm.Seconds(), 9.0, 0.05);
  EXPECT_NEAR(Dbfs(Measure(pcm).peak), -3.0, 0.1);
  EXPECT_LT(std::fabs(pcm.samples.front()), 0.001f);
  const size_t half = size_t(pcm.rate) / 2;
  for (size_t start = 0; start + half <= pcm.samples.size(); start += half) {
    float loudest = 0;
    for (size_t i = start; i < start + half; ++i)
      loudest = std::max(loudest, std::fabs(pcm.samples[i]));
    EXPECT_GT(loudest, 0.2f) << "no tick at " << double(start) / pcm.rate << " s";
  }
}

}  // namespace
