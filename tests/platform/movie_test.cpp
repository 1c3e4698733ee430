#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gexlib/platform/movie_player.h"
#include "tests/support/program_folder.h"

namespace {

// The data build's intro movies: 640 x 480 at 25 pictures a second with a PCM soundtrack.
std::vector<uint8_t> GameMovie(const char* name) {
  std::string bytes = testsupport::ReadFile(std::string(VARARU_GAME_DIR) + "/" + name);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

class MovieFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    kaw_ = GameMovie("kaw.avi");
    if (kaw_.empty()) GTEST_SKIP() << "the data build has not made kaw.avi";
  }
  std::vector<uint8_t> kaw_;
};

TEST_F(MovieFiles, OpeningKeepsOnlyWhatHoldsAPicture) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool opens;
  };
  std::vector<uint8_t> wav(kaw_.begin(), kaw_.end());
  // The same header with its type changed reads as a WAV file: only AVI is a movie.
  std::copy_n("WAVE", 4, wav.begin() + 8);
  std::vector<uint8_t> noise(40000);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = uint8_t(i * 2654435761u >> 13);
  std::vector<uint8_t> riffNoise = noise;
  std::copy_n("RIFF\x40\x9c\0\0AVI LIST", 16, riffNoise.begin());
  const Case cases[] = {
      {"the whole movie", kaw_, true},
      {"cut after its first pictures", {kaw_.begin(), kaw_.begin() + long(kaw_.size() / 3)}, true},
      {"cut inside its header", {kaw_.begin(), kaw_.begin() + 3000}, false},
      {"not AVI", wav, false},
      {"an AVI header over noise", riffNoise, false},
      {"noise", noise, false},
      {"empty", {}, false},
  };
  for (const Case& c : cases) {
    MovieDecoder decoder;
    EXPECT_EQ(decoder.OpenMemory(c.bytes), c.opens) << c.what;
    EXPECT_EQ(decoder.IsOpen(), c.opens) << c.what;
  }
}

TEST_F(MovieFiles, DecodesPicturesInOrderInTheFrameBuffersByteOrder) {
  MovieDecoder decoder;
  ASSERT_TRUE(decoder.OpenMemory(kaw_));
  EXPECT_EQ(decoder.GetWidth(), 640);
  EXPECT_EQ(decoder.GetHeight(), 480);
  EXPECT_EQ(decoder.GetLengthMs(), 5000);
  EXPECT_TRUE(decoder.HasAudio());

  MovieDecoder::Frame frame;
  int count = 0, lastMs = -1;
  std::vector<uint8_t> atThreeSeconds;
  while (decoder.NextFrame(&frame)) {
    EXPECT_GT(frame.timeMs, lastMs);
    lastMs = frame.timeMs;
    ASSERT_EQ(frame.pixels.size(), size_t(640 * 480 * 4));
    if (frame.timeMs == 3000) atThreeSeconds = frame.pixels;
    ++count;
  }
  EXPECT_EQ(count, 125);
  EXPECT_TRUE(decoder.AtEnd());
  // The centre of the saffron sun: blue, green, red in memory, so red leads and blue is low.
  ASSERT_FALSE(atThreeSeconds.empty());
  const uint8_t* sun = &atThreeSeconds[(size_t(260) * 640 + 320) * 4];
  EXPECT_GT(sun[2], 200);
  EXPECT_LT(sun[0], 110);
  EXPECT_EQ(sun[3], 255);
  // Five seconds of stereo sound came with the pictures (the last packets may be short).
  std::vector<int16_t> sound = decoder.TakeAudio();
  EXPECT_GT(sound.size(), size_t(MovieDecoder::kAudioRate * 2 * 4));
  EXPECT_TRUE(decoder.TakeAudio().empty());
}

TEST_F(MovieFiles, PlayerShowsWhatIsDueAndEndsAfterTheLength) {
  auto output = std::make_unique<NullMovieOutput>();
  NullMovieOutput* seen = output.get();
  MoviePlayer player(std::move(output));
  ASSERT_TRUE(player.OpenMemory(kaw_));
  EXPECT_EQ(player.GetMode(0), MOVIE_MODE_STOPPED);  // opened, not yet playing

  player.Center(800, 600);
  EXPECT_EQ(player.GetPlace().left, 80);
  EXPECT_EQ(player.GetPlace().top, 60);
  EXPECT_EQ(player.GetPlace().right, 720);

  uint32_t start = 0xFFFFF000u;  // the clock wraps around during the movie
  player.Play(start);
  EXPECT_EQ(seen->framesShown, 1);
  EXPECT_TRUE(seen->audioOpen);
  EXPECT_EQ(seen->lastPlace.left, 80);
  player.Update(start + 1000);
  // Pictures missed by a late cycle are skipped: one more is shown, not 25.
  EXPECT_EQ(seen->framesShown, 2);
  EXPECT_EQ(player.GetPositionMs(start + 1000), 1000);
  EXPECT_EQ(player.GetMode(start + 4999), MOVIE_MODE_PLAYING);
  EXPECT_EQ(player.GetMode(start + 5000), MOVIE_MODE_STOPPED);
  EXPECT_EQ(player.GetPositionMs(start + 9000), 5000);
  EXPECT_GT(seen->audioFrames, size_t(0));
  player.Close();
  EXPECT_FALSE(seen->audioOpen);
}

TEST_F(MovieFiles, AMovieCutShortIsDoneAfterTheLengthItStillHas) {
  std::vector<uint8_t> cut(kaw_.begin(), kaw_.begin() + long(kaw_.size() / 3));
  MoviePlayer player(nullptr);
  ASSERT_TRUE(player.OpenMemory(cut));
  player.Play(0);
  int32_t length = player.GetLengthMs();
  EXPECT_GT(length, 1000);
  EXPECT_LT(length, 5000);
  // Every picture there is gets read; the movie still runs to its length and then stops.
  player.Update(length - 1);
  EXPECT_EQ(player.GetMode(length - 1), MOVIE_MODE_PLAYING);
  EXPECT_EQ(player.GetMode(length), MOVIE_MODE_STOPPED);
}

// The media operations over the process's one open movie.
uint32_t gNow = 0;
uint32_t FakeNow() {
  return gNow;
}

class MediaOperations : public ::testing::Test {
 protected:
  void SetUp() override { SetMovieClock(FakeNow); }
  void TearDown() override {
    CloseMovie(nullptr);
    CloseAviDevice();
    SetMovieClock(nullptr);
  }
};

TEST_F(MediaOperations, AMissingMovieIsReportedAndCountsAsDone) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(OpenMovie(nullptr, "nowhere.avi"));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Could not find movie nowhere.avi"), std::string::npos) << log;
  EXPECT_EQ(GetOpenMovie(), nullptr);
  EXPECT_TRUE(PlayMovie(nullptr));
  EXPECT_TRUE(IsMovieDone(nullptr));
}

TEST_F(MediaOperations, AFileThatIsNotAMovieFailsToOpen) {
  const char broken[] = "RIFF\x10\0\0\0AVI LIST not really a movie";
  testsupport::WriteProgramFile("broken.avi", std::string(broken, sizeof broken - 1));
  EXPECT_TRUE(OpenAviDevice());
  EXPECT_FALSE(OpenMovie(nullptr, "broken.avi"));
  EXPECT_EQ(GetOpenMovie(), nullptr);
  EXPECT_TRUE(AreMovieLibrariesLoaded()) << "the device keeps them for the next movie";
  CloseAviDevice();
  EXPECT_FALSE(AreMovieLibrariesLoaded());
}

TEST_F(MediaOperations, AMovieOfTheProgramFolderPlaysToItsEnd) {
  std::vector<uint8_t> kaw = GameMovie("kaw.avi");
  if (kaw.empty()) GTEST_SKIP() << "the data build has not made kaw.avi";
  testsupport::WriteProgramFile("Intro/Kaw.avi", std::string(kaw.begin(), kaw.end()));
  gNow = 500;
  // Found whatever the case of its name.
  ASSERT_TRUE(OpenMovie(nullptr, "intro\\kaw.AVI"));
  ASSERT_NE(GetOpenMovie(), nullptr);
  EXPECT_TRUE(PlayMovie(nullptr));
  gNow = 3000;
  EXPECT_FALSE(IsMovieDone(nullptr));
  gNow = 5500;
  EXPECT_TRUE(IsMovieDone(nullptr));
  CloseMovie(nullptr);
  EXPECT_EQ(GetOpenMovie(), nullptr);
}

}  // namespace
