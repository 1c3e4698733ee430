// Nestor's rules that need no table: its pile numbers, the deal's shape under its option, and
// where its saved block keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: six columns, ten reserve cells, the discard pile.
constexpr int32_t NES_COLUMNS = 6;
constexpr int32_t NES_FIRST_CELL = 6;
constexpr int32_t NES_CELLS = 10;
constexpr int32_t NES_DISCARD = 16;
constexpr int32_t NES_PILES = 17;
constexpr int32_t NES_COLUMN_CAPACITY = 8;
constexpr int32_t NES_SAVE_BYTES = 1612;
constexpr int32_t NES_COMMON_OFFSET = 248;
// Option bits: eight cards a column and four cells; deal only hands the search has won.
constexpr int32_t NES_OPTION_FOUR_RESERVE = 0;
constexpr int32_t NES_OPTION_WINNING_HAND = 1;

// The cards each column is dealt and the cells that get one.
int32_t GetNestorColumnCards(bool fourReserve);
int32_t GetNestorDealtCells(bool fourReserve);
int32_t GetNestorSearchDifficulty(bool fourReserve);

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetNestorLayout();
SolVariantLimits GetNestorLimits();
