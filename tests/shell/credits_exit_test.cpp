#include <gtest/gtest.h>

#include "gexlib/gexview.h"
#include "shell/creditsroom.h"
#include "shell/exitscreenroom.h"
#include "tests/shell/screens_fixture.h"

namespace screenstest {
namespace {

class CreditsExitTest : public ScreensTest {
 protected:
  static constexpr int32_t kText = 9100010, kFarewell = 9100011;
  void SetUp() override {
    ScreensTest::SetUp();
    AddPicture(kText, PlacedPicture(1, 0, 0, 200, 20));
    AddPicture(kFarewell, PlacedPicture(1, 0, 0, 800, 600));
    screens.creditsText = kText;
    shell->makeRoom = [](int32_t room) -> gexRoom* {
      if (room == 1002) return new CreditsRoom();
      if (room == 1100) return new ExitScreenRoom();
      return new looptest::TickRoom(room);
    };
  }
  int32_t TextY() { return main->GetView(0)->GetY(); }
};

TEST_F(CreditsExitTest, TheCreditsRiseAStepEveryFiveTicksAndStartAgainFromBelow) {
  shell->NewRoom(1002);
  Frame(1);  // state 0: the text shown at its start
  EXPECT_FALSE(main->GetView(0)->IsHidden());
  Frame(1);  // state 1: placed at y 10
  EXPECT_EQ(TextY(), 10);
  struct Sample {
    int32_t ticks;  // after the first step
    int32_t y;
  };
  // y 10 down to -20 takes 30 steps of 5 ticks; the text is then 20 high and wholly above the
  // screen at the next y, so the step after shows it at the restart y, 605.
  const Sample samples[] = {{5, 9}, {50, 0}, {150, -20}, {155, 605}, {160, 604}, {200, 596}};
  int32_t done = 0;
  for (const Sample& s : samples) {
    for (; done < s.ticks; ++done) Frame(1);
    EXPECT_EQ(TextY(), s.y) << s.ticks;
  }
  EXPECT_EQ(main->GetView(0)->GetX(), 0);
}

TEST_F(CreditsExitTest, ThePressDoesNothingAndItsReleaseReturnsToTheMainScreen) {
  shell->NewRoom(1002);
  Frame(1);
  Send(GEX_EVENT_PRESS, 100, 100);
  Frame(1);
  EXPECT_EQ(shell->GetCurrentRoomNum(), 1002);
  Send(GEX_EVENT_RELEASE, 100, 100);
  Frame(1);
  EXPECT_EQ(shell->GetCurrentRoomNum(), 1000);
}

TEST_F(CreditsExitTest, TheExitScreenQuitsAfterFiveSecondsOrAtAClick) {
  struct Case {
    const char* what;
    int32_t clickAtCycle;  // -1: no click
    int32_t quitsAtCycle;  // counted from the switch's cycle, 0
  };
  // State 0 waits nothing, state 1 then waits 300 ticks; a click in state 0 only hurries state 0.
  const Case cases[] = {
      {"no click", -1, 301}, {"click at once", 0, 301}, {"click during the wait", 100, 101}};
  for (const Case& c : cases) {
    shell->quit = 0;
    screens.exitPicture = kFarewell;
    shell->NewRoom(1100);
    Frame(1);
    ASSERT_EQ(shell->GetCurrentRoomNum(), 1100) << c.what;
    EXPECT_EQ(static_cast<gexRoom*>(GEXroom)->GetPicture(), kFarewell);
    int32_t cycle = 0;
    for (; cycle < 400 && !shell->IsQuitting(); ++cycle) {
      if (cycle == c.clickAtCycle) Send(GEX_EVENT_PRESS, 400, 300);
      Frame(1);
    }
    EXPECT_EQ(cycle, c.quitsAtCycle) << c.what;
    shell->NewRoom(5);
    shell->quit = 0;
    Frame(1);
  }
}

TEST_F(CreditsExitTest, AMissingFarewellPictureLeavesTheScreenWithoutOne) {
  screens.exitPicture = 9100099;
  shell->NewRoom(1100);
  Frame(1);
  EXPECT_EQ(static_cast<gexRoom*>(GEXroom)->GetPicture(), 0);
}

}  // namespace
}  // namespace screenstest
