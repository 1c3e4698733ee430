// Random numbers for every game: one reproducible generator, its draws and the record shuffle.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gexlib/platform/object.h"

// The program's one random generator, owned by the application (`pApp->poRandom`). Its main
// sequence is the classic additive feedback generator (31 words, separation 3) with the linear
// congruential fill and 310 discarded values; saved deals and tests rely on that exact sequence,
// so the C library's random(), which fills its table differently, must not stand in for it.
//
// The main generator's state is process-wide: a second Random re-seeds the same sequence.
class Random : public Object {
 public:
  explicit Random(uint32_t seed);

  // Stores the seed and restarts the main sequence from it.
  void Seed(uint32_t value);
  // Starts the sequence of the stored seed again.
  void Restart();
  // The main sequence's next value, 0 .. 2^31 - 1.
  uint32_t Next();
  // A uniform value in 0 .. limit - 1, by masking and rejection; limit 0 is reported and gives 0.
  uint32_t NextBelow(uint32_t limit);

  // The Park-Miller minimal-standard generator over this object's own state.
  void SetMinStdState(uint32_t value) { minStdState_ = value; }
  uint32_t NextMinStd();

  uint32_t GetSeed() const { return seed_; }

 private:
  uint32_t seed_ = 0;
  uint32_t minStdState_ = 0;
};

// The random functions every game uses; all draw from `pApp->poRandom`.

// 0 when n is 0, else a uniform value in 0 .. n - 1 (n taken as unsigned).
int RandomIntUnchecked(int n);
// As RandomIntUnchecked; a negative n is reported first.
int RandomInt(int n);
// A uniform integer between a and b, both inclusive, in either order.
int RandomRange(int a, int b);
// A uniform integer in low .. high other than except; except outside the range is reported and
// gives 0; low == high gives that one value.
int RandomRangeExcept(int low, int high, int except);
// Fisher-Yates shuffle of count records of recordSize bytes each; false (nothing done) for a null
// array, a count below 1 or a record size of 0.
bool ShuffleRecords(void* array, int count, std::size_t recordSize);
