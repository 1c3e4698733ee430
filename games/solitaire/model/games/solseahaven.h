// Seahaven Towers' rules that need no table: its pile numbers, its option and where its saved block
// keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: ten columns, four single-card cells, four foundations.
constexpr int32_t SEA_COLUMNS = 10;
constexpr int32_t SEA_FIRST_CELL = 10;
constexpr int32_t SEA_CELLS = 4;
constexpr int32_t SEA_FIRST_FOUNDATION = 14;
constexpr int32_t SEA_FOUNDATIONS = 4;
constexpr int32_t SEA_PILES = 18;
constexpr int32_t SEA_COLUMN_CAPACITY = 18;
constexpr int32_t SEA_SAVE_BYTES = 1744;
constexpr int32_t SEA_COMMON_OFFSET = 380;
// The one game option: deal only hands the search has won.
constexpr int32_t SEA_OPTION_WINNING_HAND = 0;

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetSeaHavenLayout();
SolVariantLimits GetSeaHavenLimits();
