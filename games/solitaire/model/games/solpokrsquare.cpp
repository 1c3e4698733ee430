/*
 * Scores one five-card line of the square as a poker hand and describes the game's saved block.
 * The caller turns a line and slot into a grid cell, collects the five cards and passes them in;
 * scoring sorts a copy, and the flush, straight and rank-group tests all read that sorted copy.
 * Straights and groups rely on the descending order, so an unsorted line would be misjudged.
 */
#include "games/solitaire/model/games/solpokrsquare.h"

#include <algorithm>

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kRoyalFlush = 100;
constexpr int32_t kStraightFlush = 60;
constexpr int32_t kFourOfAKind = 30;
constexpr int32_t kFullHouse = 20;
constexpr int32_t kFlush = 10;
constexpr int32_t kStraight = 25;
constexpr int32_t kThreeOfAKind = 15;
constexpr int32_t kTwoPairs = 5;
constexpr int32_t kOnePair = 2;
constexpr int32_t kTen = 10;

using Line = SolRuleCard[POKR_LINE_CARDS];

constexpr int32_t kPositionsOffset = 32;
// One gap byte after the slots keeps the positions aligned.
static_assert(kPositionsOffset == POKR_GRID_CELLS + 1 + POKR_WASTE_CAPACITY + 1);
// With 27 piles the positions take 216 bytes: 32 + 216 + 1364 = 1612.
static_assert(kPositionsOffset + 8 * (POKR_WASTE + 1) + 1364 == 1612);

bool IsFlush(const Line& sorted) {
  for (const SolRuleCard& card : sorted)
    if (card.suit != sorted[0].suit) return false;
  return true;
}

// The run is measured from the first card, so 5 4 3 2 A passes with the ace as 1. K Q J 10 A
// breaks at its last step, where 9 is expected, and needs the second test.
bool IsStraight(const Line& sorted) {
  bool stepsDown = true;
  for (int32_t i = 1; i < POKR_LINE_CARDS; ++i)
    stepsDown = stepsDown && sorted[i].rank == sorted[0].rank - i;
  // The ace also stands above the king: 10-J-Q-K-A, sorted K Q J 10 A.
  const bool aceHigh = sorted[0].rank == SOL_RANK_KING && sorted[1].rank == SOL_RANK_KING - 1 &&
                       sorted[2].rank == SOL_RANK_KING - 2 && sorted[3].rank == kTen &&
                       sorted[4].rank == SOL_RANK_ACE;
  return stepsDown || aceHigh;
}

enum class Groups { kNone, kFour, kFullHouse, kThree, kTwoPairs, kOnePair };

// The rank groups of the sorted line: the sizes of its two largest groups of equal ranks.
Groups ClassifyRanks(const Line& sorted) {
  int32_t sizes[POKR_LINE_CARDS] = {};
  // Index of the group being filled, not a count of groups.
  int32_t groups = 0;
  sizes[0] = 1;
  for (int32_t i = 1; i < POKR_LINE_CARDS; ++i) {
    if (sorted[i].rank == sorted[i - 1].rank) {
      ++sizes[groups];
    } else {
      sizes[++groups] = 1;
    }
  }
  // Groups were found in rank order, so the larger may come second: 9 9 4 4 4 gives sizes 2, 3 and
  // must become 3, 2 before the tests below read it as a full house.
  std::sort(sizes, sizes + POKR_LINE_CARDS, [](int32_t a, int32_t b) { return a > b; });
  if (sizes[0] == 4) return Groups::kFour;
  if (sizes[0] == 3) return sizes[1] == 2 ? Groups::kFullHouse : Groups::kThree;
  if (sizes[0] == 2) return sizes[1] == 2 ? Groups::kTwoPairs : Groups::kOnePair;
  return Groups::kNone;
}

}  // namespace

int32_t GetPokerLineCell(int32_t line, int32_t slot) {
  if (line < 0 || line >= POKR_LINES || slot < 0 || slot >= POKR_LINE_CARDS) return -1;
  return line < 5 ? 5 * line + slot : line - 5 + 5 * slot;
}

void SortPokerLine(Line& cards) {
  std::stable_sort(cards, cards + POKR_LINE_CARDS,
                   [](const SolRuleCard& a, const SolRuleCard& b) { return a.rank > b.rank; });
}

int32_t ScorePokerLine(const Line& cards) {
  Line sorted;
  std::copy(cards, cards + POKR_LINE_CARDS, sorted);
  SortPokerLine(sorted);
  const bool flush = IsFlush(sorted);
  const bool straight = IsStraight(sorted);
  // A straight with a king first and an ace last can only be the ace-high one, since the low
  // straight starts with a 5.
  if (flush && straight)
    return sorted[0].rank == SOL_RANK_KING && sorted[4].rank == SOL_RANK_ACE ? kRoyalFlush
                                                                             : kStraightFlush;
  const Groups groups = ClassifyRanks(sorted);
  if (groups == Groups::kFour) return kFourOfAKind;
  if (groups == Groups::kFullHouse) return kFullHouse;
  // A straight outscores a flush, yet testing the flush first loses nothing: a line that is both
  // has already returned.
  if (flush) return kFlush;
  if (straight) return kStraight;
  switch (groups) {
    case Groups::kThree:
      return kThreeOfAKind;
    case Groups::kTwoPairs:
      return kTwoPairs;
    case Groups::kOnePair:
      return kOnePair;
    default:
      return 0;
  }
}

const SolVariantLayout& GetPokrSquareLayout() {
  static const SolVariantLayout layout = {
      SOL_POKRSQUARE,
      POKR_WASTE + 1,
      {{0, 0, POKR_GRID_CELLS, 1},
       {POKR_GRID_CELLS, POKR_FLIP, 1, 1},
       {POKR_GRID_CELLS + 1, POKR_WASTE, 1, POKR_WASTE_CAPACITY}},
      kPositionsOffset,
      {},
  };
  return layout;
}
