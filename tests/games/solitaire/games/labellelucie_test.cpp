/*
 * Drives a real La Belle Lucie table through the room and checks its deal, moves, redeals, end
 * test and saved state. Tests open the room first, then deal a stacked deck or lay chosen cards,
 * act through moves or the redeal button, and compare pile sizes, cards and counters. They share
 * the global solGame, so a case that needs a new redeal count deals or lays afresh before it acts.
 * The fans come first in the pile numbering and the foundations fill the rest, which the size
 * helpers rely on.
 */
#include "games/solitaire/games/labellelucie.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/model/games/sollabellelucie.h"
#include "tests/games/solitaire/games/builders_fixture.h"

namespace {

using soltest::Layout;

constexpr int32_t kHome = LUCIE_FIRST_FOUNDATION;
// Spades, clubs, diamonds and hearts as the deal puts their aces.
constexpr int32_t kSpadesHome = kHome, kClubsHome = kHome + 1, kDiamondsHome = kHome + 2,
                  kHeartsHome = kHome + 3;
// Cards in a layout string run from bottom to top, so the last one named is the card that can be
// played.
const Layout kAcesHome = {
    {kSpadesHome, "AS"}, {kClubsHome, "AC"}, {kDiamondsHome, "AD"}, {kHeartsHome, "AH"}};

// Builds on a copy of kAcesHome, so the foundations want the twos next and only the fans differ
// between cases.
Layout WithAces(const Layout& fans) {
  Layout layout = kAcesHome;
  layout.insert(layout.end(), fans.begin(), fans.end());
  return layout;
}

class LaBelleLucieTest : public soltest::BuilderGameTest<SOL_LABELLELUCIE> {
 protected:
  static LaBelleLucie* Game() { return dynamic_cast<LaBelleLucie*>(solGame); }
  static bool ReDealShown() { return solGame->IsReDealEnabled(); }
  // Cutting the list to LUCIE_FANS entries drops the foundations; this holds only while the fans
  // are the first piles.
  static std::vector<int32_t> FanSizes() {
    std::vector<int32_t> sizes = Sizes();
    sizes.resize(LUCIE_FANS);
    return sizes;
  }
  // Takes everything from kHome to the end, so a pile numbered after the foundations would be
  // counted as one of them.
  static std::vector<int32_t> HomeSizes() {
    const std::vector<int32_t> sizes = Sizes();
    return {sizes.begin() + kHome, sizes.end()};
  }
  void ClickReDeal() {
    Game()->GetReDealButton()->Click();
    Settle();
  }
};

// The four aces and sixteen fans of three use up the deck (4 + 48 = 52), which is why its top
// index must be -1. The aces already home give the starting score of 4.
TEST_F(LaBelleLucieTest, TheAcesStartHomeAndTheOtherCardsLieInSixteenFansOfThree) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  StackedDeal();
  struct Case {
    int32_t pile;
    const char* bottom;
  };
  const Case homes[] = {
      {kSpadesHome, "AS"}, {kClubsHome, "AC"}, {kDiamondsHome, "AD"}, {kHeartsHome, "AH"}};
  for (const Case& c : homes) {
    ASSERT_EQ(Pile(c.pile)->Size(), 1) << c.bottom;
    EXPECT_EQ(Pile(c.pile)->GetCard(0), FindCard(c.bottom)) << c.bottom;
  }
  EXPECT_EQ(FanSizes(), std::vector<int32_t>(LUCIE_FANS, 3));
  EXPECT_EQ(FaceDownCounts(), std::vector<int32_t>(LUCIE_PILES, 0));
  EXPECT_EQ(solGame->GetScore(), 4);
  EXPECT_EQ(solGame->deck->GetTopIndex(), -1);
  EXPECT_TRUE(ReDealShown());
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(LaBelleLucieTest, FansBuildDownInSuitOneCardAtATimeAndStayEmptyOnceEmptied) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The last two numbers of a row are the pile the card is sent to and the pile it must lie on
  // afterwards. A refused move therefore ends on fan 1, where the card began, and kRightClick
  // leaves the choice of pile to the game.
  ExpectMoves({
      {"a fan takes its suit one rank lower", WithAces({{0, "9H"}, {1, "5C 8H"}}), "8H", 0, 0},
      {"a fan refuses another suit", WithAces({{0, "9H"}, {1, "5C 8D"}}), "8D", 0, 1},
      {"only the top card moves", WithAces({{0, "9H"}, {1, "8H 5C"}}), "8H", 0, 1},
      {"an empty fan takes nothing", WithAces({{1, "5C KH"}}), "KH", 0, 1},
      {"a foundation takes its suit's next card", WithAces({{1, "5C 2H"}}), "2H", kHeartsHome,
       kHeartsHome},
      {"a foundation refuses another suit", WithAces({{1, "5C 2H"}}), "2H", kClubsHome, 1},
      {"a right-click sends a card home", WithAces({{1, "5C 2D"}}), "2D", soltest::kRightClick,
       kDiamondsHome},
      {"a right-click puts it on a fan", WithAces({{0, "9H"}, {1, "5C 8H"}}), "8H",
       soltest::kRightClick, 0},
  });
  // A fan holds at most seven cards.
  Lay(WithAces({{0, "KH QH JH 10H 9H 8H 7H"}, {1, "6H"}}));
  // The 6H fits the 7H in suit and rank, so only the fan's size can cause this refusal.
  EXPECT_FALSE(Pile(0)->CanAccept(FindCard("6H")));
}

// The cards not home go into as few fans as threes allow, and a lone leftover card never makes a
// fan of one. 32 cards give ten threes and a two; 31 would leave one over after ten threes, so
// they become nine threes and two twos, still eleven fans.
TEST_F(LaBelleLucieTest, ARedealSpreadsTheCardsOffTheFoundationsOverTheFewestFans) {
  struct Case {
    const char* what;
    Layout homes;
    std::vector<int32_t> fans;
  };
  const std::vector<int32_t> none(5, 0);
  const Case cases[] = {
      {"20 cards home: 32 in threes and a two",
       {{kSpadesHome, "AS 2S 3S 4S 5S"},
        {kClubsHome, "AC 2C 3C 4C 5C"},
        {kDiamondsHome, "AD 2D 3D 4D 5D"},
        {kHeartsHome, "AH 2H 3H 4H 5H"}},
       {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 0, 0, 0, 0, 0}},
      {"19 home: 33 in eleven threes",
       {{kSpadesHome, "AS 2S 3S 4S 5S"},
        {kClubsHome, "AC 2C 3C 4C 5C"},
        {kDiamondsHome, "AD 2D 3D 4D 5D"},
        {kHeartsHome, "AH 2H 3H 4H"}},
       {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0}},
      {"21 home: 31 in threes and two twos",
       {{kSpadesHome, "AS 2S 3S 4S 5S 6S"},
        {kClubsHome, "AC 2C 3C 4C 5C"},
        {kDiamondsHome, "AD 2D 3D 4D 5D"},
        {kHeartsHome, "AH 2H 3H 4H 5H"}},
       {3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 0, 0, 0, 0, 0}},
      {"only the aces home: 48 in sixteen threes", kAcesHome, std::vector<int32_t>(16, 3)},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // A fresh table for each case puts the redeal count back to zero; otherwise the check for
    // exactly one redeal would fail from the second case on.
    LayFresh(c.homes);
    const std::vector<int32_t> homeSizes = HomeSizes();
    ClickReDeal();
    EXPECT_EQ(FanSizes(), c.fans) << c.what;
    EXPECT_EQ(HomeSizes(), homeSizes) << c.what;
    EXPECT_EQ(FaceDownCounts(), std::vector<int32_t>(LUCIE_PILES, 0)) << c.what;
    EXPECT_EQ(solGame->redealCount, 1) << c.what;
  }
}

// With the option off the button survives two redeals and goes after the third; with it on it goes
// after the second.
TEST_F(LaBelleLucieTest, ARedealCannotBeTakenBackAndTheButtonGoesAfterTheLastOne) {
  struct Case {
    bool onlyTwo;
    int32_t redeals;
  };
  const Case cases[] = {{false, 3}, {true, 2}};
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    SetOption(LUCIE_OPTION_ONLY_TWO_REDEALS, c.onlyTwo);
    StackedDeal();
    // Sending the 2S home gives the redeal a move to wipe out and leaves two cards on the spades
    // foundation for the last check.
    RightClickCard("2S");
    ASSERT_FALSE(solGame->NothingToUndo());
    for (int32_t n = 1; n <= c.redeals; ++n) {
      ASSERT_TRUE(ReDealShown()) << n;
      ClickReDeal();
      EXPECT_EQ(solGame->redealCount, n);
      // The redeal is the start of the game, with nothing before it to take back.
      EXPECT_FALSE(solGame->NothingToUndo());
      EXPECT_EQ(solGame->deck->moveCounter, 0);
      // The loop runs to Size() because the top index is -1 once the cards are dealt out.
      for (int32_t i = 0; i < solGame->deck->Size(); ++i)
        EXPECT_LT(solGame->deck->GetCard(i)->GetUndoRecord(0).moveNumber, 0) << i;
    }
    EXPECT_FALSE(ReDealShown()) << c.onlyTwo;
    EXPECT_EQ(Pile(kSpadesHome)->Size(), 2) << "the foundations keep their cards";
  }
}

TEST_F(LaBelleLucieTest, MovesLeftCountsTheRedealsThenTheFoundationsAndTheFans) {
  struct Case {
    const char* what;
    int32_t redeals;
    Layout layout;
    bool movesLeft;
  };
  // No card plays here: the 9H and 7H are two ranks apart, the 10D finds no JD, and the
  // foundations all want twos. Only a remaining redeal can make the answer true.
  const Layout stuck = WithAces({{0, "9H"}, {1, "7H"}, {2, "5S 10D"}});
  const Case cases[] = {
      {"a redeal is left", 2, stuck, true},
      {"nothing plays after the last redeal", 3, stuck, false},
      {"a fan's card goes home", 3, WithAces({{0, "9H"}, {1, "2C"}}), true},
      {"a fan's card goes on another fan", 3, WithAces({{0, "9H"}, {1, "8H"}}), true},
      {"a full fan takes nothing", 3, WithAces({{0, "KC QC JC 10C 9C 8C 9H"}, {1, "8H"}}), false},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    // The count is set by hand because playing real redeals would spread the laid cards over new
    // fans.
    solGame->redealCount = c.redeals;
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
}

// Resuming must bring back the button's earlier state, not simply show it: after three redeals it
// was already gone, and closing the dialog must not offer a fourth.
TEST_F(LaBelleLucieTest, TheNewGameDialogHidesTheRedealButtonAndGivesItBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ASSERT_TRUE(ReDealShown());
  solGame->SuspendButtons();
  EXPECT_FALSE(ReDealShown());
  solGame->ResumeButtons();
  EXPECT_TRUE(ReDealShown());
  EXPECT_TRUE(Game()->GetReDealButton()->IsEnabled());
  // A button gone after the last redeal stays gone.
  for (int32_t n = 0; n < 3; ++n) ClickReDeal();
  solGame->SuspendButtons();
  solGame->ResumeButtons();
  EXPECT_FALSE(ReDealShown());
}

class LaBelleLucieSaveTest : public soltest::BuilderSaveTest<SOL_LABELLELUCIE> {
 protected:
  void ClickReDeal() {
    static_cast<LaBelleLucie*>(solGame)->GetReDealButton()->Click();
    Settle();
  }
};

// One redeal leaves the button up and three use it up, so a restored table has to agree with its
// count in both states.
TEST_F(LaBelleLucieSaveTest, ATableComesBackWithItsRedealsAndTheButton) {
  struct Case {
    int32_t redeals;
    bool buttonShown;
  };
  const Case cases[] = {{1, true}, {3, false}};
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    StackedDeal();
    for (int32_t n = 0; n < c.redeals; ++n) ClickReDeal();
    ExpectRoundTrip();
    EXPECT_EQ(solGame->redealCount, c.redeals);
    EXPECT_EQ(solGame->IsReDealEnabled(), c.buttonShown) << c.redeals;
  }
}

TEST_F(LaBelleLucieSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Card 60 lies beyond the 52 cards of the deck, and four redeals are one more than a game
  // allows.
  ExpectDamagedCopiesRefused({
      {"a fan slot naming card 60", [](auto& s) { s[52] = 60; }},
      {"an eighth card in a fan", [](auto& s) { s[52 + 3] = s[52 + 7]; }},
      {"four redeals", [](auto& s) { s[324] = 4; }},
      {"a negative redeal count", [](auto& s) { s[324] = 0xFF; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
