/*
 * Describes Mount Olympus's saved block, where the nine columns share one packed area and the
 * foundations have fixed slots. The limits are appended in pile number order: columns, ace
 * foundations, two foundations.
 */
#include "games/solitaire/model/games/solmtolympus.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

using namespace SolTwoDecks;

namespace olympus {
constexpr int32_t kPackedOffset = 0;
constexpr int32_t kFoundationsOffset = 180;
constexpr int32_t kPositionsOffset = 388;
// Building by twos from the ace gives A, 3, 5, 7, 9, J, K, and from the two gives 2, 4, 6, 8, 10,
// Q.
constexpr int32_t kAceFoundationCards = 7;
constexpr int32_t kTwoFoundationCards = 6;
static_assert(kFoundationsOffset == kPackedOffset + MO_PACKED_BYTES);
static_assert(kPositionsOffset == kFoundationsOffset + MO_FOUNDATIONS * kFoundationSlots);
static_assert(MO_COMMON_OFFSET == kPositionsOffset + 8 * MO_PILES);
static_assert(MO_SAVE_BYTES == MO_COMMON_OFFSET + kCommonBytes);
// The aces and twos never leave the foundations, so the columns share the other cards.
static_assert(MO_PACKED_BYTES >= 104 - MO_FOUNDATIONS + MO_COLUMNS);
}  // namespace olympus

}  // namespace

const SolVariantLayout& GetMtOlympusLayout() {
  using namespace olympus;
  // The columns appear only in the last, packed group; nine columns of 30 fixed slots would need
  // 270 bytes.
  static const SolVariantLayout layout = {
      SOL_MTOLYMPUS,
      MO_PILES,
      {{kFoundationsOffset, MO_FIRST_FOUNDATION, MO_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
      -1,
      {{kPackedOffset, 0, MO_COLUMNS, MO_PACKED_BYTES}},
  };
  return layout;
}

SolVariantLimits GetMtOlympusLimits() {
  using namespace olympus;
  SolVariantLimits limits;
  AddCapacities(limits, MO_COLUMNS, MO_COLUMN_CAPACITY);
  // Each foundation has 13 slots in the block, but its limit is the 7 or 6 cards it can really
  // take. Piles 9 to 16 must come before 17 to 24.
  AddCapacities(limits, MO_FOUNDATIONS / 2, kAceFoundationCards);
  AddCapacities(limits, MO_FOUNDATIONS / 2, kTwoFoundationCards);
  return limits;
}
