// Strategy's rules that need no table: its pile numbers, its option and where its saved block
// keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: eight columns, the flip pile the stock turns onto, four foundations that the deal
// starts with the aces of spades, clubs, diamonds and hearts.
constexpr int32_t ST_COLUMNS = 8;
constexpr int32_t ST_FLIP = 8;
constexpr int32_t ST_FIRST_FOUNDATION = 9;
constexpr int32_t ST_FOUNDATIONS = 4;
constexpr int32_t ST_PILES = 13;
constexpr int32_t ST_COLUMN_CAPACITY = 13;
constexpr int32_t ST_STOCK_SIZE = 48;
constexpr int32_t ST_SAVE_BYTES = 1628;
constexpr int32_t ST_COMMON_OFFSET = 264;
// The one game option: columns 6 and 7 are not used.
constexpr int32_t ST_OPTION_SIX_COLUMNS = 0;
constexpr int32_t ST_SIX_COLUMNS = 6;

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetStrategyLayout();
SolVariantLimits GetStrategyLimits();
