/*
 * Scores a spider table and recognises a finished run from plain ranks and face-up flags, and
 * describes how the two spider games' saved blocks are laid out. ReadVariantBlock and
 * WriteVariantState work from such a layout, and the limits go with it when a block is read. Both
 * games share one limits function, which varies only with the column count.
 */
#include "games/solitaire/model/games/solspider.h"

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kSpiderPositionsOffset = 176;
constexpr int32_t kTwoPkPositionsOffset = 252;
// One gap byte after Spiderette's slots and two after two-pack Spider's keep the positions
// aligned.
static_assert(kSpiderPositionsOffset == SPIDER_COLUMNS * SPIDER_COLUMN_CAPACITY + 1);
static_assert(kTwoPkPositionsOffset == TWOPK_COLUMNS * SPIDER_COLUMN_CAPACITY + 2);
// Each pile takes eight bytes, four for its next x and four for its y, before the common block:
// 176 + 56 + 1364 = 1596.
static_assert(kSpiderPositionsOffset + 8 * SPIDER_COLUMNS + 1364 == 1596);
static_assert(kTwoPkPositionsOffset + 8 * TWOPK_COLUMNS + 1364 == 1696);

}  // namespace

bool IsFinishedSpiderRun(const SpiderColumn& column) {
  if (column.size() != std::size_t(SPIDER_RUN_CARDS)) return false;
  for (int32_t j = 0; j < SPIDER_RUN_CARDS; ++j)
    if (!column[std::size_t(j)].faceUp || column[std::size_t(j)].rank != SOL_RANK_KING - j)
      return false;
  return true;
}

// Suits play no part. Face-up 10-9-8-4-3 adds 2 for the 9, 1 for the 8, nothing for the 4 and 2
// for the 3, so 5 on top of `home`.
int32_t ScoreSpiderTable(const std::vector<SpiderColumn>& columns, int32_t home) {
  int32_t score = home;
  for (const SpiderColumn& column : columns) {
    if (column.size() < 2) continue;
    std::size_t first = 0;
    while (first < column.size() && !column[first].faceUp) ++first;
    bool inRun = false;
    // With no card face up `first` equals the size, and this loop does not run.
    for (std::size_t k = first + 1; k < column.size(); ++k) {
      if (column[k].faceUp && column[k].rank + 1 == column[k - 1].rank) {
        // A run's first two cards count together.
        score += inRun ? 1 : 2;
        inRun = true;
      } else {
        inRun = false;
      }
    }
  }
  return score;
}

const SolVariantLayout& GetSpiderLayout() {
  static const SolVariantLayout layout = {
      SOL_SPIDER,
      SPIDER_COLUMNS,
      {{0, 0, SPIDER_COLUMNS, SPIDER_COLUMN_CAPACITY}},
      kSpiderPositionsOffset,
      {},
  };
  return layout;
}

const SolVariantLayout& GetTwoPkSpiderLayout() {
  static const SolVariantLayout layout = {
      SOL_TWOPKSPIDER,
      TWOPK_COLUMNS,
      {{0, 0, TWOPK_COLUMNS, SPIDER_COLUMN_CAPACITY}},
      kTwoPkPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetSpiderLimits(int32_t columns) {
  SolVariantLimits limits;
  limits.capacities.assign(std::size_t(columns), SPIDER_COLUMN_CAPACITY);
  // PilesAgreeWithTable then wants the cards in play outside the columns to number exactly the
  // common block's score.
  limits.homeOffTable = true;
  return limits;
}
