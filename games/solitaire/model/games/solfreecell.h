// FreeCell's rules that need no table: its pile numbers and where its saved block keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: eight columns, four free cells, four foundations.
constexpr int32_t FC_COLUMNS = 8;
constexpr int32_t FC_FIRST_CELL = 8;
constexpr int32_t FC_CELLS = 4;
constexpr int32_t FC_FIRST_FOUNDATION = 12;
constexpr int32_t FC_FOUNDATIONS = 4;
constexpr int32_t FC_PILES = 16;
constexpr int32_t FC_COLUMN_CAPACITY = 18;
constexpr int32_t FC_SAVE_BYTES = 1692;
constexpr int32_t FC_COMMON_OFFSET = 328;
// The one game option: deal only hands the search has won.
constexpr int32_t FC_OPTION_WINNING_HAND = 0;

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetFreeCellLayout();
SolVariantLimits GetFreeCellLimits();
