// Time for the run loop: the timer's milliseconds and game ticks, and the clock behind them.
#pragma once

#include <cstdint>

#include "gexlib/platform/object.h"

// The run loop's clock: milliseconds since some fixed moment and game ticks at 60 a second. Both
// are unsigned 32-bit counts that wrap around; callers subtract readings in unsigned arithmetic.
class VTimer : public Object {
 public:
  virtual uint32_t GetTicks() = 0;
  virtual uint32_t GetMilliseconds() = 0;
};

class Timer : public VTimer {
 public:
  // (milliseconds x 3) / 50, the product taken modulo 2^32 before the division: the tick count
  // falls back to a small number every 2^32 / 3 milliseconds (about 16.6 days).
  uint32_t GetTicks() override;
  // The current millisecond clock's reading.
  uint32_t GetMilliseconds() override;
};

// Where the timer reads its milliseconds. The default is the system's monotonic clock; a test
// installs a clock of its own and restores the default by installing null.
using MillisecondClock = uint32_t (*)();
void SetMillisecondClock(MillisecondClock clock);

// The monotonic clock in milliseconds, truncated to 32 bits.
uint32_t ReadMonotonicMilliseconds();

// A clock reading of seconds and nanoseconds as the 32-bit millisecond count (modulo 2^32).
uint32_t MillisecondsFromClockReading(int64_t seconds, int64_t nanoseconds);
