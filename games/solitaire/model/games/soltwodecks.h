// What the two-deck games' saved blocks share: the foundation's slots, the common block's size,
// the signed byte's range and the capacities of a range of piles.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

namespace SolTwoDecks {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kCommonBytes = 1364;
// A signed byte.
constexpr int32_t kByteMin = -128;
constexpr int32_t kByteMax = 127;

// Adds `piles` piles of `capacity` cards to the limits.
void AddCapacities(SolVariantLimits& limits, int32_t piles, int32_t capacity);

}  // namespace SolTwoDecks
