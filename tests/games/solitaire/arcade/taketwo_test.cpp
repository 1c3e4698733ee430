#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/games/solitaire/arcade/slotgame_fixture.h"

namespace {

constexpr int32_t J = 11, Q = 12, K = 13;

// A wall that clears row by row from the bottom, two equal cards at a time, the odd card of a
// five-card row with the flip card; the stock's top cards are the flip cards that follow.
const std::vector<int32_t> kClearableWall = {
    3,  3,  4, 4, 5, 5,  // slots 0-5
    K,  K,  1, 1, 2,     // 6-10
    10, 10, J, J, Q, Q,  // 11-16
    7,  7,  8, 8, 9,     // 17-21
    4,  4,  5, 5, 6, 6,  // 22-27
    1,  1,  2, 2, 3,     // 28-32
    3,                   // the flip card
    9,  2,               // the stock's first two cards
};

class TakeTwoTest : public soltest::SlotGameTest {
 protected:
  TakeTwo* Game() { return dynamic_cast<TakeTwo*>(solGame); }
  int32_t Score() { return Game()->GetArcadeRoundScore(); }
};

TEST_F(TakeTwoTest, TheDealFillsTheWallSlotBySlotAndLinksItsCovers) {
  Open(SOL_TAKETWO, kClearableWall);
  const SolSlotLayout& wall = GetTakeTwoLayout();
  ASSERT_EQ(Slots()->GetPicture()->Size(), 33);
  for (int32_t slot = 0; slot < 33; ++slot) {
    SolCard* card = Slots()->GetPicture()->GetCard(slot);
    EXPECT_EQ(card->GetOriginX(), wall.slots[slot].x) << slot;
    EXPECT_EQ(card->GetOriginY(), wall.slots[slot].y) << slot;
    EXPECT_EQ(card->GetRank(), kClearableWall[size_t(slot)]) << slot;
    EXPECT_EQ(card->GetPriority(), slot + 6) << slot;
    EXPECT_TRUE(card->IsFaceUp()) << slot;
    for (int32_t k = 0; k < 2; ++k) {
      const int32_t over = wall.slots[slot].cover[k];
      EXPECT_EQ(card->cover[k], over < 0 ? nullptr : OnSlot(over)) << slot << " " << k;
      EXPECT_EQ(card->savedCover[k], card->cover[k]);
    }
  }
  EXPECT_EQ(OnSlot(0)->cover[1], OnSlot(6));
  EXPECT_EQ(OnSlot(27)->cover[0], OnSlot(32));
  ASSERT_NE(FlipCard(), nullptr);
  EXPECT_EQ(FlipCard()->GetRank(), 3);
  EXPECT_EQ(solGame->stock->GetCount(), 18);
  EXPECT_EQ(solGame->round, 1);
  EXPECT_EQ(solGame->secondsLeft, 60);
  // Every press is a single click while the table lives; leaving it gives double clicks back.
  EXPECT_FALSE(solShell->GetDoubleClicks());
  solShell->SwitchRoom(-1);
  delete solGame;
  EXPECT_TRUE(solShell->GetDoubleClicks());
}

// The worked matches: a queen and a king and a king and an ace are sequences, two sevens a pair,
// a four and a nine no match (the second click selects the nine instead).
TEST_F(TakeTwoTest, PairsAndSequencesClearAndScore) {
  // The upper rows hold ranks none of the clicks below involves.
  const int32_t fill[] = {2, 3, 5, 6, 8, 10, J};
  std::vector<int32_t> ranks;
  for (int32_t slot = 0; slot < 27; ++slot) ranks.push_back(fill[slot % 7]);
  for (int32_t rank : {9, Q, K, 1, 7, 7}) ranks.push_back(rank);
  ranks.push_back(4);  // the flip card
  ranks.push_back(K);  // the stock's top card
  Open(SOL_TAKETWO, ranks);

  ClickSlot(28);
  EXPECT_EQ(Game()->GetSelected(), OnSlot(28));
  EXPECT_TRUE(solGame->selectionMarks[0]->IsVisible());
  EXPECT_EQ(solGame->selectionMarks[0]->GetX(), 202);
  EXPECT_TRUE(solGame->clockStarted);
  SolCard* queen = OnSlot(28);
  SolCard* king = OnSlot(29);
  ClickSlot(29);
  EXPECT_EQ(Game()->GetSequences(), 1);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_SEQUENCE), 1);
  EXPECT_FALSE(queen->IsVisible());
  EXPECT_FALSE(king->IsVisible());
  EXPECT_EQ(Game()->GetSelected(), nullptr);
  EXPECT_FALSE(solGame->selectionMarks[0]->IsVisible());
  EXPECT_EQ(Score(), 500);
  // The cleared cards left the covers of the slots above them.
  EXPECT_EQ(OnSlot(22)->cover[1], nullptr);
  EXPECT_EQ(OnSlot(23)->cover[0], nullptr);
  EXPECT_EQ(OnSlot(23)->cover[1], nullptr);

  ClickSlot(31);
  ClickSlot(32);
  EXPECT_EQ(Game()->GetPairs(), 1);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_PAIR), 1);
  EXPECT_EQ(Score(), 3500);

  // The nine on slot 27 is free now; a four then a nine selects the nine.
  ClickFlip();
  EXPECT_EQ(Game()->GetSelected(), FlipCard());
  ClickSlot(27);
  EXPECT_EQ(Game()->GetSelected(), OnSlot(27));
  EXPECT_EQ(solGame->selectionMarks[0]->GetX(), 562);
  // Clicking the selected card again clears the selection.
  ClickSlot(27);
  EXPECT_EQ(Game()->GetSelected(), nullptr);

  // A king and an ace: the ace on slot 30 and the stock's king once it is turned.
  ClickStock();
  ASSERT_EQ(FlipCard()->GetRank(), K);
  ClickSlot(30);
  ClickFlip();
  EXPECT_EQ(Game()->GetSequences(), 2);
  EXPECT_EQ(Score(), 4000);
  // The flip pile took the next stock card at once.
  ASSERT_NE(FlipCard(), nullptr);
  EXPECT_EQ(solGame->round, 1);
}

TEST_F(TakeTwoTest, CoveredCardsTakeNoClickAndDoNotStartTheClock) {
  Open(SOL_TAKETWO, kClearableWall);
  for (int32_t slot : {0, 13, 27}) ClickSlot(slot);
  EXPECT_EQ(Game()->GetSelected(), nullptr);
  EXPECT_FALSE(solGame->clockStarted);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_START), 0);
  EXPECT_FALSE(Game()->CanAutoMove(OnSlot(0)));
  // Free and with a partner: the two aces of the bottom row, the three and the flip card.
  EXPECT_TRUE(Game()->CanAutoMove(OnSlot(28)));
  EXPECT_TRUE(Game()->CanAutoMove(FlipCard()));
}

TEST_F(TakeTwoTest, ClearingTheWallEndsTheRoundAtOnce) {
  Open(SOL_TAKETWO, kClearableWall);
  const std::vector<std::vector<int32_t>> rows = {{28, 29, 30, 31, 32}, {22, 23, 24, 25, 26, 27},
                                                  {17, 18, 19, 20, 21}, {11, 12, 13, 14, 15, 16},
                                                  {6, 7, 8, 9, 10},     {0, 1, 2, 3, 4, 5}};
  for (const std::vector<int32_t>& row : rows) {
    for (size_t i = 0; i + 1 < row.size(); i += 2) {
      ClickSlot(row[i]);
      ClickSlot(row[i + 1]);
    }
    if (row.size() % 2 == 1) {
      ClickSlot(row.back());
      ClickFlip();
    }
  }
  EXPECT_EQ(Slots()->GetPicture()->Size(), 0);
  EXPECT_EQ(Game()->GetPairs(), 18);
  EXPECT_EQ(Game()->GetSequences(), 0);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_PICTURE_CLEARED), 1);
  const int32_t bonus = solGame->ArcadeTimeBonus();
  EXPECT_GT(bonus, 0);
  EXPECT_EQ(solGame->total, 18 * 3000 + 10000 + bonus);
  // Round 1 of three ended; the game goes on.
  EXPECT_EQ(solGame->round, 1);
  Cycles(3);
  ASSERT_NE(solGame->standingsDialog, nullptr);
  EXPECT_EQ(SolArcadeStandingsDialog::GetTitleKey(true), std::string("SID_SOLITAIRE_ROUNDOVER"));
  // The round's end is reached once, however often the table is shown again.
  solGame->AfterMove();
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_PICTURE_CLEARED), 1);
  EXPECT_EQ(solGame->total, 18 * 3000 + 10000 + bonus);
}

// Unless cards are laid down at once, the cleared cards' faces fly from their slots to the counter
// that counted them and vanish there; the table itself is done with them at once.
TEST_F(TakeTwoTest, ClearedCardsFlyToTheirCounter) {
  Open(SOL_TAKETWO, kClearableWall);
  ClickSlot(28);
  ClickSlot(29);
  EXPECT_TRUE(Slots()->GetFlights().empty());
  solShell->player.GetGameSettings()->speed = 1;
  SolCard* two = OnSlot(30);
  const int32_t face = two->GetView(), faceCel = two->GetCel();
  ClickSlot(30);
  ClickSlot(31);
  ASSERT_EQ(Slots()->GetFlights().size(), 2u);
  EXPECT_FALSE(two->IsVisible());
  EXPECT_EQ(Game()->GetPairs(), 2);
  gexActor* flight = Slots()->GetFlights()[0];
  EXPECT_TRUE(flight->IsVisible());
  EXPECT_EQ(flight->GetView(), face);
  EXPECT_EQ(flight->GetCel(), faceCel);
  EXPECT_NE(flight->GetMotion(), nullptr);
  Cycles(300);
  for (gexActor* done : Slots()->GetFlights()) {
    EXPECT_FALSE(done->IsVisible());
    EXPECT_EQ(done->GetMotion(), nullptr);
    EXPECT_EQ(done->GetOriginX(), 545 - 26);
    EXPECT_EQ(done->GetOriginY(), 72);
  }
  // The next clear takes the same two copies again.
  ClickSlot(32);
  ClickFlip();
  EXPECT_EQ(Slots()->GetFlights().size(), 2u);
}

// A new flip card arriving while the wall is full sends the older one under the stock: the count
// goes up by one and the next card dealt stays the same.
TEST_F(TakeTwoTest, AFullWallSendsTheOlderFlipCardUnderTheStock) {
  Open(SOL_TAKETWO, kClearableWall);
  SolCard* older = FlipCard();
  SolCard* next = NextStockCard();
  ClickStock();
  EXPECT_EQ(FlipCard(), next);
  EXPECT_EQ(solGame->stock->GetCount(), 18);
  EXPECT_FALSE(older->IsVisible());
  EXPECT_FALSE(older->IsInPlay());
  EXPECT_EQ(older->pile, nullptr);
  EXPECT_EQ(solGame->deck->IndexOf(older), 0);
  EXPECT_NE(NextStockCard(), older);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_MOVE), 1);
  EXPECT_TRUE(solGame->clockStarted);
  // TakeTwo counts no stock draw.
  EXPECT_EQ(Score(), 0);
}

// With a slot free, the older flip card goes to the first free slot and covers what it lies over.
TEST_F(TakeTwoTest, AFreeSlotTakesTheOlderFlipCard) {
  Open(SOL_TAKETWO, kClearableWall);
  ClickSlot(28);
  ClickSlot(29);
  SolCard* older = FlipCard();
  ClickStock();
  EXPECT_EQ(OnSlot(28), older);
  EXPECT_EQ(older->GetPriority(), 28 + 6);
  EXPECT_EQ(OnSlot(22)->cover[1], older);
  EXPECT_EQ(OnSlot(23)->cover[0], older);
  EXPECT_EQ(OnSlot(23)->savedCover[0], older);
  EXPECT_EQ(solGame->stock->GetCount(), 17);
}

}  // namespace
