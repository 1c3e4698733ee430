// Canfield's rules that need no table: its pile numbers, the reserve and stock sizes of its two
// deals, and where its saved block keeps each field.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: four columns, the flip pile the stock turns onto, the reserve, four foundations.
constexpr int32_t CANF_COLUMNS = 4;
constexpr int32_t CANF_FLIP = 4;
constexpr int32_t CANF_RESERVE = 5;
constexpr int32_t CANF_FIRST_FOUNDATION = 6;
constexpr int32_t CANF_FOUNDATIONS = 4;
constexpr int32_t CANF_PILES = 10;
constexpr int32_t CANF_COLUMN_CAPACITY = 15;
constexpr int32_t CANF_SAVE_BYTES = 1628;
constexpr int32_t CANF_COMMON_OFFSET = 264;
// The options: a reserve of thirteen, whole builds only, and deals the search has won.
constexpr int32_t CANF_OPTION_THIRTEEN = 0;
constexpr int32_t CANF_OPTION_FULL_BUILDS = 1;
constexpr int32_t CANF_OPTION_WINNING_HAND = 2;

// The reserve's and the stock's cards after the deal.
int32_t GetCanfieldReserveSize(bool thirteen);
int32_t GetCanfieldStockSize(bool thirteen);

// The saved block's own part and what a block may hold; the counters are the base rank and the
// redeal count, which the block keeps in one signed byte.
constexpr int32_t CANF_MOST_SAVED_REDEALS = 127;
const SolVariantLayout& GetCanfieldLayout();
SolVariantLimits GetCanfieldLimits();
