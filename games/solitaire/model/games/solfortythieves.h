// Forty Thieves's rules that need no table: its pile numbers and where its saved block keeps its
// piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Forty Thieves: ten columns, the waste, eight foundations; the stock goes round once.
constexpr int32_t FORTY_COLUMNS = 10;
constexpr int32_t FORTY_WASTE = 10;
constexpr int32_t FORTY_FIRST_FOUNDATION = 11;
constexpr int32_t FORTY_FOUNDATIONS = 8;
constexpr int32_t FORTY_PILES = 19;
constexpr int32_t FORTY_COLUMN_CAPACITY = 15;
constexpr int32_t FORTY_DEALT_PER_COLUMN = 4;
constexpr int32_t FORTY_STOCK_SIZE = 64;
constexpr int32_t FORTY_SAVE_BYTES = 1876;
constexpr int32_t FORTY_COMMON_OFFSET = 512;

// The game's saved block and what a block may hold.
const SolVariantLayout& GetFortyThievesLayout();
SolVariantLimits GetFortyThievesLimits();
