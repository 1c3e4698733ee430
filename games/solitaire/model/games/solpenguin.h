// Penguin's rules that need no table: its pile numbers, options, the base rank's neighbours and
// where its saved block keeps each pile and counter.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: seven columns, seven single-card cells, four foundations.
constexpr int32_t PENGUIN_COLUMNS = 7;
constexpr int32_t PENGUIN_FIRST_CELL = 7;
constexpr int32_t PENGUIN_CELLS = 7;
constexpr int32_t PENGUIN_FIRST_FOUNDATION = 14;
constexpr int32_t PENGUIN_FOUNDATIONS = 4;
constexpr int32_t PENGUIN_PILES = 18;
constexpr int32_t PENGUIN_COLUMN_CAPACITY = 18;
constexpr int32_t PENGUIN_COLUMN_CARDS = 7;
constexpr int32_t PENGUIN_SAVE_BYTES = 1700;
constexpr int32_t PENGUIN_COMMON_OFFSET = 336;
// The options: an empty column takes only the rank below the base rank; the fourth card of the
// base rank starts the first column; deal only hands the search has won.
constexpr int32_t PENGUIN_OPTION_FILLING_RESTRICTED = 0;
constexpr int32_t PENGUIN_OPTION_FOURTH_FIRST = 1;
constexpr int32_t PENGUIN_OPTION_WINNING_HAND = 2;
// The base rank before the first deal.
constexpr int32_t PENGUIN_NO_BASE_RANK = 255;

// The rank one below `rank`, a king below an ace.
int32_t PenguinRankBelow(int32_t rank);

// The counters of the own part, in the layout's order: the foundations' empty rank, the base rank.
enum PenguinCounter : int32_t {
  PENGUIN_EMPTY_RANK = 0,
  PENGUIN_BASE_RANK = 1,
};
const SolVariantLayout& GetPenguinLayout();
SolVariantLimits GetPenguinLimits();
