/*
 * Describes Betsy's saved block and its limits: the capacities come from the layout, then the
 * range of the resets and the laid-aside cards are filled in.
 */
#include "games/solitaire/model/games/solbetsy.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solvariants.h"

namespace {

constexpr int32_t kWasteSlots = 52;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kWasteOffset = 52;
constexpr int32_t kPositionsOffset = 108;
// The x and y runs each leave room for ten piles.
constexpr int32_t kPositionSlots = 10;
constexpr int32_t kResetsOffset = 188;
static_assert(kWasteOffset == kFoundationsOffset + BETSY_FOUNDATIONS * BETSY_FOUNDATION_CAPACITY);
// Four bytes unused after the waste, three after the resets.
static_assert(kPositionsOffset == kWasteOffset + kWasteSlots + 4);
// Ten positions of eight bytes are reserved though the game has five piles, so the resets sit at
// 108 + 80 = 188 and not at 148.
static_assert(kResetsOffset == kPositionsOffset + 8 * kPositionSlots);
static_assert(BETSY_COMMON_OFFSET == kResetsOffset + 4);
static_assert(BETSY_SAVE_BYTES == BETSY_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetBetsyLayout() {
  // The -1 and the empty braces fill the members before kPositionSlots, since the values are
  // matched to members by their order.
  static const SolVariantLayout layout = {
      SOL_BETSY,
      BETSY_PILES,
      {{kFoundationsOffset, BETSY_FIRST_FOUNDATION, BETSY_FOUNDATIONS, BETSY_FOUNDATION_CAPACITY},
       {kWasteOffset, BETSY_WASTE, 1, kWasteSlots}},
      kPositionsOffset,
      {{kResetsOffset, 1}},
      -1,
      {},
      kPositionSlots,
  };
  return layout;
}

SolVariantLimits GetBetsyLimits() {
  SolVariantLimits limits = GetSlotLimits(GetBetsyLayout());
  limits.counterMin = {0};
  limits.counterMax = {BETSY_RESETS};
  limits.laidAside = GetStepKeyCards();
  return limits;
}
