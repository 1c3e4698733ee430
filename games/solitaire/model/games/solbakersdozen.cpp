/*
 * Maps Baker's Dozen's 17 piles to their bytes in the saved block and derives the limits from that
 * same table, so a change of slots reaches both.
 */
#include "games/solitaire/model/games/solbakersdozen.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kColumnsOffset = 52;
constexpr int32_t kPositionsOffset = 196;
static_assert(kColumnsOffset == kFoundationsOffset + BD_FOUNDATIONS * kFoundationSlots);
// One byte of gap after the columns.
static_assert(kPositionsOffset == kColumnsOffset + BD_COLUMNS * BD_COLUMN_CAPACITY + 1);
// Each pile's position takes eight bytes: 196 + 8 * 17 = 332.
static_assert(BD_COMMON_OFFSET == kPositionsOffset + 8 * BD_PILES);
static_assert(BD_SAVE_BYTES == BD_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetBakersDozenLayout() {
  // The foundations come first in the block although their pile numbers, 13 to 16, follow the
  // columns'.
  static const SolVariantLayout layout = {
      SOL_BAKERSDOZEN,
      BD_PILES,
      {{kFoundationsOffset, BD_FIRST_FOUNDATION, BD_FOUNDATIONS, kFoundationSlots},
       {kColumnsOffset, 0, BD_COLUMNS, BD_COLUMN_CAPACITY}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetBakersDozenLimits() {
  return GetSlotLimits(GetBakersDozenLayout());
}
