#include <gtest/gtest.h>

#include "gexlib/platform/movie_player.h"
#include "shell/intromovieroom.h"
#include "tests/shell/screens_fixture.h"
#include "tests/support/program_folder.h"

namespace screenstest {
namespace {

class IntroTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    shell->makeRoom = [](int32_t room) -> gexRoom* {
      if (room == 1001) return new IntroMovieRoom();
      return new looptest::TickRoom(room);
    };
  }
  // The data build's first movie (5 seconds long) under a name of the program folder.
  bool PutMovie(const char* name) {
    std::string bytes = testsupport::ReadFile(std::string(VARARU_GAME_DIR) + "/kaw.avi");
    if (bytes.empty()) return false;
    testsupport::WriteProgramFile(name, bytes);
    return true;
  }
  int32_t State() const {
    return GEXroom && GEXroom->GetScript() ? GEXroom->GetScript()->GetState() : -1;
  }
  // Runs cycles one tick apart until the room switches away from the intro, at most `limit`.
  int32_t CyclesUntilLeft(int32_t limit) {
    for (int32_t cycles = 1; cycles <= limit; ++cycles) {
      Frame(1);
      if (shell->GetCurrentRoomNum() != 1001) return cycles;
    }
    return -1;
  }
};

TEST_F(IntroTest, WithEveryMovieMissingThePassTakesSixCycles) {
  screens.movies[0] = "missing-a.avi";
  screens.movies[1] = "missing-b.avi";
  screens.movies[2] = "missing-c.avi";
  testing::internal::CaptureStderr();
  shell->NewRoom(1001);
  Frame(1);  // the switch, and state 0
  EXPECT_EQ(shell->GetCurrentRoomNum(), 1001);
  // States 1 to 5 take one cycle each; the switch happens at the start of the next.
  int32_t cycles = CyclesUntilLeft(20);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(cycles, 6);
  EXPECT_EQ(shell->GetCurrentRoomNum(), 1000);
  for (const char* name : {"missing-a.avi", "missing-b.avi", "missing-c.avi"})
    EXPECT_NE(log.find(std::string("Could not find movie ") + name), std::string::npos) << name;
  // Leaving the intro made the sound manager, once.
  EXPECT_EQ(screens.soundManagers, 1);
}

TEST_F(IntroTest, APlayingMovieIsPolledUntilItsEnd) {
  if (!PutMovie("kaw.avi")) GTEST_SKIP() << "the data build has not made kaw.avi";
  screens.movies[1] = screens.movies[2] = "missing.avi";
  testing::internal::CaptureStderr();
  shell->NewRoom(1001);
  Frame(1);
  ASSERT_NE(GetOpenMovie(), nullptr);
  EXPECT_TRUE(AreMovieLibrariesLoaded());
  EXPECT_EQ(State(), 0);
  // The movie gets two seconds, then a look every half second: still in state 1 at 4.5 s.
  for (int i = 0; i < 270; ++i) Frame(1);
  EXPECT_EQ(State(), 1);
  EXPECT_NE(GetOpenMovie(), nullptr);
  // Five seconds in, the next look finds it done and the company movie (missing) is skipped.
  int32_t cycles = CyclesUntilLeft(100);
  testing::internal::GetCapturedStderr();
  EXPECT_GT(cycles, 0);
  EXPECT_EQ(GetOpenMovie(), nullptr);
  EXPECT_EQ(shell->GetCurrentRoomNum(), 1000);
  EXPECT_FALSE(AreMovieLibrariesLoaded()) << "the rest of the run plays no movie";
}

TEST_F(IntroTest, AClickSkipsOnlyTheMoviePlaying) {
  if (!PutMovie("kaw.avi") || !PutMovie("valdane.avi"))
    GTEST_SKIP() << "the data build has not made kaw.avi";
  screens.movies[2] = "missing.avi";
  testing::internal::CaptureStderr();
  shell->NewRoom(1001);
  Frame(1);
  Send(GEX_EVENT_PRESS, 400, 300);
  EXPECT_TRUE(IsIntroSkipRequested());
  // The click is acted on at the first look, 120 ticks after the start.
  for (int i = 0; i < 119; ++i) Frame(1);
  EXPECT_EQ(State(), 0);
  Frame(1);
  EXPECT_EQ(State(), 1);
  EXPECT_FALSE(IsIntroSkipRequested());
  // The company movie starts at the cycle after and plays: the skip did not reach it.
  Frame(1);
  EXPECT_EQ(State(), 2);
  ASSERT_NE(GetOpenMovie(), nullptr);
  for (int i = 0; i < 150; ++i) Frame(1);
  EXPECT_EQ(State(), 3);
  testing::internal::GetCapturedStderr();
}

TEST_F(IntroTest, TheRoomSettingChoosesWhatFollows) {
  screens.movies[0] = screens.movies[1] = screens.movies[2] = "";
  screens.roomAfterIntro = 1002;
  testing::internal::CaptureStderr();
  shell->NewRoom(1001);
  Frame(1);
  CyclesUntilLeft(20);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(shell->GetCurrentRoomNum(), 1002);
}

}  // namespace
}  // namespace screenstest
