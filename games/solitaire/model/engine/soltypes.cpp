/*
 * Answers questions about a game type from its number. Type numbers fall into three consecutive
 * ranges, one-deck, two-deck and arcade, which the range tests and GetGameGroupRange share; traits
 * that follow no range are kept as explicit lists. Piles, stock position, name and option labels
 * come from one table indexed by type, and those lookups check the number first and return zero,
 * an empty string or null for an unknown one. The functions keep no state and can be called in any
 * order.
 */
#include "games/solitaire/model/engine/soltypes.h"

#include <initializer_list>

#include "gexlib/platform/debug.h"

namespace {

// Rows are found by position alone, so their order must follow the type numbers; a row out of
// place gives its data to another type. Labels left out are null. A row with all five labels has
// no null after them, so readers need the bound that GetTypeOptionKey applies.
struct TypeRow {
  int32_t piles;
  int32_t stockX, stockY;
  const char* nameKey;
  // The labels of the rule options, in bit order; null ends them.
  const char* options[5];
};

// Indexed by type. Yukon keeps a stock position although it has no stock.
const TypeRow kTypes[SOL_NUM_GAME_TYPES] = {
    {6, 15, 270, "SID_SOLITAIRE_ACESUP", {"SID_SOLITAIRE_NOWASTEPILE"}},
    {17, 0, 0, "SID_SOLITAIRE_BAKERSDOZEN", {"SID_SOLITAIRE_TWOFACEDOWN"}},
    {8, 248, 358, "SID_SOLITAIRE_BARONESS", {"SID_SOLITAIRE_WINNINGHAND"}},
    {12, 0, 0, "SID_SOLITAIRE_BELEAGUREDCASTLE", {"SID_SOLITAIRE_INSUIT"}},
    {5, 72, 267, "SID_SOLITAIRE_BETSYROSS", {}},
    {13, 645, -46, "SID_SOLITAIRE_BOWLING", {"SID_SOLITAIRE_HOLDTWOCARDS"}},
    {15,
     22,
     308,
     "SID_SOLITAIRE_BRISTOL",
     {"SID_SOLITAIRE_KINGSFILL", "SID_SOLITAIRE_INSUIT", "SID_SOLITAIRE_WINNINGHAND"}},
    {10, 10, 261, "SID_SOLITAIRE_CALCULATION", {"SID_SOLITAIRE_FOURCOLUMNS"}},
    {10,
     87,
     295,
     "SID_SOLITAIRE_CANFIELD",
     {"SID_SOLITAIRE_THIRTEEN", "SID_SOLITAIRE_FULLBUILDS", "SID_SOLITAIRE_WINNINGHAND"}},
    {14, 306, 126, "SID_SOLITAIRE_CLOCK", {"SID_SOLITAIRE_WINNINGHAND"}},
    {18,
     567,
     0,
     "SID_SOLITAIRE_CRIBBAGESQUARE",
     {"SID_SOLITAIRE_NOWASTEPILE", "SID_SOLITAIRE_SCORINGSUMMARY"}},
    {14,
     71,
     284,
     "SID_SOLITAIRE_EAGLEWING",
     {"SID_SOLITAIRE_SEVENTEEN", "SID_SOLITAIRE_WINNINGHAND"}},
    {20,
     0,
     0,
     "SID_SOLITAIRE_EIGHTOFF",
     {"SID_SOLITAIRE_ONLYKINGS", "SID_SOLITAIRE_FOURTORESERVES", "SID_SOLITAIRE_WINNINGHAND"}},
    {13,
     0,
     0,
     "SID_SOLITAIRE_ELIMINATOR",
     {"SID_SOLITAIRE_ALTERNATINGCOLORS_FOUNDATIONS", "SID_SOLITAIRE_ONECARDRESERVE"}},
    {8, 100, 66, "SID_SOLITAIRE_EUCHRE", {}},
    {11, 0, 0, "SID_SOLITAIRE_FLOWERGARDEN", {"SID_SOLITAIRE_SIXTEEN"}},
    {14, 0, 0, "SID_SOLITAIRE_FORTRESS", {"SID_SOLITAIRE_ONLYACES", "SID_SOLITAIRE_ONLYKINGS2"}},
    {16, 0, 0, "SID_SOLITAIRE_FOURFREE", {"SID_SOLITAIRE_WINNINGHAND"}},
    {10, 50, 194, "SID_SOLITAIRE_FOURSEASONS", {"SID_SOLITAIRE_WINNINGHAND"}},
    {4, 0, 0, "SID_SOLITAIRE_GAPS", {"SID_SOLITAIRE_PLAYHIGHER", "SID_SOLITAIRE_TWOREDEALS"}},
    {8,
     301,
     355,
     "SID_SOLITAIRE_GOLF",
     {"SID_SOLITAIRE_SIXCOLUMNS2", "SID_SOLITAIRE_NOKINGS", "SID_SOLITAIRE_WINNINGHAND"}},
    {12,
     305,
     358,
     "SID_SOLITAIRE_KLONDIKE",
     {"SID_SOLITAIRE_FLIPTHREE", "SID_SOLITAIRE_FLIPONE", "SID_SOLITAIRE_FLIPONEONE",
      "SID_SOLITAIRE_MONEYKLONDIKE", "SID_SOLITAIRE_WINNINGHAND"}},
    {20, 0, 0, "SID_SOLITAIRE_LABELLELUCIE", {"SID_SOLITAIRE_ONLYTWOREDEALS"}},
    {17, 0, 0, "SID_SOLITAIRE_NESTOR", {"SID_SOLITAIRE_FOURRESERVE", "SID_SOLITAIRE_WINNINGHAND"}},
    {18,
     0,
     0,
     "SID_SOLITAIRE_PENGUIN",
     {"SID_SOLITAIRE_FILLINGRESTRICTED", "SID_SOLITAIRE_FOURTHFIRST", "SID_SOLITAIRE_WINNINGHAND"}},
    {27, 670, -55, "SID_SOLITAIRE_POKERSQUARE", {"SID_SOLITAIRE_NOWASTEPILE"}},
    {11,
     547,
     -81,
     "SID_SOLITAIRE_PYRAMID",
     {"SID_SOLITAIRE_COVEREDDOWN", "SID_SOLITAIRE_ALLTOWIN", "SID_SOLITAIRE_NORESERVE",
      "SID_SOLITAIRE_NOWASTEPILE", "SID_SOLITAIRE_WINNINGHAND"}},
    {7,
     51,
     298,
     "SID_SOLITAIRE_SCORPION",
     {"SID_SOLITAIRE_THREEFACEDOWN", "SID_SOLITAIRE_ONLYKINGS2"}},
    {18, 0, 0, "SID_SOLITAIRE_SEAHAVENTOWERS", {"SID_SOLITAIRE_WINNINGHAND"}},
    {22, 0, 0, "SID_SOLITAIRE_SHAMROCKS", {"SID_SOLITAIRE_ONLYACES"}},
    {31, 505, 325, "SID_SOLITAIRE_SLIDE", {"SID_SOLITAIRE_ALLSLIDES"}},
    {7, 69, 300, "SID_SOLITAIRE_SPIDERETTE", {"SID_SOLITAIRE_THREEFACEDOWN"}},
    {13, 280, 295, "SID_SOLITAIRE_STRATEGY", {"SID_SOLITAIRE_SIXCOLUMNS"}},
    {19, 0, 0, "SID_SOLITAIRE_TRIPLETS", {"SID_SOLITAIRE_THREESUITS"}},
    {11, 230, 320, "SID_SOLITAIRE_YUKON", {"SID_SOLITAIRE_ALTERNATINGCOLORS"}},
    {15, 94, 254, "SID_SOLITAIRE_ACESANDKINGS", {}},
    {18, 64, 290, "SID_SOLITAIRE_ALHAMBRA", {}},
    {20, 5, 362, "SID_SOLITAIRE_BATSFORD", {}},
    {29, 319, 350, "SID_SOLITAIRE_COLORADO", {}},
    {19, 340, 363, "SID_SOLITAIRE_FORTYTHIEVES", {}},
    {25, 15, 368, "SID_SOLITAIRE_MOUNTOLYMPUS", {}},
    {17, 13, 301, "SID_SOLITAIRE_REDANDBLACK", {}},
    {10, 5, 360, "SID_SOLITAIRE_SPIDER", {}},
    {18, 13, 346, "SID_SOLITAIRE_SULTAN", {}},
    {19, 19, 346, "SID_SOLITAIRE_TERRACE", {}},
    {2, 290, 345, "SID_SOLITAIRE_3TOWERS", {}},
    {7, 72, 168, "SID_SOLITAIRE_BEST21", {}},
    {6, 72, 168, "SID_SOLITAIRE_FAST21", {}},
    {2, 312, 332, "SID_SOLITAIRE_PICK2", {}},
    {2, 312, 333, "SID_SOLITAIRE_SUM11", {}},
};

bool IsAnyOf(int32_t type, std::initializer_list<int32_t> types) {
  for (int32_t t : types)
    if (t == type) return true;
  return false;
}

}  // namespace

// The guard for every index into kTypes.
bool IsSolitaireType(int32_t type) {
  return type >= 0 && type < SOL_NUM_GAME_TYPES;
}

// The range is half open: the first arcade number is already outside it.
bool IsTwoDeckType(int32_t type) {
  return type >= SOL_FIRST_TWO_DECK && type < SOL_FIRST_ARCADE;
}

bool IsArcadeType(int32_t type) {
  return type >= SOL_FIRST_ARCADE && type < SOL_NUM_GAME_TYPES;
}

// Defined by exclusion, so a number that is no type at all, such as -1, also gives true. Test
// IsSolitaireType first where that matters.
bool IsOneDeckType(int32_t type) {
  return !IsTwoDeckType(type) && !IsArcadeType(type);
}

// Lists the types without a stock; any other number gives true, so a new type without one has to
// be added here.
bool HasStockType(int32_t type) {
  return !IsAnyOf(type, {SOL_BAKERSDOZEN, SOL_BELCASTLE, SOL_EIGHT, SOL_ELIMINATOR, SOL_FLOWER,
                         SOL_FORTRESS, SOL_FREECELL, SOL_GAPS, SOL_LABELLELUCIE, SOL_NESTOR,
                         SOL_PENGUIN, SOL_SEAHAVEN, SOL_SHAMROCK, SOL_TRIPLETS, SOL_YUKON});
}

// These are the same types whose last label in kTypes is the winning-hand option, so a change to
// one list calls for a look at the other.
bool IsSearchType(int32_t type) {
  return IsAnyOf(type, {SOL_BARONESS, SOL_BRISTOL, SOL_CANFIELD, SOL_CLOCK, SOL_EAGLE, SOL_EIGHT,
                        SOL_FREECELL, SOL_FOURSEASONS, SOL_GOLF, SOL_KLONDIKE, SOL_NESTOR,
                        SOL_PENGUIN, SOL_PYRAMID, SOL_SEAHAVEN});
}

// All arcade types are ruled out by their range, the other two by number.
bool HasUndoType(int32_t type) {
  return !IsArcadeType(type) && type != SOL_CLOCK && type != SOL_EUCHRESOL;
}

bool TurnsStockOverType(int32_t type) {
  return IsAnyOf(type, {SOL_BETSY, SOL_CANFIELD, SOL_EAGLE, SOL_KLONDIKE, SOL_ALHAMBRA,
                        SOL_REDBLACK, SOL_SULTAN});
}

bool IsScoredType(int32_t type) {
  return IsAnyOf(type, {SOL_BOWLING, SOL_CRIBSQUARE, SOL_POKRSQUARE, SOL_SLIDE});
}

int32_t GetTypePileCount(int32_t type) {
  return IsSolitaireType(type) ? kTypes[type].piles : 0;
}

// Either pointer may be null when only one coordinate is wanted. An unknown type gives (0, 0), but
// so do many real rows; HasStockType is what tells whether a type has a stock.
void GetTypeStockPosition(int32_t type, int32_t* x, int32_t* y) {
  const TypeRow* row = IsSolitaireType(type) ? &kTypes[type] : nullptr;
  if (x) *x = row ? row->stockX : 0;
  if (y) *y = row ? row->stockY : 0;
}

int32_t GetTypeDeckSize(int32_t type) {
  // Two-deck types are settled first. Everything left but SOL_EUCHRESOL gives 52, including arcade
  // types and unknown numbers.
  if (IsTwoDeckType(type)) return 104;
  return type == SOL_EUCHRESOL ? 24 : 52;
}

// An unknown type gives an empty string and not null, so the result can be used as a string
// without a test.
const char* GetTypeNameKey(int32_t type) {
  return IsSolitaireType(type) ? kTypes[type].nameKey : "";
}

int32_t GetTypeOptionCount(int32_t type) {
  // Klondike's winning-hand bit is counted beyond its four-way choice of the draw.
  if (type == SOL_KLONDIKE) return 4;
  // Counts up to the first null label. Bristol has labels at bits 0, 1 and 2 and null at 3, which
  // gives 3. Pyramid fills all five entries, and there the loop ends because GetTypeOptionKey
  // returns null for bit 5. An unknown type gives 0.
  int32_t count = 0;
  while (GetTypeOptionKey(type, count)) ++count;
  return count;
}

const char* GetTypeOptionKey(int32_t type, int32_t bit) {
  // Checked before the table is touched. The upper bound on bit also ends the count in
  // GetTypeOptionCount for a full row.
  if (!IsSolitaireType(type) || bit < 0 || bit >= 5) return nullptr;
  return kTypes[type].options[bit];
}

// Gives the first and last type numbers of a group, both included.
void GetGameGroupRange(int32_t group, int32_t* first, int32_t* last) {
  static constexpr int32_t kFirst[SOL_NUM_GROUPS] = {0, SOL_FIRST_TWO_DECK, SOL_FIRST_ARCADE};
  // Each end is taken from the start of the next group, so the groups leave no gap and moving a
  // boundary constant adjusts both sides.
  static constexpr int32_t kLast[SOL_NUM_GROUPS] = {SOL_FIRST_TWO_DECK - 1, SOL_FIRST_ARCADE - 1,
                                                    SOL_NUM_GAME_TYPES - 1};
  if (group < 0 || group >= SOL_NUM_GROUPS) {
    ReportAssertion("false", "solroominterface", __LINE__);
    // After the report, a bad group is treated as group 0, which keeps the two array reads below
    // in range and still gives the caller a valid span.
    group = 0;
  }
  if (first) *first = kFirst[group];
  if (last) *last = kLast[group];
}

// The result is the index GetGameGroupRange takes: 0 one-deck, 1 two-deck, 2 arcade. Unknown
// numbers fall into 0, as with IsOneDeckType.
int32_t GetTypeGroup(int32_t type) {
  if (IsTwoDeckType(type)) return 1;
  return IsArcadeType(type) ? 2 : 0;
}

int32_t GetArcadeRoundSeconds(int32_t type) {
  switch (type) {
    case SOL_ZIP:
    case SOL_ELEVENUP:
      return 90;
    case SOL_FUN:
      return 45;
    // Also reached by types that are not arcade games. The number is not checked, so a result of
    // 60 does not show that a type is timed.
    default:
      return 60;
  }
}

int32_t GetArcadeBonusPerSecond(int32_t type) {
  // Unlike GetArcadeRoundSeconds, this gives 0 outside the arcade range.
  if (!IsArcadeType(type)) return 0;
  // At these rates 5 seconds come to 50 for SOL_ZIP and 500 for the other arcade types.
  return type == SOL_ZIP ? 10 : 100;
}
