// Slide's rules that need no table: its pile numbers, its option, the score of its triples and
// where its saved block keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: the grid's cells (cell 6 x row + column), the flip pile the stock turns onto, the
// waste of the pushed-out cards and the foundation rows the triples go to.
constexpr int32_t SLIDE_ROWS = 4;
constexpr int32_t SLIDE_COLUMNS = 6;
constexpr int32_t SLIDE_CELLS = 24;
constexpr int32_t SLIDE_FLIP = 24;
constexpr int32_t SLIDE_WASTE = 25;
constexpr int32_t SLIDE_FIRST_FOUNDATION = 26;
constexpr int32_t SLIDE_FOUNDATIONS = 5;
constexpr int32_t SLIDE_FOUNDATION_SLOTS = 9;
constexpr int32_t SLIDE_PILES = 31;
constexpr int32_t SLIDE_STOCK_SIZE = 28;
constexpr int32_t SLIDE_SAVE_BYTES = 1736;
constexpr int32_t SLIDE_COMMON_OFFSET = 372;
// Three cards of a rank in consecutive rows of a column.
constexpr int32_t SLIDE_TRIPLE = 3;
// A finished game with at least this score is won.
constexpr int32_t SLIDE_WINNING_SCORE = 300;
// The one game option: every card pushed out of a row is discarded.
constexpr int32_t SLIDE_OPTION_ALL_SLIDES = 0;

// The score of the triples' ranks (ace 1 to king 13) in the order they were completed: the k-th
// adds k times its rank, k held at 13 from the 13th on.
int32_t GetSlideScore(const int32_t* tripleRanks, int32_t count);

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetSlideLayout();
SolVariantLimits GetSlideLimits();
