/*
 * Ticks are computed from milliseconds, which come from one replaceable clock shared by every
 * Timer, so installing another shifts all their readings at once.
 */
#include "gexlib/platform/timer.h"

#include <time.h>

namespace {
MillisecondClock gClock = nullptr;
}  // namespace

uint32_t Timer::GetTicks() {
  // Multiplying first keeps precision: 49 ms gives 147 / 50 = 2, where dividing first would give
  // 0.
  return GetMilliseconds() * 3u / 50u;
}

uint32_t Timer::GetMilliseconds() {
  return gClock ? gClock() : ReadMonotonicMilliseconds();
}

void SetMillisecondClock(MillisecondClock clock) {
  gClock = clock;
}

uint32_t ReadMonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return MillisecondsFromClockReading(now.tv_sec, now.tv_nsec);
}

// Part milliseconds are dropped: 2 s and 1,999,999 ns give 2001.
uint32_t MillisecondsFromClockReading(int64_t seconds, int64_t nanoseconds) {
  // Unsigned arithmetic keeps the wrap-around defined however long the system has run.
  return static_cast<uint32_t>(static_cast<uint64_t>(seconds) * 1000u +
                               static_cast<uint64_t>(nanoseconds) / 1000000u);
}
