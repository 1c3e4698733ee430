/*
 * Drives a clock through plane cycles and checks that it counts 60 ticks to a second, down to zero
 * or upwards. A small subclass records each readout and the cycle in which zero was reached, and
 * the tests compare these with the clock's ticks and seconds. Each test deletes the clocks it
 * makes.
 */
#include "gexlib/gextimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/control_fixture.h"

namespace enginetest {
namespace {

// A clock that keeps what it was asked to show and when it reached zero.
class ReadoutClock : public gexTimer {
 public:
  void UpdateDisplay(int32_t) override { shown.push_back(GetSeconds()); }
  void OnZero() override {
    zeroAtCycle = cycles;
    gexTimer::OnZero();
  }
  void Doit() override {
    // Counted before the base step, so that OnZero, which runs inside it, sees the current cycle:
    // 180 and not 179.
    cycles++;
    gexTimer::Doit();
  }
  void StopAtZero(bool flag) { stopAtZero = flag ? 1 : 0; }

  std::vector<int32_t> shown;
  int32_t cycles = 0;
  int32_t zeroAtCycle = -1;
};

class ClockTest : public ControlTest {
 protected:
  ReadoutClock* MakeClock() {
    auto* clock = new ReadoutClock();
    clock->SetPlane(plane);
    return clock;
  }
};

TEST_F(ClockTest, CountsDownInWholeSecondsAndReportsZero) {
  for (bool stopAtZero : {true, false}) {
    ReadoutClock* clock = MakeClock();
    clock->StopAtZero(stopAtZero);
    clock->Begin(true);
    clock->CountDownFrom(3);
    clock->Start();
    struct {
      int32_t ticks;
      int32_t seconds;
    } readings[] = {{180, 3}, {121, 3}, {120, 2}, {61, 2}, {60, 1}, {1, 1}, {0, 0}};
    // Seconds round up while counting down: 121 ticks read 3 and 120 read 2, so 1 stays up until
    // the last tick. The readings must descend, because the clock is only run forward between
    // them.
    for (const auto& r : readings) {
      while (clock->GetTicks() > r.ticks) RunCycles(1);
      EXPECT_EQ(clock->GetSeconds(), r.seconds) << "at " << r.ticks << " ticks";
    }
    EXPECT_EQ(clock->zeroAtCycle, 180);
    RunCycles(1);
    EXPECT_EQ(clock->GetTicks(), stopAtZero ? 0 : -1);
    EXPECT_EQ(clock->IsStopped(), stopAtZero);
    delete clock;
  }
}

TEST_F(ClockTest, CountsUpWithoutZero) {
  ReadoutClock* clock = MakeClock();
  clock->Begin(false);
  RunCycles(125);
  EXPECT_EQ(clock->GetTicks(), 125);
  // Counting up rounds down instead: 125 / 60 reads 2.
  EXPECT_EQ(clock->GetSeconds(), 2);
  EXPECT_EQ(clock->zeroAtCycle, -1);
  clock->CountUpFrom(10);
  EXPECT_EQ(clock->GetSeconds(), 10);
  delete clock;
}

TEST_F(ClockTest, BeginPausedShowsZeroAndWaits) {
  ReadoutClock* clock = MakeClock();
  clock->Begin(true);
  ASSERT_FALSE(clock->shown.empty());
  EXPECT_EQ(clock->shown.back(), 0);
  RunCycles(30);
  EXPECT_EQ(clock->GetTicks(), 0);
  EXPECT_TRUE(clock->IsStopped());
  clock->Start();
  RunCycles(30);
  EXPECT_EQ(clock->GetTicks(), 30);
  clock->Stop();
  RunCycles(30);
  EXPECT_EQ(clock->GetTicks(), 30);
  // Every tick redrew the readout.
  EXPECT_EQ(clock->shown.size(), 2u + 30u);
  delete clock;
}

}  // namespace
}  // namespace enginetest
