/*
 * Decides which card may fill a gap, measures how much of a row is in order, and describes the
 * saved block with its redeal count. The two rule functions work only on the cards passed in and
 * keep no state.
 */
#include "games/solitaire/model/games/solgaps.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kRowsOffset = 0;
constexpr int32_t kPositionsOffset = 52;
constexpr int32_t kRedealsOffset = 84;
static_assert(kPositionsOffset == kRowsOffset + GAPS_ROWS * GAPS_ROW_CARDS);
static_assert(kRedealsOffset == kPositionsOffset + 8 * GAPS_ROWS);
static_assert(GAPS_COMMON_OFFSET == kRedealsOffset + 4);
static_assert(GAPS_SAVE_BYTES == GAPS_COMMON_OFFSET + 1364);

constexpr int32_t kTwo = 2;

}  // namespace

bool CanFillGapsGap(const GapsCard& card, const GapsCard* left, const GapsCard* right,
                    bool playHigher) {
  // A gap counts as rank 1, so without this test a two could follow a gap of its own suit, or go
  // in front of its three.
  if (card.rank == kTwo) return false;
  if (left && card.suit == left->suit && card.rank == left->rank + 1) return true;
  return !playHigher && right && card.suit == right->suit && card.rank + 1 == right->rank;
}

int32_t GetGapsRowRun(const GapsCard* row, int32_t count) {
  // The count is tested before the first card is read, so an empty row gives 0.
  if (count <= 0 || row[0].rank != kTwo) return 0;
  int32_t run = 1;
  // A 2, 3, 4, 6 of one suit gives 3. A gap also ends the run, as its rank 1 never follows a
  // higher card.
  while (run < count && row[run].suit == row[0].suit && row[run].rank == row[run - 1].rank + 1)
    ++run;
  return run;
}

const SolVariantLayout& GetGapsLayout() {
  static const SolVariantLayout layout = {
      SOL_GAPS,
      GAPS_ROWS,
      {{kRowsOffset, 0, GAPS_ROWS, GAPS_ROW_CARDS}},
      kPositionsOffset,
      {{kRedealsOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetGapsLimits() {
  SolVariantLimits limits;
  for (int32_t row = 0; row < GAPS_ROWS; ++row) limits.capacities.push_back(GAPS_ROW_CARDS);
  limits.counterMin.push_back(0);
  // The limits don't know the redeal option, so they take the larger count.
  limits.counterMax.push_back(GAPS_MOST_REDEALS);
  return limits;
}
