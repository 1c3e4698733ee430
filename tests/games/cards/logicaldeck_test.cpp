/*
 * Builds decks, deals them out and compares the card codes, to check contents, faults, shuffles
 * and hands stacked from settings texts. A deck is dealt from its highest place down: the top
 * index starts at the count less one and ends at -1. Dealt cards keep their places, so SetTopIndex
 * can bring them back. Failed assertions don't end the run; they write to the debug output, where
 * Reported picks them up for the tests to search.
 */
#include "games/cards/logicaldeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gexlib/platform/random.h"
#include "tests/games/cards/cards_fixture.h"

namespace {

using cardtest::Reported;

CardCode C(int32_t rank, int32_t suit) {
  return MakeCardCode(rank, suit);
}

// Leaves the deck empty, with its top index at -1. Element 0 is the card from the highest place.
std::vector<CardCode> DealAll(LogicalDeck& deck) {
  std::vector<CardCode> dealt;
  while (!deck.IsEmpty()) dealt.push_back(deck.DealCard());
  return dealt;
}

TEST(LogicalDeckTest, EveryKindDealsItsCardsFromTheTop) {
  struct Case {
    int32_t kind;
    int32_t count;
    CardCode first, last;  // the first and the last card dealt
  };
  // The counts are suits times ranks: kind 15 has 4 x 8 cards, ranks 7 to 14; kind 12 has 4 x 10
  // and a joker; kind 14 has 4 x 14, 21 trumps and the excuse. The ace is rank 14 in kind 0 but
  // rank 1 in kind 5, so their first and last cards differ.
  const Case cases[] = {
      {0, 52, C(14, 4), C(2, 1)},
      {1, 104, C(14, 4), C(2, 1)},
      {2, 208, C(13, 4), C(1, 1)},
      {3, 312, C(13, 4), C(1, 1)},
      {4, 416, C(13, 4), C(1, 1)},
      {5, 52, C(13, 4), C(1, 1)},
      {6, 104, C(13, 4), C(1, 1)},
      {7, 53, C(15, 0), C(2, 1)},
      {8, 54, C(15, 2), C(2, 1)},
      {9, 0, 0, 0},
      {10, 0, 0, 0},
      {11, 0, 0, 0},
      {12, 41, C(15, 1), C(1, 1)},
      {13, 108, C(15, 2), C(2, 1)},
      {14, 78, C(1, 6), C(1, 1)},
      {15, 32, C(14, 4), C(7, 1)},
      {16, 32, C(14, 4), C(7, 1)},
      {17, 48, C(14, 4), C(9, 1)},
  };
  for (const Case& c : cases) {
    LogicalDeck deck;
    deck.Build(c.kind);
    EXPECT_EQ(deck.GetKind(), c.kind);
    EXPECT_EQ(deck.GetCount(), c.count) << c.kind;
    EXPECT_EQ(deck.IsEmpty(), c.count == 0) << c.kind;
    std::vector<CardCode> dealt = DealAll(deck);
    ASSERT_EQ(int32_t(dealt.size()), c.count) << c.kind;
    // An empty vector has no front and no copies[0], so kinds 9 to 11 stop here.
    if (c.count == 0) continue;
    EXPECT_EQ(dealt.front(), c.first) << c.kind;
    EXPECT_EQ(dealt.back(), c.last) << c.kind;
    // Every card of the kind is there as often as any other: once for each pack.
    std::sort(dealt.begin(), dealt.end());
    std::vector<int32_t> copies;
    for (size_t i = 0; i < dealt.size(); ++i) {
      // Equal codes are neighbours after the sort, so a change of code opens a new counter. Kind 1
      // gives 52 counters of 2.
      if (i == 0 || dealt[i] != dealt[i - 1]) copies.push_back(0);
      ++copies.back();
    }
    EXPECT_EQ(std::count(copies.begin(), copies.end(), copies[0]), int32_t(copies.size()))
        << c.kind;
  }
  // Kind 17 holds every card twice, adjacent before any shuffle.
  LogicalDeck doubled;
  doubled.Build(17);
  std::vector<CardCode> dealt = DealAll(doubled);
  for (size_t i = 0; i < dealt.size(); i += 2) EXPECT_EQ(dealt[i], dealt[i + 1]) << i;
}

TEST(LogicalDeckTest, ContentOfTheSmallAndTheTarotDecks) {
  LogicalDeck tarot;
  tarot.Build(DECK_KIND_TAROT);
  std::vector<CardCode> cards = DealAll(tarot);
  EXPECT_EQ(CountCardsRank1To21(cards.data(), 78, CARD_SUIT_TRUMP), 21);
  EXPECT_EQ(CountCards(cards.data(), 78, CARD_SUIT_HEARTS), 14);
  EXPECT_TRUE(HasCardCode(cards.data(), 78, C(1, CARD_SUIT_EXCUSE)));
  LogicalDeck small;
  small.Build(DECK_KIND_41);
  cards = DealAll(small);
  // Ten ranks give 40 cards only if suit 0 takes in all four suits; the joker makes 41.
  EXPECT_EQ(CountCardsInRankRange(cards.data(), 41, 0, 1, 10), 40);
  EXPECT_EQ(CountRank(cards.data(), 41, CARD_RANK_JOKER), 1);
}

TEST(LogicalDeckTest, FaultsAreReportedAndTouchNothingOutsideTheDeck) {
  LogicalDeck deck;
  std::string report = Reported([&] { deck.Build(18); });
  EXPECT_NE(report.find("Assert: false"), std::string::npos);
  EXPECT_EQ(deck.GetCount(), 0);
  EXPECT_TRUE(deck.IsEmpty());
  CardCode dealt = 1;
  report = Reported([&] { dealt = deck.DealCard(); });
  EXPECT_EQ(dealt, 0) << "an empty deck deals nothing";
  EXPECT_NE(report.find("Assert: FALSE"), std::string::npos);
  EXPECT_EQ(deck.GetTopIndex(), -1);
  report = Reported([&] { EXPECT_FALSE(deck.AddCard(5, 3)); });
  EXPECT_NE(report.find("Assert: false"), std::string::npos) << "no place to put it back";

  deck.Build(DECK_KIND_52);
  report = Reported([&] { EXPECT_FALSE(deck.AddCard(5, 3)); });
  EXPECT_NE(report.find("Assert: false"), std::string::npos) << "a full deck takes no card";
  EXPECT_EQ(deck.DealCard(), C(13, 4));
  EXPECT_EQ(deck.DealCard(), C(12, 4));
  // The king and queen came from places 51 and 50, so the top index is 49. The card goes into
  // place 50, just above it, and the jack in 49 keeps its turn. A full deck has no such dealt
  // place, hence the refusal above.
  EXPECT_TRUE(deck.AddCard(5, 3));
  EXPECT_EQ(deck.DealCard(), C(5, 3)) << "a card put back is dealt next";
  EXPECT_EQ(deck.DealCard(), C(11, 4)) << "and takes no undealt card's place";

  deck.SetTopIndex(60);
  report = Reported([&] { dealt = deck.DealCard(); });
  EXPECT_EQ(dealt, 0) << "a top index beyond the cards built deals nothing";
  EXPECT_NE(report.find("Assert: FALSE"), std::string::npos);

  for (int32_t position : {-1, 52}) {
    report = Reported([&] { EXPECT_FALSE(deck.MoveCardTo(C(5, 3), position)); });
    EXPECT_NE(report.find("Assert: (0<=pos) && (pos<numCards)"), std::string::npos) << position;
  }
  report = Reported([&] { EXPECT_FALSE(deck.MoveCardTo(C(15, 1), 10)); });
  EXPECT_NE(report.find("problem arranging deck"), std::string::npos);
  // The ace goes from place 0 to place 51 without shifting its neighbour: place 50 still holds the
  // card put in by AddCard.
  EXPECT_TRUE(deck.MoveCardTo(C(1, 1), 51));
  deck.SetTopIndex(51);
  EXPECT_EQ(deck.DealCard(), C(1, 1));
  EXPECT_EQ(deck.DealCard(), C(5, 3)) << "the card put back took the queen's dealt place";
}

// Positions over many seeded shuffles: every card lands on every place about equally often.
TEST(LogicalDeckTest, ShuffleIsUniformOverPositions) {
  constexpr int kTrials = 4000, kCards = 52;
  Random generator(20240517);
  std::vector<std::vector<int>> seen(kCards, std::vector<int>(kCards, 0));
  for (int trial = 0; trial < kTrials; ++trial) {
    LogicalDeck deck;
    deck.Build(DECK_KIND_52);
    deck.Shuffle(true, &generator);
    std::vector<CardCode> dealt = DealAll(deck);
    ASSERT_EQ(int(dealt.size()), kCards);
    for (int place = 0; place < kCards; ++place) {
      CardCode code = dealt[size_t(place)];
      // Maps the code to 0 to 51: C(1, 1) gives 0, C(13, 4) gives 3 * 13 + 12 = 51. This needs a
      // kind with the ace as rank 1, since rank 14 of suit 4 would give 52, beyond the table.
      int card = (GetSuit(code) - 1) * 13 + GetRank(code) - 1;
      ++seen[size_t(card)][size_t(place)];
    }
  }
  double expected = double(kTrials) / kCards, chiSquare = 0;
  for (const std::vector<int>& row : seen)
    for (int count : row) chiSquare += (count - expected) * (count - expected) / expected;
  // 52 x 51 degrees of freedom: mean 2652, standard deviation about 73; a loose bound each way.
  EXPECT_GT(chiSquare, 2652 - 6 * 73);
  // The limits are 2214 and 3090; the lower one catches counts that are too even to be chance.
  EXPECT_LT(chiSquare, 2652 + 6 * 73);
}

TEST(LogicalDeckTest, ShuffleWithoutResetKeepsTheTopIndexButMixesEveryPlace) {
  Random generator(99);
  LogicalDeck deck;
  deck.Build(DECK_KIND_52);
  for (int i = 0; i < 10; ++i) deck.DealCard();
  deck.Shuffle(false, &generator);
  // Ten deals took the index from 51 to 41, and a shuffle without reset leaves it there. Setting
  // it back to 51 makes the ten dealt cards come out too, so the whole deck can be compared.
  EXPECT_EQ(deck.GetTopIndex(), 41);
  deck.SetTopIndex(51);
  std::vector<CardCode> all = DealAll(deck);
  LogicalDeck fresh;
  fresh.Build(DECK_KIND_52);
  std::vector<CardCode> ordered = DealAll(fresh);
  EXPECT_NE(all, ordered);
  std::sort(all.begin(), all.end());
  std::sort(ordered.begin(), ordered.end());
  EXPECT_EQ(all, ordered);
  // Without a generator the shell's numbers shuffle.
  shelltest::TestApplication app;
  fresh.Build(DECK_KIND_52);
  fresh.Shuffle(true, nullptr);
  EXPECT_NE(DealAll(fresh), DealAll(deck));
}

class StackedDeckTest : public testing::Test {
 protected:
  // The seed is the same on each call, so two calls with one kind differ only by the stacking; 0
  // hands of 0 cards give the plain shuffle to compare with. The shuffle has to come before the
  // stacking, or it would scatter the hands.
  std::vector<CardCode> Stack(int32_t kind, int32_t hands, int32_t cards, bool interleaved,
                              std::string* report = nullptr) {
    LogicalDeck deck;
    deck.Build(kind);
    Random generator(5);
    deck.Shuffle(true, &generator);
    std::string reported =
        Reported([&] { deck.ArrangeFromIni(hands, cards, "Test", interleaved); });
    if (report) *report = reported;
    return DealAll(deck);
  }
  shelltest::TestApplication app;
};

TEST_F(StackedDeckTest, InterleavedHandsAreDealtInTurnWithTheAceEitherWay) {
  app.ini.values["TestHand0"] = "AS KS QS";
  app.ini.values["TestHand1"] = "2H 3H 4H";
  std::string report;
  // In turn, the place is card * hands + hand: KS, second in hand 0, goes to 1 * 2 + 0 = 2. The
  // letters C, D, H and S are suits 1 to 4.
  std::vector<CardCode> dealt = Stack(DECK_KIND_52_ACES_HIGH, 2, 3, true, &report);
  EXPECT_EQ(std::vector<CardCode>(dealt.begin(), dealt.begin() + 6),
            (std::vector<CardCode>{C(14, 4), C(2, 3), C(13, 4), C(3, 3), C(12, 4), C(4, 3)}));
  EXPECT_EQ(report, "");
  dealt = Stack(DECK_KIND_52, 2, 3, true, &report);
  EXPECT_EQ(std::vector<CardCode>(dealt.begin(), dealt.begin() + 6),
            (std::vector<CardCode>{C(1, 4), C(2, 3), C(13, 4), C(3, 3), C(12, 4), C(4, 3)}))
      << "the low ace is found by the retry";
  EXPECT_EQ(report.find("Assert"), std::string::npos);
}

TEST_F(StackedDeckTest, HandAfterHandPlacesNoAceOfTheOtherKind) {
  app.ini.values["TestHand0"] = "AS KS QS";
  app.ini.values["TestHand1"] = "2H 3H 4H";
  std::string report;
  // Hand after hand, the place is hand * cards + card: 2H goes to 1 * 3 + 0 = 3. The ace gets no
  // second try as the other rank here, so place 0 keeps its shuffled card.
  std::vector<CardCode> dealt = Stack(DECK_KIND_52, 2, 3, false, &report);
  std::vector<CardCode> unstacked = Stack(DECK_KIND_52, 0, 0, false);
  EXPECT_EQ(dealt[0], unstacked[0]) << "no ace of spades was put on top";
  EXPECT_EQ(std::vector<CardCode>(dealt.begin() + 1, dealt.begin() + 6),
            (std::vector<CardCode>{C(13, 4), C(12, 4), C(2, 3), C(3, 3), C(4, 3)}));
  EXPECT_EQ(report.find("Assert"), std::string::npos) << "and reports nothing";
  dealt = Stack(DECK_KIND_52_ACES_HIGH, 2, 3, false);
  EXPECT_EQ(std::vector<CardCode>(dealt.begin(), dealt.begin() + 6),
            (std::vector<CardCode>{C(14, 4), C(13, 4), C(12, 4), C(2, 3), C(3, 3), C(4, 3)}));
}

TEST_F(StackedDeckTest, BadTextsAndTooManyCardsAreReported) {
  // A card the deck lacks, a text that ends after the rank, a character that names no card, and
  // a hand shorter than the others: each such place keeps its shuffled card.
  app.ini.values["TestHand0"] = "JoC 5D";
  app.ini.values["TestHand1"] = "7C K";
  app.ini.values["TestHand2"] = "XX 9S";
  app.ini.values["TestHand3"] = "8H";
  std::string report;
  std::vector<CardCode> unstacked = Stack(DECK_KIND_52, 0, 0, true);
  std::vector<CardCode> dealt = Stack(DECK_KIND_52, 4, 2, true, &report);
  EXPECT_NE(report.find("Assert: success"), std::string::npos) << "no joker in the deck";
  EXPECT_NE(report.find("Assert: FALSE"), std::string::npos) << "the bad texts";
  // With four hands in turn the place is card * 4 + hand: 5D, second in hand 0, lands on 4 and 9S,
  // second in hand 2, on 6.
  EXPECT_EQ(dealt[1], C(7, 1));
  EXPECT_EQ(dealt[3], C(8, 3));
  EXPECT_EQ(dealt[4], C(5, 2));
  EXPECT_EQ(dealt[6], C(9, 4));
  std::vector<CardCode> sorted = dealt, all = unstacked;
  std::sort(sorted.begin(), sorted.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(sorted, all) << "stacking only moves cards";

  // More hands than five, and more cards than the deck holds, stop at their limits.
  for (int h = 0; h < 7; ++h) app.ini.values["TestHand" + std::to_string(h)] = "2C 3C 4C 5C";
  app.ini.values["TestHand5"] = "KH";
  // Even five hands of 20 are 100 cards, more than 52, so both limits report. The hands name the
  // same four cards again and again, and the sorted result shows that a repeat moves a card and
  // doesn't copy it.
  dealt = Stack(DECK_KIND_52, 7, 20, false, &report);
  EXPECT_NE(report.find("Assert: nHands <= 5"), std::string::npos);
  EXPECT_NE(report.find("Assert: nHands * nCardsPerHand <= numCards"), std::string::npos);
  sorted = dealt;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, all);
}

}  // namespace
