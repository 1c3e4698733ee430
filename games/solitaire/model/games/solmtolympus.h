// Mount Olympus's rules that need no table: its pile numbers and where its saved block keeps its
// piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Mount Olympus: nine columns, eight foundations of the aces and eight of the twos, all built by
// twos in suit; a stock click deals a card to each column.
constexpr int32_t MO_COLUMNS = 9;
constexpr int32_t MO_FIRST_FOUNDATION = 9;
constexpr int32_t MO_FIRST_TWO_FOUNDATION = 17;
constexpr int32_t MO_FOUNDATIONS = 16;
constexpr int32_t MO_PILES = 25;
constexpr int32_t MO_COLUMN_CAPACITY = 30;
constexpr int32_t MO_STOCK_SIZE = 79;
constexpr int32_t MO_PACKED_BYTES = 180;
constexpr int32_t MO_SAVE_BYTES = 1952;
constexpr int32_t MO_COMMON_OFFSET = 588;

// The game's saved block and what a block may hold.
// Mount Olympus's columns lie packed in the area the columns' slots took, which holds every card
// however long a column grows.
const SolVariantLayout& GetMtOlympusLayout();
SolVariantLimits GetMtOlympusLimits();
