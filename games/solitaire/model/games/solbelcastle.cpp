/*
 * Maps Beleaguered Castle's eight rows and four foundations to their bytes in the saved block, and
 * takes the limits from that same table.
 */
#include "games/solitaire/model/games/solbelcastle.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kRowsOffset = 52;
constexpr int32_t kPositionsOffset = 156;
static_assert(kRowsOffset == kFoundationsOffset + BC_FOUNDATIONS * kFoundationSlots);
// The rows end at 52 + 8 * 13 = 156, a multiple of four, and the positions follow with no gap.
static_assert(kPositionsOffset == kRowsOffset + BC_ROWS * BC_ROW_CAPACITY);
static_assert(BC_COMMON_OFFSET == kPositionsOffset + 8 * BC_PILES);
static_assert(BC_SAVE_BYTES == BC_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetBelCastleLayout() {
  static const SolVariantLayout layout = {
      SOL_BELCASTLE,
      BC_PILES,
      {{kFoundationsOffset, BC_FIRST_FOUNDATION, BC_FOUNDATIONS, kFoundationSlots},
       {kRowsOffset, 0, BC_ROWS, BC_ROW_CAPACITY}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetBelCastleLimits() {
  return GetSlotLimits(GetBelCastleLayout());
}
