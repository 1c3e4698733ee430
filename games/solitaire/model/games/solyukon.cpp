/*
 * Maps Yukon's eleven piles onto the own part of its saved block and sets how many cards each may
 * hold. The shared reader and writer work from this layout and these limits, so neither needs code
 * of its own for Yukon.
 */
#include "games/solitaire/model/games/solyukon.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kColumnsOffset = 52;
constexpr int32_t kPositionsOffset = 208;
static_assert(kColumnsOffset == kFoundationsOffset + YUKON_FOUNDATIONS * kFoundationSlots);
// Seven columns of 22 slots end at byte 206, and the 2 more form a gap before the positions.
static_assert(kPositionsOffset == kColumnsOffset + YUKON_COLUMNS * YUKON_COLUMN_SLOTS + 2);
static_assert(YUKON_COMMON_OFFSET == kPositionsOffset + 8 * YUKON_PILES);
static_assert(YUKON_SAVE_BYTES == YUKON_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetYukonLayout() {
  static const SolVariantLayout layout = {
      SOL_YUKON,
      YUKON_PILES,
      {{kFoundationsOffset, YUKON_FIRST_FOUNDATION, YUKON_FOUNDATIONS, kFoundationSlots},
       {kColumnsOffset, 0, YUKON_COLUMNS, YUKON_COLUMN_SLOTS, true}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetYukonLimits() {
  SolVariantLimits limits;
  // Capacities go in pile order, columns before foundations, although the block stores the
  // foundations first.
  for (int32_t column = 0; column < YUKON_COLUMNS; ++column)
    limits.capacities.push_back(YUKON_COLUMN_CAPACITY);
  for (int32_t f = 0; f < YUKON_FOUNDATIONS; ++f) limits.capacities.push_back(kFoundationSlots);
  return limits;
}
