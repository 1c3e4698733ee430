/*
 * Describes Seahaven Towers' saved block, with columns, cells and foundations in pile-number order
 * and the positions after them.
 */
#include "games/solitaire/model/games/solseahaven.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kCellsOffset = 180;
constexpr int32_t kFoundationsOffset = 184;
constexpr int32_t kPositionsOffset = 236;
// The areas meet without gaps: 10 x 18 = 180, then 4 cells to 184, 4 x 13 foundation slots to 236
// and 18 positions to 380.
static_assert(kCellsOffset == kColumnsOffset + SEA_COLUMNS * SEA_COLUMN_CAPACITY);
static_assert(kFoundationsOffset == kCellsOffset + SEA_CELLS);
static_assert(kPositionsOffset == kFoundationsOffset + SEA_FOUNDATIONS * kFoundationSlots);
static_assert(SEA_COMMON_OFFSET == kPositionsOffset + 8 * SEA_PILES);
static_assert(SEA_SAVE_BYTES == SEA_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetSeaHavenLayout() {
  static const SolVariantLayout layout = {
      SOL_SEAHAVEN,
      SEA_PILES,
      {{kColumnsOffset, 0, SEA_COLUMNS, SEA_COLUMN_CAPACITY},
       {kCellsOffset, SEA_FIRST_CELL, SEA_CELLS, 1},
       {kFoundationsOffset, SEA_FIRST_FOUNDATION, SEA_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetSeaHavenLimits() {
  // The limits come from the layout itself, so a change to its ranges needs no second edit here.
  return GetSlotLimits(GetSeaHavenLayout());
}
