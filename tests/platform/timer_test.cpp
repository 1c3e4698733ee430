/*
 * Checks the 32-bit millisecond count, the ticks made from it and the points where both wrap.
 * TimerTest puts FakeClock behind the Timer and removes it afterwards, while the TimerClockTest
 * tests use the real clock or the bare conversion.
 */
#include "gexlib/platform/timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

uint32_t gFakeMilliseconds = 0;
uint32_t FakeClock() {
  return gFakeMilliseconds;
}

class TimerTest : public testing::Test {
 protected:
  void SetUp() override { SetMillisecondClock(FakeClock); }
  // Null brings back the real clock, which the last test below relies on.
  void TearDown() override { SetMillisecondClock(nullptr); }
  Timer timer_;
};

// Ticks are milliseconds * 3 / 50 with the product cut to 32 bits: 17 gives 51 / 50 = 1. After
// about 16.5 days they fall from 85899345 to 0, so tick counts cannot be subtracted across that
// point.
TEST_F(TimerTest, TicksAreSixtyASecondAndWrapWithTheirProduct) {
  struct Case {
    uint32_t milliseconds;
    uint32_t ticks;
  } cases[] = {
      {0, 0},
      {16, 0},
      {17, 1},
      {1000, 60},
      {1001, 60},  // 3003 / 50
      {1017, 61},
      {1431655765, 85899345},  // the last reading before milliseconds x 3 wraps
      {1431655766, 0},         // 2^32 + 2: the count starts again
      {0xFFFFFFFFu, 85899345},
  };
  for (const Case& c : cases) {
    gFakeMilliseconds = c.milliseconds;
    EXPECT_EQ(timer_.GetMilliseconds(), c.milliseconds);
    EXPECT_EQ(timer_.GetTicks(), c.ticks) << c.milliseconds << " ms";
  }
}

TEST_F(TimerTest, ElapsedMillisecondsSurviveTheWrap) {
  gFakeMilliseconds = 0xFFFFFFF0u;
  uint32_t start = timer_.GetMilliseconds();
  // Unsigned subtraction carries over the wrap: 0x10 - 0xFFFFFFF0 = 0x20.
  gFakeMilliseconds = 0x10;
  EXPECT_EQ(timer_.GetMilliseconds() - start, 0x20u);
}

TEST(TimerClockTest, ClockReadingsBecome32BitMilliseconds) {
  struct Case {
    int64_t seconds;
    int64_t nanoseconds;
    uint32_t milliseconds;
  } cases[] = {
      {0, 999999, 0},
      {1, 500000000, 1500},
      {4294967, 295999999, 0xFFFFFFFFu},
      {4294967, 296000000, 0},  // 2^32 ms after the clock's start: the count wraps
      {5000000, 0, static_cast<uint32_t>(5000000000ull)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MillisecondsFromClockReading(c.seconds, c.nanoseconds), c.milliseconds)
        << c.seconds << " s " << c.nanoseconds << " ns";
}

TEST(TimerClockTest, TheSystemClockMovesForwardInMilliseconds) {
  Timer timer;
  uint32_t start = timer.GetMilliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  uint32_t elapsed = timer.GetMilliseconds() - start;
  EXPECT_GE(elapsed, 30u);
  EXPECT_LT(elapsed, 5000u);
  // A difference of -3 wraps to 2^32 - 3, and adding 5 brings it back to 2.
  uint32_t fromClock = ReadMonotonicMilliseconds() - timer.GetMilliseconds();
  EXPECT_LE(fromClock + 5u, 10u);  // within 5 ms either way
}

}  // namespace
