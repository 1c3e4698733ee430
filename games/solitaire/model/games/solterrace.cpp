/*
 * Lays out Terrace's saved block and sets what a loaded one may hold. The compile-time checks tie
 * each offset to the end of the area before it, and the layout passes those offsets to the shared
 * reader and writer. The limits must list piles and counters in the layout's order, because they
 * are matched by index.
 */
#include "games/solitaire/model/games/solterrace.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

using namespace SolTwoDecks;

namespace terrace {
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 135;
constexpr int32_t kWasteSlots = 104;
constexpr int32_t kReserveOffset = 239;
constexpr int32_t kFoundationsOffset = 250;
constexpr int32_t kPositionsOffset = 356;
constexpr int32_t kBaseRankOffset = 508;
static_assert(kWasteOffset == kColumnsOffset + TE_COLUMNS * TE_COLUMN_CAPACITY);
static_assert(kReserveOffset == kWasteOffset + kWasteSlots);
static_assert(kFoundationsOffset == kReserveOffset + TE_RESERVE_CARDS);
static_assert(kPositionsOffset == kFoundationsOffset + TE_FOUNDATIONS * kFoundationSlots + 2);
// 356 + 8 * 19 = 508: the base rank follows the x and y of all nineteen piles.
static_assert(kBaseRankOffset == kPositionsOffset + 8 * TE_PILES);
static_assert(TE_COMMON_OFFSET == kBaseRankOffset + 4);
static_assert(TE_SAVE_BYTES == TE_COMMON_OFFSET + kCommonBytes);
}  // namespace terrace

}  // namespace

const SolVariantLayout& GetTerraceLayout() {
  using namespace terrace;
  static const SolVariantLayout layout = {
      SOL_TERRACE,
      TE_PILES,
      {{kColumnsOffset, 0, TE_COLUMNS, TE_COLUMN_CAPACITY},
       {kWasteOffset, TE_WASTE, 1, kWasteSlots},
       {kReserveOffset, TE_RESERVE, 1, TE_RESERVE_CARDS},
       {kFoundationsOffset, TE_FIRST_FOUNDATION, TE_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {{kBaseRankOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetTerraceLimits() {
  SolVariantLimits limits;
  AddCapacities(limits, TE_COLUMNS, TE_COLUMN_CAPACITY);
  // Tighter than the 104 slots: the waste never holds more than the stock's 90 cards.
  AddCapacities(limits, 1, TE_STOCK_SIZE);
  AddCapacities(limits, 1, TE_RESERVE_CARDS);
  AddCapacities(limits, TE_FOUNDATIONS, kFoundationSlots);
  // Zero has to pass, or a game saved before its first foundation card could not be loaded.
  limits.counterMin.push_back(0);
  limits.counterMax.push_back(13);
  return limits;
}
