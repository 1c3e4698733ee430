/*
 * Describes the Colorado block to the save code, with the twenty columns sharing one packed area
 * while the flip pile and the foundations keep fixed slots, and lists how many cards each pile may
 * hold.
 */
#include "games/solitaire/model/games/solcolorado.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

using namespace SolTwoDecks;

namespace colorado {
constexpr int32_t kPackedOffset = 0;
constexpr int32_t kFlipOffset = 200;
constexpr int32_t kFoundationsOffset = 201;
constexpr int32_t kPositionsOffset = 308;
static_assert(kFlipOffset == kPackedOffset + CO_PACKED_BYTES);
static_assert(kFoundationsOffset == kFlipOffset + 1);
// The foundations take 8 x 13 = 104 bytes from 201, ending at 305; three gap bytes bring the
// positions to 308.
static_assert(kPositionsOffset == kFoundationsOffset + CO_FOUNDATIONS * kFoundationSlots + 3);
static_assert(CO_COMMON_OFFSET == kPositionsOffset + 8 * CO_PILES);
static_assert(CO_SAVE_BYTES == CO_COMMON_OFFSET + kCommonBytes);
// Every card of both decks with every separator fits the area.
static_assert(CO_PACKED_BYTES >= 104 + CO_COLUMNS);
}  // namespace colorado

}  // namespace

const SolVariantLayout& GetColoradoLayout() {
  using namespace colorado;
  static const SolVariantLayout layout = {
      SOL_COLORADO,
      CO_PILES,
      {{kFlipOffset, CO_FLIP, 1, 1},
       {kFoundationsOffset, CO_FIRST_FOUNDATION, CO_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
      -1,
      {{kPackedOffset, 0, CO_COLUMNS, CO_PACKED_BYTES}},
  };
  return layout;
}

SolVariantLimits GetColoradoLimits() {
  SolVariantLimits limits;
  // Pushed in pile order: columns 0 to 19, the flip pile 20, foundations 21 to 28.
  AddCapacities(limits, CO_COLUMNS, CO_COLUMN_CAPACITY);
  AddCapacities(limits, 1, 1);
  AddCapacities(limits, CO_FOUNDATIONS, kFoundationSlots);
  return limits;
}
