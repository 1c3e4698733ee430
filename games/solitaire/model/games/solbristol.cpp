/*
 * Works out which flip pile takes Bristol's next stock card, and describes the saved block and its
 * limits. The flip pile follows from the stock's size alone, so no counter is kept for it.
 */
#include "games/solitaire/model/games/solbristol.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kFlipSlots = 13;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kColumnsOffset = 52;
constexpr int32_t kFlipsOffset = 172;
constexpr int32_t kPositionsOffset = 212;
static_assert(kColumnsOffset == kFoundationsOffset + BRIS_FOUNDATIONS * kFoundationSlots);
static_assert(kFlipsOffset == kColumnsOffset + BRIS_COLUMNS * BRIS_COLUMN_CAPACITY);
static_assert(kPositionsOffset == kFlipsOffset + BRIS_FLIPS * kFlipSlots + 1);
static_assert(BRIS_COMMON_OFFSET == kPositionsOffset + 8 * BRIS_PILES);
static_assert(BRIS_SAVE_BYTES == BRIS_COMMON_OFFSET + 1364);

}  // namespace

int32_t GetBristolFlipFor(int32_t left) {
  const int32_t dealt = BRIS_STOCK_SIZE - left;
  // With 28 left the card goes to pile 8, with 27 to 9, with 26 to 10 and with 25 to 8 again. More
  // than 28 left counts as none dealt, since a negative remainder would name a column.
  return BRIS_FIRST_FLIP + (dealt < 0 ? 0 : dealt % BRIS_FLIPS);
}

const SolVariantLayout& GetBristolLayout() {
  static const SolVariantLayout layout = {
      SOL_BRISTOL,
      BRIS_PILES,
      {{kFoundationsOffset, BRIS_FIRST_FOUNDATION, BRIS_FOUNDATIONS, kFoundationSlots},
       {kColumnsOffset, 0, BRIS_COLUMNS, BRIS_COLUMN_CAPACITY},
       {kFlipsOffset, BRIS_FIRST_FLIP, BRIS_FLIPS, kFlipSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetBristolLimits() {
  SolVariantLimits limits;
  for (int32_t column = 0; column < BRIS_COLUMNS; ++column)
    limits.capacities.push_back(BRIS_COLUMN_CAPACITY);
  // The limits run by pile number, so the flip piles come before the foundations, which the layout
  // lists first.
  for (int32_t flip = 0; flip < BRIS_FLIPS; ++flip) limits.capacities.push_back(kFlipSlots);
  for (int32_t f = 0; f < BRIS_FOUNDATIONS; ++f) limits.capacities.push_back(kFoundationSlots);
  return limits;
}
