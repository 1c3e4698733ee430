/*
 * Maps Four Seasons' piles, positions and base rank to places in the saved block, and gives the
 * range each may take. The layout follows the block's order, foundations first, whereas the limits
 * follow pile numbers: cross, waste, foundations.
 */
#include "games/solitaire/model/games/solfourseasons.h"

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kWasteSlots = 52;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kCrossOffset = 52;
// 52 bytes the block keeps unused follow the cross, one byte the waste.
constexpr int32_t kWasteOffset = 179;
// The x and y positions lie in two separate runs of 4 bytes a pile, which is why the layout names
// a second positions offset. Each run is followed by 4 spare bytes: 232 + 40 + 4 = 276, then 276 +
// 40 + 4 = 320.
constexpr int32_t kXPositionsOffset = 232;
constexpr int32_t kYPositionsOffset = 276;
constexpr int32_t kBaseRankOffset = 320;
static_assert(kCrossOffset == kFoundationsOffset + SEAS_FOUNDATIONS * kFoundationSlots);
static_assert(kWasteOffset == kCrossOffset + SEAS_CROSS * SEAS_CROSS_CAPACITY + 52);
static_assert(kXPositionsOffset == kWasteOffset + kWasteSlots + 1);
static_assert(kYPositionsOffset == kXPositionsOffset + 4 * SEAS_PILES + 4);
static_assert(kBaseRankOffset == kYPositionsOffset + 4 * SEAS_PILES + 4);
static_assert(SEAS_COMMON_OFFSET == kBaseRankOffset + 4);
static_assert(SEAS_SAVE_BYTES == SEAS_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetFourSeasonsLayout() {
  static const SolVariantLayout layout = {
      SOL_FOURSEASONS,
      SEAS_PILES,
      {{kFoundationsOffset, SEAS_FIRST_FOUNDATION, SEAS_FOUNDATIONS, kFoundationSlots},
       {kCrossOffset, 0, SEAS_CROSS, SEAS_CROSS_CAPACITY},
       {kWasteOffset, SEAS_WASTE, 1, kWasteSlots}},
      kXPositionsOffset,
      {{kBaseRankOffset, 4}},
      kYPositionsOffset,
  };
  return layout;
}

SolVariantLimits GetFourSeasonsLimits() {
  SolVariantLimits limits;
  for (int32_t pile = 0; pile < SEAS_CROSS; ++pile)
    limits.capacities.push_back(SEAS_CROSS_CAPACITY);
  // The waste may fill all its 52 slots, more than the 46 cards of the stock.
  limits.capacities.push_back(kWasteSlots);
  for (int32_t f = 0; f < SEAS_FOUNDATIONS; ++f) limits.capacities.push_back(kFoundationSlots);
  // The base rank has no unset value here, so zero lies outside the limits.
  limits.counterMin = {SOL_RANK_ACE};
  limits.counterMax = {SOL_RANK_KING};
  return limits;
}
