// Sultan's rules that need no table: its pile numbers and where its saved block keeps its
// piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Sultan: eight one-card reserves, the waste, the king of hearts in the centre and the eight
// foundations round it; two resets.
constexpr int32_t SU_RESERVES = 8;
constexpr int32_t SU_WASTE = 8;
constexpr int32_t SU_CENTRE = 9;
constexpr int32_t SU_FIRST_FOUNDATION = 10;
constexpr int32_t SU_FOUNDATIONS = 8;
constexpr int32_t SU_PILES = 18;
constexpr int32_t SU_STOCK_SIZE = 87;
constexpr int32_t SU_RESETS = 2;
constexpr int32_t SU_SAVE_BYTES = 1732;
constexpr int32_t SU_COMMON_OFFSET = 368;

// The game's saved block and what a block may hold.
// Sultan's one counter is its resets made.
const SolVariantLayout& GetSultanLayout();
SolVariantLimits GetSultanLimits();
