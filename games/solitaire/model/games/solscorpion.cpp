/*
 * Judges and scores a Scorpion column and describes the saved block, which holds nothing but the
 * seven columns and their positions. Both column functions read the cards from the bottom up and
 * keep no state.
 */
#include "games/solitaire/model/games/solscorpion.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kPositionsOffset = 156;
constexpr int32_t kSuitCards = 13;
static_assert(kPositionsOffset == kColumnsOffset + SCORPION_COLUMNS * SCORPION_COLUMN_SLOTS + 2);
static_assert(SCORPION_COMMON_OFFSET == kPositionsOffset + 8 * SCORPION_COLUMNS);
static_assert(SCORPION_SAVE_BYTES == SCORPION_COMMON_OFFSET + 1364);

}  // namespace

bool IsScorpionColumnDone(const ScorpionCard* cards, int32_t count) {
  if (count == 0) return true;
  if (count != kSuitCards) return false;
  // The card at k must have rank 13 - k, so the king is at 0 and the ace at 12.
  for (int32_t k = 0; k < count; ++k)
    if (!cards[k].faceUp || cards[k].suit != cards[0].suit || cards[k].rank != kSuitCards - k)
      return false;
  return true;
}

int32_t GetScorpionColumnScore(const ScorpionCard* cards, int32_t count) {
  if (count <= 1) return 0;
  // If no card is face up this reaches count, and the scoring loop does not run.
  int32_t first = 0;
  while (first < count && !cards[first].faceUp) ++first;
  int32_t score = 0;
  bool inRun = false;
  for (int32_t k = first + 1; k < count; ++k) {
    const ScorpionCard& below = cards[k - 1];
    const bool extends =
        cards[k].faceUp && cards[k].suit == below.suit && cards[k].rank + 1 == below.rank;
    // In one suit 9 8 7 scores 2 + 1 = 3. A break resets the run, so 9 8 K Q scores 2 + 2 = 4.
    if (extends) score += inRun ? 1 : 2;
    inRun = extends;
  }
  return score;
}

const SolVariantLayout& GetScorpionLayout() {
  static const SolVariantLayout layout = {
      SOL_SCORPION,
      SCORPION_COLUMNS,
      {{kColumnsOffset, 0, SCORPION_COLUMNS, SCORPION_COLUMN_SLOTS, true}},
      kPositionsOffset,
      {},
  };
  return layout;
}

// The capacity of 24 exceeds the 22 slots of a column, which is why the layout sets its packing
// flag and why these limits are not derived from the slots.
SolVariantLimits GetScorpionLimits() {
  SolVariantLimits limits;
  for (int32_t column = 0; column < SCORPION_COLUMNS; ++column)
    limits.capacities.push_back(SCORPION_COLUMN_CAPACITY);
  return limits;
}
