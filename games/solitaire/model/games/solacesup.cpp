/*
 * Describes where a saved Aces Up block keeps its columns, waste and discard pile, and derives the
 * limits on their cards from that same layout.
 */
#include "games/solitaire/model/games/solacesup.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kDiscardSlots = 52;
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 52;
constexpr int32_t kDiscardOffset = 57;
constexpr int32_t kPositionsOffset = 112;
// The columns fill bytes 0 to 51, the waste 52 to 56 and the discard pile 57 to 108.
static_assert(kWasteOffset == kColumnsOffset + AU_COLUMNS * AU_COLUMN_CAPACITY);
static_assert(kDiscardOffset == kWasteOffset + AU_WASTE_CAPACITY);
// Three bytes of gap after the discard pile.
static_assert(kPositionsOffset == kDiscardOffset + kDiscardSlots + 3);
static_assert(AU_COMMON_OFFSET == kPositionsOffset + 8 * AU_PILES);
static_assert(AU_SAVE_BYTES == AU_COMMON_OFFSET + 1364);

}  // namespace

const SolVariantLayout& GetAcesUpLayout() {
  static const SolVariantLayout layout = {
      SOL_ACESUP,
      AU_PILES,
      {{kColumnsOffset, 0, AU_COLUMNS, AU_COLUMN_CAPACITY},
       {kWasteOffset, AU_WASTE, 1, AU_WASTE_CAPACITY},
       {kDiscardOffset, AU_DISCARD, 1, kDiscardSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetAcesUpLimits() {
  // Each pile may fill its slots, so a changed slot count in the layout changes the limit with it.
  return GetSlotLimits(GetAcesUpLayout());
}
