/*
 * Scores Slide's completed triples and describes its saved block, from which the limits are also
 * derived.
 */
#include "games/solitaire/model/games/solslide.h"

#include <algorithm>

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kMostTripleWeight = 13;
constexpr int32_t kCellsOffset = 0;
constexpr int32_t kFoundationsOffset = 24;
constexpr int32_t kFlipOffset = 69;
constexpr int32_t kWasteOffset = 70;
constexpr int32_t kWasteSlots = 52;
constexpr int32_t kPositionsOffset = 124;
static_assert(kFoundationsOffset == kCellsOffset + SLIDE_CELLS);
// Five rows of nine slots take 45 bytes, from 24 to 69.
static_assert(kFlipOffset == kFoundationsOffset + SLIDE_FOUNDATIONS * SLIDE_FOUNDATION_SLOTS);
static_assert(kWasteOffset == kFlipOffset + 1);
// Two bytes of gap after the waste.
static_assert(kPositionsOffset == kWasteOffset + kWasteSlots + 2);
static_assert(SLIDE_COMMON_OFFSET == kPositionsOffset + 8 * SLIDE_PILES);
static_assert(SLIDE_SAVE_BYTES == SLIDE_COMMON_OFFSET + 1364);

}  // namespace

int32_t GetSlideScore(const int32_t* tripleRanks, int32_t count) {
  int32_t total = 0;
  // Order matters because later triples weigh more: ranks 5, 13 give 5 + 26 = 31, but 13, 5 give
  // 13 + 10 = 23. An empty list scores 0.
  for (int32_t k = 0; k < count; ++k) total += std::min(k + 1, kMostTripleWeight) * tripleRanks[k];
  return total;
}

// Ranges follow the block, where the foundations come before the flip pile and the waste. Each
// range names its first pile, so this need not match the pile numbers.
const SolVariantLayout& GetSlideLayout() {
  static const SolVariantLayout layout = {
      SOL_SLIDE,
      SLIDE_PILES,
      {{kCellsOffset, 0, SLIDE_CELLS, 1},
       {kFoundationsOffset, SLIDE_FIRST_FOUNDATION, SLIDE_FOUNDATIONS, SLIDE_FOUNDATION_SLOTS},
       {kFlipOffset, SLIDE_FLIP, 1, 1},
       {kWasteOffset, SLIDE_WASTE, 1, kWasteSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetSlideLimits() {
  return GetSlotLimits(GetSlideLayout());
}
