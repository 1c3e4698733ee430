/*
 * Computes the score of a won Eliminator game and maps its piles to bytes of the saved block, from
 * which the pile limits are also taken.
 */
#include "games/solitaire/model/games/soleliminator.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kReserveOffset = 52;
constexpr int32_t kFoundationsOffset = 53;
// Eight foundations of 52 slots each take 416 bytes, from 53 to 468.
constexpr int32_t kPositionsOffset = 472;
constexpr int32_t kEmptyFoundationBonus = 10;
static_assert(kReserveOffset == kColumnsOffset + EL_COLUMNS * EL_COLUMN_CARDS);
static_assert(kFoundationsOffset == kReserveOffset + 1);
// Three bytes of gap after the foundations.
static_assert(kPositionsOffset == kFoundationsOffset + EL_FOUNDATIONS * EL_FOUNDATION_CAPACITY + 3);
static_assert(EL_COMMON_OFFSET == kPositionsOffset + 8 * EL_PILES);
static_assert(EL_SAVE_BYTES == EL_COMMON_OFFSET + 1364);

}  // namespace

// Three unused foundations give 52 + 30 = 82. The count is not checked, so the caller must pass 0
// to 8.
int32_t GetEliminatorWonScore(int32_t emptyFoundations) {
  return 52 + kEmptyFoundationBonus * emptyFoundations;
}

const SolVariantLayout& GetEliminatorLayout() {
  static const SolVariantLayout layout = {
      SOL_ELIMINATOR,
      EL_PILES,
      {{kColumnsOffset, 0, EL_COLUMNS, EL_COLUMN_CARDS},
       {kReserveOffset, EL_RESERVE, 1, 1},
       {kFoundationsOffset, EL_FIRST_FOUNDATION, EL_FOUNDATIONS, EL_FOUNDATION_CAPACITY}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetEliminatorLimits() {
  // Reuses the layout so that slot counts are kept in one place.
  return GetSlotLimits(GetEliminatorLayout());
}
