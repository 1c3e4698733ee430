/*
 * Plays Tri Towers through clicks on a fixed deal and checks table, runs, score and save bytes.
 * Most tests pass Open a card list laid out in place order, so a card can be found by name or by
 * place. A play has to be an uncovered tower card next in rank to the waste's top; it lengthens
 * the current run, uncovers what lay under it and pays more the longer the run is. Drawing from
 * the stock ends the run and costs 100. Cover links decide both what a click may take and what
 * turns face up, so several tests read them directly.
 */
#include "games/solitaire/arcade/tritowers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/arcade/tritowerhand.h"
#include "games/solitaire/model/engine/solplayerdata.h"
#include "gexlib/gexmotion.h"
#include "tests/games/solitaire/arcade/arcade_fixture.h"

namespace {

// Places 0-17 lie face down under the bottom row 18-27; then the waste's card and the stock's.
constexpr const char* kUpper = "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC 2D 3D 4D 5D 6D 7D ";

// The accessors read solGame on each call, so they follow whichever game Open has put there.
class TritowersTest : public soltest::ArcadeGameTest {
 protected:
  // The cast yields null when another game class is open, which the first test rules out before
  // using it.
  Tritowers* Game() { return dynamic_cast<Tritowers*>(solGame); }
  SolHand* Tower() { return solGame->GetHand(TRITOWER_PILE); }
  SolHand* Waste() { return solGame->GetHand(TRITOWER_WASTE); }
  // The index is a position in the hand as it stands now: taking out a lower card shifts the later
  // ones down. Bottom-row plays leave places 0-17 where they were.
  SolCard* Place(int32_t n) { return Tower()->GetCard(n); }
  // Frees a tower card as if the cards over it had been played.
  void Free(SolCard* card) {
    // Both links have to go, since one remaining cover is enough to keep a card from being played.
    card->cover[0] = card->cover[1] = nullptr;
    card->ShowFace();
  }
};

TEST_F(TritowersTest, TheDealBuildsThreeTowersOverTheirLinks) {
  Open(SOL_TRITOWERS, "");
  ASSERT_NE(Game(), nullptr);
  ASSERT_EQ(Tower()->Size(), 28);
  ASSERT_EQ(Waste()->Size(), 1);
  EXPECT_EQ(solGame->stock->GetCount(), 23);
  struct Spot {
    int32_t place, x, y;
  };
  // Each row lies 40 lower than the one above and half a column, 40, further left. The peak at x
  // 122 therefore rests on place 3 at x 82, and the bottom row runs from 2 to 2 + 9 x 80 = 722.
  const Spot spots[] = {{0, 122, 184}, {2, 602, 184},  {3, 82, 224}, {5, 322, 224}, {8, 642, 224},
                        {9, 42, 264},  {17, 682, 264}, {18, 2, 304}, {27, 722, 304}};
  for (const Spot& spot : spots) {
    EXPECT_EQ(Place(spot.place)->GetOriginX(), spot.x) << spot.place;
    EXPECT_EQ(Place(spot.place)->GetOriginY(), spot.y) << spot.place;
  }
  // Only the ten bottom cards, places 18-27, start face up.
  for (int32_t n = 0; n < 28; ++n) EXPECT_EQ(Place(n)->IsFaceUp(), n >= 18) << n;
  EXPECT_TRUE(Waste()->GetTopCard()->IsFaceUp());
  struct Link {
    int32_t place, first, second;
  };
  // The second cover is the first plus one. Neighbours share a cover: place 10 lies over both 3
  // and 4. From the third row the first cover is the place plus 9, so 17 rests under 26 and 27.
  const Link links[] = {{0, 3, 4},   {2, 7, 8},   {3, 9, 10},  {4, 10, 11},
                        {5, 12, 13}, {8, 16, 17}, {9, 18, 19}, {17, 26, 27}};
  for (const Link& link : links) {
    EXPECT_EQ(Place(link.place)->cover[0], Place(link.first)) << link.place;
    EXPECT_EQ(Place(link.place)->cover[1], Place(link.second)) << link.place;
    EXPECT_EQ(Place(link.place)->savedCover[1], Place(link.second)) << link.place;
  }
  // A bottom card has no cover, which is what makes it playable from the start.
  EXPECT_EQ(Place(18)->cover[0], nullptr);
  EXPECT_FALSE(solGame->undoButton->IsVisible());
  EXPECT_EQ(solGame->round, 1);
}

// Neighbour ranks with the king-ace wrap, covered and wrong clicks, a freed card turning up, runs
// broken by a draw.
TEST_F(TritowersTest, ClicksPlayNeighboursInRunsThatADrawEnds) {
  // After the 18 upper cards, AH to 10S fill places 18-27, 3S opens the waste and 10H is the next
  // stock card.
  Open(SOL_TRITOWERS, (std::string(kUpper) + "AH 2H 9S KD QS 5S 6S 7S 8S 10S 3S 10H").c_str());
  ASSERT_EQ(Waste()->GetTopCard(), FindCard("3S"));
  // Place 0 holds the 2 of clubs, a neighbour of the 3 on the waste, so its covers alone refuse
  // the click, and the clock stays stopped.
  ClickCard(Place(0));
  EXPECT_FALSE(solGame->clockStarted);
  EXPECT_EQ(Tower()->Size(), 28);
  // The 5 is uncovered but two ranks away from the 3: the play is refused, yet the click starts
  // the clock.
  ClickCard(FindCard("5S"));
  EXPECT_TRUE(solGame->clockStarted);
  EXPECT_EQ(Tower()->Size(), 28);
  ClickCard(FindCard("2H"));
  // The jack of clubs at place 9 lies under the ace and the 2 of hearts.
  EXPECT_EQ(Place(9)->cover[0], FindCard("AH"));
  EXPECT_EQ(Place(9)->cover[1], nullptr);
  EXPECT_FALSE(Place(9)->IsFaceUp());
  ClickCard(Place(9));
  EXPECT_EQ(Waste()->GetTopCard(), FindCard("2H"));
  // An ace on a 2, a king on the ace, a queen on the king, and the freed jack on the queen.
  for (const char* card : {"AH", "KD", "QS", "JC"}) {
    ClickCard(FindCard(card));
    EXPECT_EQ(Waste()->GetTopCard(), FindCard(card)) << card;
    // With the ace gone the jack has lost both covers and turns up. The queen of clubs at place 10
    // has lost only the 2 of hearts and stays down under the 9 of spades.
    if (card[0] == 'A') {
      EXPECT_TRUE(FindCard("JC")->IsFaceUp());
      EXPECT_EQ(FindCard("QC")->cover[1], FindCard("9S"));
      EXPECT_FALSE(FindCard("QC")->IsFaceUp());
    }
  }
  // Five plays since the deal, 2H AH KD QS JC; the refused clicks made no card sound.
  EXPECT_EQ(solShell->CountSound(TRITOWERS_SOUND_CARD), 5);
  EXPECT_EQ(Game()->GetRuns()[0], 5);
  EXPECT_EQ(Game()->GetRunCounter().GetOnes()->GetCel(), 5);
  // The draw closes the run of five, which stays in slot 0, and the next play counts in slot 1.
  ClickStock();
  EXPECT_EQ(Waste()->GetTopCard(), FindCard("10H"));
  EXPECT_EQ(Game()->GetCurrentRun(), 0);
  EXPECT_EQ(Game()->GetRunCounter().GetOnes()->GetCel(), 0);
  ClickCard(FindCard("9S"));
  EXPECT_EQ(Game()->GetRuns()[1], 1);
  // 100 x (1 + ... + 5) + 100 x 1 - 100 for the draw.
  EXPECT_EQ(solGame->GetArcadeRoundScore(), 1500);
  // The digits count from the ones place, so 1500 shows 5 at index 2 and 1 at index 3.
  EXPECT_EQ(solGame->scoreDigits[2]->GetCel(), 5);
  EXPECT_EQ(solGame->scoreDigits[3]->GetCel(), 1);
}

TEST_F(TritowersTest, EveryPeakShowsItsBonusAndTheThreeAdd30000) {
  Open(SOL_TRITOWERS,
       (std::string("5C 6C 7C ") + "KD QC JC 10C 9C 8C 2D 3D 4D 5D 6D 7D 8D 9D 10D " +
        "2H 3H 5H 6H 7H 8H 9H 10H JH QH 4H")
           .c_str());
  ASSERT_EQ(Waste()->GetTopCard(), FindCard("4H"));
  const int32_t bonusX[3] = {80, 260, 440};
  int32_t k = 0;
  // The peaks 5, 6, 7 climb from the 4 on the waste, so they form one run. They go left to right,
  // which makes k both the peak's place and the number played before it.
  for (const char* card : {"5C", "6C", "7C"}) {
    Free(FindCard(card));
    ClickCard(FindCard(card));
    EXPECT_EQ(Waste()->GetTopCard(), FindCard(card));
    EXPECT_TRUE(Game()->GetPeakView(k)->IsVisible()) << k;
    EXPECT_EQ(Game()->GetPeakView(k)->GetX(), bonusX[k]) << k;
    EXPECT_EQ(solShell->CountSound(TRITOWERS_SOUND_PEAK + k), 1) << k;
    ++k;
  }
  // A peak plays its own sound in place of the card sound.
  EXPECT_EQ(solShell->CountSound(TRITOWERS_SOUND_CARD), 0);
  EXPECT_EQ(Game()->CountPeakCards(), 0);
  // The run of three pays 100 x (1 + 2 + 3) = 600 on top of the peaks.
  EXPECT_EQ(solGame->GetArcadeRoundScore(), 30000 + 600);
}

TEST_F(TritowersTest, ClearingTheTowersEndsTheRoundWithTheTimeBonus) {
  Open(SOL_TRITOWERS, (std::string(kUpper) + "AH 3H 9S KD QS 5S 6S 7S 8S 3S 4S").c_str());
  // Taking index 0 out 27 times leaves the last bottom card, the 3 of spades, which fits the 4 on
  // the waste. No click is involved, so these removals score no run.
  for (int32_t n = 0; n < 27; ++n) {
    SolCard* card = Place(0);
    Tower()->RemoveCards(card);
    card->Hide();
  }
  ASSERT_EQ(Place(0), FindCard("3S"));
  Free(Place(0));
  ClickCard(Place(0));
  EXPECT_EQ(Tower()->Size(), 0);
  // One run of one and the three peaks, which no longer stand; the seconds left at 100 each.
  EXPECT_EQ(solGame->total, 100 + 30000 + 100 * solGame->secondsLeft);
  Settle();
  ASSERT_NE(Standings(), nullptr);
  CloseStandings();
  EXPECT_EQ(solGame->round, 2);
  EXPECT_EQ(Tower()->Size(), 28);
}

// A played card flies to the waste above the towers; the round's end lands it at once.
TEST_F(TritowersTest, APlayedCardFliesAndLandsWhenTheRoundEnds) {
  Open(SOL_TRITOWERS, (std::string(kUpper) + "AH 2H 9S KD QS 5S 6S 7S 8S 10S 3S 10H").c_str());
  // The speed is raised only after the deal, so the clicked card is the one to fly.
  solShell->player.GetGameSettings()->speed = 3;
  SolCard* card = FindCard("2H");
  ClickCard(card);
  ASSERT_NE(card->GetMotion(), nullptr);
  // Just after the click the card is still at its bottom-row height and has only been raised in
  // drawing order.
  EXPECT_EQ(card->GetOriginY(), 304);
  EXPECT_GT(card->GetPriority(), Tower()->GetTopCard()->GetPriority());
  // The target has to be read now, because the motion is gone once the round ends.
  const int32_t x = card->GetMotion()->GetTargetX(), y = card->GetMotion()->GetTargetY();
  solGame->EndArcadeRound(false);
  EXPECT_EQ(card->GetMotion(), nullptr);
  EXPECT_EQ(card->GetOriginX(), x);
  EXPECT_EQ(card->GetOriginY(), y);
}

TEST_F(TritowersTest, ASavedRoundRestoresToTheSameBytes) {
  Open(SOL_TRITOWERS, (std::string(kUpper) + "AH 2H 9S KD QS 5S 6S 7S 8S 10S 3S 10H").c_str());
  ClickCard(FindCard("2H"));
  ClickCard(FindCard("AH"));
  ClickStock();
  // The save is taken after a run of two and a draw, so it holds a finished run, a half-uncovered
  // queen and a running clock.
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), 1792u);
  roomSol->RestoreState(saved.data());
  EXPECT_EQ(SaveRoom(), saved);
  Settle();
  EXPECT_EQ(Game()->GetRuns()[0], 2);
  EXPECT_EQ(Waste()->GetTopCard(), FindCard("10H"));
  // Links are stored as card numbers and have to come back as pointers to the right cards.
  EXPECT_EQ(FindCard("QC")->cover[1], FindCard("9S"));
  EXPECT_TRUE(FindCard("JC")->IsFaceUp());
  EXPECT_TRUE(solGame->clockStarted);
  // Play goes on from the restored table.
  ClickCard(FindCard("9S"));
  EXPECT_EQ(Waste()->GetTopCard(), FindCard("9S"));
  // The run of two pays 100 + 200, the 9 of spades starts a new run for 100, and the draw took
  // 100.
  EXPECT_EQ(solGame->GetArcadeRoundScore(), 100 * 3 + 100 - 100);
}

TEST_F(TritowersTest, ADamagedSaveIsRefusedAndTheTableStays) {
  Open(SOL_TRITOWERS, "");
  const std::vector<uint8_t> saved = SaveRoom();
  struct Damage {
    const char* what;
    void (*apply)(std::vector<uint8_t>&);
  };
  // Each edit breaks one rule of the save: card numbers stay within the deck, a card lies in one
  // place, the clock holds at most 60 seconds, and a run cannot be longer than the 28 tower cards.
  // The tower's cards take one byte each from offset 224.
  const Damage damages[] = {
      {"a tower card beyond the deck", [](std::vector<uint8_t>& b) { b[224] = 60; }},
      {"a tower card twice", [](std::vector<uint8_t>& b) { b[225] = b[224]; }},
      {"a tower card also on the waste", [](std::vector<uint8_t>& b) { b[253] = b[230]; }},
      {"a cover link beyond the deck", [](std::vector<uint8_t>& b) { b[7] = 99; }},
      {"more seconds than the clock", [](std::vector<uint8_t>& b) { b[304] = 61; }},
      {"round 9", [](std::vector<uint8_t>& b) { b[308] = 9; }},
      {"a run of 40", [](std::vector<uint8_t>& b) { b[312] = 40; }},
  };
  for (const Damage& damage : damages) {
    // A fresh copy for each edit, so that a refusal can come only from that edit.
    std::vector<uint8_t> copy = saved;
    damage.apply(copy);
    EXPECT_FALSE(RestoreRoom(copy)) << damage.what;
  }
  // Seven refusals have left the table unchanged, and the untouched bytes still load, so the edits
  // caused the refusals.
  EXPECT_EQ(SaveRoom(), saved);
  EXPECT_TRUE(RestoreRoom(saved));
}

}  // namespace
