// Calculation's rules that need no table: its pile numbers, its option and where its saved block
// keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: five waste heaps, the flip pile the stock turns onto, four foundations that build
// by one, two, three and four ranks from the ace, two, three and four laid beside them.
constexpr int32_t CALC_HEAPS = 5;
constexpr int32_t CALC_FLIP = 5;
constexpr int32_t CALC_FIRST_FOUNDATION = 6;
constexpr int32_t CALC_FOUNDATIONS = 4;
constexpr int32_t CALC_PILES = 10;
constexpr int32_t CALC_HEAP_CAPACITY = 18;
constexpr int32_t CALC_STOCK_SIZE = 48;
constexpr int32_t CALC_SAVE_BYTES = 1588;
constexpr int32_t CALC_COMMON_OFFSET = 224;
// The one game option: heap 4 is not used.
constexpr int32_t CALC_OPTION_FOUR_COLUMNS = 0;

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetCalculationLayout();
SolVariantLimits GetCalculationLimits();
