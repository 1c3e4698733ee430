/*
 * Checks a game with four foundations that climb by steps of one, two, three and four ranks, fed
 * from a stock through a waste pile. Four key cards lie beside the foundations and belong to no
 * pile, so tests find them by card and position. The stock gives one card at a time to the waste,
 * and once it is empty a button can turn the waste back into a stock twice. Tests either play from
 * a deal of known order or lay out a table and set the stock, reset count or score by hand.
 */
#include "games/solitaire/games/betsy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/games/solbetsy.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

using soltest::Layout;

// The rank of a key card is the step of the foundation in the same row, and the foundation starts
// at twice that rank: 3D goes with the step of three that begins at 6C.
constexpr const char* kKeyCards[] = {"AS", "2C", "3D", "4H"};
constexpr int32_t kRowY[] = {20, 136, 252, 368};

class BetsyTest : public soltest::ClassicGameTest {
 protected:
  void SetUp() override {
    ClassicGameTest::SetUp();
    AddPicture(1030, cardtest::SolidCels(4, 60, 30));
    SelectType(SOL_BETSY);
  }
  Betsy* Game() { return dynamic_cast<Betsy*>(solGame); }
  void ClickStock() {
    solGame->stock->DealCards();
    Settle();
  }
  // Ends because each click takes cards off the stock. The table settles after every click, so the
  // next one meets an idle game.
  void EmptyStock() {
    while (solGame->stock->GetCount() > 0) ClickStock();
  }
  bool ResetShown() { return Game()->GetResetButton()->IsVisible(); }
  void ClickReset() {
    Game()->GetResetButton()->Click();
    Settle();
  }
};

TEST_F(BetsyTest, TheDealLaysOutTheKeyCardsAndStartsTheFoundationsAtTwoFourSixAndEight) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  DealFirst({});
  for (int32_t f = 0; f < 4; ++f) {
    SolCard* key = FindCard(kKeyCards[f]);
    EXPECT_TRUE(key->IsInPlay()) << f;
    EXPECT_TRUE(key->IsFaceUp()) << f;
    // A key card is in play although no pile holds it, which is what -1 stands for.
    EXPECT_EQ(PileOf(key), -1) << f;
    EXPECT_EQ(key->GetX(), 560) << f;
    EXPECT_EQ(key->GetY(), kRowY[f]) << f;
  }
  EXPECT_EQ(Text(BETSY_FIRST_FOUNDATION), "2H");
  EXPECT_EQ(Text(BETSY_FIRST_FOUNDATION + 1), "4D");
  EXPECT_EQ(Text(BETSY_FIRST_FOUNDATION + 2), "6C");
  EXPECT_EQ(Text(BETSY_FIRST_FOUNDATION + 3), "8S");
  EXPECT_EQ(Pile(BETSY_FIRST_FOUNDATION)->GetCard(0)->GetY(), kRowY[0]);
  EXPECT_EQ(Text(BETSY_WASTE), "");
  EXPECT_EQ(solGame->stock->GetCount(), BETSY_STOCK_SIZE);
  // The four key cards and the four starters count from the beginning.
  EXPECT_EQ(solGame->GetScore(), 8);
  EXPECT_FALSE(ResetShown());
  // The stock skips the laid-out cards, the first on top of the deck.
  ClickStock();
  // AS would be the first card, but it is laid out as a key card, so the two follows.
  EXPECT_EQ(Text(BETSY_WASTE), "2S");
  // The laid-out cards are neither lifted nor sent anywhere.
  RightClickCard("AS");
  DragOnto(FindCard("4H"), Pile(BETSY_WASTE));
  RightClickCard("2H");
  EXPECT_EQ(FindCard("AS")->GetX(), 560);
  EXPECT_EQ(FindCard("4H")->GetY(), kRowY[3]);
  EXPECT_EQ(PileOf(FindCard("2H")), BETSY_FIRST_FOUNDATION);
}

TEST_F(BetsyTest, EachFoundationBuildsByItsStepWhateverTheSuitUntilItsKing) {
  struct Case {
    int32_t foundation;
    const char* starter;
    std::vector<const char*> next;
  };
  // Ranks wrap after the king by taking off 13. In steps of two, the queen leads to 14, an ace; in
  // steps of four, the queen leads to 16, a three. Either way the king comes as the twelfth card,
  // so a starter is followed by exactly eleven cards.
  const Case cases[] = {
      {2, "4D", {"6S", "8S", "10S", "QS", "AS", "3S", "5S", "7S", "9S", "JS", "KS"}},
      {4, "8S", {"QH", "3H", "7H", "JH", "2H", "6H", "10H", "AH", "5H", "9H", "KH"}},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    std::string built = c.starter;
    for (const char* card : c.next) {
      // The foundation is laid out again with all cards built so far, and the next one is alone on
      // the waste, where it can be dragged.
      Lay({{c.foundation, built.c_str()}, {BETSY_WASTE, card}});
      DragCardTo(card, c.foundation);
      ASSERT_EQ(PileOf(FindCard(card)), c.foundation) << c.foundation << " " << card;
      built += std::string(" ") + card;
    }
    // A king closes its foundation. In steps of two the count would go on to 15, a two, yet 2D has
    // to stay on the waste.
    Lay({{c.foundation, built.c_str()}, {BETSY_WASTE, "2D"}});
    DragCardTo("2D", c.foundation);
    EXPECT_EQ(PileOf(FindCard("2D")), BETSY_WASTE) << c.foundation << " after its king";
  }
  const int32_t ones = BETSY_FIRST_FOUNDATION;
  ExpectDrops({
      {"a card two above on the ones",
       {{ones, "2H"}, {BETSY_WASTE, "4S"}},
       "4S",
       ones,
       BETSY_WASTE},
      {"a card under the waste's top",
       {{ones, "2H"}, {BETSY_WASTE, "3S 9S"}},
       "3S",
       ones,
       BETSY_WASTE},
      {"a foundation card to another foundation",
       {{ones, "2H"}, {ones + 1, "2S"}},
       "2S",
       ones,
       ones + 1},
      {"a foundation card to the waste", {{ones, "2H"}}, "2H", BETSY_WASTE, ones},
  });
}

TEST_F(BetsyTest, TheWasteGoesBackIntoTheStockTwiceAndAnUndoTakesAResetBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  DealFirst({});
  EmptyStock();
  EXPECT_EQ(Pile(BETSY_WASTE)->Size(), BETSY_STOCK_SIZE);
  EXPECT_TRUE(ResetShown());
  // Kept as a list of cards in order, since the undo must restore the sequence of the waste and
  // not just its size.
  const std::vector<int32_t> waste = DeckIndices(Pile(BETSY_WASTE));
  ClickReset();
  EXPECT_EQ(solGame->stock->GetCount(), BETSY_STOCK_SIZE);
  EXPECT_EQ(solGame->redealCount, 1);
  EXPECT_FALSE(ResetShown());
  // Undoing the reset puts the waste back as it lay and offers the reset again.
  solGame->Undo();
  Settle();
  EXPECT_EQ(DeckIndices(Pile(BETSY_WASTE)), waste);
  EXPECT_EQ(solGame->stock->GetCount(), 0);
  EXPECT_EQ(solGame->redealCount, 0);
  EXPECT_TRUE(ResetShown());
  // The undo gave the reset back, so this one counts as the first again and a second is still to
  // come.
  ClickReset();
  // The stock deals its cards in the same order again.
  ClickStock();
  EXPECT_EQ(Text(BETSY_WASTE), "2S");
  EmptyStock();
  ClickReset();
  EXPECT_EQ(solGame->redealCount, 2);
  EmptyStock();
  // The stock is out and the waste is full, but both resets are used, so the button stays hidden.
  EXPECT_FALSE(ResetShown());
}

TEST_F(BetsyTest, MovesLeftCountsTheStockResetsLeftAndTheWastesTopCard) {
  struct Case {
    const char* what;
    Layout layout;
    int32_t resets;
    bool movesLeft;
  };
  const int32_t ones = BETSY_FIRST_FOUNDATION;
  const Layout starters = {{ones, "2H"}, {ones + 1, "4D"}, {ones + 2, "6C"}, {ones + 3, "8S"}};
  auto with = [&starters](const char* waste) {
    Layout layout = starters;
    if (waste[0]) layout.emplace_back(BETSY_WASTE, waste);
    return layout;
  };
  // With these starters the foundations wait for a three, a six, a nine and a queen, so neither 5S
  // nor KD fits. A reset helps only if the waste holds at least two cards, because a single card
  // would just come up again. With two resets used, only the top card of the waste counts.
  const Case cases[] = {
      {"resets left and two cards", with("KD 5S"), 1, true},
      {"resets left and one card", with("5S"), 0, false},
      {"no resets left", with("KD 5S"), 2, false},
      {"the waste's top fits", with("KD 3S"), 2, true},
      {"the card under the waste's top fits", with("3S KD"), 2, false},
      {"the fours' next card", with("QS"), 2, true},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  // KD fits no foundation, so the answer here comes from the stock alone.
  Lay(with("KD"));
  EXPECT_TRUE(solGame->HasMovesLeft()) << "cards in the stock";
  for (const Case& c : cases) {
    LayStockEmpty(c.layout);
    solGame->redealCount = c.resets;
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
}

TEST_F(BetsyTest, TheGameIsWonWithTheFortyFourCardsPlayed) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{BETSY_FIRST_FOUNDATION, "2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH"},
       {BETSY_FIRST_FOUNDATION + 1, "4D 6D 8D 10D QD AD 3D 5D 7D 9D JD KD"},
       {BETSY_FIRST_FOUNDATION + 2, "6C 9C QC 2C 5C 8C JC AC 4C 7C 10C KC"},
       {BETSY_FIRST_FOUNDATION + 3, "8S QS 3S 7S JS 2S 6S 10S AS 5S 9S KS"},
       {BETSY_WASTE, "KH"}});
  solGame->stock->SetCount(0);
  // The score field counts the cards played, without the eight laid out by the deal. Of the 44 to
  // play only KH is missing, so its move brings the field to 44 and GetScore to 44 + 8 = 52.
  solGame->score = 43;
  DragCardTo("KH", BETSY_FIRST_FOUNDATION);
  EXPECT_TRUE(solGame->IsWon());
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_EQ(solGame->GetScore(), 52);
}

class BetsySaveTest : public soltest::ClassicSaveTest {
 protected:
  void SetUp() override {
    ClassicSaveTest::SetUp();
    AddPicture(1030, cardtest::SolidCels(4, 60, 30));
    SelectType(SOL_BETSY);
  }
};

TEST_F(BetsySaveTest, ATableComesBackWithItsResetsAndTheResetButton) {
  ASSERT_NE(OpenRoom(), nullptr);
  DealFirst({});
  auto* betsy = dynamic_cast<Betsy*>(solGame);
  while (solGame->stock->GetCount() > 0) {
    solGame->stock->DealCards();
    Settle();
  }
  betsy->GetResetButton()->Click();
  Settle();
  // The stock's first cards are the spades two and three: the three goes on the ones' two.
  solGame->stock->DealCards();
  Settle();
  solGame->stock->DealCards();
  Settle();
  DragCardTo("3S", BETSY_FIRST_FOUNDATION);
  ASSERT_EQ(Text(BETSY_FIRST_FOUNDATION), "2H 3S");
  while (solGame->stock->GetCount() > 0) {
    solGame->stock->DealCards();
    Settle();
  }
  // One reset is used and one is left, so an empty stock over a filled waste offers the button.
  ASSERT_TRUE(betsy->GetResetButton()->IsVisible());
  ExpectRestoredAsSaved(BETSY_SAVE_BYTES, BETSY_COMMON_OFFSET);
  // Taken anew from solGame, so that the checks look at the game that stands after the restore.
  betsy = dynamic_cast<Betsy*>(solGame);
  EXPECT_EQ(solGame->redealCount, 1);
  EXPECT_TRUE(betsy->GetResetButton()->IsVisible());
  // Eight for the cards laid out by the deal and one for 3S.
  EXPECT_EQ(solGame->GetScore(), 9);
  EXPECT_EQ(FindCard("AS")->GetX(), 560);
  // The first foundation holds 2H and 3S in bytes 0 and 1. Both are cleared in the third case,
  // because clearing the first alone would leave a card after an empty slot. Two resets are the
  // limit, so three is the first count refused.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[0] = 52; }},
      {"a card in two slots", [](auto& s) { s[52] = s[0]; }},
      {"a starter in play in no pile", [](auto& s) { s[0] = 0xFF, s[1] = 0xFF; }},
      {"three resets", [](auto& s) { s[188] = 3; }},
      {"a next y off the table", [](auto& s) { s[148] = 0x7F, s[151] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
