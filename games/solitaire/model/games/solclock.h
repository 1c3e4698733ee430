// Clock's rules that need no table: its pile numbers, what wins it, and where its saved block keeps
// each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: twelve hours (hour pile i takes rank i + 1), the kings' pile, the centre.
constexpr int32_t CLOCK_HOURS = 12;
constexpr int32_t CLOCK_KINGS = 12;
constexpr int32_t CLOCK_CENTRE = 13;
constexpr int32_t CLOCK_PILES = 14;
constexpr int32_t CLOCK_HOUR_SLOTS = 13;
constexpr int32_t CLOCK_KING_SLOTS = 4;
constexpr int32_t CLOCK_STOCK_SIZE = 3;
// Every card but the kings goes under its hour for a win.
constexpr int32_t CLOCK_CARDS_TO_TAKE_OFF = 48;
constexpr int32_t CLOCK_SAVE_BYTES = 1640;
constexpr int32_t CLOCK_COMMON_OFFSET = 276;
// The one game option: deal only hands the search has won.
constexpr int32_t CLOCK_OPTION_WINNING_HAND = 0;

// The saved block's own part and what a block may hold; the game keeps no counter of its own.
const SolVariantLayout& GetClockLayout();
SolVariantLimits GetClockLimits();
