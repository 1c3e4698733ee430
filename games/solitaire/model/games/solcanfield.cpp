/*
 * Gives Canfield's reserve and stock sizes for its two deals and describes the saved block. One
 * layout serves both deals, as its reserve slots are enough for the larger reserve of 13. The
 * block also keeps two counters, the base rank and the redeals, which the limits bound in that
 * same order.
 */
#include "games/solitaire/model/games/solcanfield.h"

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kReserveSlots = 13;
constexpr int32_t kFlipSlots = 52;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kColumnsOffset = 52;
constexpr int32_t kReserveOffset = 112;
constexpr int32_t kFlipOffset = 125;
constexpr int32_t kPositionsOffset = 180;
constexpr int32_t kBaseRankOffset = 260;
constexpr int32_t kRedealsOffset = 261;
static_assert(kColumnsOffset == kFoundationsOffset + CANF_FOUNDATIONS * kFoundationSlots);
static_assert(kReserveOffset == kColumnsOffset + CANF_COLUMNS * CANF_COLUMN_CAPACITY);
static_assert(kFlipOffset == kReserveOffset + kReserveSlots);
static_assert(kPositionsOffset == kFlipOffset + kFlipSlots + 3);
static_assert(kBaseRankOffset == kPositionsOffset + 8 * CANF_PILES);
// The two counters start at bytes 260 and 261, one byte each, and two unused bytes bring the
// common part to 264.
static_assert(CANF_COMMON_OFFSET == kRedealsOffset + 3);
static_assert(CANF_SAVE_BYTES == CANF_COMMON_OFFSET + 1364);

}  // namespace

int32_t GetCanfieldReserveSize(bool thirteen) {
  return thirteen ? 13 : 10;
}

// A reserve of thirteen leaves 52 - 5 - 13 = 34 cards for the stock; a reserve of ten leaves 37.
int32_t GetCanfieldStockSize(bool thirteen) {
  // Four columns and the first foundation card come before the reserve.
  return 52 - 5 - GetCanfieldReserveSize(thirteen);
}

const SolVariantLayout& GetCanfieldLayout() {
  static const SolVariantLayout layout = {
      SOL_CANFIELD,
      CANF_PILES,
      {{kFoundationsOffset, CANF_FIRST_FOUNDATION, CANF_FOUNDATIONS, kFoundationSlots},
       {kColumnsOffset, 0, CANF_COLUMNS, CANF_COLUMN_CAPACITY},
       {kReserveOffset, CANF_RESERVE, 1, kReserveSlots},
       {kFlipOffset, CANF_FLIP, 1, kFlipSlots}},
      kPositionsOffset,
      {{kBaseRankOffset, 1}, {kRedealsOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetCanfieldLimits() {
  SolVariantLimits limits;
  for (int32_t column = 0; column < CANF_COLUMNS; ++column)
    limits.capacities.push_back(CANF_COLUMN_CAPACITY);
  // The flip pile goes before the reserve here, the reverse of the layout's list. Exchanged, the
  // reserve would be allowed 52 cards in its 13 slots.
  limits.capacities.push_back(kFlipSlots);
  limits.capacities.push_back(kReserveSlots);
  for (int32_t f = 0; f < CANF_FOUNDATIONS; ++f) limits.capacities.push_back(kFoundationSlots);
  // Every dealt table has a base rank.
  limits.counterMin = {SOL_RANK_ACE, 0};
  limits.counterMax = {SOL_RANK_KING, CANF_MOST_SAVED_REDEALS};
  return limits;
}
