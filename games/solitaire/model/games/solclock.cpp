/*
 * Tells the save code which bytes of a Clock block belong to which pile and how many cards each
 * pile may hold, with the offsets tied together by compile-time checks.
 */
#include "games/solitaire/model/games/solclock.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kHoursOffset = 0;
constexpr int32_t kKingsOffset = 156;
constexpr int32_t kCentreOffset = 160;
constexpr int32_t kPositionsOffset = 164;
// Twelve hours of 13 slots fill bytes 0 to 155, so the kings begin at 156.
static_assert(kKingsOffset == kHoursOffset + CLOCK_HOURS * CLOCK_HOUR_SLOTS);
static_assert(kCentreOffset == kKingsOffset + CLOCK_KING_SLOTS);
// Three bytes of gap after the centre's slot.
static_assert(kPositionsOffset == kCentreOffset + 1 + 3);
static_assert(CLOCK_COMMON_OFFSET == kPositionsOffset + 8 * CLOCK_PILES);
static_assert(CLOCK_SAVE_BYTES == CLOCK_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetClockLayout() {
  static const SolVariantLayout layout = {
      SOL_CLOCK,
      CLOCK_PILES,
      {{kHoursOffset, 0, CLOCK_HOURS, CLOCK_HOUR_SLOTS},
       {kKingsOffset, CLOCK_KINGS, 1, CLOCK_KING_SLOTS},
       {kCentreOffset, CLOCK_CENTRE, 1, 1}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetClockLimits() {
  SolVariantLimits limits;
  // Capacities go in by pile number: hours 0 to 11, then the kings (12), then the centre (13).
  for (int32_t hour = 0; hour < CLOCK_HOURS; ++hour) limits.capacities.push_back(CLOCK_HOUR_SLOTS);
  limits.capacities.push_back(CLOCK_KING_SLOTS);
  limits.capacities.push_back(1);
  return limits;
}
