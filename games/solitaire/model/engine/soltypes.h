// The solitaire game types and the tables the engine looks each type up in: its piles, deck, stock,
// groups, name, rule options, arcade clock and the string ids of them all.
#pragma once

#include <cstdint>

// The fifty game types, in the order every per-type table and the player's block keeps them.
enum SolitaireGameType : int32_t {
  SOL_ACESUP = 0,
  SOL_BAKERSDOZEN = 1,
  SOL_BARONESS = 2,
  SOL_BELCASTLE = 3,
  SOL_BETSY = 4,
  SOL_BOWLING = 5,
  SOL_BRISTOL = 6,
  SOL_CALCULATION = 7,
  SOL_CANFIELD = 8,
  SOL_CLOCK = 9,
  SOL_CRIBSQUARE = 10,
  SOL_EAGLE = 11,
  SOL_EIGHT = 12,
  SOL_ELIMINATOR = 13,
  SOL_EUCHRESOL = 14,
  SOL_FLOWER = 15,
  SOL_FORTRESS = 16,
  SOL_FREECELL = 17,
  SOL_FOURSEASONS = 18,
  SOL_GAPS = 19,
  SOL_GOLF = 20,
  SOL_KLONDIKE = 21,
  SOL_LABELLELUCIE = 22,
  SOL_NESTOR = 23,
  SOL_PENGUIN = 24,
  SOL_POKRSQUARE = 25,
  SOL_PYRAMID = 26,
  SOL_SCORPION = 27,
  SOL_SEAHAVEN = 28,
  SOL_SHAMROCK = 29,
  SOL_SLIDE = 30,
  SOL_SPIDER = 31,
  SOL_STRATEGY = 32,
  SOL_TRIPLETS = 33,
  SOL_YUKON = 34,
  SOL_ACESKINGS = 35,
  SOL_ALHAMBRA = 36,
  SOL_BATSFORD = 37,
  SOL_COLORADO = 38,
  SOL_FORTYTHIEVES = 39,
  SOL_MTOLYMPUS = 40,
  SOL_REDBLACK = 41,
  SOL_TWOPKSPIDER = 42,
  SOL_SULTAN = 43,
  SOL_TERRACE = 44,
  SOL_TRITOWERS = 45,
  SOL_FUN = 46,
  SOL_ZIP = 47,
  SOL_TAKETWO = 48,
  SOL_ELEVENUP = 49,
  SOL_NUM_GAME_TYPES = 50,
};

// Groups of types: the one-deck games, the two-deck games and the timed arcade games.
constexpr int32_t SOL_FIRST_TWO_DECK = SOL_ACESKINGS;
constexpr int32_t SOL_FIRST_ARCADE = SOL_TRITOWERS;
constexpr int32_t SOL_NUM_GROUPS = 3;
constexpr int32_t SOL_MAX_DECK_CARDS = 104;
constexpr int32_t SOL_MAX_PILES = 100;

bool IsSolitaireType(int32_t type);
bool IsTwoDeckType(int32_t type);
bool IsArcadeType(int32_t type);
// Any other value, out-of-range ones included, counts as a one-deck game.
bool IsOneDeckType(int32_t type);
// False for the tables without a stock.
bool HasStockType(int32_t type);
// The types whose new deal may search for a winnable order.
bool IsSearchType(int32_t type);
// The arcade games, Clock and Euchre take no move back.
bool HasUndoType(int32_t type);
// The types whose stock can be turned over again from the cards it dealt.
bool TurnsStockOverType(int32_t type);
// Bowling, CribSquare, PokrSquare and Slide keep an average score instead of a win count.
bool IsScoredType(int32_t type);

// The piles a type's table holds, 0 for a value outside the types.
int32_t GetTypePileCount(int32_t type);
// Where the stock's table entry puts a type's stock (the stock itself lies 100 pixels lower).
void GetTypeStockPosition(int32_t type, int32_t* x, int32_t* y);
// Cards in a type's deck: 104 for the two-deck games, 24 for Euchre, else 52.
int32_t GetTypeDeckSize(int32_t type);

// The string id of a type's name ("" outside the types).
const char* GetTypeNameKey(int32_t type);
// The rule options the options page offers for a type, and the string id of option bit n's label
// (null beyond them).
int32_t GetTypeOptionCount(int32_t type);
const char* GetTypeOptionKey(int32_t type, int32_t bit);
// The engine's own option bits of every type.
constexpr int32_t SOL_OPTION_SHOW_PLAYABLE = 5;
constexpr int32_t SOL_OPTION_ROLLOVER_HELP = 6;

// First and last type of a group (0 one deck, 1 two decks, 2 arcade); any other group is reported
// and gives group 0.
void GetGameGroupRange(int32_t group, int32_t* first, int32_t* last);
int32_t GetTypeGroup(int32_t type);

// The arcade clock: seconds a round lasts and the bonus each second left is worth.
int32_t GetArcadeRoundSeconds(int32_t type);
int32_t GetArcadeBonusPerSecond(int32_t type);
