// Eight Off's rules that need no table: its pile numbers, options and where its saved block keeps
// each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: eight columns, eight single-card reserves, four foundations.
constexpr int32_t EIGHT_COLUMNS = 8;
constexpr int32_t EIGHT_FIRST_CELL = 8;
constexpr int32_t EIGHT_CELLS = 8;
constexpr int32_t EIGHT_FIRST_FOUNDATION = 16;
constexpr int32_t EIGHT_FOUNDATIONS = 4;
constexpr int32_t EIGHT_PILES = 20;
constexpr int32_t EIGHT_COLUMN_CAPACITY = 11;
constexpr int32_t EIGHT_SAVE_BYTES = 1672;
constexpr int32_t EIGHT_COMMON_OFFSET = 308;
// The options: only a king fills an empty column; the deal puts four cards into the reserves; deal
// only hands the search has won.
constexpr int32_t EIGHT_OPTION_ONLY_KINGS = 0;
constexpr int32_t EIGHT_OPTION_FOUR_TO_RESERVES = 1;
constexpr int32_t EIGHT_OPTION_WINNING_HAND = 2;

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetEightLayout();
SolVariantLimits GetEightLimits();
