/*
 * Describes Fortress's saved block and the values it may hold. The layout lists the foundations
 * first, as the block does, although the rows have the lower pile numbers; each group carries its
 * own first pile, so the two orders may differ. The limits start from that same layout and add the
 * range of the starting rank.
 */
#include "games/solitaire/model/games/solfortress.h"

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kRowsOffset = 52;
constexpr int32_t kPositionsOffset = 184;
constexpr int32_t kBaseRankOffset = 296;
static_assert(kRowsOffset == kFoundationsOffset + FT_FOUNDATIONS * kFoundationSlots);
// Two bytes of gap after the rows, three after the starting rank.
static_assert(kPositionsOffset == kRowsOffset + FT_ROWS * FT_ROW_CAPACITY + 2);
// Each pile takes 8 bytes of position, so 14 piles lead from 184 to 296.
static_assert(kBaseRankOffset == kPositionsOffset + 8 * FT_PILES);
static_assert(FT_COMMON_OFFSET == kBaseRankOffset + 4);
static_assert(FT_SAVE_BYTES == FT_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetFortressLayout() {
  static const SolVariantLayout layout = {
      SOL_FORTRESS,
      FT_PILES,
      {{kFoundationsOffset, FT_FIRST_FOUNDATION, FT_FOUNDATIONS, kFoundationSlots},
       {kRowsOffset, 0, FT_ROWS, FT_ROW_CAPACITY}},
      kPositionsOffset,
      {{kBaseRankOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetFortressLimits() {
  SolVariantLimits limits = GetSlotLimits(GetFortressLayout());
  // Zero has to be accepted, because a game saved before any card reaches a foundation has no
  // starting rank yet.
  limits.counterMin = {0};
  limits.counterMax = {SOL_RANK_KING};
  return limits;
}
