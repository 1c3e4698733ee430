/*
 * Checks suits, cards, decks and hands, from the byte a card packs into up to dealing and laying
 * out. The suit conversions and single cards come first, then decks that give cards their rank,
 * suit and pictures and hand them out, and last the position and priority a hand offers its next
 * card. Settings and cardShell are shared state that decides which picture a card shows, so a test
 * that changes the front midway restores it before relying on the default again. Calls expected to
 * fail run inside Reported, whose returned text is searched for the assertion.
 */
#include "games/cards/tavrincard.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "gexlib/platform/random.h"
#include "tests/games/cards/cards_fixture.h"

namespace {

using cardtest::Reported;

TEST(CardSuitTest, ActorSuitsMapToCardCodeSuitsAndBack) {
  // Indexed by the actor suit 0 to 3, so the loop below proves the two conversions undo each other
  // for all four suits.
  const int32_t codeSuits[4] = {CARD_SUIT_SPADES, CARD_SUIT_CLUBS, CARD_SUIT_DIAMONDS,
                                CARD_SUIT_HEARTS};
  for (int32_t actor = 0; actor < 4; ++actor) {
    EXPECT_EQ(ToCardCodeSuit(actor), codeSuits[actor]);
    EXPECT_EQ(FromCardCodeSuit(codeSuits[actor]), actor);
  }
  for (int32_t bad : {-1, 4}) {
    // Starting from 0 makes sure the 4 comes from the call: a bad suit is reported and answered
    // with 4, one past the last actor suit.
    int32_t suit = 0;
    std::string report = Reported([&] { suit = ToCardCodeSuit(bad); });
    EXPECT_EQ(suit, 4);
    EXPECT_NE(report.find("Assert: false"), std::string::npos);
  }
  // 0 is a good actor suit but not a card code, so the two directions refuse different values.
  for (int32_t bad : {0, 5}) {
    int32_t suit = 0;
    std::string report = Reported([&] { suit = FromCardCodeSuit(bad); });
    EXPECT_EQ(suit, 4);
    EXPECT_NE(report.find("Assert: false"), std::string::npos);
  }
}

using TavrinCardTest = cardtest::CardsTest;

TEST_F(TavrinCardTest, PackedBytesHoldRankAndSuit) {
  AddCardPictures();
  struct Case {
    int32_t rank, suit;
    uint8_t packed;
    int32_t cel;  // on the default sheet
  };
  // The packed byte is suit * 16 + rank, so suit 3 with rank 13 gives 0x3D. On the default sheet a
  // suit runs from the two to the ace: suit 3 starts at cel 26, which puts rank 13 at 26 + 11 = 37
  // and the ace at 26 + 12 = 38. Suit 1 starts at 0 and suit 0 at 39. An ace takes the last cel of
  // its suit whether its rank is 1 or 14.
  const Case cases[] = {{13, 3, 0x3D, 37}, {1, 3, 0x31, 38}, {13, 0, 0x0D, 50}, {14, 1, 0x1E, 12}};
  for (const Case& c : cases) {
    TavrinCard card;
    card.SetRank(c.rank);
    card.SetSuit(c.suit);
    EXPECT_EQ(card.GetPackedCode(), c.packed);
    TavrinCard restored;
    EXPECT_TRUE(restored.SetFromPackedCode(c.packed));
    EXPECT_EQ(restored.GetRank(), c.rank);
    EXPECT_EQ(restored.GetSuit(), c.suit);
    EXPECT_EQ(restored.GetFacePicture(), cardtest::kDefaultFront);
    restored.Init();
    restored.ShowFace();
    EXPECT_EQ(restored.GetCel(), c.cel) << int(c.packed);
  }
  // A byte from a damaged file that names no card leaves the card as it was.
  for (uint8_t bad : {0x00, 0x0F, 0x4D, 0xF5}) {
    // 0x00 and 0x0F fail by their ranks, 0 and 15; 0x4D and 0xF5 fail by their suits, 4 and 15.
    // Rank 7 and suit 2 match none of these bytes, so a half-applied one would show.
    TavrinCard card;
    card.SetRank(7);
    card.SetSuit(2);
    bool taken = true;
    std::string report = Reported([&] { taken = card.SetFromPackedCode(bad); });
    EXPECT_FALSE(taken) << int(bad);
    EXPECT_NE(report.find("Assert: false"), std::string::npos);
    EXPECT_EQ(card.GetRank(), 7);
    EXPECT_EQ(card.GetSuit(), 2);
  }
}

TEST_F(TavrinCardTest, FaceAndBackFollowTheCurrentPictures) {
  AddCardPictures();
  TavrinDeck deck;
  auto* card = new TavrinCard();
  ASSERT_TRUE(deck.AddCard(card, 5, CARD_ACTOR_HEARTS, false));
  card->ShowBack();
  EXPECT_FALSE(card->IsFaceUp());
  EXPECT_TRUE(card->IsVisible());
  EXPECT_EQ(card->GetView(), cardtest::kDefaultBack);
  EXPECT_EQ(card->GetCel(), 0);
  card->ShowFace();
  EXPECT_TRUE(card->IsFaceUp());
  EXPECT_EQ(card->GetView(), cardtest::kDefaultFront);
  // Suit 3 starts at cel 26, and the five is the fourth cel counted from the two.
  EXPECT_EQ(card->GetCel(), 26 + 3);
  // A change of card fronts shows at the next turn.
  Settings().cardFront = 27127;
  // This front has one picture per card instead of a sheet: 27127 + suit 3 * 13 + (rank 5 - 1),
  // shown at cel 0.
  card->ShowFace();
  EXPECT_EQ(card->GetView(), 27127 + 39 + 4);
  EXPECT_EQ(card->GetFacePicture(), 27127 + 39 + 4);
  EXPECT_EQ(card->GetCel(), 0);
  Settings().cardFront = cardtest::kDefaultFront;
  // The gap picture stays when the card is turned face up.
  card->ShowBack();
  card->SetView(CARD_GAP_PICTURE);
  card->ShowFace();
  EXPECT_TRUE(card->IsFaceUp());
  EXPECT_EQ(card->GetView(), CARD_GAP_PICTURE);
  // With ShowAllHands a face-down card shows its face.
  card->SetView(cardtest::kDefaultBack);
  // The view was first set back to the default because a gap picture survives being turned face
  // up.
  cardShell->SetShowAllHands(true);
  card->ShowBack();
  EXPECT_TRUE(card->IsFaceUp());
  EXPECT_EQ(card->GetView(), cardtest::kDefaultFront);
  card->Clear();
  EXPECT_FALSE(card->IsFaceUp());
  EXPECT_FALSE(card->IsInPlay());
}

TEST_F(TavrinCardTest, DeckBuildsFromTheFrontAndDealsFromTheTopIndex) {
  Settings().cardFront = 27127;
  Settings().cardBack = 3150745;
  TavrinDeck deck;
  TavrinCard* first = new TavrinCard();
  TavrinCard* second = new TavrinCard();
  // The last argument raises the ace from rank 1 to 14, but its picture stays at suit 1 * 13 + 0 =
  // 13. Working the picture out from the raised rank would give 13 + 13 = 26, which is past this
  // suit's thirteen.
  ASSERT_TRUE(deck.AddCard(first, 1, CARD_ACTOR_CLUBS, true));
  ASSERT_TRUE(deck.AddCard(second, 12, CARD_ACTOR_SPADES, false));
  EXPECT_EQ(deck.At(0), second) << "the card added last lies at index 0";
  EXPECT_EQ(first->GetRank(), 14) << "an ace made high";
  EXPECT_EQ(first->GetFacePicture(), 27127 + 13) << "keeps the ace's picture";
  EXPECT_EQ(first->GetBackPicture(), 3150745);
  EXPECT_EQ(second->GetFacePicture(), 27127 + 11);
  EXPECT_TRUE(first->IsAttached());

  // Each pair has one value out of range. The deck does not take a refused card, so the unique_ptr
  // still owns and frees it.
  for (auto [rank, suit] : {std::pair{0, 1}, std::pair{15, 1}, std::pair{5, 4}, std::pair{5, -1}}) {
    auto bad = std::make_unique<TavrinCard>();
    bool taken = true;
    std::string report = Reported([&] { taken = deck.AddCard(bad.get(), rank, suit, false); });
    EXPECT_FALSE(taken) << rank << " " << suit;
    EXPECT_NE(report.find("Assert: "), std::string::npos);
  }
  EXPECT_EQ(deck.Size(), 2);

  TavrinCard* dealt = second;
  std::string report = Reported([&] { dealt = deck.DealTopCard(); });
  EXPECT_EQ(dealt, nullptr) << "a new deck has nothing to deal";
  EXPECT_NE(report.find("Assert: FALSE"), std::string::npos);
  // Dealing takes the card at the top index and then lowers the index: 1 gives first, 0 gives
  // second, and -1 means nothing is left. Adding cards does not make them ready to deal; the index
  // has to be set.
  deck.SetTopIndex(1);
  EXPECT_EQ(deck.DealTopCard(), first);
  EXPECT_EQ(deck.DealTopCard(), second);
  EXPECT_EQ(deck.GetTopIndex(), -1);
  report = Reported([&] { dealt = deck.DealTopCard(); });
  EXPECT_EQ(dealt, nullptr) << "every card dealt";
  EXPECT_NE(report.find("Assert: FALSE"), std::string::npos);
}

// The shuffle makes five passes of n - 1 draws each (none for a single card) and keeps every card.
TEST_F(TavrinCardTest, ShuffleDrawsFivePassesOfNumbers) {
  for (int32_t cards : {1, 2, 13}) {
    TavrinDeck deck;
    std::set<gexObject*> before;
    for (int32_t i = 0; i < cards; ++i) {
      auto* card = new TavrinCard();
      deck.AddCard(card, i % 13 + 1, i % 4, false);
      before.insert(card);
    }
    app.poRandom->Seed(31);
    deck.Shuffle();
    // The number drawn next reveals how many the shuffle used. Replaying the seed with 5 * (n - 1)
    // draws must lead to the same number: 60 draws for 13 cards, 5 for two, none for one.
    int next = RandomInt(1000);
    app.poRandom->Seed(31);
    for (int32_t pass = 0; pass < 5; ++pass)
      for (int32_t k = cards - 1; k >= 1; --k) RandomInt(k + 1);
    EXPECT_EQ(next, RandomInt(1000)) << cards;
    std::set<gexObject*> after;
    for (int32_t i = 0; i < deck.Size(); ++i) after.insert(deck.At(i));
    EXPECT_EQ(after, before);
  }
}

TEST(HandTest, NextPositionStepsByTheFan) {
  struct Case {
    int32_t fan;
    int32_t dx, dy;
  };
  // Fans other than the two named ones leave the position alone. Fanned down from y = 50, two
  // steps reach 84 and one step back gives 67.
  const Case cases[] = {{HAND_FAN_DOWN, 0, 17}, {HAND_FAN_RIGHT, 20, 0}, {2, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    Hand hand;
    hand.SetFanDirection(c.fan);
    hand.nextX = 100;
    hand.nextY = 50;
    hand.AdvancePosition();
    hand.AdvancePosition();
    EXPECT_EQ(hand.nextX, 100 + 2 * c.dx) << c.fan;
    EXPECT_EQ(hand.nextY, 50 + 2 * c.dy) << c.fan;
    hand.RetreatPosition();
    EXPECT_EQ(hand.nextX, 100 + c.dx) << c.fan;
    EXPECT_EQ(hand.nextY, 50 + c.dy) << c.fan;
  }
  Hand hand;
  TavrinCard a, b;
  EXPECT_EQ(hand.GetNextPriority(), 5);
  hand.Add(&a);
  hand.Add(&b);
  EXPECT_EQ(hand.GetNextPriority(), 7);
  // a and b are declared after hand and so are destroyed before it; the hand is emptied while its
  // cards still exist.
  hand.Clear();
}

}  // namespace
