// Alhambra's rules that need no table: its pile numbers and where its saved block keeps its
// piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Alhambra: eight reserves of four, the one-card flip pile, the waste, four foundations up from
// the ace and four down from the king; two resets.
constexpr int32_t AL_RESERVES = 8;
constexpr int32_t AL_RESERVE_CARDS = 4;
constexpr int32_t AL_FLIP = 8;
constexpr int32_t AL_WASTE = 9;
constexpr int32_t AL_FIRST_FOUNDATION = 10;
constexpr int32_t AL_FIRST_DOWN_FOUNDATION = 14;
constexpr int32_t AL_FOUNDATIONS = 8;
constexpr int32_t AL_PILES = 18;
constexpr int32_t AL_STOCK_SIZE = 64;
constexpr int32_t AL_RESETS = 2;
// The stock and the reserves' cards, which may all pass through the waste.
constexpr int32_t AL_MOST_RETURNED = AL_STOCK_SIZE + AL_RESERVES * AL_RESERVE_CARDS;
constexpr int32_t AL_SAVE_BYTES = 1760;
constexpr int32_t AL_COMMON_OFFSET = 396;

// The game's saved block and what a block may hold.
// Alhambra's counters are the resets made and the stock's size, which each reset sets.
const SolVariantLayout& GetAlhambraLayout();
SolVariantLimits GetAlhambraLimits();
