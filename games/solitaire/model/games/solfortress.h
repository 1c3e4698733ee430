// Fortress's rules that need no table: its pile numbers, its options and where its saved block
// keeps each pile and the foundations' starting rank.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: ten rows (five left, five right), four foundations between them.
constexpr int32_t FT_ROWS = 10;
constexpr int32_t FT_FIRST_FOUNDATION = 10;
constexpr int32_t FT_FOUNDATIONS = 4;
constexpr int32_t FT_PILES = 14;
constexpr int32_t FT_ROW_CAPACITY = 13;
// Rows 0 and 5 get a sixth card, the others five.
constexpr int32_t FT_LONG_ROW_CARDS = 6;
constexpr int32_t FT_SAVE_BYTES = 1664;
constexpr int32_t FT_COMMON_OFFSET = 300;
// The options: the foundations start with aces; an empty row takes only a king.
constexpr int32_t FT_OPTION_ONLY_ACES = 0;
constexpr int32_t FT_OPTION_ONLY_KINGS = 1;

// The saved block's own part and what a block may hold; the one counter is the foundations'
// starting rank (0 while no card has reached one).
const SolVariantLayout& GetFortressLayout();
SolVariantLimits GetFortressLimits();
