// Red and Black's rules that need no table: its pile numbers and where its saved block keeps its
// piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Red and Black: eight columns, the waste, eight foundations that start with the aces; one reset.
constexpr int32_t RB_COLUMNS = 8;
constexpr int32_t RB_WASTE = 8;
constexpr int32_t RB_FIRST_FOUNDATION = 9;
constexpr int32_t RB_FOUNDATIONS = 8;
constexpr int32_t RB_PILES = 17;
constexpr int32_t RB_STOCK_SIZE = 87;
constexpr int32_t RB_RESETS = 1;
constexpr int32_t RB_SAVE_BYTES = 2508;
constexpr int32_t RB_COMMON_OFFSET = 1144;

// The game's saved block and what a block may hold.
// Red and Black's one counter is the reset-made byte, which counts as made whenever it is not
// zero.
const SolVariantLayout& GetRedBlackLayout();
SolVariantLimits GetRedBlackLimits();
