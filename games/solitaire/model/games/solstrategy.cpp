/*
 * Describes where Strategy's saved block keeps its columns, flip pile and foundations, and derives
 * the pile limits from that same description, so a change to a pile's slots changes its capacity
 * too.
 */
#include "games/solitaire/model/games/solstrategy.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kFlipOffset = 104;
constexpr int32_t kFoundationsOffset = 105;
constexpr int32_t kPositionsOffset = 160;
static_assert(kFlipOffset == kColumnsOffset + ST_COLUMNS * ST_COLUMN_CAPACITY);
static_assert(kFoundationsOffset == kFlipOffset + 1);
// Three bytes of gap after the foundations.
static_assert(kPositionsOffset == kFoundationsOffset + ST_FOUNDATIONS * kFoundationSlots + 3);
// Eight bytes a pile, four for x and four for y: 160 + 8 * 13 = 264, where the common block
// starts.
static_assert(ST_COMMON_OFFSET == kPositionsOffset + 8 * ST_PILES);
static_assert(ST_SAVE_BYTES == ST_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetStrategyLayout() {
  static const SolVariantLayout layout = {
      SOL_STRATEGY,
      ST_PILES,
      {{kColumnsOffset, 0, ST_COLUMNS, ST_COLUMN_CAPACITY},
       {kFlipOffset, ST_FLIP, 1, 1},
       {kFoundationsOffset, ST_FIRST_FOUNDATION, ST_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetStrategyLimits() {
  return GetSlotLimits(GetStrategyLayout());
}
