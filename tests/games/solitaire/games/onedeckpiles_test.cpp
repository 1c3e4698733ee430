#include <gtest/gtest.h>

#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/games/acesup.h"
#include "games/solitaire/games/bristol.h"
#include "games/solitaire/games/calculation.h"
#include "games/solitaire/games/canfield.h"
#include "games/solitaire/games/eagle.h"
#include "games/solitaire/games/eliminator.h"
#include "games/solitaire/games/flower.h"
#include "games/solitaire/games/fortress.h"
#include "games/solitaire/games/gaps.h"
#include "games/solitaire/games/golf.h"
#include "games/solitaire/games/klondike.h"
#include "games/solitaire/games/nestor.h"
#include "games/solitaire/games/penguin.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "tests/games/solitaire/games/pileclass_fixture.h"

namespace {

using soltest::PileClassTest;
using OneDeckHandsTest = PileClassTest;

// Only the waste's top card can be dropped anywhere; a king starts an empty column and nothing
// else does.
TEST_F(OneDeckHandsTest, KlondikeTakesTheWastesTopAndKingsOnEmptyColumns) {
  ASSERT_NE(MakeTable(SOL_KLONDIKE), nullptr);
  Lay({{0, "10H"}, {2, "QD"}, {KlonHand::WASTE, "9S KS 9C"}});
  Expect({{0, "9C", true}, {0, "9S", false}, {1, "QD", false}, {1, "KS", false}});
  Lay({{2, "QD"}, {KlonHand::WASTE, "9S KS"}});
  Expect({{1, "KS", true}, {1, "QD", false}, {KlonHand::FIRST_FOUNDATION, "AS", true}});
}

// The discard pile takes a card while a column shows a higher one of its suit (aces high); the
// waste takes any card until it holds five, and none with the no-waste option; only an empty
// column takes a card.
TEST_F(OneDeckHandsTest, AcesUpDiscardsUnderAHigherCardOfTheSuit) {
  ASSERT_NE(MakeTable(SOL_ACESUP), nullptr);
  Lay({{0, "9C"}, {1, "4C"}, {2, "5C"}, {3, "AD"}});
  Expect({{AcesUpHand::DISCARD, "5C", true},
          {AcesUpHand::DISCARD, "4C", true},
          {AcesUpHand::DISCARD, "KD", true},
          {AcesUpHand::DISCARD, "AD", false},
          {1, "9C", false}});
  Lay({{0, "4C"}, {2, "5C"}});
  Expect({{AcesUpHand::DISCARD, "5C", false}, {1, "5C", true}, {0, "5C", false}});
  Lay({{AcesUpHand::WASTE, "2H 3H 4H 5H"}});
  Expect({{AcesUpHand::WASTE, "KS", true}});
  Lay({{AcesUpHand::WASTE, "2H 3H 4H 5H 6H"}});
  Expect({{AcesUpHand::WASTE, "KS", false}});
  Lay({});
  SetOption(0, true);
  Expect({{AcesUpHand::WASTE, "KS", false}});
}

// Foundation p builds by p - 5 past the king to the ace and closes under a king; a heap takes
// the turned card but never a heap's card.
TEST_F(OneDeckHandsTest, CalculationWantsItsFoundationsNextRank) {
  ASSERT_NE(MakeTable(SOL_CALCULATION), nullptr);
  constexpr int32_t step2 = CalcHand::FIRST_FOUNDATION + 1;
  Lay({{step2, "8C"}, {CalcHand::FLIP, "9D"}, {0, "3S"}});
  Expect({{step2, "10H", true}, {step2, "9H", false}, {1, "9D", true}, {1, "3S", false}});
  Lay({{step2, "QC"}, {CalcHand::FIRST_FOUNDATION + 3, "4S"}});
  Expect({{step2, "AH", true}, {step2, "2H", false}, {CalcHand::FIRST_FOUNDATION + 3, "8H", true}});
  Lay({{step2, "KC"}});
  Expect({{step2, "2H", false}, {step2, "AH", false}});
}

// Canfield and Eagle refill an emptied column from the reserve at once, with the move sound; a
// column left empty with an empty reserve stays empty.
TEST_F(OneDeckHandsTest, AnEmptiedColumnTakesTheReservesTopCard) {
  struct Case {
    int32_t type, reserve, foundation;
  };
  for (const Case c : {Case{SOL_CANFIELD, CanfieldHand::RESERVE, CanfieldHand::FIRST_FOUNDATION},
                       Case{SOL_EAGLE, EagleHand::RESERVE, EagleHand::FIRST_FOUNDATION}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    ASSERT_NE(MakeTable(c.type), nullptr);
    Lay({{0, "5H"}, {c.reserve, "-2C -3C 9S"}, {c.foundation, "4H"}});
    solShell->sounds.clear();
    Move("5H", c.foundation);
    EXPECT_EQ(Pile(0)->GetTopCard(), FindCard("9S"));
    EXPECT_EQ(Pile(c.reserve)->Size(), 2);
    EXPECT_EQ(solGame->autoMoveCard, FindCard("9S"));
    EXPECT_EQ(solShell->CountSound(SOL_SOUND_MOVE), 1);
    Lay({{0, "5H"}, {c.foundation, "4H"}});
    Move("5H", c.foundation);
    EXPECT_EQ(Pile(0)->Size(), 0);
  }
}

// A flip pile and a reserve give up only their top cards, and Canfield's flip pile takes cards
// from the stock alone.
TEST_F(OneDeckHandsTest, FlipPilesAndReservesGiveUpTheirTopCards) {
  ASSERT_NE(MakeTable(SOL_CANFIELD), nullptr);
  Lay({{CanfieldHand::FLIP, "2D 7S"}, {CanfieldHand::RESERVE, "6H 7C"}, {0, "8H"}});
  Expect({{0, "7S", true}, {0, "7C", true}, {CanfieldHand::FLIP, "8H", false}});
  Lay({{CanfieldHand::FLIP, "7S 2D"}, {CanfieldHand::RESERVE, "7C 6H"}, {0, "8H"}});
  Expect({{0, "7S", false}, {0, "7C", false}});
  ASSERT_NE(MakeTable(SOL_BRISTOL), nullptr);
  Lay({{BristolHand::FIRST_FLIP, "5D 9S"}, {0, "10H"}});
  Expect({{0, "9S", true}});
  Lay({{BristolHand::FIRST_FLIP, "9S 5D"}, {0, "10H"}});
  Expect({{0, "9S", false}});
  // Flower's reserve lets any of its cards go to a foundation.
  ASSERT_NE(MakeTable(SOL_FLOWER), nullptr);
  Lay({{FlowerHand::RESERVE, "AS 5D 7C"}});
  Expect({{FlowerHand::FIRST_FOUNDATION, "AS", true}});
}

// A pile with the king-ace wrap builds past the ace to the king and past the king to the ace; a
// pile without it does not.
TEST_F(OneDeckHandsTest, WrappedPilesTurnTheCornerBetweenKingAndAce) {
  ASSERT_NE(MakeTable(SOL_CANFIELD), nullptr);
  constexpr int32_t foundation = CanfieldHand::FIRST_FOUNDATION;
  Lay({{0, "AS"}, {1, "KD"}, {2, "AH"}, {foundation, "QH KH"}});
  Expect({{0, "KD", true}, {foundation, "AH", true}});
  ASSERT_NE(MakeTable(SOL_BRISTOL), nullptr);
  Lay({{0, "AS"}, {1, "KD"}});
  Expect({{0, "KD", false}});
}

// The first card played to a foundation sets the rank every foundation starts from.
TEST_F(OneDeckHandsTest, FortressFoundationsStartFromTheFirstCardsRank) {
  ASSERT_NE(MakeTable(SOL_FORTRESS), nullptr);
  constexpr int32_t first = FortressHand::FIRST_FOUNDATION;
  Lay({{0, "4H"}, {1, "4S"}, {2, "5S"}});
  Expect({{first + 1, "5S", true}});
  Move("4H", first);
  Expect({{first + 1, "4S", true}, {first + 1, "5S", false}, {first + 3, "5S", false}});
}

// With restricted filling an empty column takes only the rank below the first foundation's
// bottom card (a king below an ace); without it any card.
TEST_F(OneDeckHandsTest, PenguinRestrictedFillingWantsTheRankBelowTheBase) {
  ASSERT_NE(MakeTable(SOL_PENGUIN), nullptr);
  constexpr int32_t base = PenguinHand::FIRST_FOUNDATION;
  Lay({{base, "7H"}, {1, "6S"}, {2, "8S"}});
  Expect({{0, "6S", true}, {0, "8S", true}});
  SetOption(0, true);
  Expect({{0, "6S", true}, {0, "8S", false}});
  Lay({{base, "AH"}, {1, "KS"}, {2, "QS"}});
  Expect({{0, "KS", true}, {0, "QS", false}});
  // Before the base card lies there no rank is wanted yet.
  Lay({{1, "KS"}});
  Expect({{0, "KS", false}});
}

// With the no-kings option a king closes Golf's foundation.
TEST_F(OneDeckHandsTest, GolfTakesNothingOnAKingWithTheNoKingsOption) {
  ASSERT_NE(MakeTable(SOL_GOLF), nullptr);
  Lay({{GolfHand::FOUNDATION, "KH"}, {0, "QS"}, {1, "AS"}});
  Expect(
      {{GolfHand::FOUNDATION, "QS", true}, {GolfHand::FOUNDATION, "AS", false}, {0, "AS", false}});
  SetOption(1, true);
  Expect({{GolfHand::FOUNDATION, "QS", false}});
  Lay({{GolfHand::FOUNDATION, "JH"}, {0, "QS"}});
  Expect({{GolfHand::FOUNDATION, "QS", true}});
}

// The one-card reserve is there only with its option, and holds one card.
TEST_F(OneDeckHandsTest, EliminatorReserveNeedsItsOption) {
  ASSERT_NE(MakeTable(SOL_ELIMINATOR), nullptr);
  Lay({{0, "5S"}, {1, "6S"}});
  Expect({{EliminatorHand::RESERVE, "5S", false}});
  SetOption(1, true);
  Expect({{EliminatorHand::RESERVE, "5S", true}});
  Move("5S", EliminatorHand::RESERVE);
  Expect({{EliminatorHand::RESERVE, "6S", false}, {EliminatorHand::FIRST_FOUNDATION, "5S", true}});
}

// Gaps lays a row's places 50 pixels apart, so thirteen cards span 600 pixels from the base.
TEST_F(OneDeckHandsTest, GapsPlacesLie50PixelsApart) {
  ASSERT_NE(MakeTable(SOL_GAPS), nullptr);
  Lay({{1, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"}});
  EXPECT_EQ(FindCard("2S")->GetOriginX() - FindCard("AS")->GetOriginX(), GapsHand::PLACE_STEP);
  EXPECT_EQ(FindCard("KS")->GetOriginX() - Pile(1)->homeX, 600);
  EXPECT_EQ(FindCard("KS")->GetOriginY(), Pile(1)->homeY);
}

// A card reaching Nestor's discard pile sends the table to its end test at the next tick; other
// piles do not.
TEST_F(OneDeckHandsTest, NestorsDiscardPileSendsTheTableToItsEndTest) {
  SelectType(SOL_NESTOR);
  solShell->SetDeveloperToggle(true);
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(solGame, nullptr);
  gexScript* script = roomSol->GetScript();
  Lay({{0, "5H"}, {1, "5S"}});
  Move("5S", 2);
  EXPECT_FALSE(script->IsWaiting());
  Move("5H", NestorHand::FOUNDATION);
  EXPECT_TRUE(script->IsWaiting());
  EXPECT_EQ(script->GetNextState(), SOL_STATE_AFTER_MOVE);
}

}  // namespace
