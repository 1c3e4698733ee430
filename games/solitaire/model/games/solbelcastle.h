// Beleaguered Castle's rules that need no table: its pile numbers, its option and where its saved
// block keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: eight rows (four left, four right of the foundations), four foundations that the
// deal starts with the aces of spades, clubs, diamonds and hearts.
constexpr int32_t BC_ROWS = 8;
constexpr int32_t BC_FIRST_FOUNDATION = 8;
constexpr int32_t BC_FOUNDATIONS = 4;
constexpr int32_t BC_PILES = 12;
constexpr int32_t BC_ROW_CAPACITY = 13;
constexpr int32_t BC_DEALT_PER_ROW = 6;
constexpr int32_t BC_SAVE_BYTES = 1616;
constexpr int32_t BC_COMMON_OFFSET = 252;
// The one game option: the foundations build up in suit instead of whatever the suit.
constexpr int32_t BC_OPTION_IN_SUIT = 0;

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetBelCastleLayout();
SolVariantLimits GetBelCastleLimits();
