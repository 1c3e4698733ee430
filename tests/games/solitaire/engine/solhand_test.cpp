/*
 * Checks how a solitaire pile places its cards, takes and gives up runs, applies its rules for an
 * empty foundation and registers with the game. The tests work on the piles and cards directly
 * instead of sending mouse input, then read positions, sizes, score and undo records back. A move
 * made this way runs in a fixed order: AddCards on the target first, then RemoveCards on the
 * source. The room opened before each test supplies the game, deck and stock that they share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/cards/carddisplay.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

using soltest::SolitaireTest;

class SolHandTest : public SolitaireTest {
 protected:
  // The room has to open before a test body runs, since Pile() goes through the game. A failed
  // ASSERT here makes gtest skip the body, so no test works on a null room.
  void SetUp() override {
    SolitaireTest::SetUp();
    ASSERT_NE(OpenRoom(), nullptr);
  }
  SolHand* Pile(int32_t index) { return Game()->piles[index]; }
};

TEST_F(SolHandTest, ASpreadColumnStepsAndStepsBack) {
  Lay({{0, "KS"}});
  SolHand* column = Pile(0);
  const int32_t home = column->homeY;
  EXPECT_EQ(FindCard("KS")->GetOriginY(), home);
  SolCard* queen = FindCard("QH");
  queen->PushUndoRecord();
  column->AddCards(queen);
  EXPECT_EQ(queen->GetOriginY(), home + HAND_STEP_DOWN);
  // nextY is the place of the next card, one step past the top one: two cards give home + 2 steps,
  // and taking one off gives home + 1 step.
  EXPECT_EQ(column->nextY, home + 2 * HAND_STEP_DOWN);
  column->RemoveCards(queen);
  EXPECT_EQ(column->nextY, home + HAND_STEP_DOWN);
  EXPECT_EQ(column->GetTopCard(), FindCard("KS"));
}

// An untidy pile lays each card a step of the stack's jitter on, and the pattern repeats every 13
// cards, drifting by its sum.
TEST_F(SolHandTest, AMessyPileFollowsTheRepeatingJitter) {
  SolHand* foundation = Pile(soltest::kFirstFoundation);
  const int32_t homeX = foundation->homeX, homeY = foundation->homeY;
  struct Expected {
    int32_t cards, dx, dy;
  };
  // The net shift of one full round of steps.
  int32_t sumX = 0, sumY = 0;
  for (const CardStackStep& step : kCardStackSteps) sumX += step.dx, sumY += step.dy;
  // 14 and 27 cards are 13 + 1 and 2 * 13 + 1, so they repeat the offset of a single card with one
  // or two rounds of drift added.
  const Expected expected[] = {{0, -2, -1},
                               {1, -2, -1},
                               {2, -2, -1},
                               {3, -3, -2},
                               {14, -2 + sumX, -1 + sumY},
                               {27, -2 + 2 * sumX, -1 + 2 * sumY}};
  for (const Expected& e : expected) {
    // Without this the cases would add up: the one for 2 cards would hold 1 + 2 = 3.
    foundation->Clear();
    for (int32_t i = 0; i < e.cards; ++i) foundation->Add(solGame->deck->GetCard(i));
    foundation->ComputeMessyPosition();
    EXPECT_EQ(foundation->nextX, homeX + e.dx) << e.cards;
    EXPECT_EQ(foundation->nextY, homeY + e.dy) << e.cards;
  }
  foundation->Clear();
  // The stock stacks its backs by the same steps: card view 13 lies the sum on from view 0.
  SolStock* stock = solGame->stock;
  // 24 cards bring view 13, the first of the second round, into use.
  stock->SetCount(24);
  stock->Refresh();
  const int32_t firstX = stock->GetCardView(0)->GetOriginX();
  const int32_t firstY = stock->GetCardView(0)->GetOriginY();
  EXPECT_EQ(stock->GetCardView(13)->GetOriginX() - firstX, sumX);
  EXPECT_EQ(stock->GetCardView(13)->GetOriginY() - firstY, sumY);
  EXPECT_FALSE(stock->GetShadowView(0)->IsVisible());
  EXPECT_TRUE(stock->GetShadowView(1)->IsVisible());
  // With fewer cards the surplus views are hidden, not dropped: view 13 can still be asked for.
  stock->SetCount(2);
  stock->Refresh();
  EXPECT_FALSE(stock->GetCardView(13)->IsVisible());
  EXPECT_TRUE(stock->GetCardView(1)->IsVisible());
}

TEST_F(SolHandTest, ARunMovesWholeAndItsUndoTurnsTheUncoveredCardDownAgain) {
  Lay({{0, "-9C KS QH JS"}, {1, ""}});
  SolCard* king = FindCard("KS");
  // The drag lifts the king with the cards above it. carriedRun holds just the riders, QH and JS,
  // so its size is 2 while three cards move.
  ASSERT_TRUE(king->StartDrag(king->GetOriginX() + 5, king->GetOriginY() + 5));
  ASSERT_NE(king->carriedRun, nullptr);
  EXPECT_EQ(king->carriedRun->Size(), 2);
  ASSERT_TRUE(Pile(1)->CanAccept(king));
  Pile(1)->AddCards(king);
  Pile(0)->RemoveCards(king);
  // No Drop follows the drag here, so the flag is cleared by hand.
  solGame->moveInProgress = false;
  EXPECT_EQ(Pile(1)->Size(), 3);
  EXPECT_EQ(Pile(1)->GetTopCard(), FindCard("JS"));
  EXPECT_EQ(Pile(0)->Size(), 1);
  EXPECT_TRUE(FindCard("9C")->IsFaceUp());
  // One record, on the lowest card of the run, for the whole move.
  EXPECT_EQ(king->GetUndoRecord(0).moveNumber, 0);
  EXPECT_TRUE(king->GetUndoRecord(0).carriedRun);
  EXPECT_TRUE(king->GetUndoRecord(0).uncoveredFaceDown);
  // -1 marks an empty record: the queen travels under the king's entry.
  EXPECT_EQ(FindCard("QH")->GetUndoRecord(0).moveNumber, -1);
  EXPECT_EQ(solGame->deck->moveCounter, 1);

  solGame->Undo();
  EXPECT_EQ(Pile(0)->Size(), 4);
  EXPECT_EQ(Pile(1)->Size(), 0);
  EXPECT_EQ(Pile(0)->GetTopCard(), FindCard("JS"));
  EXPECT_FALSE(FindCard("9C")->IsFaceUp());
  // The face-down card takes a full step too, so four cards end four steps from home.
  EXPECT_EQ(Pile(0)->nextY, Pile(0)->homeY + 4 * HAND_STEP_DOWN);
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(SolHandTest, AFoundationTakesSingleTopCardsAndScoresThem) {
  Lay({{0, "2H AH"}, {1, "KS QD"}});
  SolHand* foundation = Pile(soltest::kFirstFoundation);
  SolCard* ace = FindCard("AH");
  EXPECT_TRUE(foundation->CanAccept(ace));
  EXPECT_FALSE(foundation->CanAccept(FindCard("2H")));
  // A card lifted with a run refuses even when it would fit.
  SolCard* king = FindCard("KS");
  ASSERT_TRUE(king->StartDrag(0, 0));
  EXPECT_FALSE(Pile(soltest::kFirstFoundation + 1)->CanAccept(king));
  // The king goes back and the flag is cleared, so the ace's move starts from a table at rest.
  king->ReturnFromDrag();
  solGame->moveInProgress = false;
  foundation->AddCards(ace);
  Pile(0)->RemoveCards(ace);
  EXPECT_EQ(solGame->score, 1);
  solGame->Undo();
  EXPECT_EQ(solGame->score, 0);
  EXPECT_EQ(Pile(0)->GetTopCard(), ace);
}

TEST_F(SolHandTest, RelayoutChangesNothingWithoutABaseMarker) {
  Lay({{0, "KS QH"}});
  SolCard* queen = FindCard("QH");
  queen->MoveTo(500, 300);
  Pile(0)->Relayout(-1);
  EXPECT_EQ(queen->GetOriginX(), 500);
  // A squared pile puts its lone card back on its home.
  Lay({{soltest::kWaste, "5C"}});
  SolCard* five = FindCard("5C");
  five->MoveTo(500, 300);
  Pile(soltest::kWaste)->Relayout(-1);
  EXPECT_EQ(five->GetOriginX(), Pile(soltest::kWaste)->homeX);
  EXPECT_EQ(five->GetPriority(), Pile(soltest::kWaste)->outline->GetPriority() + 2);
}

TEST_F(SolHandTest, FoundationBaseRankStartsEveryFoundation) {
  for (int32_t f = soltest::kFirstFoundation; f < soltest::kWaste; ++f) {
    // Rank 0 names no particular rank, so even 9D fits until a base rank is set.
    Pile(f)->emptyRule = EMPTY_RANK;
    Pile(f)->emptyRank = 0;
  }
  EXPECT_TRUE(Pile(soltest::kFirstFoundation)->FitsEmptyRule(FindCard("9D")));
  // The call goes through column 0 but sets the foundations; column 0 keeps its own rank of 0.
  EXPECT_EQ(Pile(0)->SetFoundationBaseRank(FindCard("5S")), soltest::kPiles);
  for (int32_t f = soltest::kFirstFoundation; f < soltest::kWaste; ++f) {
    EXPECT_TRUE(Pile(f)->FitsEmptyRule(FindCard("5H"))) << f;
    EXPECT_FALSE(Pile(f)->FitsEmptyRule(FindCard("9D"))) << f;
  }
  EXPECT_EQ(Pile(0)->emptyRank, 0);
}

TEST_F(SolHandTest, TheHundredthPileRegistersAndTheNextIsRefused) {
  std::vector<std::unique_ptr<SolHand>> extra;
  const int32_t before = solGame->GetNumRegisteredHands();
  // A SolHand registers itself when constructed, so the loop makes just as many as the room's own
  // piles leave space for.
  for (int32_t i = before; i < SOL_MAX_PILES; ++i) extra.push_back(std::make_unique<SolHand>());
  EXPECT_EQ(solGame->GetNumRegisteredHands(), SOL_MAX_PILES);
  // The capture starts before the pile is built because the refusal is reported during
  // construction. Construction still completes, leaving a pile that the game does not count.
  testing::internal::CaptureStderr();
  auto last = std::make_unique<SolHand>();
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("Assert: false\tsolhand"), std::string::npos) << report;
  EXPECT_EQ(solGame->GetNumRegisteredHands(), SOL_MAX_PILES);
  // A pile already registered is refused too.
  EXPECT_FALSE(solGame->RegisterHand(extra.front().get()));
}

}  // namespace
