// Baker's Dozen's rules that need no table: its pile numbers, its option and where its saved block
// keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: thirteen columns (seven above, six below), four foundations.
constexpr int32_t BD_COLUMNS = 13;
constexpr int32_t BD_FIRST_FOUNDATION = 13;
constexpr int32_t BD_FOUNDATIONS = 4;
constexpr int32_t BD_PILES = 17;
constexpr int32_t BD_COLUMN_CAPACITY = 11;
constexpr int32_t BD_DEALT_PER_COLUMN = 4;
constexpr int32_t BD_SAVE_BYTES = 1696;
constexpr int32_t BD_COMMON_OFFSET = 332;
// The one game option: two cards of each column dealt face down instead of one.
constexpr int32_t BD_OPTION_TWO_FACE_DOWN = 0;

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetBakersDozenLayout();
SolVariantLimits GetBakersDozenLimits();
