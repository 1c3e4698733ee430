/*
 * Decides whether three cards form a triplet, scores the game, and describes the saved block with
 * the limits a loaded one must meet. The rules take plain numbers and keep no state, so they can
 * be used without a table.
 */
#include "games/solitaire/model/games/soltriplets.h"

#include <algorithm>

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 52;
constexpr int32_t kFansOffset = 0;
constexpr int32_t kFoundationOffset = 54;
constexpr int32_t kPositionsOffset = 108;
static_assert(kFoundationOffset == kFansOffset + TRIPLETS_FANS * TRIPLETS_FAN_CARDS);
static_assert(kPositionsOffset == kFoundationOffset + kFoundationSlots + 2);
static_assert(TRIPLETS_COMMON_OFFSET == kPositionsOffset + 8 * TRIPLETS_PILES);
static_assert(TRIPLETS_SAVE_BYTES == TRIPLETS_COMMON_OFFSET + 1364);

}  // namespace

bool IsTriplet(const int32_t (&ranks)[3], const int32_t (&suits)[3], bool threeSuits) {
  if (ranks[0] == ranks[1] || ranks[1] == ranks[2] || ranks[0] == ranks[2]) return false;
  if (threeSuits && (suits[0] == suits[1] || suits[1] == suits[2] || suits[0] == suits[2]))
    return false;
  int32_t sorted[3] = {ranks[0], ranks[1], ranks[2]};
  // Sorting a copy lets the cards come in any order and leaves the caller's array, whose ranks
  // pair with the suits by index, as it was.
  std::sort(sorted, sorted + 3);
  const bool inRow = sorted[1] == sorted[0] + 1 && sorted[2] == sorted[1] + 1;
  // Runs through the king sort with the ace first: Q-K-A becomes 1, 12, 13 and K-A-2 becomes 1, 2,
  // 13, so the middle card tells them from, say, 1, 7, 13.
  const bool throughKing = sorted[0] == SOL_RANK_ACE && sorted[2] == SOL_RANK_KING &&
                           (sorted[1] == SOL_RANK_KING - 1 || sorted[1] == SOL_RANK_ACE + 1);
  return inRow || throughKing;
}

int32_t GetTripletsScore(int32_t foundationCards, bool lastCardIsKing) {
  // 51 cards with a king left give 156; 51 with another card left give 51.
  return foundationCards == TRIPLETS_WON_CARDS && lastCardIsKing ? TRIPLETS_KING_LEFT_SCORE
                                                                 : foundationCards;
}

const SolVariantLayout& GetTripletsLayout() {
  static const SolVariantLayout layout = {
      SOL_TRIPLETS,
      TRIPLETS_PILES,
      {{kFansOffset, 0, TRIPLETS_FANS, TRIPLETS_FAN_CARDS},
       {kFoundationOffset, TRIPLETS_FOUNDATION, 1, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetTripletsLimits() {
  SolVariantLimits limits;
  for (int32_t fan = 0; fan < TRIPLETS_FANS; ++fan) limits.capacities.push_back(TRIPLETS_FAN_CARDS);
  limits.capacities.push_back(kFoundationSlots);
  return limits;
}
