/*
 * Works out Eagle Wing's deal sizes, tests whether the wings can be played off, and describes its
 * saved block. The play-off test works on copies of the wings and foundation tops, moving cards by
 * the FitsFoundation rule until a pass moves nothing. The layout and the limits list piles and
 * counters in the same order, so a change to one needs the matching change in the other.
 */
#include "games/solitaire/model/games/soleagle.h"

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kWasteSlots = 52;
constexpr int32_t kTrunkSlots = 17;
constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kWingsOffset = 0;
constexpr int32_t kWasteOffset = 24;
constexpr int32_t kTrunkOffset = 76;
constexpr int32_t kFoundationsOffset = 93;
constexpr int32_t kPositionsOffset = 148;
constexpr int32_t kStockTurnedOffset = 260;
constexpr int32_t kBaseRankOffset = 261;
static_assert(kWasteOffset == kWingsOffset + EAGLE_WINGS * EAGLE_WING_CAPACITY);
static_assert(kTrunkOffset == kWasteOffset + kWasteSlots);
static_assert(kFoundationsOffset == kTrunkOffset + kTrunkSlots);
// Four foundations of 13 slots end at 145, and three gap bytes bring the positions to 148.
static_assert(kPositionsOffset == kFoundationsOffset + EAGLE_FOUNDATIONS * kFoundationSlots + 3);
static_assert(kStockTurnedOffset == kPositionsOffset + 8 * EAGLE_PILES);
static_assert(EAGLE_COMMON_OFFSET == kBaseRankOffset + 3);
static_assert(EAGLE_SAVE_BYTES == EAGLE_COMMON_OFFSET + 1364);

// An empty foundation takes the base rank in whatever suit; after that the suit is fixed and a
// king is followed by the ace.
bool FitsFoundation(const EagleCard& card, const EagleCard& top, int32_t baseRank) {
  if (top.rank == 0) return card.rank == baseRank;
  const int32_t next = top.rank == SOL_RANK_KING ? SOL_RANK_ACE : top.rank + 1;
  return card.suit == top.suit && card.rank == next;
}

}  // namespace

int32_t GetEagleTrunkSize(bool seventeen) {
  return seventeen ? 17 : 14;
}

// A trunk of 17 leaves 26 cards for the stock, one of 14 leaves 29.
int32_t GetEagleStockSize(bool seventeen) {
  // Eight wings and the first foundation card come before the trunk.
  return 52 - 9 - GetEagleTrunkSize(seventeen);
}

bool CanPlayOffEagleWings(const std::vector<std::vector<EagleCard>>& wings,
                          const std::array<EagleCard, EAGLE_FOUNDATIONS>& foundationTops,
                          int32_t baseRank) {
  std::vector<std::vector<EagleCard>> left = wings;
  std::array<EagleCard, EAGLE_FOUNDATIONS> tops = foundationTops;
  // Each further pass needs a move, and each move removes a card, so the loop ends. Another pass
  // is needed because a card played late may free the way for a wing already visited.
  for (bool moved = true; moved;) {
    moved = false;
    for (std::vector<EagleCard>& wing : left) {
      if (wing.empty()) continue;
      for (EagleCard& top : tops) {
        if (!FitsFoundation(wing.back(), top, baseRank)) continue;
        top = wing.back();
        wing.pop_back();
        moved = true;
        // The wing may now be empty, so testing its back() against the next foundation would be
        // invalid; the next pass looks at its new top card.
        break;
      }
    }
  }
  for (const std::vector<EagleCard>& wing : left)
    if (!wing.empty()) return false;
  return true;
}

const SolVariantLayout& GetEagleLayout() {
  static const SolVariantLayout layout = {
      SOL_EAGLE,
      EAGLE_PILES,
      {{kWingsOffset, 0, EAGLE_WINGS, EAGLE_WING_CAPACITY},
       {kWasteOffset, EAGLE_WASTE, 1, kWasteSlots},
       {kTrunkOffset, EAGLE_TRUNK, 1, kTrunkSlots},
       {kFoundationsOffset, EAGLE_FIRST_FOUNDATION, EAGLE_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {{kStockTurnedOffset, 1}, {kBaseRankOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetEagleLimits() {
  SolVariantLimits limits;
  for (int32_t wing = 0; wing < EAGLE_WINGS; ++wing)
    limits.capacities.push_back(EAGLE_WING_CAPACITY);
  limits.capacities.push_back(kWasteSlots);
  limits.capacities.push_back(kTrunkSlots);
  for (int32_t f = 0; f < EAGLE_FOUNDATIONS; ++f) limits.capacities.push_back(kFoundationSlots);
  // In the layout's counter order: the stock-turned flag is 0 or 1, the base rank ace to king.
  limits.counterMin = {0, SOL_RANK_ACE};
  limits.counterMax = {1, SOL_RANK_KING};
  return limits;
}
