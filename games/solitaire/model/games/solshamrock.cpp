/*
 * Describes Shamrocks' saved block, with fans, foundations, positions and then a four-byte counter
 * for the base rank, and sets the limits that belong to it.
 */
#include "games/solitaire/model/games/solshamrock.h"

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kFansOffset = 0;
constexpr int32_t kFoundationsOffset = 54;
constexpr int32_t kPositionsOffset = 108;
constexpr int32_t kBaseRankOffset = 284;
static_assert(kFoundationsOffset == kFansOffset + SHAMROCK_FANS * SHAMROCK_FAN_CARDS);
// The foundations end at 54 + 52 = 106; the two bytes of gap put the positions on a four-byte
// boundary.
static_assert(kPositionsOffset == kFoundationsOffset + SHAMROCK_FOUNDATIONS * kFoundationSlots + 2);
static_assert(kBaseRankOffset == kPositionsOffset + 8 * SHAMROCK_PILES);
static_assert(SHAMROCK_COMMON_OFFSET == kBaseRankOffset + 4);
static_assert(SHAMROCK_SAVE_BYTES == SHAMROCK_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetShamrockLayout() {
  static const SolVariantLayout layout = {
      SOL_SHAMROCK,
      SHAMROCK_PILES,
      {{kFansOffset, 0, SHAMROCK_FANS, SHAMROCK_FAN_CARDS},
       {kFoundationsOffset, SHAMROCK_FIRST_FOUNDATION, SHAMROCK_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {{kBaseRankOffset, 4}},
  };
  return layout;
}

SolVariantLimits GetShamrockLimits() {
  SolVariantLimits limits;
  // The short fan gets the full capacity of three too, though it is dealt one card (17 x 3 + 1 =
  // 52).
  for (int32_t fan = 0; fan < SHAMROCK_FANS; ++fan) limits.capacities.push_back(SHAMROCK_FAN_CARDS);
  for (int32_t f = 0; f < SHAMROCK_FOUNDATIONS; ++f) limits.capacities.push_back(kFoundationSlots);
  // Zero must stay allowed, as it stands for a base rank not yet fixed.
  limits.counterMin.push_back(0);
  limits.counterMax.push_back(SOL_RANK_KING);
  return limits;
}
