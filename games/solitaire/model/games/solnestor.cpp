/*
 * Nestor's saved block puts the discard pile first, then the columns and the reserve cells, and
 * this code ties those offsets to the pile counts at compile time. The layout says where the cards
 * lie and the limits how many each pile may hold; the four-cell option changes the deal and the
 * search difficulty, but neither of those.
 */
#include "games/solitaire/model/games/solnestor.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kDiscardSlots = 52;
constexpr int32_t kColumnsOffset = 52;
constexpr int32_t kCellsOffset = 100;
constexpr int32_t kPositionsOffset = 112;
static_assert(kColumnsOffset == kDiscardSlots);
static_assert(kCellsOffset == kColumnsOffset + NES_COLUMNS * NES_COLUMN_CAPACITY);
// Two bytes of gap after the cells.
static_assert(kPositionsOffset == kCellsOffset + NES_CELLS + 2);
static_assert(NES_COMMON_OFFSET == kPositionsOffset + 8 * NES_PILES);
static_assert(NES_SAVE_BYTES == NES_COMMON_OFFSET + 1364);

}  // namespace

int32_t GetNestorColumnCards(bool fourReserve) {
  // Either shape deals the whole deck: 6 x 8 + 4 = 52 with the option, 6 x 7 + 10 = 52 without.
  return fourReserve ? NES_COLUMN_CAPACITY : 7;
}

int32_t GetNestorDealtCells(bool fourReserve) {
  return fourReserve ? 4 : NES_CELLS;
}

int32_t GetNestorSearchDifficulty(bool fourReserve) {
  return fourReserve ? 4 : 1;
}

const SolVariantLayout& GetNestorLayout() {
  static const SolVariantLayout layout = {
      SOL_NESTOR,
      NES_PILES,
      {{0, NES_DISCARD, 1, kDiscardSlots},
       {kColumnsOffset, 0, NES_COLUMNS, NES_COLUMN_CAPACITY},
       {kCellsOffset, NES_FIRST_CELL, NES_CELLS, 1}},
      kPositionsOffset,
      {},
  };
  return layout;
}

// Capacities follow the pile numbers, so the discard pile comes last here although it is first in
// the block.
SolVariantLimits GetNestorLimits() {
  SolVariantLimits limits;
  for (int32_t c = 0; c < NES_COLUMNS; ++c) limits.capacities.push_back(NES_COLUMN_CAPACITY);
  for (int32_t c = 0; c < NES_CELLS; ++c) limits.capacities.push_back(1);
  limits.capacities.push_back(kDiscardSlots);
  return limits;
}
