/*
 * Places Forty Thieves's piles in its saved block and bounds what each may hold. The constants sit
 * in their own namespace and lean on sizes shared through SolTwoDecks. The layout is built once,
 * and the limits are put together on each call in pile number order.
 */
#include "games/solitaire/model/games/solfortythieves.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

using namespace SolTwoDecks;

namespace forty {
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 150;
constexpr int32_t kWasteSlots = 104;
constexpr int32_t kFoundationsOffset = 254;
constexpr int32_t kPositionsOffset = 360;
static_assert(kWasteOffset == kColumnsOffset + FORTY_COLUMNS * FORTY_COLUMN_CAPACITY);
static_assert(kFoundationsOffset == kWasteOffset + kWasteSlots);
// This holds only while a foundation has 13 slots: 254 + 8 * 13 + 2 = 360. A change to the shared
// constant stops the build here instead of moving saved fields.
static_assert(kPositionsOffset == kFoundationsOffset + FORTY_FOUNDATIONS * kFoundationSlots + 2);
static_assert(FORTY_COMMON_OFFSET == kPositionsOffset + 8 * FORTY_PILES);
static_assert(FORTY_SAVE_BYTES == FORTY_COMMON_OFFSET + kCommonBytes);
}  // namespace forty

}  // namespace

const SolVariantLayout& GetFortyThievesLayout() {
  using namespace forty;
  static const SolVariantLayout layout = {
      SOL_FORTYTHIEVES,
      FORTY_PILES,
      {{kColumnsOffset, 0, FORTY_COLUMNS, FORTY_COLUMN_CAPACITY},
       {kWasteOffset, FORTY_WASTE, 1, kWasteSlots},
       {kFoundationsOffset, FORTY_FIRST_FOUNDATION, FORTY_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetFortyThievesLimits() {
  SolVariantLimits limits;
  AddCapacities(limits, FORTY_COLUMNS, FORTY_COLUMN_CAPACITY);
  // The waste has 104 slots in the block but may hold only the 64 cards of the stock, since the
  // other 40 are dealt to the columns. The limit is therefore tighter than the layout.
  AddCapacities(limits, 1, FORTY_STOCK_SIZE);
  AddCapacities(limits, FORTY_FOUNDATIONS, kFoundationSlots);
  return limits;
}
