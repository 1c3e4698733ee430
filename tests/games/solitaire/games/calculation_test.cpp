/*
 * Plays Calculation through its room and checks the deal, the drops, the end of a game, the
 * four-column option and the save block. Each test opens the room with the type already selected,
 * then stacks the deck or lays piles by hand, so that the cards to come are known. Stock clicks
 * bring a card to the flip pile, drops take it to a heap or a foundation, and pile numbers, card
 * text and score tell the result.
 */
#include "games/solitaire/games/calculation.h"

#include <gtest/gtest.h>

#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/games/solcalculation.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

using soltest::Layout;

constexpr const char* kStartingCards[] = {"AS", "2C", "3D", "4H"};
// One y for each starting card, 121 apart. The index pairs it with kStartingCards, so both arrays
// must keep the same order.
constexpr int32_t kStartingY[] = {20, 141, 262, 383};

class CalculationTest : public soltest::ClassicGameTest {
 protected:
  void SetUp() override {
    ClassicGameTest::SetUp();
    SelectType(SOL_CALCULATION);
  }
  // The starting cards on top of the deck, so the stock would turn them first.
  void DealStartingCardsOnTop() { DealFirst({"AS", "2C", "3D", "4H"}); }
  void ClickStock() {
    solGame->stock->DealCards();
    Settle();
  }
  // A starting card is in play and face up, yet PileOf answers -1, because it lies beside the
  // piles and belongs to none of them.
  void ExpectStartingCardsInPlace(const char* what) {
    for (int32_t f = 0; f < 4; ++f) {
      SolCard* card = FindCard(kStartingCards[f]);
      EXPECT_TRUE(card->IsInPlay()) << what << f;
      EXPECT_TRUE(card->IsFaceUp()) << what << f;
      EXPECT_EQ(PileOf(card), -1) << what << f;
      EXPECT_EQ(card->GetX(), 720) << what << f;
      EXPECT_EQ(card->GetY(), kStartingY[f]) << what << f;
    }
  }
};

TEST_F(CalculationTest, TheStartingCardsLieBesideTheFoundationsAndTheStockHoldsTheRest) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<Calculation*>(solGame), nullptr);
  DealStartingCardsOnTop();
  ExpectStartingCardsInPlace("dealt ");
  EXPECT_EQ(Table(), std::vector<std::vector<int32_t>>(CALC_PILES));
  EXPECT_EQ(solGame->stock->GetCount(), CALC_STOCK_SIZE);
  EXPECT_EQ(solGame->GetScore(), 4);
  // The first click skips the starting cards on top of the deck.
  ClickStock();
  EXPECT_EQ(Text(CALC_FLIP), "2S");
  // A second click waits for the flip pile to be emptied.
  ClickStock();
  EXPECT_EQ(Text(CALC_FLIP), "2S");
  EXPECT_EQ(solGame->stock->GetCount(), CALC_STOCK_SIZE - 1);
  // The starting cards are neither lifted nor sent anywhere.
  RightClickCard("AS");
  DragOnto(FindCard("2C"), Pile(0));
  ExpectStartingCardsInPlace("touched ");
}

TEST_F(CalculationTest, FoundationsBuildByTheirStepAndHeapCardsGoOnlyHome) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t ones = CALC_FIRST_FOUNDATION, threes = CALC_FIRST_FOUNDATION + 2;
  // A landsOn equal to the card's own pile means the drop was refused. The threes climb by 3 and
  // drop 13 past the king, whatever the suit: 3, 6, 9, Q, then 12 + 3 - 13 = 2. After the king the
  // same sum gives 3 again, but a foundation with its king is full, so the 3H stays on the flip
  // pile.
  ExpectDrops({
      {"the flip card onto a heap", {{CALC_FLIP, "9D"}}, "9D", 2, 2},
      {"the flip card onto a heap's card", {{0, "5S"}, {CALC_FLIP, "9D"}}, "9D", 0, 0},
      {"a two on the ones", {{CALC_FLIP, "2H"}}, "2H", ones, ones},
      {"a three on the ones", {{CALC_FLIP, "3H"}}, "3H", ones, CALC_FLIP},
      {"a six starts the threes", {{CALC_FLIP, "6H"}}, "6H", threes, threes},
      {"the threes turn from the queen to the two",
       {{threes, "6S 9S QS"}, {CALC_FLIP, "2H"}},
       "2H",
       threes,
       threes},
      {"a king closes a foundation",
       {{threes, "6S 9S QS 2S 5S 8S JS AS 4S 7S 10S KS"}, {CALC_FLIP, "3H"}},
       "3H",
       threes,
       CALC_FLIP},
      {"a heap card onto another heap", {{0, "5S"}, {1, "9D"}}, "9D", 0, 1},
      {"a heap card home", {{0, "5S 2D"}}, "2D", ones, ones},
      {"a foundation card never leaves", {{ones, "2S"}}, "2S", 0, ones},
  });
  SetOption(CALC_OPTION_FOUR_COLUMNS, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_FALSE(Pile(CALC_HEAPS - 1)->outline->IsVisible());
  ExpectDrops({{"four columns: heap 4 takes nothing", {{CALC_FLIP, "9D"}}, "9D", 4, CALC_FLIP}});
}

TEST_F(CalculationTest, MovesLeftWaitsForTheStockThenLooksForAFoundationsNextRank) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{0, "KS"}});
  EXPECT_TRUE(solGame->HasMovesLeft()) << "cards in the stock";
  struct Case {
    const char* what;
    Layout layout;
    bool movesLeft;
  };
  // With nothing built on the starting cards, the next ranks are 2, 4, 6 and 8. The first case
  // shows K, 7 and Q, and none fits. That the QH could still go onto a heap does not count as a
  // move left.
  const Case cases[] = {
      {"nothing fits", {{0, "KS"}, {1, "3D 7C"}, {CALC_FLIP, "QH"}}, false},
      {"a heap's top card fits", {{0, "KS"}, {1, "7C 2D"}}, true},
      {"the flip card fits", {{0, "KS"}, {CALC_FLIP, "8H"}}, true},
      {"a card under a heap's top fits", {{0, "2S KS"}}, false},
  };
  for (const Case& c : cases) {
    LayStockEmpty(c.layout);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
  LayStockEmpty({{0, "KS"}, {1, "3D 7C"}});
  // Nothing is dragged here, so AfterMove is called directly to run the check that ends a stuck
  // game.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(CalculationTest, FourColumnsDealsAnewOnlyBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  DealStartingCardsOnTop();
  ClickStock();
  // A stock click is a move: the option waits for the next deal.
  SetOption(CALC_OPTION_FOUR_COLUMNS, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Text(CALC_FLIP), "2S");
  // Turned off again before the new deal, so that the next switch to four columns is a real change
  // made before the first move.
  SetOption(CALC_OPTION_FOUR_COLUMNS, false);
  solGame->ReadOptions();
  DealStartingCardsOnTop();
  SetOption(CALC_OPTION_FOUR_COLUMNS, true);
  solGame->OptionsChanged();
  Settle();
  ASSERT_TRUE(IsIdle());
  EXPECT_TRUE(static_cast<Calculation*>(solGame)->fourColumns);
  EXPECT_EQ(solGame->stock->GetCount(), CALC_STOCK_SIZE);
}

class CalculationSaveTest : public soltest::ClassicSaveTest {
 protected:
  void SetUp() override {
    ClassicSaveTest::SetUp();
    SelectType(SOL_CALCULATION);
  }
};

TEST_F(CalculationSaveTest, ATableComesBackWithItsStartingCardsStillOutOfReach) {
  ASSERT_NE(OpenRoom(), nullptr);
  DealFirst({"AS", "2C", "3D", "4H", "9H", "2S"});
  solGame->stock->DealCards();
  Settle();
  // The flip pile must be emptied before each further click, so the 9H goes to a heap and the 2S
  // home. The 2S adds one to the four points of the starting cards, hence the score of 5 below.
  DragCardTo("9H", 1);
  solGame->stock->DealCards();
  Settle();
  ASSERT_EQ(Text(CALC_FLIP), "2S");
  DragCardTo("2S", CALC_FIRST_FOUNDATION);
  solGame->stock->DealCards();
  Settle();
  ExpectRestoredAsSaved(CALC_SAVE_BYTES, CALC_COMMON_OFFSET);
  EXPECT_EQ(solGame->GetScore(), 5);
  SolCard* ace = FindCard("AS");
  RightClickCard("AS");
  EXPECT_EQ(ace->GetX(), 720);
  EXPECT_EQ(PileOf(ace), -1);
  // Each entry spoils one thing in a copy of the block, so a refusal points at one check. Cards
  // numbered from 0 end at 51, which makes 52 the first number outside the deck.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[0] = 52; }},
      {"a card in two slots", [](auto& s) { s[70] = s[0]; }},
      {"a card in play in no pile", [](auto& s) { s[142] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[144] = 0x7F, s[147] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
