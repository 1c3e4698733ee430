/*
 * Holds the score limits of five arcade games and answers questions about them from plain numbers,
 * keeping no state between calls. GetArcadeRules turns a type into its table row, and the round,
 * win and mark functions build on it, each with its own answer for an unknown type. The score
 * functions stand apart and work from one round's tallies.
 */
#include "games/solitaire/model/arcade/solarcaderules.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

// In type order from Tritowers.
constexpr SolArcadeRules kRules[5] = {
    {3, 50000, 74999, false, 23, 1792},  {4, 120000, 159999, false, 52, 1500},
    {4, 30000, 39999, false, 52, 1488},  {3, 80000, 119999, true, 18, 1700},
    {3, 80000, 119999, false, 29, 1712},
};

constexpr int32_t kRankAce = 1;
constexpr int32_t kRankKing = 13;

int32_t Triangle(int32_t n) {
  return n * (n + 1) / 2;
}

}  // namespace

const SolArcadeRules* GetArcadeRules(int32_t type) {
  return IsArcadeType(type) ? &kRules[type - SOL_FIRST_ARCADE] : nullptr;
}

// With 3 rounds and a threshold of 50000, a total of 49999 after round 2 leads back to round 1 and
// 50000 leads to round 3. After round 3 the count starts again at 1.
int32_t NextArcadeRound(int32_t type, int32_t previous, int32_t total) {
  const SolArcadeRules* rules = GetArcadeRules(type);
  if (!rules) return 1;
  int32_t round = previous + 1;
  if (previous == rules->rounds - 1 && total < rules->threshold) round = 1;
  if (round > rules->rounds || round < 1) round = 1;
  return round;
}

bool ArcadeRoundEndsGame(int32_t type, int32_t round, int32_t total, bool forced) {
  const SolArcadeRules* rules = GetArcadeRules(type);
  if (!rules || forced) return true;
  return (round == rules->rounds - 1 && total < rules->threshold) || round >= rules->rounds;
}

// The limit itself does not win: with winAbove at 74999, the first winning total is 75000.
bool IsArcadeWon(int32_t type, int32_t round, int32_t total) {
  const SolArcadeRules* rules = GetArcadeRules(type);
  return rules && total > rules->winAbove && (rules->winsAnyRound || round == rules->rounds);
}

// After one of three rounds with 20000 points and a threshold of 50000, shortBy is 30000 and the
// kind is AHEAD. Past the mark, shortBy turns negative.
SolArcadeMark GetArcadeMark(int32_t type, int32_t played, int32_t total, bool ended) {
  SolArcadeMark mark;
  const SolArcadeRules* rules = GetArcadeRules(type);
  if (!rules || played < 1) return mark;
  const int32_t last = rules->rounds;
  mark.winMark = rules->winAbove + 1;
  mark.byRound = last - 1;
  mark.forRound = last;
  if (played >= last) {
    mark.mark = mark.winMark;
    mark.byRound = last;
    mark.shortBy = mark.winMark - total;
    mark.kind = total > rules->winAbove ? SolArcadeMark::WIN_REACHED : SolArcadeMark::WIN_MISSED;
    return mark;
  }
  mark.mark = rules->threshold;
  mark.shortBy = rules->threshold - total;
  if (ended) {
    mark.kind = total < rules->threshold ? SolArcadeMark::MISSED : SolArcadeMark::NONE;
  } else if (played == last - 1) {
    // No test of the total is needed, as a total below the threshold would have ended the game at
    // this round.
    mark.kind = SolArcadeMark::REACHED;
  } else {
    mark.kind = total < rules->threshold ? SolArcadeMark::AHEAD : SolArcadeMark::AHEAD_REACHED;
  }
  return mark;
}

bool AreNeighbourRanks(int32_t a, int32_t b) {
  const int32_t gap = a > b ? a - b : b - a;
  return gap == 1 || (a == kRankKing && b == kRankAce) || (a == kRankAce && b == kRankKing);
}

// Three peaks, ten draws and runs of 4 and 2 give 30000 - 1000 + 1000 + 300 = 30300. A null runs
// adds nothing, and draws alone can make the score negative.
int32_t TritowersRoundScore(const int32_t* runs, int32_t count, int32_t peaks, int32_t draws) {
  int32_t score = 5000 * Triangle(peaks) - 100 * draws;
  for (int32_t i = 0; runs && i < count; ++i) score += 100 * Triangle(runs[i]);
  return score;
}

// A hand of 20 scores 2000 and a hand of 21 scores 2100 + 10000 = 12100.
int32_t FunRoundScore(const int32_t* totals, int32_t hands) {
  int32_t score = 0;
  for (int32_t i = 0; totals && i < hands; ++i)
    score += 100 * totals[i] + (totals[i] == 21 ? 10000 : 0);
  return score;
}

int32_t ZipRoundScore(const SolZipTally& tally) {
  return tally.handTotals + 100 * tally.cardsPlayed + (tally.cardsPlayed == 52 ? 10000 : 0) +
         1000 * tally.handsOf21 + 750 * tally.fiveCardHands - 100 * tally.busts;
}
