// Terrace's rules that need no table: its pile numbers and where its saved block keeps its
// piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Terrace: nine columns, the waste, the terrace of eleven, eight foundations that all start at the
// rank of the first card played to one; the stock goes round once.
constexpr int32_t TE_COLUMNS = 9;
constexpr int32_t TE_WASTE = 9;
constexpr int32_t TE_RESERVE = 10;
constexpr int32_t TE_RESERVE_CARDS = 11;
constexpr int32_t TE_FIRST_FOUNDATION = 11;
constexpr int32_t TE_FOUNDATIONS = 8;
constexpr int32_t TE_PILES = 19;
constexpr int32_t TE_COLUMN_CAPACITY = 15;
constexpr int32_t TE_DEALT_COLUMNS = 3;
constexpr int32_t TE_STOCK_SIZE = 90;
constexpr int32_t TE_SAVE_BYTES = 1876;
constexpr int32_t TE_COMMON_OFFSET = 512;

// The game's saved block and what a block may hold.
// Terrace's one counter is the base rank: 0 while no foundation is started, else a rank.
const SolVariantLayout& GetTerraceLayout();
SolVariantLimits GetTerraceLimits();
