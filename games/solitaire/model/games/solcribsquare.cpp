/*
 * Scores a cribbage line by adding up independent parts, then turns those parts into text pieces
 * for display. ScoreCribLine hands the same card array to one helper for each part; fifteens and
 * runs try every subset of the cards as a bit mask, where bit i picks cards[i]. Rank 0 marks an
 * empty slot, and each helper has to leave such cards out itself. The layout at the end maps the
 * square, the flip pile and the discard pile to bytes of the saved block.
 */
#include "games/solitaire/model/games/solcribsquare.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFifteen = 15;
constexpr int32_t kPositionsOffset = 24;
// Three gap bytes after the slots keep the positions aligned.
static_assert(kPositionsOffset == CRIB_GRID_CELLS + 1 + CRIB_WASTE_CAPACITY + 3);
// 24 bytes of slots and gap, 8 for each of the 18 piles, then 1364 more.
static_assert(kPositionsOffset + 8 * (CRIB_WASTE + 1) + 1364 == 1532);

// The fifteens' texts by points / 2 - 1: two to eighteen.
constexpr const char* kFifteenIds[] = {
    "SID_SOLITAIRE_FIFTEEN_TWO",      "SID_SOLITAIRE_FIFTEEN_FOUR",
    "SID_SOLITAIRE_FIFTEEN_SIX",      "SID_SOLITAIRE_FIFTEEN_EIGHT",
    "SID_SOLITAIRE_FIFTEEN_TEN",      "SID_SOLITAIRE_FIFTEEN_TWELVE",
    "SID_SOLITAIRE_FIFTEEN_FOURTEEN", "SID_SOLITAIRE_FIFTEEN_SIXTEEN",
    "SID_SOLITAIRE_FIFTEEN_EIGHTEEN"};
constexpr int32_t kMostFifteens = 18;

// Maps the pair points back to the hand: 8 can only be a pair with three of a kind (2 + 6), and 4
// is two pairs. Other values, 0 among them, add no text.
void AddPairPieces(int32_t points, std::vector<CribTextPiece>& pieces) {
  switch (points) {
    case 2:
      pieces.push_back({"SID_SOLITAIRE_PAIR_TWO"});
      break;
    case 4:
      pieces.push_back({"SID_SOLITAIRE_PAIR_FOUR"});
      break;
    case 6:
      pieces.push_back({"SID_SOLITAIRE_THREE_KIND"});
      break;
    case 8:
      pieces.push_back({"SID_SOLITAIRE_PAIR_TWO"});
      pieces.push_back({"SID_SOLITAIRE_THREE_KIND"});
      break;
    case 12:
      pieces.push_back({"SID_SOLITAIRE_FOUR_KIND"});
      break;
    default:
      break;
  }
}
constexpr int32_t kTen = 10;

int32_t CountingValue(const SolRuleCard& card) {
  return card.rank > kTen ? kTen : card.rank;
}

bool Present(const SolRuleCard& card) {
  return card.rank > 0;
}

// Each round clears the lowest set bit, so 12 (binary 1100) goes to 8, then 0, and counts 2.
int32_t BitCount(uint32_t mask) {
  int32_t n = 0;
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
  for (uint32_t mask = 1; mask < (1u << n); ++mask) {
    // Masks that pick an empty cell are skipped; otherwise its value of 0 would let the same
    // fifteen count again with the empty cell added.
    if (BitCount(mask) < 2 || !AllPresent(cards, n, mask)) continue;
    int32_t sum = 0;
    for (int32_t i = 0; i < n; ++i)
      if (mask >> i & 1) sum += CountingValue(cards[i]);
    if (sum == kFifteen) points += 2;
  }
  return points;
}

int32_t ScorePairs(const SolRuleCard* cards, int32_t n) {
  // Indexed by rank, so a present card's rank must lie in 1 to 13; entry 0 stays zero.
  int32_t byRank[SOL_RANK_KING + 1] = {};
  for (int32_t i = 0; i < n; ++i)
    if (Present(cards[i])) ++byRank[cards[i].rank];
  int32_t points = 0;
  for (int32_t count : byRank) {
    // At most one card is left beside four of a kind, so no other pair can be missed here.
    if (count == 4) return 12;
    if (count == 3) points += 6;
    if (count == 2) points += 2;
  }
  return points;
}

// Distinct ranks form a run when their span equals their number: 4, 5, 6 gives 6 - 4 + 1 = 3. The
// ace is low only, so queen, king, ace spans 13 and fails. The caller must rule out empty cells
// first.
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
  return highest - lowest + 1 == BitCount(mask);
}

int32_t CountRunsOf(const SolRuleCard* cards, int32_t n, int32_t length) {
  int32_t runs = 0;
  for (uint32_t mask = 1; mask < (1u << n); ++mask)
    if (BitCount(mask) == length && AllPresent(cards, n, mask) && IsRun(cards, n, mask)) ++runs;
  return runs;
}

// Only the longest run length scores, once for each way to form it: 3, 4, 4, 5 holds two runs of
// three and gives 6. Five must be tested first, because a run of five also contains two runs of
// four, which would give 8.
int32_t ScoreRuns(const SolRuleCard* cards, int32_t n) {
  if (n == CRIB_LINE_CARDS && CountRunsOf(cards, n, 5) > 0) return 5;
  const int32_t fours = 4 * CountRunsOf(cards, n, 4);
  return fours > 0 ? fours : 3 * CountRunsOf(cards, n, 3);
}

bool SameSuit(const SolRuleCard* cards, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (!Present(cards[i]) || cards[i].suit != cards[0].suit) return false;
  return true;
}

// An empty slot breaks the flush. With the starter all five cards may match for 5; if only the
// starter differs, the four grid cards still score 4.
int32_t ScoreFlush(const SolRuleCard* cards, bool withStarter) {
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

std::vector<CribTextPiece> DescribeCribLine(const CribLineScore& score) {
  std::vector<CribTextPiece> pieces;
  // The checks keep the table index within 0 to 8: 2 points give 0 and 18 give 8.
  if (score.fifteens > 0 && score.fifteens <= kMostFifteens && score.fifteens % 2 == 0)
    pieces.push_back({kFifteenIds[score.fifteens / 2 - 1]});
  AddPairPieces(score.pairs, pieces);
  if (score.runs > 0) pieces.push_back({"SID_SOLITAIRE_RUN_FORMAT", score.runs});
  if (score.flush > 0) pieces.push_back({"SID_SOLITAIRE_FLUSH_FORMAT", score.flush});
  if (score.nobs > 0) pieces.push_back({"SID_SOLITAIRE_NOBS_FORMAT", score.nobs});
  return pieces;
}

const SolVariantLayout& GetCribSquareLayout() {
  static const SolVariantLayout layout = {
      SOL_CRIBSQUARE,
      CRIB_WASTE + 1,
      {{0, 0, CRIB_GRID_CELLS, 1},
       {CRIB_GRID_CELLS, CRIB_FLIP, 1, 1},
       {CRIB_GRID_CELLS + 1, CRIB_WASTE, 1, CRIB_WASTE_CAPACITY}},
      kPositionsOffset,
      {},
  };
  return layout;
}
