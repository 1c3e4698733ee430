/*
 * Maps Eight Off's columns, reserves and foundations to bytes of the saved block and takes the
 * pile limits from that same map.
 */
#include "games/solitaire/model/games/soleight.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kCellsOffset = 88;
constexpr int32_t kFoundationsOffset = 96;
constexpr int32_t kPositionsOffset = 148;
static_assert(kCellsOffset == kColumnsOffset + EIGHT_COLUMNS * EIGHT_COLUMN_CAPACITY);
static_assert(kFoundationsOffset == kCellsOffset + EIGHT_CELLS);
// Four foundations of 13 slots run from 96 to 147, so the positions follow at 148 with no gap.
static_assert(kPositionsOffset == kFoundationsOffset + EIGHT_FOUNDATIONS * kFoundationSlots);
static_assert(EIGHT_COMMON_OFFSET == kPositionsOffset + 8 * EIGHT_PILES);
static_assert(EIGHT_SAVE_BYTES == EIGHT_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetEightLayout() {
  static const SolVariantLayout layout = {
      SOL_EIGHT,
      EIGHT_PILES,
      {{kColumnsOffset, 0, EIGHT_COLUMNS, EIGHT_COLUMN_CAPACITY},
       {kCellsOffset, EIGHT_FIRST_CELL, EIGHT_CELLS, 1},
       {kFoundationsOffset, EIGHT_FIRST_FOUNDATION, EIGHT_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetEightLimits() {
  // The limits come from the layout's slots, so a changed slot count needs no second edit here.
  return GetSlotLimits(GetEightLayout());
}
