// Gaps' rules that need no table: its rows, which card may fill a gap, how much of a row is in
// order, and where its saved block keeps each field.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

constexpr int32_t GAPS_ROWS = 4;
constexpr int32_t GAPS_ROW_CARDS = 13;
constexpr int32_t GAPS_SAVE_BYTES = 1452;
constexpr int32_t GAPS_COMMON_OFFSET = 88;
constexpr int32_t GAPS_MOST_REDEALS = 2;
// The options: a gap fills only from its left neighbour; two redeals a deal.
constexpr int32_t GAPS_OPTION_PLAY_HIGHER = 0;
constexpr int32_t GAPS_OPTION_TWO_REDEALS = 1;

// A card of a row by rank (1 the ace, a gap) and suit.
struct GapsCard {
  int32_t rank = 0;
  int32_t suit = 0;
};

// Whether the card may fill a gap between `left` and `right` (null where the row ends): one rank
// above the left neighbour in its suit, or, unless playHigher, one rank below the right neighbour
// in its suit. A two never moves.
bool CanFillGapsGap(const GapsCard& card, const GapsCard* left, const GapsCard* right,
                    bool playHigher);
// The cards in order from the row's start: a two, then each card of its suit one rank higher; 0
// for a row that does not start with a two.
int32_t GetGapsRowRun(const GapsCard* row, int32_t count);

// The saved block's own part and what a block may hold; the one counter is the redeals made.
const SolVariantLayout& GetGapsLayout();
SolVariantLimits GetGapsLimits();
