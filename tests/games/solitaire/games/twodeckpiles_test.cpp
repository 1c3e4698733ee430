#include <gtest/gtest.h>

#include "games/solitaire/games/aceskings.h"
#include "games/solitaire/games/alhambra.h"
#include "games/solitaire/games/batsford.h"
#include "games/solitaire/games/colorado.h"
#include "games/solitaire/games/fortythieves.h"
#include "games/solitaire/games/mtolympus.h"
#include "games/solitaire/games/redblack.h"
#include "games/solitaire/games/sultan.h"
#include "games/solitaire/games/terrace.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "tests/games/solitaire/games/ruletable_fixture.h"

namespace {

using soltest::RuleTableTest;

class TwoDeckHandsTest : public RuleTableTest {
 protected:
  // Whether the pile takes the laid-out card of that text.
  void ExpectTakes(std::initializer_list<soltest::TakeCase> cases) {
    for (const soltest::TakeCase& c : cases)
      EXPECT_EQ(Pile(c.pile)->CanAccept(OnTable(c.card)), c.takes) << c.card << " on " << c.pile;
  }
};

// Foundations climb and columns fall by two in suit; an empty column takes any card, an empty
// foundation none (the deal starts them), and nothing leaves a foundation.
TEST_F(TwoDeckHandsTest, MountOlympusBuildsByTwos) {
  ASSERT_NE(MakeRuleTable(SOL_MTOLYMPUS, 0), nullptr);
  Lay({{9, "5C"},
       {17, "2H"},
       {0, "9H"},
       {1, "2D"},
       {2, "7C"},
       {3, "7S"},
       {4, "6C"},
       {5, "7H"},
       {6, "KD"}});
  ExpectTakes({{9, "7C", true},
               {9, "7S", false},
               {9, "6C", false},
               {0, "7H", true},
               {0, "7C", false},
               {1, "KD", false},
               {8, "6C", true},
               {8, "2H", false},
               {10, "AH", false}});
}

// The columns close up in three steps as they grow, and a run lifted across a change of step
// leaves the next place exactly where the shorter column has it.
TEST_F(TwoDeckHandsTest, MountOlympusColumnsCloseUpAsTheyGrow) {
  ASSERT_NE(MakeRuleTable(SOL_MTOLYMPUS, 0), nullptr);
  Lay({{0, "QH 10H 8H 6H 4H KS JS 9S 7S 5S 3S AS"}});
  SolHand* column = Pile(0);
  const int32_t home = column->homeY;
  EXPECT_EQ(column->nextY, home + 9 * 16 + 3 * 4);
  Lay({{0, "QH 10H 8H 6H 4H 2H KD JD QC 10C 8C 6C 4C 2C KS JS 9S 7S 5S 3S AS"}});
  EXPECT_EQ(column->nextY, home + 9 * 16 + 10 * 4 + 2 * 1);
  Lay({{0, "QH 10H 8H 6H 4H KS JS 9S 7S 5S 3S AS"}});
  ASSERT_TRUE(Lift(OnTable("9S")));
  Move(OnTable("9S"), 1);
  EXPECT_EQ(column->nextY, home + 7 * 16);
  EXPECT_EQ(Pile(1)->nextY, Pile(1)->homeY + 5 * 16);
}

// A column emptied with cards left in the stock takes exactly one of them; the next click turns
// a card for every column again.
TEST_F(TwoDeckHandsTest, MountOlympusRefillsAnEmptiedColumnWithOneCard) {
  ASSERT_NE(MakeRuleTable(SOL_MTOLYMPUS, 4, 0, MtOlympusHand::DRAW_COUNT), nullptr);
  Lay({{4, "9C"}, {9, "7C"}});
  const int32_t stock = StockCount();
  Move(OnTable("9C"), 9);
  EXPECT_EQ(Pile(4)->Size(), 1);
  EXPECT_EQ(StockCount(), stock - 1);
  EXPECT_EQ(solGame->drawCount, MtOlympusHand::DRAW_COUNT);
  EXPECT_EQ(solGame->stock->GetDrawCount(), MtOlympusHand::DRAW_COUNT);
}

// A card from the reserve must be its top card, goes to the foundations, and starts an empty
// column only once the stock is out; a column emptied while the stock holds cards takes the next
// one through the flip pile.
TEST_F(TwoDeckHandsTest, AcesAndKingsReservesAndRefills) {
  ASSERT_NE(MakeRuleTable(SOL_ACESKINGS, AcesKingsHand::FLIP), nullptr);
  Lay({{5, "AH 2C"}, {6, "KS"}, {0, "8D"}, {AcesKingsHand::FLIP, "QD 9D"}});
  ExpectTakes({{7, "AH", false},
               {11, "KS", true},
               {1, "KS", false},
               {AcesKingsHand::FLIP, "KS", false},
               {AcesKingsHand::FLIP, "8D", false},
               {1, "QD", false},
               {1, "9D", true}});
  const int32_t stock = StockCount();
  Move(OnTable("8D"), 2);
  EXPECT_EQ(StockCount(), stock - 1);
  EXPECT_EQ(Pile(0)->Size(), 1);
  EXPECT_EQ(Pile(AcesKingsHand::FLIP)->Size(), 2);
  EXPECT_EQ(Pile(0)->GetTopCard()->GetUndoRecord(0).originPile, AcesKingsHand::FLIP);

  Lay({{5, "AH"}, {6, "KS"}});
  ExpectTakes({{7, "AH", true}});
  solGame->stock->SetCount(0);
  ExpectTakes({{0, "KS", true}, {AcesKingsHand::FLIP, "KS", false}});
}

// A reserve card joins the waste when it is a suit neighbour of the waste's top card, the king
// and the ace counting as neighbours; an empty waste and the reserves take nothing from it.
TEST_F(TwoDeckHandsTest, AlhambraWasteTakesSuitNeighboursRoundTheCorner) {
  ASSERT_NE(MakeRuleTable(SOL_ALHAMBRA, AlhambraHand::FLIP), nullptr);
  Lay({{0, "10S"}, {1, "8S"}, {2, "10H"}, {3, "KS"}, {4, "QD"}, {AlhambraHand::WASTE, "9S"}});
  ExpectTakes({{AlhambraHand::WASTE, "10S", true},
               {AlhambraHand::WASTE, "8S", true},
               {AlhambraHand::WASTE, "10H", false},
               {AlhambraHand::WASTE, "KS", false},
               {5, "QD", false}});
  Lay({{3, "KS"}, {4, "2S"}, {AlhambraHand::WASTE, "AS"}});
  ExpectTakes({{AlhambraHand::WASTE, "KS", true}, {AlhambraHand::WASTE, "2S", true}});
  Lay({{3, "KS"}});
  ExpectTakes({{AlhambraHand::WASTE, "KS", false}});
}

// The reserve holds single kings only; the flip pile takes nothing from a column and lets only
// its top card go.
TEST_F(TwoDeckHandsTest, BatsfordReserveTakesLoneKings) {
  ASSERT_NE(MakeRuleTable(SOL_BATSFORD, BatsfordHand::FLIP), nullptr);
  Lay({{0, "KH QS"}, {1, "KC"}, {2, "5D"}, {BatsfordHand::FLIP, "KD 6S"}});
  ExpectTakes({{BatsfordHand::RESERVE, "KC", true},
               {BatsfordHand::RESERVE, "5D", false},
               {BatsfordHand::RESERVE, "KD", false},
               {BatsfordHand::FLIP, "5D", false},
               {3, "KD", false}});
  ASSERT_TRUE(Lift(OnTable("KH")));
  EXPECT_FALSE(Pile(BatsfordHand::RESERVE)->CanAccept(OnTable("KH")));
}

// Each group of foundations has one foundation a suit: an ace of hearts on one rising
// foundation keeps the other ace of hearts off the rest of its group, not off the falling group.
TEST_F(TwoDeckHandsTest, ColoradoFoundationsKeepOneSuitEachInTheirGroup) {
  ASSERT_NE(MakeRuleTable(SOL_COLORADO, 0), nullptr);
  Lay({{21, "AH"}, {25, "KC"}, {0, "AC"}, {1, "KH"}, {2, "KC"}});
  EXPECT_FALSE(Pile(22)->CanAccept(FindCard("AH", true)));
  EXPECT_FALSE(Pile(26)->CanAccept(Pile(2)->GetTopCard()));
  ExpectTakes({{22, "AC", true}, {26, "KH", true}});
}

TEST_F(TwoDeckHandsTest, ColoradoDealsOntoAnEmptiedColumn) {
  ASSERT_NE(MakeRuleTable(SOL_COLORADO, 3), nullptr);
  Lay({{3, "AD"}});
  const int32_t stock = StockCount();
  Move(OnTable("AD"), ColoradoHand::FIRST_UP);
  EXPECT_EQ(Pile(3)->Size(), 1);
  EXPECT_EQ(StockCount(), stock - 1);
}

// Only the flip pile's top card leaves it; Forty Thieves' flip pile takes nothing from a column.
TEST_F(TwoDeckHandsTest, FlipPilesLetOnlyTheirTopCardGo) {
  struct Case {
    int32_t type, flip, column;
  };
  for (const Case& c :
       {Case{SOL_FORTYTHIEVES, FortyThievesHand::FLIP, 0},
        Case{SOL_REDBLACK, RedBlackHand::FLIP, 0}, Case{SOL_SULTAN, SultanHand::FLIP, 0}}) {
    ASSERT_NE(MakeRuleTable(c.type, c.flip), nullptr) << c.type;
    Lay({{c.flip, "KD 6S 8H"}});
    EXPECT_FALSE(Pile(c.column)->CanAccept(OnTable("6S"))) << c.type;
    EXPECT_TRUE(Pile(c.column)->CanAccept(OnTable("8H"))) << c.type;
  }
  ASSERT_NE(MakeRuleTable(SOL_FORTYTHIEVES, FortyThievesHand::FLIP), nullptr);
  Lay({{0, "9C"}});
  EXPECT_FALSE(Pile(FortyThievesHand::FLIP)->CanAccept(OnTable("9C")));
}

// An emptied column takes the flip pile's top card with the move sound, or, with the flip pile
// empty, the card the stock turns onto it.
TEST_F(TwoDeckHandsTest, RedAndBlackRefillsAnEmptiedColumnFromTheFlipPile) {
  ASSERT_NE(MakeRuleTable(SOL_REDBLACK, RedBlackHand::FLIP), nullptr);
  Lay({{0, "AS"}, {RedBlackHand::FLIP, "4H 9C"}});
  solShell->sounds.clear();
  Move(OnTable("AS"), 9);
  EXPECT_EQ(Pile(0)->GetTopCard(), OnTable("9C"));
  EXPECT_EQ(Pile(RedBlackHand::FLIP)->Size(), 1);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_MOVE), 1);
  // The refill is a move of its own; taking it back refills nothing.
  solGame->Undo();
  EXPECT_EQ(Pile(RedBlackHand::FLIP)->GetTopCard(), OnTable("9C"));
  EXPECT_EQ(Pile(0)->Size(), 0);

  Lay({{1, "AD"}});
  const int32_t stock = StockCount();
  Move(OnTable("AD"), 10);
  EXPECT_EQ(Pile(1)->Size(), 1);
  EXPECT_EQ(Pile(RedBlackHand::FLIP)->Size(), 0);
  EXPECT_EQ(StockCount(), stock - 1);
}

// Nothing moves between columns and no reserve card starts a foundation until a column's card
// has; that first card sets the starting rank of every foundation. Emptied columns refill from
// the flip pile.
TEST_F(TwoDeckHandsTest, TerraceWaitsForTheFirstFoundationCard) {
  ASSERT_NE(MakeRuleTable(SOL_TERRACE, TerraceHand::FLIP), nullptr);
  Lay({{0, "6D"},
       {1, "8C"},
       {2, "5S 7H"},
       {TerraceHand::RESERVE, "2C 6S"},
       {TerraceHand::FLIP, "QH"}});
  ExpectTakes({{1, "7H", false},
               {TerraceHand::FIRST_FOUNDATION, "6S", false},
               {TerraceHand::FIRST_FOUNDATION, "2C", false},
               {2, "6S", false},
               {TerraceHand::FLIP, "6D", false},
               {TerraceHand::FIRST_FOUNDATION, "6D", true}});
  solShell->sounds.clear();
  Move(OnTable("6D"), TerraceHand::FIRST_FOUNDATION);
  for (int32_t i = 0; i < TerraceHand::FOUNDATIONS; ++i)
    EXPECT_EQ(Pile(TerraceHand::FIRST_FOUNDATION + i)->emptyRank, 6) << i;
  EXPECT_EQ(Pile(0)->GetTopCard(), OnTable("QH"));
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_MOVE), 1 + (TerraceHand::COLUMNS - 3));
  for (int32_t i = 3; i < TerraceHand::COLUMNS; ++i) EXPECT_EQ(Pile(i)->Size(), 1) << i;
  ExpectTakes({{TerraceHand::FIRST_FOUNDATION + 1, "6S", true},
               {TerraceHand::FIRST_FOUNDATION + 1, "7H", false},
               {1, "7H", true}});
}

}  // namespace
