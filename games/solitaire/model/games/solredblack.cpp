/*
 * Describes Red and Black's two-deck saved block: columns, waste and foundations, then the
 * positions and a one-byte reset counter. The block reserves more slots than play can fill, so the
 * limits are listed by hand from the rules instead of being taken from the layout.
 */
#include "games/solitaire/model/games/solredblack.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

using namespace SolTwoDecks;

namespace redblack {
constexpr int32_t kColumnSlots = 100;
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 800;
constexpr int32_t kWasteSlots = 100;
constexpr int32_t kFoundationsOffset = 900;
constexpr int32_t kPositionsOffset = 1004;
constexpr int32_t kResetOffset = 1140;
// The foundations end at 900 + 8 x 13 = 1004, and 17 positions of 8 bytes end at 1140. The reset
// byte is followed by three bytes of gap.
static_assert(kWasteOffset == kColumnsOffset + RB_COLUMNS * kColumnSlots);
static_assert(kFoundationsOffset == kWasteOffset + kWasteSlots);
static_assert(kPositionsOffset == kFoundationsOffset + RB_FOUNDATIONS * kFoundationSlots);
static_assert(kResetOffset == kPositionsOffset + 8 * RB_PILES);
static_assert(RB_COMMON_OFFSET == kResetOffset + 4);
static_assert(RB_SAVE_BYTES == RB_COMMON_OFFSET + kCommonBytes);
// A column is one card dealt or refilled and a run down from it.
constexpr int32_t kColumnCapacity = 13;
// The waste's dealt card and every stock card.
constexpr int32_t kWasteCapacity = RB_STOCK_SIZE + 1;
}  // namespace redblack

}  // namespace

const SolVariantLayout& GetRedBlackLayout() {
  using namespace redblack;
  static const SolVariantLayout layout = {
      SOL_REDBLACK,
      RB_PILES,
      {{kColumnsOffset, 0, RB_COLUMNS, kColumnSlots},
       {kWasteOffset, RB_WASTE, 1, kWasteSlots},
       {kFoundationsOffset, RB_FIRST_FOUNDATION, RB_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {{kResetOffset, 1}},
  };
  return layout;
}

// Capacities go in by pile number: columns 13 of their 100 slots, the waste 87 + 1 = 88 of its
// 100, then the foundations. The counter's range comes last and matches the single counter in the
// layout.
SolVariantLimits GetRedBlackLimits() {
  using namespace redblack;
  SolVariantLimits limits;
  AddCapacities(limits, RB_COLUMNS, kColumnCapacity);
  AddCapacities(limits, 1, kWasteCapacity);
  AddCapacities(limits, RB_FOUNDATIONS, kFoundationSlots);
  limits.counterMin.push_back(kByteMin);
  limits.counterMax.push_back(kByteMax);
  return limits;
}
