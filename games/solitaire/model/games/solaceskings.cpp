/*
 * Describes where a saved Aces and Kings block keeps its piles and how many cards each pile may
 * hold. The assertions tie the written-out offsets to the pile counts, so a changed count fails to
 * compile until the offsets follow.
 */
#include "games/solitaire/model/games/solaceskings.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

using namespace SolTwoDecks;

namespace aceskings {
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 4;
constexpr int32_t kWasteSlots = 104;
constexpr int32_t kReservesOffset = 108;
constexpr int32_t kFoundationsOffset = 134;
constexpr int32_t kPositionsOffset = 240;
static_assert(kWasteOffset == kColumnsOffset + AK_COLUMNS);
static_assert(kReservesOffset == kWasteOffset + kWasteSlots);
static_assert(kFoundationsOffset == kReservesOffset + AK_RESERVES * AK_RESERVE_CARDS);
// Eight foundations of 13 slots end at 134 + 104 = 238, and two unused bytes bring the positions
// to 240.
static_assert(kPositionsOffset == kFoundationsOffset + AK_FOUNDATIONS * kFoundationSlots + 2);
static_assert(AK_COMMON_OFFSET == kPositionsOffset + 8 * AK_PILES);
static_assert(AK_SAVE_BYTES == AK_COMMON_OFFSET + kCommonBytes);
}  // namespace aceskings

}  // namespace

const SolVariantLayout& GetAcesKingsLayout() {
  using namespace aceskings;
  static const SolVariantLayout layout = {
      SOL_ACESKINGS,
      AK_PILES,
      {{kColumnsOffset, 0, AK_COLUMNS, 1},
       {kWasteOffset, AK_WASTE, 1, kWasteSlots},
       {kReservesOffset, AK_FIRST_RESERVE, AK_RESERVES, AK_RESERVE_CARDS},
       {kFoundationsOffset, AK_FIRST_ACE_FOUNDATION, AK_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetAcesKingsLimits() {
  SolVariantLimits limits;
  AddCapacities(limits, AK_COLUMNS, 1);
  // The saved waste area has 104 slots, but at most 74 cards can reach it: 104 less 4 in the
  // columns and 26 in the reserves. The limits are therefore not taken from the slot counts.
  AddCapacities(limits, 1, AK_STOCK_SIZE);
  AddCapacities(limits, AK_RESERVES, AK_RESERVE_CARDS);
  AddCapacities(limits, AK_FOUNDATIONS, kFoundationSlots);
  return limits;
}
