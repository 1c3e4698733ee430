#include "games/solitaire/games/euchresol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/games/euchredialogs.h"
#include "games/solitaire/model/games/soleuchre.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

constexpr int32_t S = 0, C = 1, D = 2, H = 3;
constexpr int32_t A = 1, J = 11, Q = 12, K = 13;

struct Card {
  int32_t rank, suit;
};

// The deck from its top (dealt first): the player's five cards, the up-card, then North's stock
// in the order it turns its cards.
const std::vector<Card> kScriptedDeck = {{J, H}, {J, D},  {A, H},  {K, S}, {9, C}, {10, H},
                                         {9, S}, {Q, H},  {K, H},  {A, S}, {9, D}, {10, S},
                                         {J, S}, {Q, S},  {10, C}, {J, C}, {Q, C}, {K, C},
                                         {A, C}, {10, D}, {Q, D},  {K, D}, {A, D}, {9, H}};

class EuchreTest : public soltest::VariantGameTest {
 protected:
  void SetUp() override {
    VariantGameTest::SetUp();
    for (int32_t picture : EUCHRE_SUIT_PICTURES)
      AddPicture(picture, cardtest::SolidCels(4, 54, 64));
    AddPicture(EUCHRE_TRUMP_LABEL_PICTURE, cardtest::SolidCels(1, 70, 28));
    SelectType(SOL_EUCHRESOL);
  }
  static EuchreSol* Game() { return dynamic_cast<EuchreSol*>(solGame); }
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  // Deals the scripted deck: its first card is the deck's top.
  void ScriptedDeal(const std::vector<Card>& cards) {
    const int32_t top = int32_t(cards.size()) - 1;
    for (int32_t i = 0; i <= top; ++i)
      solGame->dealOrder[top - i] = uint8_t(cards[size_t(i)].rank | cards[size_t(i)].suit << 4);
    solGame->sameDealRequested = true;
    solGame->StartNewDeal();
    Settle();
  }
  // Plays the player's card (a right click sends it to the trick) and lets North answer.
  void Play(int32_t pile) {
    SolCard* card = Pile(pile)->GetTopCard();
    ASSERT_NE(card, nullptr) << pile;
    RightClick(card->GetX() + 30, card->GetY() + 40);
    Settle();
  }
  static std::string Number(int32_t k) {
    gexText* text =
        Game()->GetStandingsDialog()->GetText(SolEuchreStandingsDialog::FIRST_NUMBER + k);
    return text && text->GetText() ? text->GetText() : "";
  }
  static bool SaveEnabled() { return roomSol->IsMenuItemEnabled(SOL_CMD_SAVE); }
};

TEST_F(EuchreTest, AScriptedHandOrderedUpEndsWithTheStandings) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  ScriptedDeal(kScriptedDeck);
  ASSERT_NE(Game()->GetBidDialog(), nullptr);
  EXPECT_TRUE(Game()->GetBidDialog()->IsShown());
  EXPECT_EQ(solGame->stock->GetCount(), EUCHRE_STOCK_SIZE);
  EXPECT_EQ(Pile(EUCHRE_UP_CARD)->GetTopCard()->GetSuit(), H);
  // No card is played before trump is made.
  EXPECT_FALSE(Pile(EUCHRE_PLAYED)->CanAccept(Pile(0)->GetTopCard()));
  Game()->GetBidDialog()->OnButton(SolPassTakeOrAloneDialog::ORDER_UP);
  EXPECT_EQ(Game()->trumpSuit, H);
  EXPECT_FALSE(Game()->GetBidDialog()->IsShown());
  EXPECT_TRUE(Game()->GetTrumpIndicator()->IsVisible());
  EXPECT_EQ(Game()->GetTrumpIndicator()->GetView(), EUCHRE_SUIT_PICTURES[H]);
  EXPECT_TRUE(SaveEnabled());
  // The right bower is answered by the ordered-up ten, North's first card.
  Play(0);
  EXPECT_EQ(Game()->tricksWon, 1);
  EXPECT_EQ(Pile(EUCHRE_UP_CARD)->Size(), 0);
  EXPECT_EQ(solGame->stock->GetCount(), EUCHRE_STOCK_SIZE);
  // The left bower leads trump: North turns the nine of spades, then the queen of hearts.
  Play(1);
  EXPECT_EQ(Game()->tricksWon, 2);
  EXPECT_EQ(solGame->stock->GetCount(), EUCHRE_STOCK_SIZE - 2);
  Play(2);
  EXPECT_EQ(Game()->tricksWon, 3);
  // North's ace of spades takes the king, and North leads the nine of diamonds.
  Play(3);
  EXPECT_EQ(Game()->tricksWon, 3);
  EXPECT_FALSE(Game()->playerLeads);
  ASSERT_EQ(Pile(EUCHRE_NORTH)->Size(), 1);
  EXPECT_EQ(Pile(EUCHRE_NORTH)->GetTopCard()->GetSuit(), D);
  EXPECT_TRUE(SaveEnabled()) << "North has led; the player is to play";
  Play(4);
  ASSERT_NE(Game()->GetStandingsDialog(), nullptr);
  EXPECT_TRUE(Game()->GetStandingsDialog()->IsShown());
  const std::vector<std::string> standings = {Number(0), Number(1), Number(2),
                                              Number(3), Number(4), Number(5)};
  EXPECT_EQ(standings, (std::vector<std::string>{"3", "2", "1", "0", "1", "0"}));
  EXPECT_EQ(solGame->GetScore(), 1);
  // OK deals the next hand; the points carry over.
  Game()->GetStandingsDialog()->OnButton(SolEuchreStandingsDialog::OK);
  Settle();
  EXPECT_FALSE(Game()->GetStandingsDialog()->IsShown());
  EXPECT_EQ(Game()->yourPoints, 1);
  EXPECT_EQ(Game()->trumpSuit, EUCHRE_NO_TRUMP);
  EXPECT_TRUE(Game()->GetBidDialog()->IsShown());
}

// North's cards lie on the table from the deal's first card, so the bidding never opens over a
// table that does not show them yet.
TEST_F(EuchreTest, NorthsCardsShowBeforeTheBiddingOpens) {
  ASSERT_NE(OpenRoom(), nullptr);
  Game()->GetBidDialog()->OnButton(SolPassTakeOrAloneDialog::ORDER_UP);
  Settle();
  // Cards that fly take ticks to land, so the deal can be seen under way.
  solShell->player.GetGameSettings()->speed = 3;
  solGame->StartNewDeal();
  for (int32_t tick = 0; tick < 60 && !solGame->dealing; ++tick) Cycles(1);
  Cycles(2);
  ASSERT_TRUE(solGame->dealing);
  EXPECT_TRUE(solGame->stock->IsVisible());
  EXPECT_TRUE(Game()->GetBidDialog() == nullptr || !Game()->GetBidDialog()->IsShown());
  Settle();
  ASSERT_NE(Game()->GetBidDialog(), nullptr);
  EXPECT_TRUE(Game()->GetBidDialog()->IsShown());
  EXPECT_TRUE(solGame->stock->IsVisible());
}

TEST_F(EuchreTest, APassOffersTheOtherThreeSuitsAndTurnsTheUpCardDown) {
  ASSERT_NE(OpenRoom(), nullptr);
  ScriptedDeal(kScriptedDeck);
  Game()->GetBidDialog()->GetCheckBox(SolPassTakeOrAloneDialog::ALONE)->Check();
  Game()->GetBidDialog()->OnButton(SolPassTakeOrAloneDialog::PASS);
  EXPECT_TRUE(Game()->alone) << "set at the pass";
  EXPECT_FALSE(Game()->GetBidDialog()->GetCheckBox(SolPassTakeOrAloneDialog::ALONE)->IsChecked());
  SolPickTrumpDialog* pick = Game()->GetPickTrumpDialog();
  ASSERT_NE(pick, nullptr);
  EXPECT_TRUE(pick->IsShown());
  for (int32_t suit = 0; suit < 4; ++suit)
    EXPECT_EQ(pick->GetButton(SolPickTrumpDialog::FIRST_SUIT + suit)->IsEnabled(), suit != H)
        << suit;
  pick->OnButton(SolPickTrumpDialog::FIRST_SUIT + S);
  EXPECT_EQ(Game()->trumpSuit, S);
  EXPECT_FALSE(pick->IsShown());
  EXPECT_FALSE(Pile(EUCHRE_UP_CARD)->GetTopCard()->IsVisible());
  // North answers the jack of hearts from its stock: the nine of spades trumps it, and North
  // leads the next trick with the queen of hearts.
  Play(0);
  EXPECT_EQ(Game()->tricksWon, 0);
  EXPECT_FALSE(Game()->playerLeads);
  EXPECT_EQ(solGame->stock->GetCount(), EUCHRE_STOCK_SIZE - 2);
  ASSERT_EQ(Pile(EUCHRE_NORTH)->Size(), 1);
  EXPECT_EQ(Pile(EUCHRE_NORTH)->GetTopCard()->GetRank(), Q);
}

TEST_F(EuchreTest, TheHandOverTestChangesNothingAndNorthOutOfCardsGivesThePlayerTheRest) {
  ASSERT_NE(OpenRoom(), nullptr);
  ScriptedDeal(kScriptedDeck);
  Game()->GetBidDialog()->OnButton(SolPassTakeOrAloneDialog::ORDER_UP);
  EXPECT_FALSE(Game()->IsHandOver());
  solGame->stock->SetCount(0);
  EXPECT_TRUE(Game()->IsHandOver());
  EXPECT_TRUE(Game()->IsHandOver());
  EXPECT_EQ(Game()->tricksWon, 0);
  EXPECT_EQ(Pile(0)->Size(), 1);
  Game()->FinishTrick();
  EXPECT_EQ(Game()->tricksWon, EUCHRE_TRICKS);
  EXPECT_EQ(Game()->yourPoints, 2);
}

TEST_F(EuchreTest, SavingWaitsWhileNorthTurnsItsCards) {
  ASSERT_NE(OpenRoom(), nullptr);
  ScriptedDeal(kScriptedDeck);
  Game()->GetBidDialog()->OnButton(SolPassTakeOrAloneDialog::PASS);
  Game()->GetPickTrumpDialog()->OnButton(SolPickTrumpDialog::FIRST_SUIT + C);
  ASSERT_TRUE(SaveEnabled());
  SolCard* card = Pile(1)->GetTopCard();
  RightClick(card->GetX() + 30, card->GetY() + 40);
  // North turns card after card looking for a diamond or a club; the game cannot be saved then.
  bool sawNorthTurn = false;
  for (int32_t i = 0; i < 2000 && !IsIdle(); ++i) {
    Cycles(1);
    if (Pile(EUCHRE_NORTH)->Size() > 0) {
      sawNorthTurn = true;
      EXPECT_FALSE(SaveEnabled()) << i;
    }
  }
  EXPECT_TRUE(sawNorthTurn);
  EXPECT_TRUE(SaveEnabled());
}

class EuchreSaveTest : public soltest::SolSavingTest<EuchreTest> {};

TEST_F(EuchreSaveTest, AHandComesBackAtItsTrickAndDamagedCopiesAreRefused) {
  ASSERT_NE(OpenRoom(), nullptr);
  ScriptedDeal(kScriptedDeck);
  Game()->GetBidDialog()->OnButton(SolPassTakeOrAloneDialog::ORDER_UP);
  Play(0);
  ASSERT_EQ(Game()->tricksWon, 1);
  Game()->yourPoints = 4;
  Game()->northPoints = 7;
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), 1448u);
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Game()->trumpSuit, H);
  EXPECT_EQ(Game()->tricksWon, 1);
  EXPECT_EQ(Game()->yourPoints, 4);
  EXPECT_EQ(Game()->northPoints, 7);
  EXPECT_TRUE(Game()->playerLeads);
  EXPECT_TRUE(Game()->GetTrumpIndicator()->IsVisible());
  EXPECT_EQ(Pile(1)->GetTopCard()->GetRank(), J);
  // The hand goes on from there.
  Play(1);
  EXPECT_EQ(Game()->tricksWon, 2);
  ExpectDamagedCopiesRefused({
      {"a trump of 4", [](auto& s) { s[72] = 4; }},
      {"six tricks", [](auto& s) { s[74] = 6; }},
      {"a leader flag of 2", [](auto& s) { s[80] = 2; }},
      {"a card number of 24", [](auto& s) { s[2] = 24; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
