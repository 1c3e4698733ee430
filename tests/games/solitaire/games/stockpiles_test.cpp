#include <gtest/gtest.h>

#include "games/solitaire/games/betsy.h"
#include "games/solitaire/games/clock.h"
#include "games/solitaire/games/fourseasons.h"
#include "games/solitaire/games/pyramid.h"
#include "games/solitaire/games/slide.h"
#include "games/solitaire/games/strategy.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "tests/games/solitaire/games/ruletable_fixture.h"

namespace {

using soltest::RuleTableTest;
using OneDeckHands2Test = RuleTableTest;

// Hour i takes exactly the cards of rank i + 1 whatever lies on it, the kings' pile the kings,
// and nothing leaves the kings' pile.
TEST_F(OneDeckHands2Test, ClockHoursTakeOnlyTheirOwnRank) {
  ASSERT_NE(MakeRuleTable(SOL_CLOCK, ClockHand::CENTRE), nullptr);
  Lay({{0, "-5D AS"}, {5, "KH"}, {ClockHand::CENTRE, "3S"}, {ClockHand::KINGS, "KC"}});
  for (int32_t pile = 0; pile <= ClockHand::CENTRE; ++pile) {
    EXPECT_EQ(Pile(pile)->CanAccept(FindCard("3S")), pile == 2) << pile;
    EXPECT_EQ(Pile(pile)->CanAccept(FindCard("KH")), pile == ClockHand::KINGS) << pile;
    EXPECT_FALSE(Pile(pile)->CanAccept(FindCard("KC"))) << pile;
  }
}

// A king laid on the kings' pile leaves the centre, and the stock turns the next card there.
TEST_F(OneDeckHands2Test, ClockKingsPileTakesTheCentreKingAndTurnsTheNextCard) {
  ASSERT_NE(MakeRuleTable(SOL_CLOCK, ClockHand::CENTRE), nullptr);
  Lay({{ClockHand::CENTRE, "KD"}});
  const int32_t stock = StockCount();
  Move(FindCard("KD"), ClockHand::KINGS);
  EXPECT_EQ(Pile(ClockHand::KINGS)->GetTopCard(), FindCard("KD"));
  SolHand* centre = Pile(ClockHand::CENTRE);
  ASSERT_EQ(centre->Size(), 1);
  EXPECT_NE(centre->GetTopCard(), FindCard("KD"));
  EXPECT_TRUE(centre->GetTopCard()->IsFaceUp());
  EXPECT_EQ(StockCount(), stock - 1);
}

// The hour's next dealt card stays face down when one of its face-down cards is taken to the
// centre, and turns up when a card of the hour's own rank leaves it.
TEST_F(OneDeckHands2Test, ClockHoursTurnTheirNextCardUpOnlyAfterTheirOwnRank) {
  ASSERT_NE(MakeRuleTable(SOL_CLOCK, ClockHand::CENTRE), nullptr);
  Lay({{2, "-9C -6S -5H"}, {3, "-8C -7D 4D"}});
  Pile(2)->RemoveCards(FindCard("5H"));
  EXPECT_FALSE(FindCard("6S")->IsFaceUp());
  Pile(3)->RemoveCards(FindCard("4D"));
  EXPECT_TRUE(FindCard("7D")->IsFaceUp());
}

// Foundation p builds by p ranks whatever the suit, round past the king; an empty one wants
// twice its number, and a king closes it.
TEST_F(OneDeckHands2Test, BetsyFoundationsBuildByTheirOwnStep) {
  ASSERT_NE(MakeRuleTable(SOL_BETSY, BetsyHand::FLIP), nullptr);
  Lay({{1, "4S"}, {2, "2C"}, {3, "JD"}, {4, "KC"}, {BetsyHand::FLIP, "5H 9S"}});
  Expect({{1, "5C", true},
          {1, "5H", false},
          {2, "4D", true},
          {2, "4S", false},
          {2, "3D", false},
          {3, "AH", true},
          {3, "QH", false},
          {4, "4H", false},
          {BetsyHand::FLIP, "4D", false}});
  Lay({});
  Expect({{1, "2H", true}, {2, "4H", true}, {3, "6H", true}, {4, "8H", true}, {4, "4C", false}});
}

// Card n of the deal lands on place n: rows of one to seven places, each place 80 pixels right of
// the one before and the rows centred under the apex.
TEST_F(OneDeckHands2Test, PyramidDealsItsCardsOntoTheRowsOfPlaces) {
  struct Place {
    int32_t place, x, y;
  };
  for (const Place& p : {Place{0, 351, 26}, Place{1, 311, 71}, Place{2, 391, 71},
                         Place{5, 431, 111}, Place{6, 231, 151}, Place{14, 511, 191},
                         Place{15, 151, 231}, Place{21, 111, 271}, Place{27, 591, 271}}) {
    int32_t x = 0, y = 0;
    ASSERT_TRUE(GetPyramidPlace(p.place, &x, &y)) << p.place;
    EXPECT_EQ(x, p.x) << p.place;
    EXPECT_EQ(y, p.y) << p.place;
  }
  int32_t x = 0, y = 0;
  EXPECT_FALSE(GetPyramidPlace(PyramidHand::PLACES, &x, &y));

  ASSERT_NE(MakeRuleTable(SOL_PYRAMID, PyramidHand::FLIP), nullptr);
  Lay({});
  solGame->dealing = true;
  for (int32_t n = 0; n < PyramidHand::PLACES; ++n) solGame->DealOneCard(Pile(0), nullptr);
  solGame->dealing = false;
  for (int32_t n = 0; n < PyramidHand::PLACES; ++n) {
    ASSERT_TRUE(GetPyramidPlace(n, &x, &y));
    EXPECT_EQ(Pile(0)->GetCard(n)->GetOriginX(), x) << n;
    EXPECT_EQ(Pile(0)->GetCard(n)->GetOriginY(), y) << n;
  }
}

// Taking a move back puts a pyramid card on its own place at its own priority, and takes its
// count off the foundation; a restore lays foundation cards without counting them again.
TEST_F(OneDeckHands2Test, PyramidCardsGoBackToTheirPlace) {
  ASSERT_NE(MakeRuleTable(SOL_PYRAMID, PyramidHand::FLIP), nullptr);
  Lay({});
  solGame->dealing = true;
  Pile(PyramidHand::FOUNDATION)->AddCards(FindCard("QS"));
  solGame->dealing = false;
  EXPECT_EQ(solGame->score, 0);

  Lay({});
  solGame->dealing = true;
  for (int32_t n = 0; n < PyramidHand::PLACES; ++n) solGame->DealOneCard(Pile(0), nullptr);
  solGame->dealing = false;
  SolCard* card = Pile(0)->GetCard(20);
  const int32_t x = card->GetOriginX(), y = card->GetOriginY(), priority = card->GetPriority();
  Move(card, PyramidHand::FOUNDATION);
  EXPECT_EQ(solGame->score, 1);
  EXPECT_NE(card->GetOriginX(), x);
  solGame->undoing = true;
  card->PopUndoRecord();
  solGame->undoing = false;
  EXPECT_EQ(card->pile, Pile(0));
  EXPECT_EQ(card->GetOriginX(), x);
  EXPECT_EQ(card->GetOriginY(), y);
  EXPECT_EQ(card->GetPriority(), priority);
  EXPECT_EQ(solGame->score, 0);
}

// Without the no-waste option a second card on the flip pile pushes the first onto the waste;
// with it the flip pile keeps stacking, squared, and a selected top card is let go.
TEST_F(OneDeckHands2Test, PyramidFlipPilePassesItsOlderCardToTheWaste) {
  ASSERT_NE(MakeRuleTable(SOL_PYRAMID, PyramidHand::FLIP), nullptr);
  EXPECT_EQ(Pile(PyramidHand::FLIP)->baseMarker, nullptr);
  Lay({{PyramidHand::FLIP, "5C"}});
  Pile(PyramidHand::FLIP)->AddCards(FindCard("9D"));
  EXPECT_EQ(Pile(PyramidHand::FLIP)->Size(), 1);
  EXPECT_EQ(Pile(PyramidHand::FLIP)->GetTopCard(), FindCard("9D"));
  EXPECT_EQ(Pile(PyramidHand::WASTE)->GetTopCard(), FindCard("5C"));

  ASSERT_NE(MakeRuleTable(SOL_PYRAMID, PyramidHand::FLIP, 1u << PyramidHand::OPTION_NO_WASTE),
            nullptr);
  EXPECT_NE(Pile(PyramidHand::FLIP)->baseMarker, nullptr);
  Lay({{PyramidHand::FLIP, "5C"}});
  solGame->selectedCards[0] = FindCard("5C");
  Pile(PyramidHand::FLIP)->AddCards(FindCard("9D"));
  EXPECT_EQ(Pile(PyramidHand::FLIP)->Size(), 2);
  EXPECT_EQ(Pile(PyramidHand::WASTE)->Size(), 0);
  EXPECT_EQ(solGame->selectedCards[0], nullptr);
  EXPECT_EQ(Table()->selectionsCleared, 1);
}

// A cell takes only the flip pile's card, and only while it is empty.
TEST_F(OneDeckHands2Test, SlideCellsTakeOnlyTheFlipPilesCard) {
  ASSERT_NE(MakeRuleTable(SOL_SLIDE, SlideHand::FLIP), nullptr);
  Lay({{0, "5H"}, {SlideHand::FLIP, "9C"}});
  Expect({{1, "5H", false},
          {1, "9C", true},
          {0, "9C", false},
          {SlideHand::WASTE, "9C", false},
          {SlideHand::WASTE + 1, "9C", false}});
}

// Once the flip pile's card has been placed the stock turns the next one onto it.
TEST_F(OneDeckHands2Test, PlacingTheFlipPilesCardTurnsTheNextOne) {
  struct Case {
    int32_t type, flip, cell;
  };
  for (const Case& c :
       {Case{SOL_SLIDE, SlideHand::FLIP, 3}, Case{SOL_STRATEGY, StrategyHand::FLIP, 2}}) {
    ASSERT_NE(MakeRuleTable(c.type, c.flip), nullptr) << c.type;
    Lay({{c.flip, "9C"}});
    const int32_t stock = StockCount();
    Move(FindCard("9C"), c.cell);
    EXPECT_EQ(Pile(c.flip)->Size(), 1) << c.type;
    EXPECT_EQ(StockCount(), stock - 1) << c.type;
    solGame->stock->SetCount(0);
    Move(Pile(c.flip)->GetTopCard(), c.cell + 1);
    EXPECT_EQ(Pile(c.flip)->Size(), 0) << c.type;
  }
}

// Nothing reaches a foundation while the stock or the flip pile still holds a card.
TEST_F(OneDeckHands2Test, StrategyFoundationsWaitForEveryCardToBePlaced) {
  ASSERT_NE(MakeRuleTable(SOL_STRATEGY, StrategyHand::FLIP), nullptr);
  struct Case {
    bool stockHolds, flipHolds, takes;
  };
  for (const Case& c :
       {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
    if (c.flipHolds) {
      Lay({{0, "AS"}, {StrategyHand::FLIP, "9H"}});
    } else {
      Lay({{0, "AS"}});
    }
    if (!c.stockHolds) solGame->stock->SetCount(0);
    EXPECT_EQ(Pile(9)->CanAccept(FindCard("AS")), c.takes) << c.stockHolds << c.flipHolds;
  }
  Lay({{StrategyHand::FLIP, "9H"}});
  Expect({{1, "9H", true}});
}

// The first card played to a foundation sets the starting rank of all four; later ones leave it.
TEST_F(OneDeckHands2Test, ShamrockFoundationsStartAtTheFirstCardsRank) {
  ASSERT_NE(MakeRuleTable(SOL_SHAMROCK, -1), nullptr);
  Lay({{0, "7H"}, {1, "7C"}, {2, "8D"}});
  Expect({{18, "8D", true}});
  Move(FindCard("7H"), 18);
  Expect({{19, "7C", true}, {19, "8D", false}});
  Move(FindCard("8D"), 19);
  for (int32_t i = 18; i < 22; ++i) EXPECT_EQ(Pile(i)->emptyRank, 7) << i;
}

// The flip pile is filled by the stock alone; only its top card leaves it.
TEST_F(OneDeckHands2Test, FourSeasonsFlipPileTakesOnlyStockCards) {
  ASSERT_NE(MakeRuleTable(SOL_FOURSEASONS, FourSeasonsHand::FLIP), nullptr);
  Lay({{0, "5C"}, {FourSeasonsHand::FLIP, "8S 9D"}});
  Expect({{FourSeasonsHand::FLIP, "5C", false},
          {FourSeasonsHand::FLIP, "QH", true},
          {1, "8S", false},
          {1, "9D", true}});
}

}  // namespace
