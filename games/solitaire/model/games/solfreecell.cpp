/*
 * Describes FreeCell's saved block: columns, cells and foundations back to back, then the
 * positions. The layout is the single source, as the limits are worked out from it, so a changed
 * slot count changes both.
 */
#include "games/solitaire/model/games/solfreecell.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kCellsOffset = 144;
constexpr int32_t kFoundationsOffset = 148;
constexpr int32_t kPositionsOffset = 200;
// There are no gaps in this block: 8 * 18 = 144, then 4 cells to 148, 52 foundation slots to 200
// and 16 * 8 position bytes to 328.
static_assert(kCellsOffset == kColumnsOffset + FC_COLUMNS * FC_COLUMN_CAPACITY);
static_assert(kFoundationsOffset == kCellsOffset + FC_CELLS);
static_assert(kPositionsOffset == kFoundationsOffset + FC_FOUNDATIONS * kFoundationSlots);
static_assert(FC_COMMON_OFFSET == kPositionsOffset + 8 * FC_PILES);
static_assert(FC_SAVE_BYTES == FC_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetFreeCellLayout() {
  static const SolVariantLayout layout = {
      SOL_FREECELL,
      FC_PILES,
      {{kColumnsOffset, 0, FC_COLUMNS, FC_COLUMN_CAPACITY},
       {kCellsOffset, FC_FIRST_CELL, FC_CELLS, 1},
       {kFoundationsOffset, FC_FIRST_FOUNDATION, FC_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetFreeCellLimits() {
  return GetSlotLimits(GetFreeCellLayout());
}
