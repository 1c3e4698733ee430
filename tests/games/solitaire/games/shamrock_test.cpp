/*
 * Checks the rules of Shamrock on an open table: the deal, the drops its fans and foundations
 * take, the search for moves left, the win and the saved table. Each test opens the room first,
 * since the helpers work on the open game, then deals a stacked deck or lays named cards and
 * compares where they end up. In a layout's text the last card of a pile is its top card. Much
 * turns on one piece of state, the rank that foundations start with, which the first card played
 * there fixes and which undo and saving must carry along.
 */
#include "games/solitaire/games/shamrock.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/solshamrock.h"
#include "tests/games/solitaire/games/builders_fixture.h"

namespace {

using soltest::Layout;

constexpr int32_t kHome = SHAMROCK_FIRST_FOUNDATION;

class ShamrockTest : public soltest::BuilderGameTest<SOL_SHAMROCK> {
 protected:
  // Null when the open game is of another class, which the deal test uses to check that the right
  // game was opened.
  static Shamrock* Game() { return dynamic_cast<Shamrock*>(solGame); }
  void UseOnlyAces(bool on) {
    // The open table goes by the new setting once ReadOptions has run, so no new deal is needed; a
    // table must be open already.
    SetOption(SHAMROCK_OPTION_ONLY_ACES, on);
    solGame->ReadOptions();
  }
};

TEST_F(ShamrockTest, TheDealGivesSeventeenFansThreeCardsAndOneFanASingleCard) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  StackedDeal();
  // Pass by pass over the fans, the short fan only in the first: the n-th card dealt is deck place
  // 51 - n.
  std::vector<std::vector<int32_t>> expected(size_t{SHAMROCK_PILES});
  // The first pass deals 18 cards, one to each fan. From then on `dealt` is at least 18 and the
  // short fan is skipped, so two passes of 17 bring the count to 52. The first fan served in each
  // pass gets deck places 51, 33 and 16.
  for (int32_t dealt = 0; dealt < 52;)
    for (int32_t fan = 0; fan < SHAMROCK_FANS && dealt < 52; ++fan)
      if (fan != SHAMROCK_SHORT_FAN || dealt < SHAMROCK_FANS)
        expected[size_t(fan)].push_back(51 - dealt++);
  EXPECT_EQ(Table(), expected);
  std::vector<int32_t> sizes(SHAMROCK_FANS, 3);
  sizes[SHAMROCK_SHORT_FAN] = 1;
  // The foundations follow the fans in pile order, so the added zeros stand for them.
  sizes.resize(SHAMROCK_PILES, 0);
  EXPECT_EQ(Sizes(), sizes);
  EXPECT_EQ(FaceDownCounts(), std::vector<int32_t>(SHAMROCK_PILES, 0));
}

TEST_F(ShamrockTest, ATopCardGoesOnAFanOfFewerThanThreeOneRankAwayInAnySuit) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Each row gives the layout, the card dragged, the pile it is dropped on and the pile where it
  // must then lie. A refused drop names the card's old pile: JD dropped on the 9H of fan 0 is back
  // on fan 1. Ranks wrap round on fans and foundations alike, so an ace fits a king.
  ExpectMoves({
      {"one rank below", {{0, "5C 9H"}, {1, "QS 8D"}}, "8D", 0, 0},
      {"one rank above", {{0, "5C 9H"}, {1, "QS 10D"}}, "10D", 0, 0},
      {"an ace beside a king", {{0, "5C KH"}, {1, "QS AD"}}, "AD", 0, 0},
      {"two ranks away", {{0, "5C 9H"}, {1, "QS JD"}}, "JD", 0, 1},
      {"a fan of three", {{0, "2C 5C 9H"}, {1, "QS 8D"}}, "8D", 0, 1},
      {"an empty fan", {{1, "QS KD"}}, "KD", 0, 1},
      {"a card below the top", {{0, "5C 9H"}, {1, "8D QS"}}, "8D", 0, 1},
      {"any card starts a foundation", {{1, "QS 7D"}}, "7D", kHome, kHome},
      {"a foundation runs from king to ace", {{kHome, "QH KH"}, {1, "QS AH"}}, "AH", kHome, kHome},
      {"a foundation card stays", {{kHome, "7D"}, {1, "6S"}}, "7D", 1, kHome},
  });
  UseOnlyAces(true);
  ExpectMoves({
      {"only an ace starts a foundation", {{1, "QS 7D"}}, "7D", kHome, 1},
      {"an ace starts one", {{1, "QS AD"}}, "AD", kHome, kHome},
  });
}

TEST_F(ShamrockTest, TheFirstFoundationCardFixesEveryStartUntilItIsTakenBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  LayFresh({{0, "5C 7S"}, {1, "QS 7D"}, {2, "8C"}});
  DragCardTo("7D", kHome);
  ASSERT_EQ(PileOf(FindCard("7D")), kHome);
  // The 7D on the first foundation binds the others too: they take another seven and refuse an
  // eight, though both cards are top cards of their fans.
  for (int32_t f = 1; f < SHAMROCK_FOUNDATIONS; ++f) {
    EXPECT_TRUE(Pile(kHome + f)->CanAccept(FindCard("7S"))) << f;
    EXPECT_FALSE(Pile(kHome + f)->CanAccept(FindCard("8C"))) << f;
  }
  solGame->Undo();
  Settle();
  ASSERT_EQ(PileOf(FindCard("7D")), 1);
  // With the 7D back on its fan no starting rank is fixed, so the eight refused above may now
  // start a foundation.
  EXPECT_TRUE(Pile(kHome + 1)->CanAccept(FindCard("8C")));
}

// Two full fans whose top cards fit nothing; the foundations start at seven.
const Layout kStuck = {{0, "2C 5C 9H"}, {1, "4S 2S QS"}, {kHome, "7D"}};

Layout StuckBut(const Layout& changes) {
  return soltest::LayoutBut(kStuck, changes);
}

TEST_F(ShamrockTest, MovesLeftLooksAtTheFoundationsAndTheFansWithRoom) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Every row but the first changes one thing in the stuck table. 8D follows the 7D at home, 7C
  // has the starting rank, and 9H fits the 10H of a fan of two. With a third card in that fan the
  // same 10H takes nothing.
  ExpectMovesLeft({
      {"nothing plays", kStuck, false},
      {"a top card goes on its foundation", StuckBut({{1, "4S 2S 8D"}}), true},
      {"a seven starts another foundation", StuckBut({{1, "4S 2S 7C"}}), true},
      {"a top card goes on a fan of two", StuckBut({{2, "3H 10H"}}), true},
      {"not on a fan of three", StuckBut({{2, "3H 6H 10H"}}), false},
      {"any card starts the first foundation", StuckBut({{kHome, ""}}), true},
  });
  UseOnlyAces(true);
  // With the foundations cleared, 9H and QS could start one under the usual rule; under the aces
  // rule they can't, and AD can.
  ExpectMovesLeft({
      {"no ace to start one", StuckBut({{kHome, ""}}), false},
      {"an ace starts one", StuckBut({{kHome, ""}, {1, "4S 2S AD"}}), true},
  });
}

TEST_F(ShamrockTest, AllCardsHomeWinsAndTheAcesOptionTakesEffectBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Each suit starts at seven, passes from king to ace and ends at six, so a win depends on all 13
  // cards of each suit being home and not on the starting rank.
  Lay({{kHome, "7D 8D 9D 10D JD QD KD AD 2D 3D 4D 5D 6D"},
       {kHome + 1, "7S 8S 9S 10S JS QS KS AS 2S 3S 4S 5S 6S"},
       {kHome + 2, "7C 8C 9C 10C JC QC KC AC 2C 3C 4C 5C 6C"},
       {kHome + 3, "7H 8H 9H 10H JH QH KH AH 2H 3H 4H 5H 6H"}});
  EXPECT_TRUE(solGame->IsWon());
  StackedDeal();
  SetOption(SHAMROCK_OPTION_ONLY_ACES, true);
  // Takes the route of an option changed during play. Nothing has been moved since the deal, so
  // the table in play adopts the rule at once.
  solGame->OptionsChanged();
  Settle();
  for (int32_t f = 0; f < SHAMROCK_FOUNDATIONS; ++f)
    EXPECT_EQ(Pile(kHome + f)->emptyRule, EMPTY_ACE);
}

class ShamrockSaveTest : public soltest::BuilderSaveTest<SOL_SHAMROCK> {};

TEST_F(ShamrockSaveTest, ATableComesBackWithTheFoundationsStartingRank) {
  ASSERT_NE(OpenRoom(), nullptr);
  LayFresh({{0, "5C 7S"}, {1, "QS 7D"}, {2, "8C"}});
  DragCardTo("7D", kHome);
  ASSERT_EQ(PileOf(FindCard("7D")), kHome);
  ExpectRoundTrip();
  // The starting rank must come back for the foundations without cards as well, since their next
  // card is judged by it.
  for (int32_t f = 0; f < SHAMROCK_FOUNDATIONS; ++f) EXPECT_EQ(Pile(kHome + f)->emptyRank, 7) << f;
  EXPECT_FALSE(Pile(kHome + 1)->CanAccept(FindCard("8C")));
}

TEST_F(ShamrockSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Card numbers end at 51, so 60 names none. Bytes 284 and 287 are the low and the high byte of
  // the same starting rank: 14 is one past the king, and 0x80 in the high byte sets the sign.
  ExpectDamagedCopiesRefused({
      {"a fan slot naming card 60", [](auto& s) { s[0] = 60; }},
      {"a card in two fans", [](auto& s) { s[3] = s[0]; }},
      {"a starting rank of 14", [](auto& s) { s[284] = 14; }},
      {"a negative starting rank", [](auto& s) { s[287] = 0x80; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
