/*
 * Works out La Belle Lucie's redeals and describes its saved block. The block holds foundations,
 * fans, positions and then the redeal count, while the limits list the fans first because they
 * have the lower pile numbers. The same constant bounds both the redeals a deal allows and the
 * count a block may hold.
 */
#include "games/solitaire/model/games/sollabellelucie.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kFansOffset = 52;
constexpr int32_t kPositionsOffset = 164;
constexpr int32_t kRedealsOffset = 324;
static_assert(kFansOffset == kFoundationsOffset + LUCIE_FOUNDATIONS * kFoundationSlots);
// Fans have 7 slots though a redeal gives them at most 3 cards, so 16 * 7 = 112 bytes lead from 52
// to 164.
static_assert(kPositionsOffset == kFansOffset + LUCIE_FANS * LUCIE_FAN_CAPACITY);
static_assert(kRedealsOffset == kPositionsOffset + 8 * LUCIE_PILES);
static_assert(LUCIE_COMMON_OFFSET == kRedealsOffset + 4);
static_assert(LUCIE_SAVE_BYTES == LUCIE_COMMON_OFFSET + 1364);

constexpr int32_t kMostRedeals = 3;

}  // namespace

int32_t GetLaBelleRedealsAllowed(bool onlyTwoRedeals) {
  return onlyTwoRedeals ? kMostRedeals - 1 : kMostRedeals;
}

int32_t GetLaBelleRedealFans(int32_t cards) {
  // Rounds up: 10 cards give (10 + 2) / 3 = 4 fans, the last with one card. Up to 48 cards the
  // result stays within the sixteen fans; it isn't capped here. The test for zero or less keeps a
  // negative count from giving a negative number of fans.
  return cards <= 0 ? 0 : (cards + LUCIE_FAN_CARDS - 1) / LUCIE_FAN_CARDS;
}

const SolVariantLayout& GetLaBelleLayout() {
  static const SolVariantLayout layout = {
      SOL_LABELLELUCIE,
      LUCIE_PILES,
      {{kFoundationsOffset, LUCIE_FIRST_FOUNDATION, LUCIE_FOUNDATIONS, kFoundationSlots},
       {kFansOffset, 0, LUCIE_FANS, LUCIE_FAN_CAPACITY}},
      kPositionsOffset,
      {{kRedealsOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetLaBelleLimits() {
  SolVariantLimits limits;
  for (int32_t fan = 0; fan < LUCIE_FANS; ++fan) limits.capacities.push_back(LUCIE_FAN_CAPACITY);
  for (int32_t f = 0; f < LUCIE_FOUNDATIONS; ++f) limits.capacities.push_back(kFoundationSlots);
  // A block saved with three redeals made reads under either setting of the option.
  limits.counterMin.push_back(0);
  limits.counterMax.push_back(kMostRedeals);
  return limits;
}
