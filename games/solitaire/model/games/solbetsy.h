// Betsy's rules that need no table: its pile numbers, how often the waste may go back into the
// stock, and where its saved block keeps each pile and the resets made.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: the waste the stock turns onto, four foundations that build by one to four ranks
// from the two, four, six and eight the deal starts them with.
constexpr int32_t BETSY_WASTE = 0;
constexpr int32_t BETSY_FIRST_FOUNDATION = 1;
constexpr int32_t BETSY_FOUNDATIONS = 4;
constexpr int32_t BETSY_PILES = 5;
constexpr int32_t BETSY_FOUNDATION_CAPACITY = 13;
constexpr int32_t BETSY_STOCK_SIZE = 44;
constexpr int32_t BETSY_RESETS = 2;
constexpr int32_t BETSY_SAVE_BYTES = 1556;
constexpr int32_t BETSY_COMMON_OFFSET = 192;

// The saved block's own part and what a block may hold; the one counter is the resets made.
const SolVariantLayout& GetBetsyLayout();
SolVariantLimits GetBetsyLimits();
