/*
 * Penguin's saved block holds foundations, columns and cells, then the positions and two one-byte
 * counters. The layout fixes where each lies, the limits are built from that layout and add the
 * counters' ranges, and the rank helper treats the ranks as a ring.
 */
#include "games/solitaire/model/games/solpenguin.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kColumnsOffset = 52;
constexpr int32_t kCellsOffset = 178;
constexpr int32_t kPositionsOffset = 188;
constexpr int32_t kEmptyRankOffset = 332;
constexpr int32_t kBaseRankOffset = 333;
static_assert(kColumnsOffset == kFoundationsOffset + PENGUIN_FOUNDATIONS * kFoundationSlots);
static_assert(kCellsOffset == kColumnsOffset + PENGUIN_COLUMNS * PENGUIN_COLUMN_CAPACITY);
// Three bytes of gap after the cells keep the positions on a four-byte boundary.
static_assert(kPositionsOffset == kCellsOffset + PENGUIN_CELLS + 3);
static_assert(kEmptyRankOffset == kPositionsOffset + 8 * PENGUIN_PILES);
// Two bytes of gap after the base rank.
static_assert(PENGUIN_COMMON_OFFSET == kBaseRankOffset + 1 + 2);
static_assert(PENGUIN_SAVE_BYTES == PENGUIN_COMMON_OFFSET + 1364);

}  // namespace

int32_t PenguinRankBelow(int32_t rank) {
  // The ring closes at the ace: 1 gives 13, while 13 gives 12.
  return rank == 1 ? 13 : rank - 1;
}

const SolVariantLayout& GetPenguinLayout() {
  static const SolVariantLayout layout = {
      SOL_PENGUIN,
      PENGUIN_PILES,
      {{kFoundationsOffset, PENGUIN_FIRST_FOUNDATION, PENGUIN_FOUNDATIONS, kFoundationSlots},
       {kColumnsOffset, 0, PENGUIN_COLUMNS, PENGUIN_COLUMN_CAPACITY},
       {kCellsOffset, PENGUIN_FIRST_CELL, PENGUIN_CELLS, 1}},
      kPositionsOffset,
      {{kEmptyRankOffset, 1}, {kBaseRankOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetPenguinLimits() {
  SolVariantLimits limits = GetSlotLimits(GetPenguinLayout());
  // Entries follow the order of the layout's counters. The empty rank may be 0, but the base rank
  // starts at 1, so PENGUIN_NO_BASE_RANK (255) lies outside the range.
  limits.counterMin = {0, 1};
  limits.counterMax = {13, 13};
  return limits;
}
