/*
 * Computes where Baroness's stock deals its next card and the countdown that goes with it, and
 * describes the saved block. The countdown's lower limit comes from the same function that
 * computes it, so the two agree.
 */
#include "games/solitaire/model/games/solbaroness.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kColumnSlots = 13;
constexpr int32_t kFoundationSlots = 52;
constexpr int32_t kFoundationOffset = 65;
constexpr int32_t kLastCardOffset = 117;
constexpr int32_t kPositionsOffset = 144;
constexpr int32_t kCountdownOffset = 208;
constexpr int32_t kCountdownStart = 48;
static_assert(kFoundationOffset == BAR_COLUMNS * kColumnSlots);
static_assert(kLastCardOffset == kFoundationOffset + kFoundationSlots);
static_assert(kPositionsOffset == kLastCardOffset + 2 * kColumnSlots + 1);
static_assert(kCountdownOffset == kPositionsOffset + 8 * BAR_PILES);
static_assert(BAR_COMMON_OFFSET == kCountdownOffset + 4);
static_assert(BAR_SAVE_BYTES == BAR_COMMON_OFFSET + 1364);

}  // namespace

int32_t GetBaronessStockTarget(int32_t dealt) {
  // The first 45 cards make nine rounds of the five columns. With 45 dealt the comparison adds 0
  // and gives pile 6; with 46 it adds 1 and gives pile 7.
  if (dealt >= BAR_STOCK_SIZE - 2) return BAR_FIRST_LAST_CARD + (dealt >= BAR_STOCK_SIZE - 1);
  return dealt % BAR_COLUMNS;
}

int32_t GetBaronessCountdown(int32_t dealt) {
  return kCountdownStart - dealt;
}

const SolVariantLayout& GetBaronessLayout() {
  static const SolVariantLayout layout = {
      SOL_BARONESS,
      BAR_PILES,
      {{0, 0, BAR_COLUMNS, kColumnSlots},
       {kFoundationOffset, BAR_FOUNDATION, 1, kFoundationSlots},
       {kLastCardOffset, BAR_FIRST_LAST_CARD, 2, kColumnSlots}},
      kPositionsOffset,
      {{kCountdownOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetBaronessLimits() {
  SolVariantLimits limits;
  for (int32_t c = 0; c < BAR_COLUMNS; ++c) limits.capacities.push_back(kColumnSlots);
  limits.capacities.push_back(kFoundationSlots);
  // The two last-card piles have 13 slots each in the block but may hold one card.
  limits.capacities.push_back(1);
  limits.capacities.push_back(1);
  // With all 47 cards dealt the countdown is 48 - 47 = 1, so the least value allowed is 1 and not
  // 0.
  limits.counterMin = {GetBaronessCountdown(BAR_STOCK_SIZE)};
  limits.counterMax = {kCountdownStart};
  return limits;
}
