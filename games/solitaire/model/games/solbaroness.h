// Baroness's rules that need no table: its pile numbers, where the stock's cards go, and where its
// saved block keeps each pile and the stock's countdown.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: five columns, the foundation, the two piles of the stock's last two cards.
constexpr int32_t BAR_COLUMNS = 5;
constexpr int32_t BAR_FOUNDATION = 5;
constexpr int32_t BAR_FIRST_LAST_CARD = 6;
constexpr int32_t BAR_PILES = 8;
constexpr int32_t BAR_STOCK_SIZE = 47;
constexpr int32_t BAR_DRAW_COUNT = 5;
constexpr int32_t BAR_SAVE_BYTES = 1576;
constexpr int32_t BAR_COMMON_OFFSET = 212;
// The one game option: deal only hands the search has won.
constexpr int32_t BAR_OPTION_WINNING_HAND = 0;

// The pile the stock's next card goes to, after `dealt` of its cards: the columns in turn, then its
// last two cards to piles 6 and 7.
int32_t GetBaronessStockTarget(int32_t dealt);
// The saved countdown: 48 before the stock's first card, one less for each card it dealt.
int32_t GetBaronessCountdown(int32_t dealt);

// The saved block's own part and what a block may hold; the one counter is the countdown.
const SolVariantLayout& GetBaronessLayout();
SolVariantLimits GetBaronessLimits();
