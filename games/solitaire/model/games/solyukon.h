// Yukon's rules that need no table: its pile numbers and where its saved block keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: seven columns, four foundations.
constexpr int32_t YUKON_COLUMNS = 7;
constexpr int32_t YUKON_FIRST_FOUNDATION = 7;
constexpr int32_t YUKON_FOUNDATIONS = 4;
constexpr int32_t YUKON_PILES = 11;
constexpr int32_t YUKON_COLUMN_CAPACITY = 27;
constexpr int32_t YUKON_COLUMN_SLOTS = 22;
constexpr int32_t YUKON_SAVE_BYTES = 1660;
constexpr int32_t YUKON_COMMON_OFFSET = 296;
// The one game option: columns build in the other colour instead of another suit.
constexpr int32_t YUKON_OPTION_ALTERNATING_COLORS = 0;

// The saved block's own part (its column area packed when a column outgrows its slots) and what a
// block may hold; the game keeps no counter.
const SolVariantLayout& GetYukonLayout();
SolVariantLimits GetYukonLimits();
