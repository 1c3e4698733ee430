/*
 * Appends equal capacities for consecutive piles, so callers must add their groups in pile-number
 * order.
 */
#include "games/solitaire/model/games/soltwodecks.h"

namespace SolTwoDecks {

void AddCapacities(SolVariantLimits& limits, int32_t piles, int32_t capacity) {
  for (int32_t p = 0; p < piles; ++p) limits.capacities.push_back(capacity);
}

}  // namespace SolTwoDecks
