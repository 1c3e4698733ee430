// La Belle Lucie's rules that need no table: its pile numbers, how many redeals a deal allows, how
// a redeal spreads the cards over the fans, and where its saved block keeps each field.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: sixteen fans, four foundations.
constexpr int32_t LUCIE_FANS = 16;
constexpr int32_t LUCIE_FIRST_FOUNDATION = 16;
constexpr int32_t LUCIE_FOUNDATIONS = 4;
constexpr int32_t LUCIE_PILES = 20;
constexpr int32_t LUCIE_FAN_CAPACITY = 7;
constexpr int32_t LUCIE_FAN_CARDS = 3;
constexpr int32_t LUCIE_SAVE_BYTES = 1692;
constexpr int32_t LUCIE_COMMON_OFFSET = 328;
// The one game option: two redeals instead of three.
constexpr int32_t LUCIE_OPTION_ONLY_TWO_REDEALS = 0;

int32_t GetLaBelleRedealsAllowed(bool onlyTwoRedeals);
// The fans a redeal of `cards` cards fills, three at most each: the fewest that hold them.
int32_t GetLaBelleRedealFans(int32_t cards);

// The saved block's own part and what a block may hold; the one counter is the redeals made.
const SolVariantLayout& GetLaBelleLayout();
SolVariantLimits GetLaBelleLimits();
