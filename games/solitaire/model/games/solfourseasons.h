// Four Seasons' rules that need no table: its pile numbers and where its saved block keeps each
// field.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: the five piles of the cross, the waste, the four foundations in the corners.
constexpr int32_t SEAS_CROSS = 5;
constexpr int32_t SEAS_WASTE = 5;
constexpr int32_t SEAS_FIRST_FOUNDATION = 6;
constexpr int32_t SEAS_FOUNDATIONS = 4;
constexpr int32_t SEAS_PILES = 10;
constexpr int32_t SEAS_CROSS_CAPACITY = 15;
constexpr int32_t SEAS_STOCK_SIZE = 46;
constexpr int32_t SEAS_SAVE_BYTES = 1688;
constexpr int32_t SEAS_COMMON_OFFSET = 324;
// The one option: deal only hands the search has won.
constexpr int32_t SEAS_OPTION_WINNING_HAND = 0;

// The saved block's own part and what a block may hold; the one counter is the base rank.
const SolVariantLayout& GetFourSeasonsLayout();
SolVariantLimits GetFourSeasonsLimits();
