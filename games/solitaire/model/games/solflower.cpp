/*
 * Says where Flower Garden's saved block keeps each pile and how many cards each pile may hold.
 * The layout is one constant object shared by reference, while the limits are built anew on each
 * call. Layout groups name their first pile, but the limits go purely by position, so they must be
 * pushed in pile number order.
 */
#include "games/solitaire/model/games/solflower.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kBedsOffset = 0;
constexpr int32_t kBouquetOffset = 84;
constexpr int32_t kFoundationsOffset = 106;
constexpr int32_t kPositionsOffset = 160;
// The chain ties every offset to the area before it: 6 beds of 14 end at 84, 22 bouquet slots at
// 106, 4 foundations of 13 plus 2 gap bytes at 160.
static_assert(kBouquetOffset == kBedsOffset + FLOWER_BEDS * FLOWER_BED_CAPACITY);
static_assert(kFoundationsOffset == kBouquetOffset + FLOWER_BOUQUET_CAPACITY);
static_assert(kPositionsOffset == kFoundationsOffset + FLOWER_FOUNDATIONS * kFoundationSlots + 2);
static_assert(FLOWER_COMMON_OFFSET == kPositionsOffset + 8 * FLOWER_PILES);
static_assert(FLOWER_SAVE_BYTES == FLOWER_COMMON_OFFSET + 1364);

}  // namespace

int32_t GetFlowerBedCards(bool sixteen) {
  return sixteen ? 6 : 5;
}

int32_t GetFlowerBouquetCards(bool sixteen) {
  // Beds of five leave 52 - 30 = 22 cards, exactly the bouquet's capacity; beds of six leave 16.
  return 52 - FLOWER_BEDS * GetFlowerBedCards(sixteen);
}

const SolVariantLayout& GetFlowerLayout() {
  static const SolVariantLayout layout = {
      SOL_FLOWER,
      FLOWER_PILES,
      {{kBedsOffset, 0, FLOWER_BEDS, FLOWER_BED_CAPACITY},
       {kBouquetOffset, FLOWER_BOUQUET, 1, FLOWER_BOUQUET_CAPACITY},
       {kFoundationsOffset, FLOWER_FIRST_FOUNDATION, FLOWER_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetFlowerLimits() {
  SolVariantLimits limits;
  for (int32_t bed = 0; bed < FLOWER_BEDS; ++bed) limits.capacities.push_back(FLOWER_BED_CAPACITY);
  limits.capacities.push_back(FLOWER_BOUQUET_CAPACITY);
  for (int32_t f = 0; f < FLOWER_FOUNDATIONS; ++f) limits.capacities.push_back(kFoundationSlots);
  return limits;
}
