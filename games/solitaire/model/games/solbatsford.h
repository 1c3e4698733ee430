// Batsford's rules that need no table: its pile numbers and where its saved block keeps its
// piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Batsford: ten columns dealt as a triangle, the waste, a reserve of three kings, eight
// foundations; the stock goes round once.
constexpr int32_t BF_COLUMNS = 10;
constexpr int32_t BF_WASTE = 10;
constexpr int32_t BF_RESERVE = 11;
constexpr int32_t BF_RESERVE_KINGS = 3;
constexpr int32_t BF_FIRST_FOUNDATION = 12;
constexpr int32_t BF_FOUNDATIONS = 8;
constexpr int32_t BF_PILES = 20;
constexpr int32_t BF_COLUMN_SLOTS = 22;
constexpr int32_t BF_STOCK_SIZE = 49;
constexpr int32_t BF_SAVE_BYTES = 1900;
constexpr int32_t BF_COMMON_OFFSET = 536;

// The game's saved block and what a block may hold.
// A Batsford column holds at most its face-down cards and a run from king to ace.
const SolVariantLayout& GetBatsfordLayout();
SolVariantLimits GetBatsfordLimits();
