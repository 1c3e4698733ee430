/*
 * Lays out Sultan's saved block and sets what a loaded one may hold. The offsets are checked
 * against each other at compile time and feed the layout that the shared reader and writer follow.
 * The limits are listed apart from the slots, since the waste may hold fewer cards than its area
 * has room for.
 */
#include "games/solitaire/model/games/solsultan.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

using namespace SolTwoDecks;

namespace sultan {
constexpr int32_t kReservesOffset = 0;
constexpr int32_t kWasteOffset = 8;
constexpr int32_t kWasteSlots = 104;
constexpr int32_t kCentreOffset = 112;
constexpr int32_t kFoundationsOffset = 113;
constexpr int32_t kPositionsOffset = 220;
constexpr int32_t kResetsOffset = 364;
static_assert(kWasteOffset == kReservesOffset + SU_RESERVES);
static_assert(kCentreOffset == kWasteOffset + kWasteSlots);
static_assert(kFoundationsOffset == kCentreOffset + 1);
static_assert(kPositionsOffset == kFoundationsOffset + SU_FOUNDATIONS * kFoundationSlots + 3);
static_assert(kResetsOffset == kPositionsOffset + 8 * SU_PILES);
static_assert(SU_COMMON_OFFSET == kResetsOffset + 4);
static_assert(SU_SAVE_BYTES == SU_COMMON_OFFSET + kCommonBytes);
}  // namespace sultan

}  // namespace

const SolVariantLayout& GetSultanLayout() {
  using namespace sultan;
  static const SolVariantLayout layout = {
      SOL_SULTAN,
      SU_PILES,
      {{kReservesOffset, 0, SU_RESERVES, 1},
       {kWasteOffset, SU_WASTE, 1, kWasteSlots},
       {kCentreOffset, SU_CENTRE, 1, 1},
       {kFoundationsOffset, SU_FIRST_FOUNDATION, SU_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {{kResetsOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetSultanLimits() {
  SolVariantLimits limits;
  // Capacities are found by pile number, so these calls must keep the order reserves, waste,
  // centre, foundations.
  AddCapacities(limits, SU_RESERVES, 1);
  // The waste has 104 slots, but a block with an 88th card there is refused as over capacity.
  AddCapacities(limits, 1, SU_STOCK_SIZE);
  AddCapacities(limits, 1, 1);
  AddCapacities(limits, SU_FOUNDATIONS, kFoundationSlots);
  limits.counterMin.push_back(0);
  limits.counterMax.push_back(SU_RESETS);
  return limits;
}
