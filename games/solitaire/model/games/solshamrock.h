// Shamrocks' rules that need no table: its pile numbers and where its saved block keeps each
// field.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: eighteen fans, four foundations.
constexpr int32_t SHAMROCK_FANS = 18;
constexpr int32_t SHAMROCK_FIRST_FOUNDATION = 18;
constexpr int32_t SHAMROCK_FOUNDATIONS = 4;
constexpr int32_t SHAMROCK_PILES = 22;
constexpr int32_t SHAMROCK_FAN_CARDS = 3;
// The fan the deal gives a single card.
constexpr int32_t SHAMROCK_SHORT_FAN = 13;
constexpr int32_t SHAMROCK_SAVE_BYTES = 1652;
constexpr int32_t SHAMROCK_COMMON_OFFSET = 288;
// The one game option: the foundations start with the aces.
constexpr int32_t SHAMROCK_OPTION_ONLY_ACES = 0;

// The saved block's own part and what a block may hold; the one counter is the rank every
// foundation starts at (0 while none is fixed).
const SolVariantLayout& GetShamrockLayout();
SolVariantLimits GetShamrockLimits();
