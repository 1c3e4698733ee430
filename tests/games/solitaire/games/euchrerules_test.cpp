/*
 * Checks the euchre rules as plain functions, with cards written as rank and suit and no table or
 * deck. The left bower decides which suit a card plays as, and the trick and follow-suit checks
 * both rest on that; hand scoring stands apart and works from the trick count.
 */
#include <gtest/gtest.h>

#include "games/solitaire/model/games/soleuchre.h"

namespace {

constexpr int32_t S = 0, C = 1, D = 2, H = 3;
// The ace is rank 1 yet beats the king, so ranks cannot be compared as bare numbers.
constexpr int32_t A = 1, J = 11, Q = 12, K = 13;

TEST(EuchreRulesTest, TheLeftBowerIsTheJackOfTheSameColour) {
  EXPECT_EQ(GetEuchreLeftBowerSuit(S), C);
  EXPECT_EQ(GetEuchreLeftBowerSuit(C), S);
  EXPECT_EQ(GetEuchreLeftBowerSuit(D), H);
  EXPECT_EQ(GetEuchreLeftBowerSuit(H), D);
  EXPECT_EQ(GetEuchreLeftBowerSuit(EUCHRE_NO_TRUMP), EUCHRE_NO_TRUMP);
  EXPECT_EQ(GetEuchreLeftBowerSuit(4), EUCHRE_NO_TRUMP);
  EXPECT_EQ(GetEuchrePlaySuit({J, D}, H), H);
  EXPECT_EQ(GetEuchrePlaySuit({J, D}, S), D);
  EXPECT_EQ(GetEuchrePlaySuit({J, D}, EUCHRE_NO_TRUMP), D);
}

TEST(EuchreRulesTest, TheTrickGoesToTrumpThenRankThenTheLeader) {
  struct Case {
    const char* what;
    SolRuleCard player, north;
    int32_t trump;
    bool playerLed;
    bool playerTakes;
  };
  // With spades trump the jack of clubs counts as a spade and beats the king of clubs. With
  // neither card trump and the suits different, the leader wins, so a led nine of diamonds holds
  // against the ace of clubs.
  const Case cases[] = {
      {"right bower beats the left", {J, H}, {J, D}, H, false, true},
      {"left bower beats the trump ace", {J, D}, {A, H}, H, false, true},
      {"North's left bower beats any other trump", {A, H}, {J, D}, H, true, false},
      {"North's right bower beats the left", {J, D}, {J, H}, H, true, false},
      {"a low trump beats an off ace", {9, S}, {A, D}, S, false, true},
      {"the higher card of the led suit", {K, C}, {Q, C}, H, false, true},
      {"the ace is high in its suit", {A, C}, {K, C}, H, false, true},
      {"off suit, neither trump: the leader (North)", {A, D}, {9, C}, S, false, false},
      {"off suit, neither trump: the leader (player)", {9, D}, {A, C}, S, true, true},
      {"the left bower is no card of its printed suit", {J, C}, {K, C}, S, false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerTakesEuchreTrick(c.player, c.north, c.trump, c.playerLed), c.playerTakes)
        << c.what;
}

TEST(EuchreRulesTest, ACardOfTheLedSuitMustAnswerWhileTheHandHoldsOne) {
  struct Case {
    const char* what;
    SolRuleCard card;
    int32_t led;
    // Cells a row does not name are value-initialised and must count as no card, or a short hand
    // would seem to hold a suit.
    SolRuleCard hand[5];
    bool allowed;
  };
  const Case cases[] = {
      {"follows the lead", {K, C}, C, {{K, C}, {9, H}}, true},
      {"holds the led suit, plays another", {9, H}, C, {{K, C}, {9, H}}, false},
      {"cannot follow: anything", {9, H}, C, {{A, D}, {9, H}}, true},
      {"trump led: the left bower follows", {J, D}, H, {{J, D}, {9, S}}, true},
      {"trump led, left bower held: an off card is refused", {9, S}, H, {{J, D}, {9, S}}, false},
      {"the left bower is no card of its printed suit", {J, D}, D, {{J, D}, {10, D}}, false},
      {"only the left bower of the led suit: it need not answer",
       {9, S},
       D,
       {{J, D}, {9, S}},
       true},
      {"empty cells of the hand hold nothing", {9, S}, D, {{}, {9, S}}, true},
  };
  // Hearts are trump throughout, so a hand of the jack of diamonds and nine of spades holds no
  // diamond and may answer a diamond lead with the nine.
  for (const Case& c : cases)
    EXPECT_EQ(MayAnswerEuchreLead(c.card, c.led, c.hand, 5, H), c.allowed) << c.what;
}

TEST(EuchreRulesTest, AHandScoresForTheMakerOrTheDefender) {
  struct Case {
    int32_t tricks;
    bool alone;
    int32_t player, north;
  };
  // Three or four tricks give the maker 1 and five give 2, while fewer than three give North 2;
  // alone, five give 4 but even four give North 2.
  const Case cases[] = {
      {5, false, 2, 0}, {4, false, 1, 0}, {3, false, 1, 0}, {2, false, 0, 2}, {0, false, 0, 2},
      {5, true, 4, 0},  {4, true, 0, 2},  {3, true, 0, 2},  {0, true, 0, 2},
  };
  for (const Case& c : cases) {
    const EuchreHandPoints points = ScoreEuchreHand(c.tricks, c.alone);
    EXPECT_EQ(points.player, c.player) << c.tricks << " alone " << c.alone;
    EXPECT_EQ(points.north, c.north) << c.tricks << " alone " << c.alone;
  }
}

}  // namespace
