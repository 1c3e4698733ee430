#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/solitaire/sol_fixture.h"

namespace {

using soltest::kWaste;

class SolStockTest : public soltest::SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    ASSERT_NE(OpenRoom(), nullptr);
  }
  SolStock* Stock() { return solGame->stock; }
  SolHand* Waste() { return Game()->piles[kWaste]; }
  // Leaves only the n stock cards lowest in the deck undealt, as if the others lay elsewhere.
  void KeepInStock(int32_t n) {
    int32_t kept = 0;
    for (int32_t i = 0; i < solGame->deck->Size(); ++i) {
      SolCard* card = solGame->deck->GetCard(i);
      if (card->IsInPlay()) continue;
      if (kept < n) {
        ++kept;
      } else {
        card->SetInPlay(true);
      }
    }
    Stock()->SetCount(n);
    Stock()->Refresh();
  }
  void ClickStock() {
    Click(Stock()->GetPositionX() + 10, Stock()->GetPositionY() + 10);
    Cycles(1);
  }
};

// One click of three cards is one move: its cards share one move number, and one undo puts all
// three back into the stock.
TEST_F(SolStockTest, AClickOfThreeIsOneMoveThatOneUndoReturns) {
  Stock()->SetDrawCount(3);
  const int32_t before = Stock()->GetCount();
  const int32_t moves = solGame->deck->moveCounter;
  ClickStock();
  ASSERT_EQ(Waste()->Size(), 3);
  EXPECT_EQ(Stock()->GetCount(), before - 3);
  EXPECT_EQ(solGame->deck->moveCounter, moves + 1);
  for (int32_t k = 0; k < 3; ++k) {
    const SolUndoRecord& record = Waste()->GetCard(k)->GetUndoRecord(0);
    EXPECT_EQ(record.originPile, -1);
    EXPECT_EQ(record.moveNumber, moves);
  }
  EXPECT_TRUE(solGame->undoButton->IsEnabled());
  solGame->undoButton->Click();
  EXPECT_EQ(Waste()->Size(), 0);
  EXPECT_EQ(Stock()->GetCount(), before);
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  EXPECT_FALSE(solGame->undoButton->IsEnabled());
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(SolStockTest, TheStockTurnsOneOrThreeAndTheLastClickEndsTheStock) {
  Lay({{0, "KS"}});
  KeepInStock(3);
  Stock()->SetDrawCount(1);
  ClickStock();
  EXPECT_EQ(Waste()->Size(), 1);
  EXPECT_EQ(Stock()->GetCount(), 2);
  EXPECT_TRUE(Stock()->IsVisible());
  // Three asked with two left: the two are dealt, the stock empties and the end test runs.
  Stock()->SetDrawCount(3);
  Settle();
  ClickStock();
  EXPECT_EQ(Waste()->Size(), 3);
  EXPECT_EQ(Stock()->GetCount(), 0);
  EXPECT_FALSE(Stock()->IsVisible());
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_MOVE), 2);
}

TEST_F(SolStockTest, NoDealWhileDraggingAfterTheEndOrOntoAFullWaste) {
  const int32_t count = Stock()->GetCount();
  solGame->moveInProgress = true;
  EXPECT_FALSE(Stock()->CanDeal());
  solGame->moveInProgress = false;
  solGame->gameOver = true;
  EXPECT_FALSE(Stock()->CanDeal());
  solGame->gameOver = false;
  Waste()->capacity = 0;
  const int32_t moves = solGame->deck->moveCounter;
  ClickStock();
  EXPECT_EQ(Stock()->GetCount(), count);
  EXPECT_EQ(solGame->deck->moveCounter, moves);
  EXPECT_EQ(Waste()->Size(), 0);
}

TEST_F(SolStockTest, AResetDealsTheWasteAgainInDeckOrderAndIsOneMove) {
  Lay({{0, "KS QH"}});
  KeepInStock(3);
  Stock()->SetDrawCount(1);
  std::vector<SolCard*> firstPass;
  for (int32_t i = 0; i < 3; ++i) {
    ClickStock();
    firstPass.push_back(Waste()->GetTopCard());
  }
  const int32_t moves = solGame->deck->moveCounter;
  Stock()->ResetFromWaste();
  EXPECT_EQ(Waste()->Size(), 0);
  EXPECT_EQ(solGame->deck->moveCounter, moves + 1);
  EXPECT_EQ(Stock()->GetCount(), 3);
  for (SolCard* card : firstPass) EXPECT_FALSE(card->IsVisible());
  // The next clicks find the returned cards again, in the order the deck holds them.
  for (SolCard* card : firstPass) {
    ClickStock();
    EXPECT_EQ(Waste()->GetTopCard(), card);
  }
  // Undoing the clicks and then the reset puts the waste back as it lay before the reset.
  for (int32_t i = 0; i < 4; ++i) solGame->Undo();
  ASSERT_EQ(Waste()->Size(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Waste()->GetCard(i), firstPass[size_t(i)]);
}

TEST_F(SolStockTest, ADrawCountOutsideTheDeckIsClampedWithAnAssertion) {
  Stock()->SetDrawCount(0);
  testing::internal::CaptureStderr();
  ClickStock();
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("numCardsToGet > 0 && numCardsToGet < 53"), std::string::npos);
  EXPECT_EQ(Waste()->Size(), 1);
  Settle();
  Stock()->SetDrawCount(90);
  testing::internal::CaptureStderr();
  ClickStock();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Stock()->GetDrawCount(), 52);
  EXPECT_EQ(Stock()->GetCount(), 0);
  EXPECT_EQ(Waste()->Size(), 24);
}

}  // namespace
