// Eagle Wing's rules that need no table: its pile numbers, the trunk and stock sizes of its two
// deals, whether the wings' cards can all be played off to the foundations, and where its saved
// block keeps each field.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: eight wings, the waste the stock turns onto, the trunk, four foundations.
constexpr int32_t EAGLE_WINGS = 8;
constexpr int32_t EAGLE_WASTE = 8;
constexpr int32_t EAGLE_TRUNK = 9;
constexpr int32_t EAGLE_FIRST_FOUNDATION = 10;
constexpr int32_t EAGLE_FOUNDATIONS = 4;
constexpr int32_t EAGLE_PILES = 14;
constexpr int32_t EAGLE_WING_CAPACITY = 3;
constexpr int32_t EAGLE_SAVE_BYTES = 1628;
constexpr int32_t EAGLE_COMMON_OFFSET = 264;
// The options: a trunk of seventeen, and deals the search has won.
constexpr int32_t EAGLE_OPTION_SEVENTEEN = 0;
constexpr int32_t EAGLE_OPTION_WINNING_HAND = 1;

int32_t GetEagleTrunkSize(bool seventeen);
int32_t GetEagleStockSize(bool seventeen);

// A card of the play-off test: rank 1 (ace) to 13 (king) and suit; rank 0 is no card.
struct EagleCard {
  int32_t rank = 0;
  int32_t suit = 0;
};
// Whether playing the wings' top cards to the foundations (up in suit from the base rank, a king
// followed by the ace) pass after pass empties every wing. It fails where a suit's next card lies
// under another card of its wing, which no number of passes can change. Wings bottom card first;
// each foundation by its top card, rank 0 while empty.
bool CanPlayOffEagleWings(const std::vector<std::vector<EagleCard>>& wings,
                          const std::array<EagleCard, EAGLE_FOUNDATIONS>& foundationTops,
                          int32_t baseRank);

// The saved block's own part and what a block may hold; the counters are the stock-turned flag
// and the base rank.
const SolVariantLayout& GetEagleLayout();
SolVariantLimits GetEagleLimits();
