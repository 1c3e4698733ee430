/*
 * Gives Golf's deal shape and search difficulty, and reads a saved block that may be in either of
 * two layouts. Both layouts have the same size and put the positions at the same offset, so
 * nothing in the size tells them apart. ReadGolfBlock therefore tries both and judges by the
 * columns' saved positions.
 */
#include "games/solitaire/model/games/solgolf.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 52;
constexpr int32_t kPositionsOffset = 88;
// Seven columns of five slots, the foundation, one byte of gap.
constexpr int32_t kFiveSlots = 5;
constexpr int32_t kSevenFoundationOffset = 35;
static_assert(kSevenFoundationOffset == GOLF_COLUMNS * kFiveSlots);
static_assert(kPositionsOffset == kSevenFoundationOffset + kFoundationSlots + 1);
// Six columns of six slots and the foundation take the same 88 bytes.
constexpr int32_t kSixColumns = 6;
constexpr int32_t kSixSlots = 6;
// Byte 35 is the foundation's first slot with seven columns but the sixth column's last slot with
// six, so the wrong layout misplaces cards.
constexpr int32_t kSixFoundationOffset = 36;
static_assert(kSixFoundationOffset == kSixColumns * kSixSlots);
static_assert(kPositionsOffset == kSixFoundationOffset + kFoundationSlots);
static_assert(GOLF_COMMON_OFFSET == kPositionsOffset + 8 * GOLF_PILES);
static_assert(GOLF_SAVE_BYTES == GOLF_COMMON_OFFSET + 1364);

}  // namespace

GolfShape GetGolfShape(bool sixColumns) {
  // Both shapes use the whole deck: 6 * 6 + 16 = 52 and 7 * 5 + 17 = 52.
  return sixColumns ? GolfShape{kSixColumns, kSixSlots, 16} : GolfShape{GOLF_COLUMNS, 5, 17};
}

int32_t GetGolfSearchDifficulty(bool sixColumns, bool noKings) {
  return 1 + (sixColumns ? 1 : 0) + (noKings ? 1 : 0);
}

const SolVariantLayout& GetGolfLayout(bool sixColumns) {
  static const SolVariantLayout seven = {
      SOL_GOLF,
      GOLF_PILES,
      {{0, 0, GOLF_COLUMNS, kFiveSlots},
       {kSevenFoundationOffset, GOLF_FOUNDATION, 1, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  // The seventh column stays empty and has no slots.
  static const SolVariantLayout six = {
      SOL_GOLF,
      GOLF_PILES,
      {{0, 0, kSixColumns, kSixSlots},
       {kSixFoundationOffset, GOLF_FOUNDATION, 1, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return sixColumns ? six : seven;
}

SolVariantLimits GetGolfLimits(bool sixColumns) {
  const GolfShape shape = GetGolfShape(sixColumns);
  SolVariantLimits limits;
  for (int32_t column = 0; column < GOLF_COLUMNS; ++column)
    limits.capacities.push_back(column < shape.columns ? shape.cardsPerColumn : 0);
  limits.capacities.push_back(kFoundationSlots);
  return limits;
}

bool ReadGolfBlock(const uint8_t* in, std::size_t size, bool sixColumnsOption, bool* sixColumns,
                   SolVariantState& state) {
  // The option's layout first, then the other.
  const bool sixes[2] = {sixColumnsOption, !sixColumnsOption};
  // Each try reads into its own state, so the caller's state stays as it was when neither layout
  // fits.
  SolVariantState reads[2];
  bool readable[2] = {}, fanned[2] = {};
  for (int32_t i = 0; i < 2; ++i) {
    readable[i] = ReadVariantBlock(GetGolfLayout(sixes[i]), GetGolfLimits(sixes[i]), in, size,
                                   reads[i]) == SolBlockFault::kNone;
    fanned[i] = readable[i];
    for (std::size_t c = 0; readable[i] && c < std::size_t(GOLF_COLUMNS); ++c) {
      const int32_t cards = int32_t(reads[i].piles[c].size());
      // A column of three cards must have its next place at 12 + 32 * 3 = 108, and an empty one at
      // 12. One mismatch in any of the seven columns rules the layout out as fanned.
      fanned[i] = fanned[i] && reads[i].nextY[c] == GOLF_COLUMN_Y + GOLF_FAN_STEP * cards;
    }
  }
  // A fanned layout beats one that is only readable, and within each level the option's layout
  // wins because it has index 0. If only the other layout is fanned, it is chosen against the
  // option.
  int32_t chosen = fanned[0] ? 0 : fanned[1] ? 1 : readable[0] ? 0 : readable[1] ? 1 : -1;
  if (chosen < 0) return false;
  *sixColumns = sixes[chosen];
  state = reads[chosen];
  return true;
}
