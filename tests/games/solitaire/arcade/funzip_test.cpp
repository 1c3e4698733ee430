/*
 * Plays stacked deals of Fun and Zip with the mouse and checks totals, counters, sounds, scores,
 * round ends and saving. The string given to Open fixes the order in which cards reach the flip
 * pile. A test drags the flip card to a hand with Play or right-clicks it onto the waste, and the
 * stock turns the next one, so a card added to a string shifts the plays after it. Saved rounds
 * are restored and compared byte by byte with a second save.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/arcade/fungame.h"
#include "games/solitaire/arcade/funhand.h"
#include "games/solitaire/arcade/zipgame.h"
#include "games/solitaire/arcade/ziphand.h"
#include "games/solitaire/model/engine/solplayerdata.h"
#include "tests/games/solitaire/arcade/arcade_fixture.h"

namespace {

class FunTest : public soltest::ArcadeGameTest {
 protected:
  FunGame* Game() { return dynamic_cast<FunGame*>(solGame); }
  // Moves whatever the flip pile shows, so two calls in a row place two successive cards of the
  // deal.
  void Play(int32_t hand) { DragFlipTo(FunHand::FLIP, hand); }
};

TEST_F(FunTest, TheStockTurnsACardAndRefillsItAsSoonAsItIsPlayed) {
  Open(SOL_FUN, "9S 4H");
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(solGame->GetHand(FunHand::FLIP)->GetTopCard(), FindCard("9S"));
  EXPECT_EQ(solGame->stock->GetCount(), 51);
  // A card on the waste starts no clock.
  RightClick(FindCard("9S")->GetX() + 30, FindCard("9S")->GetY() + 40);
  Settle();
  EXPECT_EQ(solGame->GetHand(FunHand::WASTE)->GetTopCard(), FindCard("9S"));
  EXPECT_FALSE(solGame->clockStarted);
  EXPECT_EQ(solGame->GetHand(FunHand::FLIP)->GetTopCard(), FindCard("4H"));
  Play(2);
  EXPECT_TRUE(solGame->clockStarted);
  EXPECT_EQ(solGame->GetHand(2)->GetTopCard(), FindCard("4H"));
  // Three of the 52 cards are turned by now: 9S, 4H and the card that replaced 4H.
  EXPECT_EQ(solGame->stock->GetCount(), 49);
  EXPECT_EQ(Game()->GetTotalCounter(2).GetOnes()->GetCel(), 4);
  // The hand's 4 points pay 100 each; the nine on the waste pays nothing.
  EXPECT_EQ(solGame->GetArcadeRoundScore(), 400);
}

// The 21 sound plays for exactly 21; a hand over 21 counts 0 and ends the round with the bust.
TEST_F(FunTest, TwentyOneSoundsAndABustEndsTheRound) {
  // King and ace make 21 in hand 0, queen and ten make 20 in hand 1, and 6 + 7 + 10 = 23 busts
  // hand 2.
  Open(SOL_FUN, "KS AD QH 10C 6H 7D 10D");
  Play(0);
  Play(0);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_TWENTY_ONE), 1);
  Play(1);
  Play(1);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_TWENTY_ONE), 1);
  EXPECT_EQ(Game()->GetTotalCounter(1).GetTens()->GetCel(), 2);
  EXPECT_TRUE(Game()->GetTotalCounter(1).GetTens()->IsVisible());
  EXPECT_EQ(solGame->GetArcadeRoundScore(), 2100 + 10000 + 2000);
  Play(2);
  Play(2);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_BUST), 0);
  EXPECT_EQ(solGame->standingsDialog, nullptr);
  Play(2);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_BUST), 1);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_TWENTY_ONE), 1);
  EXPECT_EQ(Game()->GetTotalCounter(2).GetOnes()->GetCel(), 0);
  // The busted hand counts 0; a bust ends the round early, with no bonus for the seconds left.
  EXPECT_EQ(solGame->total, 2100 + 10000 + 2000);
  ASSERT_NE(Standings(), nullptr);
  CloseStandings();
  // A bust ends the round but not the game.
  EXPECT_EQ(solGame->round, 2);
}

TEST_F(FunTest, WithTheStockEmptyTheRoundEndsWithTheLastFlipCard) {
  Open(SOL_FUN, "5S 6S");
  solGame->stock->SetCount(0);
  solGame->stock->Refresh();
  // No card has moved, so the check for the round's end is run by hand; the card still on the flip
  // pile keeps the round open.
  solGame->AfterMove();
  EXPECT_EQ(Standings(), nullptr);
  Play(0);
  EXPECT_EQ(solGame->GetHand(FunHand::FLIP)->Size(), 0);
  EXPECT_NE(Standings(), nullptr);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_BUST), 0);
  // Every card placed without a bust: the deal was played out and the seconds left pay.
  EXPECT_TRUE(solGame->IsArcadeDealCleared());
  ASSERT_GT(solGame->secondsLeft, 0);
  EXPECT_EQ(solGame->ArcadeTimeBonus(), 100 * solGame->secondsLeft);
}

TEST_F(FunTest, ASavedRoundRestoresToTheSameBytes) {
  Open(SOL_FUN, "KS AD QH 10C 6H");
  Play(0);
  Play(0);
  Play(3);
  RightClick(FindCard("10C")->GetX() + 30, FindCard("10C")->GetY() + 40);
  Settle();
  solGame->secondsLeft = 45;
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), 1500u);
  roomSol->RestoreState(saved.data());
  // Saved before Settle, so the restore alone must bring everything back, the 45 seconds included.
  EXPECT_EQ(SaveRoom(), saved);
  Settle();
  // Laying the hand of 21 out again is no new 21.
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_TWENTY_ONE), 1);
  EXPECT_EQ(solGame->GetHand(0)->Size(), 2);
  EXPECT_EQ(solGame->GetHand(FunHand::WASTE)->GetTopCard(), FindCard("10C"));
  EXPECT_EQ(solGame->GetHand(FunHand::FLIP)->GetTopCard(), FindCard("6H"));
  // 21 points and the 10000 for a 21 come from hand 0, ten points from the queen in hand 3, and
  // none from the 10C on the waste.
  EXPECT_EQ(solGame->GetArcadeRoundScore(), 2100 + 10000 + 1000);
  // Restored, the clock waits for the next card placed in a hand.
  EXPECT_FALSE(solGame->clockStarted);
  Play(4);
  EXPECT_TRUE(solGame->clockStarted);
  std::vector<uint8_t> damaged = saved;
  damaged[65] = damaged[0];
  EXPECT_FALSE(RestoreRoom(damaged));
}

class ZipTest : public soltest::ArcadeGameTest {
 protected:
  ZipGame* Game() { return dynamic_cast<ZipGame*>(solGame); }
  void Play(int32_t hand) { DragFlipTo(ZipHand::FLIP, hand); }
};

TEST_F(ZipTest, HandsOf21AndOfFiveCardsScoreAndClear) {
  // Hand 0 gets 10 + 10 + 1 = 21 with the ace as 1, hand 1 gets 2 + 3 + 4 + 5 + 4 = 18 in five
  // cards, and hand 2 gets 2 + 3 + 4 + 5 + 7 = 21.
  Open(SOL_ZIP, "KS QH AD 2S 3S 4S 5S 4H 2C 3C 4C 5C 7H");
  ASSERT_NE(Game(), nullptr);
  Play(0);
  Play(0);
  EXPECT_EQ(Game()->GetTotalCounter(0).GetTens()->GetCel(), 2);
  Play(0);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_TWENTY_ONE), 1);
  EXPECT_EQ(solGame->GetHand(0)->Size(), 0);
  EXPECT_FALSE(FindCard("KS")->IsVisible());
  EXPECT_EQ(Game()->GetHandsOf21(), 1);
  EXPECT_EQ(Game()->GetHandsOf21Counter().GetOnes()->GetCel(), 1);
  // The cleared cards stay counted as played.
  EXPECT_EQ(solGame->GetArcadeRoundScore(), 300 + 1000);
  for (int32_t n = 0; n < 5; ++n) Play(1);
  EXPECT_EQ(solShell->CountSound(ZIP_SOUND_FIVE_CARDS), 1);
  EXPECT_EQ(solGame->GetHand(1)->Size(), 0);
  EXPECT_EQ(Game()->GetFiveCardHands(), 1);
  EXPECT_EQ(Game()->GetFiveCardCounter().GetOnes()->GetCel(), 1);
  // Five cards making 21 are a hand of 21 only.
  for (int32_t n = 0; n < 5; ++n) Play(2);
  EXPECT_EQ(Game()->GetHandsOf21(), 2);
  EXPECT_EQ(Game()->GetFiveCardHands(), 1);
  // Thirteen cards at 100, two hands of 21 at 1000 and one five-card hand at 750.
  EXPECT_EQ(solGame->GetArcadeRoundScore(), 1300 + 2000 + 750);
}

TEST_F(ZipTest, ACardOverTwentyOneIsRefusedAndCountsABustOnlyWhenDropped) {
  Open(SOL_ZIP, "KS 9H 3D 2C");
  Play(0);
  Play(0);
  auto* hand = static_cast<ZipHand*>(solGame->GetHand(0));
  // From 19 the 3D would make 22, while the 2C makes exactly 21.
  EXPECT_EQ(hand->GetPileTotal(), 19);
  SolCard* three = FindCard("3D");
  // Looking does not count.
  EXPECT_FALSE(hand->CanAccept(three));
  EXPECT_FALSE(hand->CanAccept(three));
  EXPECT_EQ(Game()->GetBusts(), 0);
  // The refused card stays on the flip pile and must go to the waste before the 2C can be turned.
  Play(0);
  EXPECT_EQ(Game()->GetBusts(), 1);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_BUST), 1);
  EXPECT_EQ(solGame->GetHand(ZipHand::FLIP)->GetTopCard(), three);
  RightClick(three->GetX() + 30, three->GetY() + 40);
  Settle();
  EXPECT_EQ(solGame->GetHand(ZipHand::WASTE)->GetTopCard(), three);
  EXPECT_TRUE(hand->CanAccept(FindCard("2C")));
  Play(0);
  EXPECT_EQ(Game()->GetHandsOf21(), 1);
  // Three cards played, a hand of 21, a bust.
  EXPECT_EQ(solGame->GetArcadeRoundScore(), 300 + 1000 - 100);
}

TEST_F(ZipTest, TheRoundEndsWhenTheStockAndTheFlipPileAreEmpty) {
  Open(SOL_ZIP, "5S");
  // Deck index and stock count are both cleared so that no card follows the 5S onto the flip pile.
  solGame->deck->SetTopIndex(-1);
  solGame->stock->SetCount(0);
  Play(3);
  ASSERT_NE(Standings(), nullptr);
  // With the stock emptied by hand every card counts as played.
  EXPECT_EQ(solGame->total, 5 + 5200 + 10000 + 10 * solGame->secondsLeft);
}

TEST_F(ZipTest, ASavedRoundRestoresToTheSameBytes) {
  // Hand 0 stays at 19 when the 3D is refused. Queen and ace, here worth 11, clear hand 1, which
  // then takes the 4C.
  Open(SOL_ZIP, "KS 9H 3D QH AD 4C 8C");
  Play(0);
  Play(0);
  Play(0);
  RightClick(FindCard("3D")->GetX() + 30, FindCard("3D")->GetY() + 40);
  Settle();
  Play(1);
  Play(1);
  Play(1);
  Play(2);
  solGame->secondsLeft = 90;
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), 1488u);
  roomSol->RestoreState(saved.data());
  EXPECT_EQ(SaveRoom(), saved);
  Settle();
  // A cleared hand leaves nothing on the table to count, so this tally has to be saved itself.
  EXPECT_EQ(Game()->GetHandsOf21(), 1);
  EXPECT_EQ(Game()->GetBusts(), 1);
  EXPECT_EQ(solGame->GetHand(1)->GetTopCard(), FindCard("4C"));
  EXPECT_EQ(solGame->GetHand(2)->GetTopCard(), FindCard("8C"));
  EXPECT_EQ(Game()->GetHandsOf21Counter().GetOnes()->GetCel(), 1);
  std::vector<uint8_t> damaged = saved;
  damaged[108] = 91;
  EXPECT_FALSE(RestoreRoom(damaged));
}

}  // namespace
