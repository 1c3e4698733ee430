// Bristol's rules that need no table: its pile numbers, the flip pile each stock card goes to,
// and where its saved block keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: eight columns, three flip piles the stock deals onto, four foundations.
constexpr int32_t BRIS_COLUMNS = 8;
constexpr int32_t BRIS_FIRST_FLIP = 8;
constexpr int32_t BRIS_FLIPS = 3;
constexpr int32_t BRIS_FIRST_FOUNDATION = 11;
constexpr int32_t BRIS_FOUNDATIONS = 4;
constexpr int32_t BRIS_PILES = 15;
constexpr int32_t BRIS_COLUMN_CAPACITY = 15;
constexpr int32_t BRIS_DEALT_PER_COLUMN = 3;
constexpr int32_t BRIS_STOCK_SIZE = 28;
constexpr int32_t BRIS_SAVE_BYTES = 1696;
constexpr int32_t BRIS_COMMON_OFFSET = 332;
// The options: kings fill emptied columns, foundations in suit, deals the search has won.
constexpr int32_t BRIS_OPTION_KINGS_FILL = 0;
constexpr int32_t BRIS_OPTION_IN_SUIT = 1;
constexpr int32_t BRIS_OPTION_WINNING_HAND = 2;

// The flip pile of the stock's next card while `left` cards (that one among them) are still in
// the stock: the stock deals its cards onto the three flip piles in turn, from the first.
int32_t GetBristolFlipFor(int32_t left);

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetBristolLayout();
SolVariantLimits GetBristolLimits();
