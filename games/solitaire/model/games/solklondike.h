// Klondike's rules that need no table: its four game types (draw count and how often the waste may
// go back into the stock), the money amount, and where its saved block keeps each field.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: seven columns, four foundations, the waste.
constexpr int32_t KLON_COLUMNS = 7;
constexpr int32_t KLON_FIRST_FOUNDATION = 7;
constexpr int32_t KLON_FOUNDATIONS = 4;
constexpr int32_t KLON_WASTE = 11;
constexpr int32_t KLON_PILES = 12;
constexpr int32_t KLON_STOCK_SIZE = 24;
constexpr int32_t KLON_SAVE_BYTES = 1688;
constexpr int32_t KLON_COMMON_OFFSET = 324;

// The game types, one option bit each (bits 0 to 3), and the winnable-deal bit.
enum KlondikeGameType : int32_t {
  KLON_FLIP_THREE = 0,
  KLON_FLIP_ONE = 1,
  KLON_FLIP_ONE_ONE_PASS = 2,
  KLON_MONEY = 3,
};
constexpr int32_t KLON_GAME_TYPES = 4;
constexpr int32_t KLON_OPTION_WINNING_HAND = 4;
// A reset count that never runs out.
constexpr int32_t KLON_UNLIMITED = -1;

// The game type of the four option bits: the highest one set, flip three when none is.
int32_t GetKlondikeGameType(const bool (&bits)[KLON_GAME_TYPES]);
int32_t GetKlondikeDrawCount(int32_t gameType);
// How often the waste may be turned back into the stock in one game (KLON_UNLIMITED for flip
// three).
int32_t GetKlondikeResetsAllowed(int32_t gameType);
// Whether one more reset is allowed after `redeals` of them.
bool CanResetKlondikeStock(int32_t gameType, int32_t redeals);
// The redeals text's figure: the resets still allowed (0 for flip one and flip three).
int32_t GetKlondikeRedealsLeft(int32_t gameType, int32_t redeals);
// Money Klondike's amount: 5 for each card on the foundations, less the 52 the deal cost.
int32_t GetKlondikeAmount(int32_t foundationCards);

// The saved block's own part and what a block of the game type may hold; the one counter is the
// redeal count.
const SolVariantLayout& GetKlondikeLayout();
SolVariantLimits GetKlondikeLimits(int32_t gameType);
