#include <gtest/gtest.h>

#include "gexlib/gexrect.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

using soltest::kColumnStep;
using soltest::kWaste;

class SolMovesTest : public soltest::SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    ASSERT_NE(OpenRoom(), nullptr);
  }
  SolHand* Pile(int32_t index) { return Game()->piles[index]; }
  // Lifts a card as a press would and puts it down at a point.
  void DropAt(SolCard* card, int32_t x, int32_t y) {
    solGame->PickUp(card, card->GetOriginX() + 3, card->GetOriginY() + 3);
    card->MoveTo(x, y);
    solGame->Drop(card);
    card->dragging = false;
  }
};

// Two piles overlapped equally: the lower-numbered one is tried, and only it.
TEST_F(SolMovesTest, ATieGoesToTheLowerPileAndARefusalFliesBack) {
  Lay({{2, "KH"}, {3, "KD"}, {kWaste, "QS"}});
  const int32_t between = (Pile(2)->homeX + Pile(3)->homeX) / 2;
  SolCard* queen = FindCard("QS");
  DropAt(queen, between, Pile(2)->homeY);
  EXPECT_EQ(queen->pile, Pile(2));
  EXPECT_EQ(Pile(kWaste)->Size(), 0);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_MOVE), 1);

  Lay({{2, "KS"}, {3, "KD"}, {kWaste, "QS"}});
  queen = FindCard("QS");
  const int32_t homeX = queen->GetOriginX(), homeY = queen->GetOriginY();
  DropAt(queen, between, Pile(2)->homeY);
  EXPECT_EQ(queen->pile, Pile(kWaste));
  EXPECT_EQ(queen->GetOriginX(), homeX);
  EXPECT_EQ(queen->GetOriginY(), homeY);
  EXPECT_FALSE(solGame->moveInProgress);
  // Dropped where it touches no pile, the card returns too.
  DropAt(queen, 700, 300);
  EXPECT_EQ(queen->pile, Pile(kWaste));
  EXPECT_EQ(queen->GetOriginX(), homeX);
  EXPECT_EQ(Pile(3)->Size(), 1);
  // Each drop hands the table back to the room after five ticks.
  EXPECT_EQ(roomSol->GetScript()->GetNextState(), SOL_STATE_AFTER_MOVE);
}

TEST_F(SolMovesTest, RightClicksSendCardsOnAndRunsOnlyToColumns) {
  Lay({{0, "KS QH JC"}, {1, "-4D AD"}, {2, ""}, {soltest::kFirstFoundation, ""}});
  // A single card goes to a foundation first.
  SolCard* ace = FindCard("AD");
  solGame->AutoMove(ace, 0, 0);
  EXPECT_TRUE(solGame->moveInProgress);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_FOUNDATION), 1);
  Settle();
  EXPECT_EQ(ace->pile, Pile(soltest::kFirstFoundation));
  EXPECT_TRUE(FindCard("4D")->IsFaceUp());
  // A run goes to a column, never to a foundation.
  SolCard* king = FindCard("KS");
  ASSERT_TRUE(solGame->MovesAsRun(king));
  solGame->AutoMove(king, king->GetOriginX(), king->GetOriginY());
  Settle();
  EXPECT_EQ(Pile(2)->Size(), 3);
  EXPECT_EQ(Pile(0)->Size(), 0);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_MOVE), 1);
  // A card under others of a pile that lifts only its top card does not move.
  Lay({{0, "KS QH"}, {1, ""}});
  Pile(0)->moveRule = MOVE_TOP_CARD;
  king = FindCard("KS");
  EXPECT_FALSE(solGame->CanAutoMove(king));
  solGame->AutoMove(king, 0, 0);
  EXPECT_FALSE(solGame->moveInProgress);
  EXPECT_EQ(Pile(0)->Size(), 2);
}

TEST_F(SolMovesTest, HintsAndDropMarkersOnlyWithShowPlayable) {
  Lay({{0, "KS"}, {1, "QH"}, {2, "-5C 7S"}, {3, ""}});
  SetOption(SOL_OPTION_SHOW_PLAYABLE, false);
  solGame->UpdateHints();
  SolCard* queen = FindCard("QH");
  solGame->UpdateDropMarkers(queen);
  for (int32_t i = 0; i < SOL_MAX_DECK_CARDS; ++i) {
    gexView* marker = solGame->GetHintMarker(i);
    EXPECT_TRUE(!marker || !marker->IsVisible()) << i;
  }
  for (int32_t i = 0; i < SOL_MAX_PILES; ++i) EXPECT_FALSE(solGame->GetDropMarker(i)->IsVisible());

  SetOption(SOL_OPTION_SHOW_PLAYABLE, true);
  solGame->UpdateHints();
  EXPECT_TRUE(solGame->GetHintMarker(solGame->deck->IndexOf(queen))->IsVisible());
  EXPECT_TRUE(solGame->GetHintMarker(solGame->deck->IndexOf(FindCard("KS")))->IsVisible());
  EXPECT_FALSE(solGame->GetHintMarker(solGame->deck->IndexOf(FindCard("7S")))->IsVisible());
  EXPECT_FALSE(solGame->GetHintMarker(solGame->deck->IndexOf(FindCard("5C")))->IsVisible());
  // The queen could go on the king: its pile shows the marker, grown around the pile.
  solGame->UpdateDropMarkers(queen);
  gexRect* marker = solGame->GetDropMarker(0);
  EXPECT_TRUE(marker->IsVisible());
  EXPECT_EQ(marker->GetX(), Pile(0)->homeX - 4);
  EXPECT_EQ(marker->GetWidth(), soltest::kCardWidth + 8);
  EXPECT_FALSE(solGame->GetDropMarker(1)->IsVisible());
  EXPECT_FALSE(solGame->GetDropMarker(2)->IsVisible());
  solGame->UpdateDropMarkers(nullptr);
  EXPECT_FALSE(marker->IsVisible());
}

TEST_F(SolMovesTest, TheGameEndsWhenWonOrWhenNothingIsLeftToPlay) {
  struct Case {
    const char* what;
    int32_t stockCards;  // left in the stock
    int32_t movesLeft;
    bool fullFoundations;
    bool ends;
    int32_t state;
  };
  const Case cases[] = {
      {"won", 10, 1, true, true, SOL_STATE_WON},
      {"stuck with an empty stock", 0, 0, false, true, SOL_STATE_GAME_OVER},
      {"stuck while the stock holds cards", 10, 0, false, false, SOL_STATE_AFTER_MOVE},
      {"moves left", 0, 1, false, false, SOL_STATE_AFTER_MOVE},
  };
  for (const Case& c : cases) {
    Lay({});
    if (c.fullFoundations) {
      const char* suits[4] = {"S", "C", "D", "H"};
      for (int32_t f = 0; f < 4; ++f) {
        SolHand* foundation = Pile(soltest::kFirstFoundation + f);
        for (int32_t rank = 1; rank <= 13; ++rank) {
          const std::string text = (rank == 1    ? std::string("A")
                                    : rank == 11 ? std::string("J")
                                    : rank == 12 ? std::string("Q")
                                    : rank == 13 ? std::string("K")
                                                 : std::to_string(rank)) +
                                   suits[f];
          foundation->Add(FindCard(text.c_str()));
        }
      }
    }
    solGame->stock->SetCount(c.stockCards);
    Game()->movesLeftAnswer = c.movesLeft;
    solGame->gameOver = false;
    solGame->AfterMove();
    EXPECT_EQ(solGame->gameOver, c.ends) << c.what;
    EXPECT_EQ(roomSol->GetScript()->GetNextState(), c.state) << c.what;
    roomSol->GetScript()->SetNextState(SOL_STATE_AFTER_MOVE);
    for (int32_t f = 0; f < 4; ++f) Pile(soltest::kFirstFoundation + f)->Clear();
  }
}

TEST_F(SolMovesTest, PlayTimeRunsFromTheDealsEnd) {
  EXPECT_GT(solGame->startTime, 0);
  solGame->startTime = 0;
  EXPECT_EQ(solGame->GetElapsedTicks(), 0);
  solGame->startTime = 1000;
  solGame->endTime = 1000 + 2 * 3600 + 5 * 60 + 59;
  solGame->carriedTime = 60;
  EXPECT_EQ(solGame->GetElapsedMinutes(), 2);
  EXPECT_EQ(solGame->GetElapsedSeconds(), 6);
}

TEST_F(SolMovesTest, TheStockFindsAPlayableCardAmongTheCardsAClickShows) {
  // Draw three: the third, sixth, ... card of the stock and the last one shown are looked at.
  Lay({{0, "KS QH"}});
  solGame->stock->SetDrawCount(3);
  // The deck's top three cards not in play; make the third of them the jack a column takes.
  SolCard* jack = FindCard("JC");
  int32_t counted = 0;
  for (int32_t i = solGame->deck->GetTopIndex(); i >= 0; --i) {
    SolCard* card = solGame->deck->GetCard(i);
    if (card->IsInPlay()) continue;
    if (++counted == 3) {
      solGame->deck->SetAt(solGame->deck->IndexOf(jack), card);
      solGame->deck->SetAt(i, jack);
      break;
    }
  }
  EXPECT_TRUE(solGame->StockHasPlayableCard());
  solGame->stock->SetDrawCount(1);
  Lay({{0, "KS QH"}});
  solGame->stock->SetCount(0);
  EXPECT_FALSE(solGame->StockHasPlayableCard());
}

}  // namespace
