// The rules of solitaire piles as data and the small sums of the solitaire engine, on plain values:
// no card actor, pile view or screen, so that they can be tested and searched without a table.
#pragma once

#include <cstdint>
#include <string>

// How a card may be put on a pile's top card: up and down compare ranks by the pile's rank step.
enum BuildRule : int32_t {
  BUILD_NOTHING = 0,  // refuses every card, even on an empty pile
  BUILD_UP = 1,
  BUILD_DOWN = 2,
  BUILD_UP_OR_DOWN = 3,
  BUILD_UP_IN_SUIT = 4,
  BUILD_DOWN_IN_SUIT = 5,
  BUILD_UP_OTHER_COLOR = 6,
  BUILD_DOWN_OTHER_COLOR = 7,
  BUILD_DOWN_OTHER_SUIT = 8,
  BUILD_UP_OR_DOWN_OTHER_COLOR = 9,
  BUILD_ANY = 10,
};

// Which card may start an empty pile.
enum EmptyRule : int32_t {
  EMPTY_NOTHING = 0,
  EMPTY_ACE = 1,
  EMPTY_KING = 2,
  EMPTY_RANK = 3,  // the pile's empty rank, any card while it is 0
  EMPTY_ANY = 4,
};

// Which cards may be lifted from a pile.
enum MoveRule : int32_t {
  MOVE_TOP_CARD = 0,
  MOVE_WHOLE_RUNS = 1,  // a run from its lowest face-up card only
  MOVE_RUNS = 2,        // a card with the cards above it when they follow the build rule
  MOVE_ANY = 3,         // any card with all the cards above it
};

// Where the cards of a pile may go.
enum TakeRule : int32_t {
  TAKE_ANYWHERE = 0,
  TAKE_TO_FOUNDATION = 1,
  TAKE_NEVER = 2,
};

constexpr int32_t SOL_RANK_ACE = 1;
constexpr int32_t SOL_RANK_KING = 13;
constexpr int32_t SOL_RANK_ACE_HIGH = 14;
// The suits as the game's cards count them; spades and clubs are black.
constexpr int32_t SOL_SUIT_SPADES = 0;
constexpr int32_t SOL_SUIT_CLUBS = 1;
constexpr int32_t SOL_SUIT_DIAMONDS = 2;
constexpr int32_t SOL_SUIT_HEARTS = 3;

// A card as the rules see it: rank 1-14 and the card actor's suit (0 spades, 1 clubs, 2 diamonds,
// 3 hearts).
struct SolRuleCard {
  int32_t rank = 0;
  int32_t suit = 0;
};

// 1 for spades and clubs, 2 for diamonds and hearts.
int32_t SolCardColor(int32_t suit);

// A pile's rules. The defaults are those every pile starts with before its set-up.
struct SolPileRules {
  int32_t kind = 0;
  int32_t capacity = 0;
  int32_t buildRule = BUILD_NOTHING;
  int32_t rankStep = 1;
  bool wrap = false;  // up also from king to ace, down from ace to king
  int32_t emptyRule = EMPTY_NOTHING;
  int32_t emptyRank = 0;
  int32_t moveRule = MOVE_TOP_CARD;
  int32_t takeRule = TAKE_ANYWHERE;
};

bool IsRankUp(const SolPileRules& rules, SolRuleCard top, SolRuleCard card);
bool IsRankDown(const SolPileRules& rules, SolRuleCard top, SolRuleCard card);
// False without a top card.
bool FitsBuildRule(const SolPileRules& rules, const SolRuleCard* top, SolRuleCard card);
// Only an empty pile fits its empty rule.
bool FitsEmptyRule(const SolPileRules& rules, int32_t pileSize, SolRuleCard card);
// The take rule of the pile a card comes from (-1 for a card in no pile) seen from a pile of kind
// targetKind.
bool AllowsMoveFrom(int32_t sourceTakeRule, int32_t targetKind);
// Whether the card at `index` may be lifted with the cards above it: every neighbour from it up
// follows the build rule and, under MOVE_WHOLE_RUNS, the card does not itself continue a run of
// face-up cards below it.
bool CanLiftRun(const SolPileRules& rules, const SolRuleCard* cards, const bool* faceUp,
                int32_t count, int32_t index);

// What is offered to a pile, as the acceptance test needs to know it.
struct SolOffer {
  SolRuleCard card;
  // The cards lifted with it (its carried run).
  int32_t runLength = 0;
  // The pile it lies in; kind -1 for a card in no pile.
  int32_t sourceKind = -1;
  int32_t sourceTakeRule = TAKE_ANYWHERE;
  bool isTopOfSource = true;
  // The cards from this one to the top of its pile, itself included.
  int32_t cardsToTop = 1;
  // The types whose tableau piles count a lifted card with every card above it.
  bool countsCardsAbove = false;
  // Flower lets a reserve's card that is not its top card go to a foundation.
  bool exemptFromTop = false;
};

// The acceptance test's answers, each named by the step that refuses.
enum SolAcceptance : int32_t {
  SOL_ACCEPTED = 0,
  SOL_REFUSED_RUN_ON_FOUNDATION,
  SOL_REFUSED_NOT_TOP_FOR_FOUNDATION,
  SOL_REFUSED_BUILDS_NOTHING,
  SOL_REFUSED_OVER_CAPACITY,
  SOL_REFUSED_BY_TAKE_RULE,
  SOL_REFUSED_BY_RULES,
  SOL_REFUSED_TABLEAU_TO_WASTE,
};

// May the offer be put on a pile of `pileSize` cards with that top card (null when empty), in
// the order of the checks: a foundation's own refusals, a pile that builds nothing, capacity, the
// source's take rule, the empty and build rules, and a waste refusing tableau cards.
SolAcceptance CheckAcceptance(const SolPileRules& pile, int32_t pileSize, const SolRuleCard* top,
                              const SolOffer& offer);

// The card-count total of a pile, its ranks given from the top card down: pictures count 10, the
// first ace 11 and every later one 1, and 10 comes off once when the sum passes 21 with an ace in
// it. With bustIsZero a sum still above 21 gives 0.
int32_t BlackjackTotal(const int32_t* ranksTopDown, int32_t count, bool bustIsZero);

// The running average of a scored type after one more game.
int32_t RunningAverageScore(int32_t score, int32_t gamesPlayedBefore, int32_t oldAverage);
// Whole minutes and the remaining seconds of a play time in game ticks (60 a second).
void SplitPlayTime(int32_t ticks, int32_t* minutes, int32_t* seconds);
// "won (percent%)" with two decimals, or "0" before the first game.
std::string FormatGamesWon(int32_t won, int32_t played);

// A text of the string tables with its "%d" (or "%02d") markers filled in order from the values;
// "%%" gives "%", any other '%' and markers beyond the values stay as they are, so a text can never
// make the formatting read what it was not given.
std::string FillNumbers(const std::string& format, const int32_t* values, int32_t count);

// The six score digits of the arcade tables, units first: each digit's cel and whether it shows,
// and where the minus sign goes (-1: hidden).
struct SolScoreDigits {
  int32_t cel[6] = {};
  bool shown[6] = {};
  int32_t minusX = -1;
};
constexpr int32_t SOL_SCORE_DIGITS_X = 676;
constexpr int32_t SOL_SCORE_DIGITS_Y = 132;
constexpr int32_t SOL_SCORE_DIGIT_STEP = 14;
SolScoreDigits ArcadeScoreDigits(int32_t value);
