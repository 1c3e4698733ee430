/*
 * Judges moves between piles and does the engine's small sums and texts, from its arguments alone
 * and with no state kept between calls. CheckAcceptance decides whether a pile takes a card,
 * asking AllowsMoveFrom about the source and FitsEmptyRule or FitsBuildRule about the target.
 * CanLiftRun applies the same FitsBuildRule to neighbours inside one pile, so a change to a build
 * rule alters both what may be put down and what may be picked up.
 */
#include "games/solitaire/model/engine/solrules.h"

#include <cstdio>
#include <cstdlib>

#include "games/solitaire/model/engine/soltypes.h"

namespace {

// The pile kinds the acceptance test tells apart; a pile's kind and an offer's sourceKind must use
// these numbers.
constexpr int32_t kTableau = 0;
constexpr int32_t kFoundation = 1;
constexpr int32_t kWaste = 2;

bool IsAce(int32_t rank) {
  return rank == SOL_RANK_ACE || rank == SOL_RANK_ACE_HIGH;
}

}  // namespace

int32_t SolCardColor(int32_t suit) {
  return suit == 0 || suit == 1 ? 1 : 2;
}

bool IsRankUp(const SolPileRules& rules, SolRuleCard top, SolRuleCard card) {
  if (card.rank == top.rank + rules.rankStep) return true;
  // With wrap and a step of 1, a king on top gives 13 + 1 - 13 = 1, so an ace follows it.
  return rules.wrap && card.rank == top.rank + rules.rankStep - 13;
}

bool IsRankDown(const SolPileRules& rules, SolRuleCard top, SolRuleCard card) {
  if (card.rank == top.rank - rules.rankStep) return true;
  // The mirror case: an ace on top gives 1 - 1 + 13 = 13, so a king follows it.
  return rules.wrap && card.rank == top.rank - rules.rankStep + 13;
}

bool FitsBuildRule(const SolPileRules& rules, const SolRuleCard* top, SolRuleCard card) {
  // Even BUILD_ANY needs a top card; an empty pile is left to FitsEmptyRule.
  if (!top) return false;
  const bool up = IsRankUp(rules, *top, card), down = IsRankDown(rules, *top, card);
  const bool sameSuit = top->suit == card.suit;
  const bool otherColor = SolCardColor(top->suit) != SolCardColor(card.suit);
  switch (rules.buildRule) {
    case BUILD_UP:
      return up;
    case BUILD_DOWN:
      return down;
    case BUILD_UP_OR_DOWN:
      return up || down;
    case BUILD_UP_IN_SUIT:
      return up && sameSuit;
    case BUILD_DOWN_IN_SUIT:
      return down && sameSuit;
    case BUILD_UP_OTHER_COLOR:
      return up && otherColor;
    case BUILD_DOWN_OTHER_COLOR:
      return down && otherColor;
    case BUILD_DOWN_OTHER_SUIT:
      return down && !sameSuit;
    case BUILD_UP_OR_DOWN_OTHER_COLOR:
      return (up || down) && otherColor;
    case BUILD_ANY:
      return true;
    default:
      return false;
  }
}

bool FitsEmptyRule(const SolPileRules& rules, int32_t pileSize, SolRuleCard card) {
  if (pileSize > 0) return false;
  switch (rules.emptyRule) {
    case EMPTY_ACE:
      return IsAce(card.rank);
    case EMPTY_KING:
      return card.rank == SOL_RANK_KING;
    case EMPTY_RANK:
      // The rank is compared exactly, so an empty rank of 1 doesn't take an ace of rank 14, though
      // EMPTY_ACE takes both.
      return rules.emptyRank == 0 || rules.emptyRank == card.rank;
    case EMPTY_ANY:
      return true;
    default:
      return false;
  }
}

bool AllowsMoveFrom(int32_t sourceTakeRule, int32_t targetKind) {
  if (sourceTakeRule == -1 || sourceTakeRule == TAKE_ANYWHERE) return true;
  // TAKE_NEVER ends up here and is refused for every target.
  return sourceTakeRule == TAKE_TO_FOUNDATION && targetKind == kFoundation;
}

// The cards are given from the bottom of the pile up. In a pile 9, 8, 7 that builds down, index 1
// passes the loop because 7 follows 8; the top card has no neighbour above and passes at once. Of
// the move rules only MOVE_WHOLE_RUNS is looked at here.
bool CanLiftRun(const SolPileRules& rules, const SolRuleCard* cards, const bool* faceUp,
                int32_t count, int32_t index) {
  if (!cards || index < 0 || index >= count) return false;
  for (int32_t k = index; k + 1 < count; ++k)
    if (!FitsBuildRule(rules, &cards[k], cards[k + 1])) return false;
  // With 9, 8, 7 all face up, the 8 is refused because it continues the 9; with the 9 face down,
  // the 8 starts the run and may go. A null faceUp skips this test.
  if (rules.moveRule == MOVE_WHOLE_RUNS && index > 0 && faceUp && faceUp[index - 1] &&
      FitsBuildRule(rules, &cards[index - 1], cards[index]))
    return false;
  return true;
}

SolAcceptance CheckAcceptance(const SolPileRules& pile, int32_t pileSize, const SolRuleCard* top,
                              const SolOffer& offer) {
  // The order of the checks decides which reason is answered when several apply.
  if (pile.kind == kFoundation && offer.runLength > 0) return SOL_REFUSED_RUN_ON_FOUNDATION;
  if (pile.kind == kFoundation && !offer.isTopOfSource && !offer.exemptFromTop)
    return SOL_REFUSED_NOT_TOP_FOR_FOUNDATION;
  int32_t moving = 1 + offer.runLength;
  // Only the capacity check uses this count. A lifted card with two more above it counts as 3, so
  // a pile of 10 with capacity 12 refuses it.
  if (moving == 1 && offer.sourceKind == kTableau && !offer.isTopOfSource && offer.countsCardsAbove)
    moving = offer.cardsToTop;
  if (pile.buildRule == BUILD_NOTHING) return SOL_REFUSED_BUILDS_NOTHING;
  // The default capacity of 0 refuses every card until a pile is set up.
  if (pileSize + moving > pile.capacity) return SOL_REFUSED_OVER_CAPACITY;
  const int32_t takeRule = offer.sourceKind == -1 ? -1 : offer.sourceTakeRule;
  if (!AllowsMoveFrom(takeRule, pile.kind)) return SOL_REFUSED_BY_TAKE_RULE;
  // The two tests divide the cases: the first fits only an empty pile, the second only a pile with
  // a top card. So `top` must be null when pileSize is 0.
  if (!FitsEmptyRule(pile, pileSize, offer.card) && !FitsBuildRule(pile, top, offer.card))
    return SOL_REFUSED_BY_RULES;
  if (offer.sourceKind == kTableau && pile.kind == kWaste) return SOL_REFUSED_TABLEAU_TO_WASTE;
  return SOL_ACCEPTED;
}

int32_t BlackjackTotal(const int32_t* ranksTopDown, int32_t count, bool bustIsZero) {
  int32_t sum = 0;
  bool aceMet = false;
  for (int32_t i = 0; ranksTopDown && i < count; ++i) {
    const int32_t rank = ranksTopDown[i];
    if (IsAce(rank)) {
      sum += aceMet ? 1 : 11;
      aceMet = true;
    } else {
      sum += rank > 10 ? 10 : rank;
    }
  }
  // At most one ace was counted as 11, so one reduction is enough: king, 5, ace gives 10 + 5 + 11
  // = 26, then 16. Two aces and a 9 give 11 + 1 + 9 = 21 and stay.
  if (sum > 21 && aceMet) sum -= 10;
  if (bustIsZero && sum > 21) return 0;
  return sum;
}

int32_t RunningAverageScore(int32_t score, int32_t gamesPlayedBefore, int32_t oldAverage) {
  // Summed in 64 bits because games times average can pass 32 bits. A score of 50 after 3 games
  // averaging 30 gives (50 + 90) / 4 = 35; fractions are dropped. The game count must not yet
  // include this game.
  const int64_t total = int64_t(score) + int64_t(gamesPlayedBefore) * oldAverage;
  return int32_t(total / (int64_t(gamesPlayedBefore) + 1));
}

void SplitPlayTime(int32_t ticks, int32_t* minutes, int32_t* seconds) {
  if (ticks < 0) ticks = 0;
  // A minute is 3600 ticks: 7325 ticks give 2 minutes, and the 125 left over give 2 seconds.
  const int32_t whole = ticks / 3600;
  if (minutes) *minutes = whole;
  if (seconds) *seconds = (ticks - whole * 3600) / 60;
}

std::string FormatGamesWon(int32_t won, int32_t played) {
  // Also keeps the percentage below from dividing by zero.
  if (played <= 0) return "0";
  char text[48];
  std::snprintf(text, sizeof text, "%d (%.2f%%)", won, double(won) / played * 100.0);
  return text;
}

std::string FillNumbers(const std::string& format, const int32_t* values, int32_t count) {
  std::string out;
  int32_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const bool marker = format[i] == '%';
    // Tested before the number markers, so "%%d" comes out as "%d" and uses up no value.
    if (marker && format.compare(i, 2, "%%") == 0) {
      out.push_back('%');
      ++i;
    } else if (marker && next < count && format.compare(i, 2, "%d") == 0) {
      out += std::to_string(values[next++]);
      ++i;
    } else if (marker && next < count && format.compare(i, 4, "%02d") == 0) {
      char digits[16];
      std::snprintf(digits, sizeof digits, "%02d", values[next++]);
      out += digits;
      i += 3;
    } else {
      // A marker with no value left lands here too: its '%' is copied now and its other characters
      // on the next rounds.
      out.push_back(format[i]);
    }
  }
  return out;
}

SolScoreDigits ArcadeScoreDigits(int32_t value) {
  SolScoreDigits digits;
  // Widened before the sign is dropped, since the lowest 32-bit value has no positive counterpart
  // in 32 bits.
  int64_t rest = std::llabs(int64_t(value));
  for (int32_t& cel : digits.cel) {
    cel = int32_t(rest % 10);
    rest /= 10;
  }
  int32_t highest = 0;
  bool higherShown = false;
  // Runs from the highest digit down to hide leading zeros but keep inner ones: 305 shows 3, 0 and
  // 5, and 0 shows its units digit alone.
  for (int32_t k = 5; k >= 0; --k) {
    digits.shown[k] = k == 0 || digits.cel[k] != 0 || higherShown;
    if (digits.cel[k] != 0 && !higherShown) highest = k;
    higherShown = digits.shown[k];
  }
  if (value < 0)
    digits.minusX = SOL_SCORE_DIGITS_X - SOL_SCORE_DIGIT_STEP - SOL_SCORE_DIGIT_STEP * highest;
  return digits;
}
