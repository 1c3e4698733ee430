/*
 * Checks the rules of solitaire as plain functions: they get ranks, suits, sizes and rule numbers
 * and return an answer, so no room, deck or pile object is needed. The first tests take the single
 * rules for building, for empty piles and for taking cards. The acceptance test then runs them
 * together, where their order decides which refusal comes back. The rest covers lifting runs and
 * the figures and texts shown to the player. Most tests walk a table of cases, so a new rule value
 * needs a row there.
 */
#include "games/solitaire/model/engine/solrules.h"

#include <gtest/gtest.h>

#include <string>

#include "games/cards/tavrincard.h"

namespace {

// The colour cases depend on this numbering: S and C count as one colour, D and H as the other.
constexpr int32_t S = 0, C = 1, D = 2, H = 3;

// Fields not set here keep the defaults of SolPileRules, among them emptyRank and moveRule, which
// some tests set afterwards. The capacity of 13 matters only to the acceptance test, which also
// replaces it for some piles.
SolPileRules Pile(int32_t kind, int32_t build, int32_t empty = EMPTY_NOTHING, bool wrap = false,
                  int32_t step = 1) {
  SolPileRules rules;
  rules.kind = kind;
  rules.capacity = 13;
  rules.buildRule = build;
  rules.emptyRule = empty;
  rules.wrap = wrap;
  rules.rankStep = step;
  return rules;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct BuildCase {
  const char* name;
  int32_t rule;
  bool wrap;
  int32_t step;
  SolRuleCard top, card;
  bool fits;
};

class BuildRuleTest : public testing::TestWithParam<BuildCase> {};

TEST_P(BuildRuleTest, FitsOnTheTopCard) {
  const BuildCase& c = GetParam();
  const SolPileRules rules = Pile(PILE_TABLEAU, c.rule, EMPTY_NOTHING, c.wrap, c.step);
  EXPECT_EQ(FitsBuildRule(rules, &c.top, c.card), c.fits);
}

// A step that passes the king wraps by 13: with step two, 12 + 2 = 14 becomes the ace, 1. Without
// wrap a king still takes an ace of rank 14, which is simply one higher, but not one of rank 1. A
// rule number that is not known fits nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, BuildRuleTest,
    testing::Values(
        BuildCase{"UpAnySuit", BUILD_UP, false, 1, {5, S}, {6, H}, true},
        BuildCase{"UpRefusesDown", BUILD_UP, false, 1, {5, S}, {4, H}, false},
        BuildCase{"DownAnySuit", BUILD_DOWN, false, 1, {5, S}, {4, S}, true},
        BuildCase{"UpOrDownBoth", BUILD_UP_OR_DOWN, false, 1, {5, S}, {4, D}, true},
        BuildCase{"UpOrDownRefusesSame", BUILD_UP_OR_DOWN, false, 1, {5, S}, {5, D}, false},
        BuildCase{"UpInSuit", BUILD_UP_IN_SUIT, false, 1, {5, H}, {6, H}, true},
        BuildCase{"UpInSuitOtherSuit", BUILD_UP_IN_SUIT, false, 1, {5, H}, {6, D}, false},
        BuildCase{"WrapKingToAce", BUILD_UP_IN_SUIT, true, 1, {13, H}, {1, H}, true},
        BuildCase{"NoWrapKingToAce", BUILD_UP_IN_SUIT, false, 1, {13, H}, {1, H}, false},
        BuildCase{"WrapAceToKingDown", BUILD_DOWN_IN_SUIT, true, 1, {1, C}, {13, C}, true},
        BuildCase{"DownInSuit", BUILD_DOWN_IN_SUIT, false, 1, {9, C}, {8, C}, true},
        BuildCase{"UpOtherColour", BUILD_UP_OTHER_COLOR, false, 1, {9, C}, {10, D}, true},
        BuildCase{"UpSameColour", BUILD_UP_OTHER_COLOR, false, 1, {9, C}, {10, S}, false},
        BuildCase{"DownOtherColour", BUILD_DOWN_OTHER_COLOR, false, 1, {13, S}, {12, H}, true},
        BuildCase{"DownSameColour", BUILD_DOWN_OTHER_COLOR, false, 1, {13, S}, {12, C}, false},
        BuildCase{"DownOtherSuitSameColour", BUILD_DOWN_OTHER_SUIT, false, 1, {8, S}, {7, C}, true},
        BuildCase{
            "DownOtherSuitRefusesSuit", BUILD_DOWN_OTHER_SUIT, false, 1, {8, S}, {7, S}, false},
        BuildCase{
            "UpOrDownOtherColour", BUILD_UP_OR_DOWN_OTHER_COLOR, false, 1, {8, S}, {9, H}, true},
        BuildCase{"AnyCard", BUILD_ANY, false, 1, {8, S}, {2, S}, true},
        BuildCase{"Nothing", BUILD_NOTHING, false, 1, {8, S}, {7, H}, false},
        BuildCase{"UnknownRule", 11, false, 1, {8, S}, {7, H}, false},
        BuildCase{"StepTwo", BUILD_UP, false, 2, {5, S}, {7, S}, true},
        BuildCase{"StepTwoRefusesOne", BUILD_UP, false, 2, {5, S}, {6, S}, false},
        BuildCase{"StepTwoWrap", BUILD_UP, true, 2, {12, S}, {1, S}, true},
        BuildCase{"AceHighUp", BUILD_UP, false, 1, {13, S}, {14, S}, true}),
    [](const testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

// A null top card means an empty pile. Even BUILD_ANY refuses then, because empty piles are left
// to FitsEmptyRule.
TEST(BuildRuleTest, AnEmptyPileNeverFitsABuildRule) {
  EXPECT_FALSE(FitsBuildRule(Pile(PILE_TABLEAU, BUILD_ANY), nullptr, {5, S}));
}

TEST(EmptyRuleTest, OnlyAnEmptyPileTakesByItsEmptyRule) {
  struct Case {
    int32_t rule, emptyRank, size;
    SolRuleCard card;
    bool fits;
  };
  // An ace may have rank 1 or 14, and EMPTY_ACE takes both. EMPTY_RANK with an emptyRank of 0
  // names no rank, so the 7 goes down, while 5 lets in only a 5. With one card on the pile even
  // EMPTY_ANY refuses, and so does the unknown rule 13.
  const Case cases[] = {
      {EMPTY_NOTHING, 0, 0, {1, S}, false}, {EMPTY_ACE, 0, 0, {1, S}, true},
      {EMPTY_ACE, 0, 0, {14, S}, true},     {EMPTY_ACE, 0, 0, {2, S}, false},
      {EMPTY_KING, 0, 0, {13, H}, true},    {EMPTY_KING, 0, 0, {12, H}, false},
      {EMPTY_RANK, 0, 0, {7, H}, true},     {EMPTY_RANK, 5, 0, {5, C}, true},
      {EMPTY_RANK, 5, 0, {6, C}, false},    {EMPTY_ANY, 0, 0, {9, D}, true},
      {EMPTY_ANY, 0, 1, {9, D}, false},     {13, 0, 0, {9, D}, false},
  };
  for (const Case& c : cases) {
    SolPileRules rules = Pile(PILE_FOUNDATION, BUILD_UP, c.rule);
    rules.emptyRank = c.emptyRank;
    EXPECT_EQ(FitsEmptyRule(rules, c.size, c.card), c.fits) << c.rule << " " << c.card.rank;
  }
}

TEST(TakeRuleTest, TheSourcePilesTakeRuleSeenFromTheTarget) {
  struct Case {
    int32_t takeRule, targetKind;
    bool allowed;
  };
  // A take rule of -1 holds no card back. TAKE_TO_FOUNDATION depends on the target, while
  // TAKE_NEVER refuses the foundation too.
  const Case cases[] = {{-1, PILE_TABLEAU, true},
                        {TAKE_ANYWHERE, PILE_WASTE, true},
                        {TAKE_TO_FOUNDATION, PILE_FOUNDATION, true},
                        {TAKE_TO_FOUNDATION, PILE_TABLEAU, false},
                        {TAKE_NEVER, PILE_FOUNDATION, false},
                        {TAKE_NEVER, PILE_TABLEAU, false}};
  for (const Case& c : cases)
    EXPECT_EQ(AllowsMoveFrom(c.takeRule, c.targetKind), c.allowed) << c.takeRule << c.targetKind;
}

// The checks refuse in their order: each case breaks the rule of its step and those after it, so a
// check out of place would answer with a later refusal.
TEST(AcceptanceTest, TheChecksRefuseInTheirOrder) {
  struct Case {
    const char* what;
    SolPileRules pile;
    int32_t size;
    SolOffer offer;
    SolAcceptance answer;
  };
  // The run is also not the top of its source, so it breaks both foundation checks and the run
  // check has to come first.
  SolOffer runOffer;
  runOffer.card = {2, H};
  runOffer.runLength = 2;
  runOffer.sourceKind = PILE_TABLEAU;
  runOffer.isTopOfSource = false;
  // With no run length the first check passes, and the refusal must come from the card not being
  // on top.
  SolOffer buried = runOffer;
  buried.runLength = 0;
  SolOffer fromTableau;
  fromTableau.card = {3, H};
  fromTableau.sourceKind = PILE_TABLEAU;
  SolOffer fromWaste = fromTableau;
  fromWaste.sourceKind = PILE_WASTE;
  SolOffer locked = fromWaste;
  locked.sourceTakeRule = TAKE_NEVER;
  // The five cards above come along: 10 + 5 already exceeds the capacity of 14, while the card
  // alone would make only 11.
  SolOffer deep = buried;
  deep.card = {9, H};
  deep.countsCardsAbove = true;
  deep.cardsToTop = 5;
  SolPileRules foundation = Pile(PILE_FOUNDATION, BUILD_UP_IN_SUIT, EMPTY_ACE);
  foundation.capacity = 0;
  SolPileRules waste = Pile(PILE_WASTE, BUILD_ANY, EMPTY_ANY);
  SolPileRules tableau = Pile(PILE_TABLEAU, BUILD_DOWN_OTHER_COLOR, EMPTY_KING);
  tableau.capacity = 14;
  SolPileRules nothing = Pile(PILE_FOUNDATION, BUILD_NOTHING, EMPTY_ANY);
  nothing.capacity = 0;
  // The locked offer shows the order: its source never gives up a card, yet a pile that builds
  // nothing or is full answers first. The last two rows differ only in where the card comes from,
  // so the tableau refusal rests on the source alone.
  const Case cases[] = {
      {"a foundation refuses a run", foundation, 13, runOffer, SOL_REFUSED_RUN_ON_FOUNDATION},
      {"a foundation refuses a buried card", foundation, 13, buried,
       SOL_REFUSED_NOT_TOP_FOR_FOUNDATION},
      {"a pile that builds nothing", nothing, 13, locked, SOL_REFUSED_BUILDS_NOTHING},
      {"capacity", Pile(PILE_TABLEAU, BUILD_ANY), 13, locked, SOL_REFUSED_OVER_CAPACITY},
      {"a buried card counts the cards above it", tableau, 10, deep, SOL_REFUSED_OVER_CAPACITY},
      {"the take rule", Pile(PILE_TABLEAU, BUILD_DOWN), 0, locked, SOL_REFUSED_BY_TAKE_RULE},
      {"the rules", tableau, 0, fromWaste, SOL_REFUSED_BY_RULES},
      {"tableau to waste", waste, 0, fromTableau, SOL_REFUSED_TABLEAU_TO_WASTE},
      {"waste to waste", waste, 0, fromWaste, SOL_ACCEPTED},
  };
  for (const Case& c : cases) {
    const SolRuleCard top{4, S};
    // A size of 0 must go with a null top card, so that the empty rule is the one asked.
    EXPECT_EQ(CheckAcceptance(c.pile, c.size, c.size ? &top : nullptr, c.offer), c.answer)
        << c.what;
  }
}

TEST(LiftRunTest, EachMoveRuleLiftsWhatItAllows) {
  // The cards run from the bottom of the pile to its top, and the index is the lowest card to
  // lift.
  const SolPileRules downOther = Pile(PILE_TABLEAU, BUILD_DOWN_OTHER_COLOR);
  // K(S) face down, then 9S 8H 7C face up: a run from the nine.
  const SolRuleCard cards[4] = {{13, S}, {9, S}, {8, H}, {7, C}};
  const bool faceUp[4] = {false, true, true, true};
  struct Case {
    int32_t moveRule, index;
    bool lifts;
  };
  // MOVE_WHOLE_RUNS refuses the eight because the nine below it belongs to the same run, but
  // MOVE_RUNS lets the run be split there. Index 0 is face down, and index 4 is past the last
  // card.
  const Case cases[] = {
      {MOVE_RUNS, 1, true},        {MOVE_RUNS, 2, true},  {MOVE_WHOLE_RUNS, 1, true},
      {MOVE_WHOLE_RUNS, 2, false}, {MOVE_ANY, 2, true},   {MOVE_RUNS, 0, false},
      {MOVE_RUNS, 3, true},        {MOVE_RUNS, 4, false},
  };
  for (const Case& c : cases) {
    SolPileRules rules = downOther;
    rules.moveRule = c.moveRule;
    EXPECT_EQ(CanLiftRun(rules, cards, faceUp, 4, c.index), c.lifts) << c.moveRule << c.index;
  }
  // A broken run cannot be lifted from below the break.
  const SolRuleCard broken[3] = {{9, S}, {8, H}, {5, C}};
  // The flags start one further on, so all three cards are face up and only the gap from 8 to 5
  // can cause the refusal.
  EXPECT_FALSE(CanLiftRun(downOther, broken, faceUp + 1, 3, 0));
}

TEST(BlackjackTotalTest, PicturesCountTenAndTheFirstAceElevenOrOne) {
  struct Case {
    std::vector<int32_t> ranksTopDown;
    bool bustIsZero;
    int32_t total;
  };
  // In 9, 1, 1 the first ace counts eleven and the second one: 9 + 11 + 1 = 21. In 1, 12, 13 the
  // ace comes first but counts one, as 11 + 10 + 10 would go over, so the later cards matter to
  // its value. A total over 21 stays as it is, here 25, unless bustIsZero is set.
  const Case cases[] = {
      {{9, 1, 1}, false, 21},   {{1, 12, 13}, false, 21}, {{5, 12, 13}, true, 0},
      {{5, 12, 13}, false, 25}, {{10, 6, 7}, true, 0},    {{1, 1}, false, 12},
      {{}, false, 0},           {{11, 1}, false, 21},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BlackjackTotal(c.ranksTopDown.data(), int32_t(c.ranksTopDown.size()), c.bustIsZero),
              c.total);
}

TEST(StatisticsFiguresTest, AverageTimeAndWinningShare) {
  EXPECT_EQ(RunningAverageScore(120, 0, 0), 120);
  // The arguments are the new score, the games before it and their average: (1 x 120 + 80) / 2 =
  // 100.
  EXPECT_EQ(RunningAverageScore(80, 1, 120), 100);
  EXPECT_EQ(RunningAverageScore(-30, 2, 30), 10);
  int32_t minutes = -1, seconds = -1;
  // A minute is 3600 units of play time and a second is 60, so the last 59 units are dropped, not
  // rounded up.
  SplitPlayTime(3 * 3600 + 59 * 60 + 59, &minutes, &seconds);
  EXPECT_EQ(minutes, 3);
  EXPECT_EQ(seconds, 59);
  SplitPlayTime(-5, &minutes, &seconds);
  EXPECT_EQ(minutes, 0);
  EXPECT_EQ(seconds, 0);
  EXPECT_EQ(FormatGamesWon(1, 3), "1 (33.33%)");
  // With no games played there is no share to divide out, so only the count is written.
  EXPECT_EQ(FormatGamesWon(0, 0), "0");
  EXPECT_EQ(FormatGamesWon(2, 2), "2 (100.00%)");
}

TEST(FillNumbersTest, FillsOnlyTheMarkersItHasValuesFor) {
  const int32_t values[2] = {3, 7};
  EXPECT_EQ(FillNumbers("Time: %d:%02d", values, 2), "Time: 3:07");
  EXPECT_EQ(FillNumbers("%d cards, 100%%", values, 1), "3 cards, 100%");
  // The %s is copied as it stands and uses up no value, so the 3 goes to the first %d. The second
  // %d finds no value left and stays.
  EXPECT_EQ(FillNumbers("%s and %d and %d", values, 1), "%s and 3 and %d");
  EXPECT_EQ(FillNumbers("ends with %", values, 2), "ends with %");
}

TEST(ScoreDigitsTest, DigitsAndTheMinusSign) {
  const SolScoreDigits minus = ArcadeScoreDigits(-1250);
  // The digits are stored from the units up, so 1250 reads 0, 5, 2, 1. Places above the highest
  // digit stay hidden, with cel 0.
  const int32_t cels[6] = {0, 5, 2, 1, 0, 0};
  const bool shown[6] = {true, true, true, true, false, false};
  for (int32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(minus.cel[k], cels[k]) << k;
    EXPECT_EQ(minus.shown[k], shown[k]) << k;
  }
  EXPECT_EQ(minus.minusX, 620);
  const SolScoreDigits zero = ArcadeScoreDigits(0);
  EXPECT_TRUE(zero.shown[0]);
  EXPECT_EQ(zero.cel[0], 0);
  for (int32_t k = 1; k < 6; ++k) EXPECT_FALSE(zero.shown[k]) << k;
  // A score without a minus sign has -1 here.
  EXPECT_EQ(zero.minusX, -1);
  // Beyond six digits the lowest six show, and a hundred thousand keeps its zeros.
  const SolScoreDigits large = ArcadeScoreDigits(1234567);
  // Index 5 is the hundred thousands: 1234567 keeps 234567, and the leading 1 is lost.
  EXPECT_EQ(large.cel[5], 2);
  EXPECT_TRUE(large.shown[5]);
  const SolScoreDigits round = ArcadeScoreDigits(100000);
  for (int32_t k = 0; k < 6; ++k) EXPECT_TRUE(round.shown[k]) << k;
}

}  // namespace
