/*
 * Scores one line of a cribbage square, four cards with or without a starter. ScoreCribLine hands
 * the same cards to a separate scorer for each kind of point and keeps the results apart. Fifteens
 * and runs are found by trying every subset of the cards as a bit mask, which is cheap for at most
 * five cards. A card of rank 0 is an empty place and earns nothing, so a partly filled line can be
 * scored too.
 */
#include "games/solitaire/model/solcribsquare.h"

namespace {

constexpr int32_t kFifteen = 15;
constexpr int32_t kTen = 10;

int32_t CountingValue(const SolRuleCard& card) {
  return card.rank > kTen ? kTen : card.rank;
}

bool Present(const SolRuleCard& card) {
  return card.rank > 0;
}

int32_t BitCount(uint32_t mask) {
  int32_t n = 0;
  // Each pass clears the lowest set bit, so the loop runs once per card picked.
  for (; mask; mask &= mask - 1) ++n;
  return n;
}

// Whether every card the mask picks from the first n is present.
bool AllPresent(const SolRuleCard* cards, int32_t n, uint32_t mask) {
  for (int32_t i = 0; i < n; ++i)
    if ((mask >> i & 1) && !Present(cards[i])) return false;
  return true;
}

int32_t ScoreFifteens(const SolRuleCard* cards, int32_t n) {
  int32_t points = 0;
  // Every subset of two or more cards counts by itself: 5, 5 and a jack make two fifteens, one
  // with each five, for 4 points.
  for (uint32_t mask = 1; mask < (1u << n); ++mask) {
    if (BitCount(mask) < 2 || !AllPresent(cards, n, mask)) continue;
    int32_t sum = 0;
    for (int32_t i = 0; i < n; ++i)
      if (mask >> i & 1) sum += CountingValue(cards[i]);
    if (sum == kFifteen) points += 2;
  }
  return points;
}

int32_t ScorePairs(const SolRuleCard* cards, int32_t n) {
  int32_t byRank[SOL_RANK_KING + 1] = {};
  for (int32_t i = 0; i < n; ++i)
    if (Present(cards[i])) ++byRank[cards[i].rank];
  int32_t points = 0;
  for (int32_t count : byRank) {
    // Each pair is worth 2: four equal cards hold six pairs, three hold three. At most one other
    // card remains beside four, so nothing is missed by returning here.
    if (count == 4) return 12;
    if (count == 3) points += 6;
    if (count == 2) points += 2;
  }
  return points;
}

bool IsRun(const SolRuleCard* cards, int32_t n, uint32_t mask) {
  bool seen[SOL_RANK_KING + 1] = {};
  int32_t lowest = SOL_RANK_KING + 1;
  int32_t highest = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (!(mask >> i & 1)) continue;
    const int32_t rank = cards[i].rank;
    if (seen[rank]) return false;
    seen[rank] = true;
    lowest = rank < lowest ? rank : lowest;
    highest = rank > highest ? rank : highest;
  }
  // With no rank repeated, the cards are consecutive just when their span equals their number: 4,
  // 5, 6 gives 6 - 4 + 1 = 3. An ace is only low here.
  return highest - lowest + 1 == BitCount(mask);
}

int32_t CountRunsOf(const SolRuleCard* cards, int32_t n, int32_t length) {
  int32_t runs = 0;
  for (uint32_t mask = 1; mask < (1u << n); ++mask)
    if (BitCount(mask) == length && AllPresent(cards, n, mask) && IsRun(cards, n, mask)) ++runs;
  return runs;
}

int32_t ScoreRuns(const SolRuleCard* cards, int32_t n) {
  // Only the longest length scores, but each run of that length does: 3, 4, 4, 5 holds two runs of
  // three for 6, while 3, 4, 5, 6 scores 4 and not its shorter runs as well.
  if (n == CRIB_LINE_CARDS && CountRunsOf(cards, n, 5) > 0) return 5;
  const int32_t fours = 4 * CountRunsOf(cards, n, 4);
  return fours > 0 ? fours : 3 * CountRunsOf(cards, n, 3);
}

bool SameSuit(const SolRuleCard* cards, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (!Present(cards[i]) || cards[i].suit != cards[0].suit) return false;
  return true;
}

int32_t ScoreFlush(const SolRuleCard* cards, bool withStarter) {
  // A starter of another suit still leaves the 4 points of the line's own four cards.
  if (withStarter && SameSuit(cards, CRIB_LINE_CARDS)) return 5;
  return SameSuit(cards, CRIB_STARTER_SLOT) ? 4 : 0;
}

int32_t ScoreNobs(const SolRuleCard* cards) {
  const SolRuleCard& starter = cards[CRIB_STARTER_SLOT];
  if (!Present(starter)) return 0;
  for (int32_t i = 0; i < CRIB_STARTER_SLOT; ++i)
    if (cards[i].rank == CRIB_RANK_JACK && cards[i].suit == starter.suit) return 1;
  return 0;
}

}  // namespace

int32_t GetCribLineCell(int32_t line, int32_t slot) {
  if (line < 0 || line >= CRIB_LINES || slot < 0 || slot >= CRIB_STARTER_SLOT) return -1;
  return line < 4 ? 4 * line + slot : line - 4 + 4 * slot;
}

CribLineScore ScoreCribLine(const SolRuleCard (&cards)[CRIB_LINE_CARDS], bool withStarter) {
  const int32_t n = withStarter ? CRIB_LINE_CARDS : CRIB_STARTER_SLOT;
  CribLineScore score;
  score.fifteens = ScoreFifteens(cards, n);
  score.pairs = ScorePairs(cards, n);
  score.runs = ScoreRuns(cards, n);
  score.flush = ScoreFlush(cards, withStarter);
  score.nobs = withStarter ? ScoreNobs(cards) : 0;
  return score;
}
