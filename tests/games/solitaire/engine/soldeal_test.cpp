/*
 * Checks how the solitaire room deals: which card lands where for a given seed, how a deal is
 * replayed, what state it leaves for undo and saving, and how it stops when the deck runs out.
 * Opening the room deals at once from the shared generator, so seed, speed setting and game class
 * must be in place before that. Piles and stock are turned into short texts, which lets a whole
 * table be compared with a written one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/cards/card.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

using soltest::SolitaireTest;

// A pile's cards bottom to top in the short card texts, face-down cards in brackets.
std::string PileText(SolHand* hand) {
  std::string text;
  // Index 0 is the bottom card, so the text ends with the top one: a column with the 10 of clubs
  // face up over a hidden 9 of diamonds reads "[9D] 10C".
  for (int32_t k = 0; k < hand->Size(); ++k) {
    SolCard* card = hand->GetCard(k);
    char name[CARD_NAME_BUFFER_SIZE];
    FormatCardName(name, card->GetRank(), ToCardCodeSuit(card->GetSuit()), false);
    if (!text.empty()) text += ' ';
    text += card->IsFaceUp() ? std::string(name) : "[" + std::string(name) + "]";
  }
  return text;
}

// The next cards the stock would turn, from the deck's top index down.
std::string StockText(Solitaire_Game* game, int32_t count) {
  std::string text;
  // Stops at the end of the deck or after count cards, whichever comes first, and only reads, so
  // the stock is not changed.
  for (int32_t i = game->deck->GetTopIndex(); i >= 0 && count > 0; --i, --count) {
    SolCard* card = game->deck->GetCard(i);
    char name[CARD_NAME_BUFFER_SIZE];
    FormatCardName(name, card->GetRank(), ToCardCodeSuit(card->GetSuit()), false);
    if (!text.empty()) text += ' ';
    text += name;
  }
  return text;
}

// Seeds of the shared generator and the table each deals. A change of the shuffle or the deal
// shows here; the searches replay deals by seed.
struct GoldenDeal {
  uint32_t seed;
  const char* columns[soltest::kColumns];
  const char* stock;  // its first five cards
};

const GoldenDeal kGoldenDeals[] = {
    {1,
     {"QS", "[9D] 10C", "[3S] [6D] 8S", "[4D] [10S] [2H] 9S", "[AS] [4H] [5C] [7S] 5S",
      "[4S] [3D] [10D] [KC] [8C] QD", "[6H] [7C] [QC] [5D] [KD] [8H] JS"},
     "10H 8D 7D 5H 3H"},
    {7,
     {"7S", "[AC] 3S", "[10D] [JS] JC", "[4C] [AS] [2C] 8S", "[3D] [6H] [5H] [7D] 5S",
      "[KS] [QC] [9S] [QD] [JH] 4H", "[7H] [5C] [QH] [QS] [8H] [2D] AD"},
     "9H 4S 4D 10C 3C"},
    {2024,
     {"2S", "[QH] 4D", "[AC] [KD] KH", "[5C] [9S] [6D] 5D", "[KS] [8C] [4S] [7C] 9H",
      "[QS] [10H] [6S] [7H] [8H] 9C", "[10D] [2D] [3S] [9D] [3D] [AH] 10C"},
     "2H 3C AS 2C AD"},
};

TEST_F(SolitaireTest, GoldenDealsOfTheSharedGenerator) {
  for (const GoldenDeal& golden : kGoldenDeals) {
    // The seed is set before the room opens because the shuffle happens during the opening; the
    // room of the previous pass is left first so that a new deal is made.
    Seed(golden.seed);
    solShell->SwitchRoom(-1);
    ASSERT_NE(OpenRoom(), nullptr);
    ASSERT_TRUE(IsIdle());
    for (int32_t i = 0; i < soltest::kColumns; ++i) {
      EXPECT_EQ(PileText(Game()->piles[i]), golden.columns[i]) << golden.seed << " column " << i;
    }
    EXPECT_EQ(StockText(Game(), 5), golden.stock) << golden.seed;
    // The columns take 1 + 2 + ... + 7 = 28 of the 52 cards.
    EXPECT_EQ(Game()->stock->GetCount(), 24);
  }
}

TEST_F(SolitaireTest, SameDealReplaysTheKeptOrderAgainAndAgain) {
  ASSERT_NE(OpenRoom(), nullptr);
  uint8_t first[SOL_MAX_DECK_CARDS];
  std::memcpy(first, solGame->dealOrder, sizeof first);
  const std::string firstColumn = PileText(Game()->piles[6]);
  // Two rounds show that a replay leaves the kept order fit for another replay. The request holds
  // for one deal, which clears it, so it is set again each time.
  for (int32_t replay = 0; replay < 2; ++replay) {
    solGame->sameDealRequested = true;
    solGame->StartNewDeal();
    Settle();
    EXPECT_EQ(std::memcmp(first, solGame->dealOrder, sizeof first), 0) << replay;
    EXPECT_EQ(PileText(Game()->piles[6]), firstColumn) << replay;
    EXPECT_FALSE(solGame->sameDealRequested);
  }
  // Without the request the cards are shuffled anew and the kept order is replaced.
  solGame->StartNewDeal();
  Settle();
  EXPECT_NE(std::memcmp(first, solGame->dealOrder, sizeof first), 0);
}

TEST_F(SolitaireTest, TheDealLaysFaceDownQuotasAndPlaysASoundPerCard) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Speed 0: every card lands at once, and each one still sounds.
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_DEAL), 28);
  for (int32_t i = 0; i < soltest::kColumns; ++i) {
    SolHand* column = Game()->piles[i];
    ASSERT_EQ(column->Size(), i + 1);
    for (int32_t k = 0; k < column->Size(); ++k) {
      // Column i holds i + 1 cards, and only the last one dealt to it, k == i, is face up.
      EXPECT_EQ(column->GetCard(k)->IsFaceUp(), k == i) << i << " " << k;
      EXPECT_EQ(column->GetCard(k)->GetOriginY(), column->homeY + k * HAND_STEP_DOWN);
      // The deal is not a move: the first undo record is still unset at -1, and the move counter
      // below stays at 0.
      EXPECT_EQ(column->GetCard(k)->GetUndoRecord(0).moveNumber, -1);
    }
  }
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(SolitaireTest, CardsFlyToTheirPilesAtTheSpeedSetting) {
  // Set before the room opens, so that the deal itself flies and is still under way after 40
  // cycles.
  solShell->player.GetGameSettings()->speed = 3;
  solShell->NewRoom(SOL_GAME_INDEX);
  Cycles(40);
  ASSERT_NE(solGame, nullptr);
  EXPECT_TRUE(solGame->dealing);
  Settle();
  EXPECT_TRUE(IsIdle());
  // The seventh column's top card has six cards under it, hence six steps below the column's start
  // at 10.
  EXPECT_EQ(Game()->piles[6]->GetTopCard()->GetOriginY(), 10 + 6 * HAND_STEP_DOWN);
}

TEST_F(SolitaireTest, ANewDealDisablesSaveUntilTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The table after the deal has passed through the after-move state, which allows saving.
  EXPECT_TRUE(roomSol->IsMenuItemEnabled(SOL_CMD_SAVE) || !roomSol->FindMenuItem(SOL_CMD_SAVE, 0));
  // The new deal must switch saving off again, even though the first deal left it allowed.
  solGame->NewDeal(true);
  EXPECT_FALSE(roomSol->IsMenuItemEnabled(SOL_CMD_SAVE));
}

// A deal that asks for more cards than the deck holds stops where the deck ends.
class OverDealingKlondike : public soltest::TestKlondike {
 public:
  // The deal never reports itself complete and goes round the seven columns, 6 being followed by
  // 0, so only an empty deck can end it.
  bool IsDealComplete(SolHand*) override { return false; }
  int32_t GetNextDealHand(int32_t hand) override { return (hand + 1) % soltest::kColumns; }
};

TEST_F(SolitaireTest, DealingPastTheDeckStopsWithAnAssertion) {
  // Registering under the same game id makes the next opened room build this class, so it has to
  // precede OpenRoom.
  RegisterSolitaireGameClass(
      SOL_KLONDIKE,
      {[]() -> Solitaire_Game* { return new OverDealingKlondike(); }, soltest::kSaveBytes});
  // The capture wraps just the opening, where the deal runs and the assertion is printed.
  testing::internal::CaptureStderr();
  ASSERT_NE(OpenRoom(), nullptr);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(IsIdle());
  EXPECT_FALSE(solGame->dealing);
  // A top index of -1 means an empty deck; the sum below shows that all 52 cards reached the
  // columns.
  EXPECT_EQ(solGame->deck->GetTopIndex(), -1);
  int32_t dealt = 0;
  for (int32_t i = 0; i < soltest::kColumns; ++i) dealt += Game()->piles[i]->Size();
  EXPECT_EQ(dealt, 52);
  EXPECT_NE(report.find("Assert: false\tgames/solitaire/engine/soldeal"), std::string::npos)
      << report;
}

}  // namespace
