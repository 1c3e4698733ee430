/*
 * Describes Calculation's saved block: one table places the foundations, the heaps and the flip
 * card, and the limits take their capacities from it. The laid-aside cards are then filled in by
 * the same call that Betsy's limits use.
 */
#include "games/solitaire/model/games/solcalculation.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solvariants.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kHeapsOffset = 52;
constexpr int32_t kFlipOffset = 142;
constexpr int32_t kPositionsOffset = 144;
static_assert(kHeapsOffset == kFoundationsOffset + CALC_FOUNDATIONS * kFoundationSlots);
static_assert(kFlipOffset == kHeapsOffset + CALC_HEAPS * CALC_HEAP_CAPACITY);
// One byte of gap after the flip card.
static_assert(kPositionsOffset == kFlipOffset + 2);
static_assert(CALC_COMMON_OFFSET == kPositionsOffset + 8 * CALC_PILES);
static_assert(CALC_SAVE_BYTES == CALC_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetCalculationLayout() {
  // The second number of each entry is its first pile number: 6 for the foundations, 0 for the
  // heaps, 5 for the flip pile.
  static const SolVariantLayout layout = {
      SOL_CALCULATION,
      CALC_PILES,
      {{kFoundationsOffset, CALC_FIRST_FOUNDATION, CALC_FOUNDATIONS, kFoundationSlots},
       {kHeapsOffset, 0, CALC_HEAPS, CALC_HEAP_CAPACITY},
       {kFlipOffset, CALC_FLIP, 1, 1}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetCalculationLimits() {
  SolVariantLimits limits = GetSlotLimits(GetCalculationLayout());
  limits.laidAside = GetStepKeyCards();
  return limits;
}
