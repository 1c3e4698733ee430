// Triplets' rules that need no table: its pile numbers, which three cards make a triplet, the
// score of a finished game and where its saved block keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: eighteen fans in three rows of six, the foundation.
constexpr int32_t TRIPLETS_FANS = 18;
constexpr int32_t TRIPLETS_FOUNDATION = 18;
constexpr int32_t TRIPLETS_PILES = 19;
constexpr int32_t TRIPLETS_FAN_CARDS = 3;
// The fans the deal gives two cards.
constexpr int32_t TRIPLETS_SHORT_FAN = 11;
constexpr int32_t TRIPLETS_LAST_FAN = 17;
constexpr int32_t TRIPLETS_SAVE_BYTES = 1624;
constexpr int32_t TRIPLETS_COMMON_OFFSET = 260;
// The one game option: the three cards must be of three suits.
constexpr int32_t TRIPLETS_OPTION_THREE_SUITS = 0;
// All cards but one off the table.
constexpr int32_t TRIPLETS_WON_CARDS = 51;
// The score of a game won with a king left last.
constexpr int32_t TRIPLETS_KING_LEFT_SCORE = 156;

// Three cards of three ranks in a row, the king followed by the ace (Q-K-A and K-A-2 count); with
// threeSuits also of three suits. Ranks run from 1 (ace) to 13.
bool IsTriplet(const int32_t (&ranks)[3], const int32_t (&suits)[3], bool threeSuits);
// The score: the cards on the foundation, or 156 when they are 51 and the one card left is a king.
int32_t GetTripletsScore(int32_t foundationCards, bool lastCardIsKing);

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetTripletsLayout();
SolVariantLimits GetTripletsLimits();
