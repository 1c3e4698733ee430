/*
 * Steps one process-wide additive table for the main sequence and shapes its values into bounded
 * integers, ranges and shuffles. The free functions funnel through DrawBelow to the application's
 * generator, and get 0 from it when there is none. Since each draw advances the shared table,
 * adding, dropping or reordering one changes the results that follow for the same seed.
 */
#include "gexlib/platform/random.h"

#include <algorithm>

#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int kTableWords = 31;
constexpr int kSeparation = 3;
constexpr int kDiscardedDraws = 10 * kTableWords;

// The additive generator's table and its two walking positions. The front position is always
// kSeparation words ahead of the rear one, modulo the table.
struct AdditiveState {
  uint32_t table[kTableWords];
  int front;
  int rear;
};

AdditiveState gAdditive = {{}, kSeparation, 0};

uint32_t DrawAdditive() {
  uint32_t& front = gAdditive.table[gAdditive.front];
  front += gAdditive.table[gAdditive.rear];
  uint32_t result = front >> 1;
  // The positions stay 3 apart, so at most one wraps per step: front 30, rear 27 become 0 and 28.
  if (++gAdditive.front >= kTableWords) {
    gAdditive.front = 0;
    ++gAdditive.rear;
  } else if (++gAdditive.rear >= kTableWords) {
    gAdditive.rear = 0;
  }
  return result;
}

void SeedAdditive(uint32_t value) {
  gAdditive.table[0] = value;
  for (int i = 1; i < kTableWords; ++i)
    gAdditive.table[i] = 1103515245u * gAdditive.table[i - 1] + 12345u;
  // Reset before the discarding draws, which walk both positions ten times round the table and
  // leave them at 3 and 0 again.
  gAdditive.front = kSeparation;
  gAdditive.rear = 0;
  for (int i = 0; i < kDiscardedDraws; ++i) DrawAdditive();
}

Random* TheRandom() {
  if (!VASSERT(pApp && pApp->poRandom)) return nullptr;
  return pApp->poRandom;
}

// Zero returns early, so it consumes no draw and triggers no assertion in NextBelow.
uint32_t DrawBelow(uint32_t limit) {
  if (limit == 0) return 0;
  Random* random = TheRandom();
  return random ? random->NextBelow(limit) : 0;
}

}  // namespace

Random::Random(uint32_t seed) {
  Seed(seed);
}

void Random::Seed(uint32_t value) {
  seed_ = value;
  SeedAdditive(value);
}

void Random::Restart() {
  Seed(seed_);
}

uint32_t Random::Next() {
  return DrawAdditive();
}

uint32_t Random::NextBelow(uint32_t limit) {
  if (limit == 0) {
    ReportAssertion("limit", "gexlib/platform/random", 62);
    return 0;
  }
  // Smallest all-ones mask covering limit: for 6 it grows 1, 3, 7, and a masked 6 or 7 is redrawn.
  // The number of draws used therefore varies.
  uint32_t mask = 1;
  while (mask < limit) mask = 2 * mask + 1;
  uint32_t value;
  do {
    value = DrawAdditive() & mask;
  } while (value >= limit);
  return value;
}

uint32_t Random::NextMinStd() {
  uint32_t quotient = minStdState_ / 127773u;
  uint32_t remainder = minStdState_ % 127773u;
  // Computes 16807 * state modulo 2147483647 without the full product: state 127773 gives -2836,
  // corrected to 2147480811. A state of 0 stays 0.
  int64_t next = 16807 * int64_t{remainder} - 2836 * int64_t{quotient};
  if (next < 0) next += 2147483647;
  minStdState_ = static_cast<uint32_t>(next);
  return minStdState_;
}

int RandomIntUnchecked(int n) {
  return static_cast<int>(DrawBelow(static_cast<uint32_t>(n)));
}

int RandomInt(int n) {
  if (n < 0) ReportAssertion("limit >= 0", "shell/util", 23);
  return RandomIntUnchecked(n);
}

int RandomRange(int a, int b) {
  // Unsigned arithmetic: the span of a range wider than INT_MAX must not overflow.
  uint32_t low = static_cast<uint32_t>(std::min(a, b));
  uint32_t high = static_cast<uint32_t>(std::max(a, b));
  // For -2 and 3 the span is 6; adding a draw of 5 to the wrapped low gives 3.
  return static_cast<int>(low + DrawBelow(high - low + 1));
}

int RandomRangeExcept(int low, int high, int except) {
  if (except < low || except > high) {
    ReportAssertion("false", "shell/util", 55);
    return 0;
  }
  int value = RandomRange(low, high);
  while (high > low && value == except) value = RandomRange(low, high);
  return value;
}

bool ShuffleRecords(void* array, int count, std::size_t recordSize) {
  if (!array || count < 1 || recordSize == 0) return false;
  unsigned char* bytes = static_cast<unsigned char*>(array);
  // Slot n is final after its swap. A count of 1 draws nothing and still succeeds.
  for (int n = count - 1; n >= 1; --n) {
    unsigned char* record = bytes + static_cast<std::size_t>(n) * recordSize;
    unsigned char* other = bytes + static_cast<std::size_t>(RandomRange(0, n)) * recordSize;
    std::swap_ranges(record, record + recordSize, other);
  }
  return true;
}
