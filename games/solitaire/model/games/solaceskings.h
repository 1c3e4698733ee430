// Aces and Kings's rules that need no table: its pile numbers and where its saved block keeps its
// piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Aces and Kings: four one-card columns, the waste, two reserves of thirteen, four foundations up
// from the ace and four down from the king, in any suit; the stock goes round once.
constexpr int32_t AK_COLUMNS = 4;
constexpr int32_t AK_WASTE = 4;
constexpr int32_t AK_FIRST_RESERVE = 5;
constexpr int32_t AK_RESERVES = 2;
constexpr int32_t AK_RESERVE_CARDS = 13;
constexpr int32_t AK_FIRST_ACE_FOUNDATION = 7;
constexpr int32_t AK_FIRST_KING_FOUNDATION = 11;
constexpr int32_t AK_FOUNDATIONS = 8;
constexpr int32_t AK_PILES = 15;
constexpr int32_t AK_STOCK_SIZE = 74;
constexpr int32_t AK_SAVE_BYTES = 1724;
constexpr int32_t AK_COMMON_OFFSET = 360;

// The game's saved block and what a block may hold.
const SolVariantLayout& GetAcesKingsLayout();
SolVariantLimits GetAcesKingsLimits();
