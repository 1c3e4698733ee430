/*
 * Describes Batsford's saved block: a constant table places the piles, and separate limits say how
 * many cards each may hold. The limits are listed by pile number, columns, waste, reserve and
 * foundations, and are tighter than the slots for every column but the last.
 */
#include "games/solitaire/model/games/solbatsford.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

using namespace SolTwoDecks;

namespace batsford {
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 220;
constexpr int32_t kReserveOffset = 269;
constexpr int32_t kFoundationsOffset = 272;
constexpr int32_t kPositionsOffset = 376;
static_assert(kWasteOffset == kColumnsOffset + BF_COLUMNS * BF_COLUMN_SLOTS);
static_assert(kReserveOffset == kWasteOffset + BF_STOCK_SIZE);
static_assert(kFoundationsOffset == kReserveOffset + BF_RESERVE_KINGS);
static_assert(kPositionsOffset == kFoundationsOffset + BF_FOUNDATIONS * kFoundationSlots);
static_assert(BF_COMMON_OFFSET == kPositionsOffset + 8 * BF_PILES);
static_assert(BF_SAVE_BYTES == BF_COMMON_OFFSET + kCommonBytes);
}  // namespace batsford

}  // namespace

const SolVariantLayout& GetBatsfordLayout() {
  using namespace batsford;
  static const SolVariantLayout layout = {
      SOL_BATSFORD,
      BF_PILES,
      {{kColumnsOffset, 0, BF_COLUMNS, BF_COLUMN_SLOTS},
       {kWasteOffset, BF_WASTE, 1, BF_STOCK_SIZE},
       {kReserveOffset, BF_RESERVE, 1, BF_RESERVE_KINGS},
       {kFoundationsOffset, BF_FIRST_FOUNDATION, BF_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetBatsfordLimits() {
  SolVariantLimits limits;
  // Column c is dealt c face-down cards and can then carry a run of thirteen, which is also the
  // value of kFoundationSlots. Column 0 may hold 13 cards and column 9 may hold 9 + 13 = 22, which
  // is BF_COLUMN_SLOTS.
  for (int32_t column = 0; column < BF_COLUMNS; ++column)
    limits.capacities.push_back(column + kFoundationSlots);
  AddCapacities(limits, 1, BF_STOCK_SIZE);
  AddCapacities(limits, 1, BF_RESERVE_KINGS);
  AddCapacities(limits, BF_FOUNDATIONS, kFoundationSlots);
  return limits;
}
