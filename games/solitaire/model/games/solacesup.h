// Aces Up's rules that need no table: its pile numbers, its option and where its saved block keeps
// each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: four columns, the waste of set-aside cards, the discard pile.
constexpr int32_t AU_COLUMNS = 4;
constexpr int32_t AU_WASTE = 4;
constexpr int32_t AU_DISCARD = 5;
constexpr int32_t AU_PILES = 6;
constexpr int32_t AU_COLUMN_CAPACITY = 13;
constexpr int32_t AU_WASTE_CAPACITY = 5;
constexpr int32_t AU_STOCK_SIZE = 48;
constexpr int32_t AU_SAVE_BYTES = 1524;
constexpr int32_t AU_COMMON_OFFSET = 160;
// The one game option: no cards may be set aside.
constexpr int32_t AU_OPTION_NO_WASTE_PILE = 0;

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetAcesUpLayout();
SolVariantLimits GetAcesUpLimits();
