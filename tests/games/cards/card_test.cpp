/*
 * Checks the card functions from the packed code upwards: names and their parsing, arrays of
 * cards, sort and trick orders, and the picture and cel a card is drawn with. Arrays are passed
 * with their capacity, and a 0 entry is an empty slot. Misuse is run inside Reported, which
 * returns the assertion text, so a test can check both the report and the fallback value or the
 * untouched array. The picture tests run on the CardsTest fixture, whose settings, room and shell
 * decide which card set is used.
 */
#include "games/cards/card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gexlib/platform/random.h"
#include "tests/games/cards/cards_fixture.h"

namespace {

using cardtest::Reported;

// Rank comes first, then suit: C(13, 4) is the king of spades.
CardCode C(int32_t rank, int32_t suit) {
  return MakeCardCode(rank, suit);
}

constexpr int32_t kDefaultFrontForTests = cardtest::kDefaultFront;
constexpr int32_t kJokerBase = cardtest::kJokerBase;
constexpr int32_t kClubs = CARD_SUIT_CLUBS, kDiamonds = CARD_SUIT_DIAMONDS,
                  kHearts = CARD_SUIT_HEARTS, kSpades = CARD_SUIT_SPADES;

TEST(CardCodeTest, PacksRankAndSuitAndTellsColours) {
  // The suit is in the high byte and the rank in the low one: 4 and 14 give 0x04 and 0x0E.
  EXPECT_EQ(C(14, 4), 0x040E);
  EXPECT_EQ(GetRank(0x040E), 14);
  EXPECT_EQ(GetSuit(0x040E), 4);
  EXPECT_EQ(WithRank(C(5, 3), 12), C(12, 3));
  EXPECT_EQ(WithSuit(C(5, 3), 1), C(5, 1));
  EXPECT_FALSE(IsCardCode(CARD_EMPTY));
  EXPECT_FALSE(IsCardCode(CARD_NONE));
  for (int32_t suit = 0; suit <= 6; ++suit)
    for (int32_t rank = 1; rank <= 21; ++rank) EXPECT_TRUE(IsCardCode(C(rank, suit)));
  // Only clubs and spades are black: no suit, trumps and the excuse count red.
  const int32_t black[7] = {0, 1, 0, 0, 1, 0, 0};
  for (int32_t suit = 0; suit <= 6; ++suit) {
    EXPECT_EQ(IsBlackCard(C(7, suit)), black[suit]) << suit;
    EXPECT_EQ(IsBlack(C(7, suit)), black[suit] == 1) << suit;
    EXPECT_EQ(IsRed(C(7, suit)), black[suit] == 0) << suit;
  }
  EXPECT_TRUE(IsRed(C(CARD_RANK_JOKER, CARD_SUIT_ANY)));
  EXPECT_TRUE(IsRed(C(21, CARD_SUIT_TRUMP)));
}

TEST(CardTextTest, FormatsShortNames) {
  struct Case {
    int32_t rank, suit;
    bool french;
    const char* text;
  };
  // In English names ranks 1 and 14 are both A. In French names 11 to 14 are V, C, D and R and the
  // ace is a plain 1, but a trump keeps its number, so 11 of suit 5 is 11T. A suit without a
  // letter is left out, as in 7 of suit 9.
  const Case cases[] = {
      {10, 3, false, "10H"}, {14, 4, false, "AS"},     {1, 4, false, "AS"},  {15, 2, false, "JoD"},
      {15, 0, false, "Jo"},  {11, 1, false, "JC"},     {12, 2, false, "QD"}, {13, 3, false, "KH"},
      {2, 1, false, "2C"},   {1, 6, false, "AE"},      {7, 9, false, "7"},   {12, 1, true, "CC"},
      {21, 5, true, "21T"},  {11, 5, true, "11T"},     {14, 5, true, "14T"}, {11, 3, true, "VH"},
      {13, 4, true, "DS"},   {14, 2, true, "RD"},      {1, 1, true, "1C"},   {1, 6, true, "1E"},
      {15, 1, true, "15C"},  {255, 255, false, "255"},
  };
  for (const Case& c : cases) {
    char buffer[CARD_NAME_BUFFER_SIZE];
    FormatCardName(buffer, c.rank, c.suit, c.french);
    EXPECT_STREQ(buffer, c.text) << c.rank << " " << c.suit << " " << c.french;
  }
}

TEST(CardTextTest, ParsesCardsOfAText) {
  struct Case {
    const char* text;
    int32_t n;
    int32_t rank, suit;
    bool reported;
  };
  // n counts the cards from 0, and one space parts them. A capital A is rank 14 and a small a rank
  // 1. French and English letters are read alike, so C is the knight as a rank and clubs as a
  // suit. In the last row the second space makes card 1 an empty text, which is reported.
  const Case cases[] = {
      {"10H AS aS JoC 21T", 0, 10, 3, false},
      {"10H AS aS JoC 21T", 1, 14, 4, false},
      {"10H AS aS JoC 21T", 2, 1, 4, false},
      {"10H AS aS JoC 21T", 3, 15, 1, false},
      {"10H AS aS JoC 21T", 4, 21, 5, false},
      {"JoA", 0, 15, 0, false},
      {"5H 10S", 1, 10, 4, false},
      {"5H 10S", 2, 0, 0, false},  // past the last card
      {"5H 10S", 9, 0, 0, false},
      {"", 0, 0, 0, false},
      {"1C RD VH DS CC QH 1E", 1, 14, 2, false},
      {"1C RD VH DS CC QH 1E", 2, 11, 3, false},
      {"1C RD VH DS CC QH 1E", 3, 13, 4, false},
      {"1C RD VH DS CC QH 1E", 4, 12, 1, false},
      {"1C RD VH DS CC QH 1E", 6, 1, 6, false},
      // Texts that end after the rank, and characters that name no rank or suit.
      {"K", 0, 13, 0, true},
      {"AS 10", 1, 10, 0, true},
      {"AS Jo", 1, 15, 0, true},
      {"XS", 0, 0, 4, true},
      {"0H", 0, 0, 3, true},
      {"Jx", 0, 11, 0, true},
      {"AS  KS", 1, 0, 0, true},
  };
  for (const Case& c : cases) {
    // The start value -7 is never a result, so the checks also show that both outputs are written
    // when there is no such card.
    int32_t rank = -7, suit = -7;
    std::string report = Reported([&] { ParseCardText(c.text, c.n, &rank, &suit); });
    EXPECT_EQ(rank, c.rank) << c.text << " " << c.n;
    EXPECT_EQ(suit, c.suit) << c.text << " " << c.n;
    // The parser's assertion text has FALSE in capitals, unlike the false of the array functions,
    // and find minds the case.
    EXPECT_EQ(report.find("Assert: FALSE") != std::string::npos, c.reported)
        << c.text << " " << c.n;
  }
  int32_t rank = -7, suit = -7;
  // A null text gives 0 and 0, as a text without cards does.
  ParseCardText(nullptr, 0, &rank, &suit);
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(suit, 0);
}

// Every card of a 54-card deck, named and read back, is the same card.
TEST(CardTextTest, NamesReadBackAsTheSameCard) {
  std::vector<CardCode> deck;
  // Ranks start at 2 with the ace as 14: rank 1 would be written as A and read back as 14.
  for (int32_t suit = 1; suit <= 4; ++suit)
    for (int32_t rank = 2; rank <= 14; ++rank) deck.push_back(C(rank, suit));
  deck.push_back(C(15, 1));
  deck.push_back(C(15, 2));
  for (CardCode code : deck) {
    char name[CARD_NAME_BUFFER_SIZE];
    FormatCardName(name, GetRank(code), GetSuit(code), false);
    int32_t rank = 0, suit = 0;
    ParseCardText(name, 0, &rank, &suit);
    EXPECT_EQ(C(rank, suit), code) << name;
  }
}

using CardPictureTest = cardtest::CardsTest;

TEST_F(CardPictureTest, NamesComeFromTheCardTexts) {
  // The string id is SID_CARD_ followed by the short name. Rank 1 and rank 14 of spades both
  // become AS and so share one text.
  app.strings.Add({{"SID_CARD_AS", "Ace of Spades"},
                   {"SID_CARD_JoD", "Red Joker"},
                   {"SID_CARD_CC", "Knight of Clubs"}});
  EXPECT_EQ(GetCardName(14, kSpades, false), "Ace of Spades");
  EXPECT_EQ(GetCardName(1, kSpades, false), "Ace of Spades");
  EXPECT_EQ(GetCardName(15, kDiamonds, false), "Red Joker");
  EXPECT_EQ(GetCardName(12, kClubs, true), "Knight of Clubs");
}

// --- Card arrays ---------------------------------------------------------------------------------

std::vector<CardCode> Cards(std::vector<CardCode> codes) {
  // Lets a braced list stand inside EXPECT_EQ; without the call around it the macro would split
  // the list at its commas.
  return codes;
}

TEST(CardArrayTest, AppendAndInsertKeepTheirLimits) {
  // The 4 passed below is the number of slots, not of cards; a new card goes into the first empty
  // slot.
  std::vector<CardCode> a = {C(2, 1), C(5, 1), 0, 0};
  AppendCard(a.data(), 4, C(9, 1));
  EXPECT_EQ(a, Cards({C(2, 1), C(5, 1), C(9, 1), 0}));
  AppendCard(a.data(), 4, C(3, 2));
  std::string report = Reported([&] { AppendCard(a.data(), 4, C(4, 2)); });
  EXPECT_NE(report.find("Assert: false"), std::string::npos) << "a full array takes no card";
  EXPECT_EQ(a, Cards({C(2, 1), C(5, 1), C(9, 1), C(3, 2)}));

  // The cards from index 1 on move up one slot. The array is full, so the 3 of diamonds is lost
  // without a report, unlike in AppendCard.
  EXPECT_EQ(InsertCardAt(a.data(), 4, C(7, 3), 1), 1);
  EXPECT_EQ(a, Cards({C(2, 1), C(7, 3), C(5, 1), C(9, 1)})) << "the last entry falls off";
  // The nearest indexes on either side of the valid 0 to 3.
  for (int32_t outside : {-1, 4}) {
    report = Reported([&] { InsertCardAt(a.data(), 4, C(8, 3), outside); });
    EXPECT_NE(report.find("Assert: false"), std::string::npos) << outside;
    EXPECT_EQ(a, Cards({C(2, 1), C(7, 3), C(5, 1), C(9, 1)})) << "nothing written outside";
  }

  // The card goes in front of the first higher rank, or into the empty slot if none is higher: 7
  // goes before 9, and 10 goes to the end. The 11 then finds neither and is refused.
  std::vector<CardCode> b = {C(2, 1), C(5, 1), C(9, 1), 0, 0};
  InsertCardByRank(b.data(), 5, C(7, 3));
  EXPECT_EQ(b, Cards({C(2, 1), C(5, 1), C(7, 3), C(9, 1), 0}));
  InsertCardByRank(b.data(), 5, C(10, 4));
  EXPECT_EQ(b, Cards({C(2, 1), C(5, 1), C(7, 3), C(9, 1), C(10, 4)})) << "into the empty slot";
  report = Reported([&] { InsertCardByRank(b.data(), 5, C(11, 4)); });
  EXPECT_NE(report.find("Assert: false"), std::string::npos) << "no place within n";
  EXPECT_EQ(b, Cards({C(2, 1), C(5, 1), C(7, 3), C(9, 1), C(10, 4)}));

  // The new 9 of clubs goes behind the 9 of diamonds already there, since suit 2 is higher than
  // suit 1.
  std::vector<CardCode> d = {C(13, 1), C(9, 2), C(4, 1), 0};
  InsertCardByRankDescending(d.data(), 4, C(9, 1));
  EXPECT_EQ(d, Cards({C(13, 1), C(9, 2), C(9, 1), C(4, 1)})) << "of one rank the higher suit first";

  std::vector<CardCode> e = {C(2, 1), C(3, 1), 0, 0};
  InsertCardAfter(e.data(), 4, C(8, 4), C(2, 1));
  EXPECT_EQ(e, Cards({C(2, 1), C(8, 4), C(3, 1), 0}));
  InsertCardAfter(e.data(), 4, C(9, 4), C(12, 2));
  EXPECT_EQ(e, Cards({C(2, 1), C(8, 4), C(3, 1), C(9, 4)})) << "absent: the first empty slot";
  // The 9 of spades is in slot 3, so the card after it would need slot 4, one past the end.
  report = Reported([&] { InsertCardAfter(e.data(), 4, C(5, 2), C(9, 4)); });
  EXPECT_NE(report.find("Assert: false"), std::string::npos) << "no room behind the last slot";
  report = Reported([&] { InsertCardAfter(e.data(), 4, C(5, 2), C(12, 2)); });
  EXPECT_NE(report.find("Assert: false"), std::string::npos) << "full, and absent";
  EXPECT_EQ(e, Cards({C(2, 1), C(8, 4), C(3, 1), C(9, 4)}));
}

TEST(CardArrayTest, RemovesAndReadsTheLastCards) {
  std::vector<CardCode> a = {C(14, 4), C(5, 3), C(15, 0), 0};
  // The result counts slots, not cards: n when nothing was removed, and n - 1 after a removal, so
  // 3 below although two cards are left.
  EXPECT_EQ(RemoveCard(a.data(), 4, C(9, 9)), 4) << "absent";
  EXPECT_EQ(a, Cards({C(14, 4), C(5, 3), C(15, 0), 0}));
  EXPECT_EQ(GetLastCard(a.data(), 4), C(15, 0)) << "jokers count as cards";
  EXPECT_EQ(GetSecondLastCard(a.data(), 4), C(5, 3));
  EXPECT_EQ(RemoveCard(a.data(), 4, C(14, 4)), 3);
  // The cards behind the gap move down in their order, and the freed slot at the end becomes 0.
  EXPECT_EQ(a, Cards({C(5, 3), C(15, 0), 0, 0}));
  EXPECT_EQ(RemoveLastCard(a.data(), 4), C(15, 0));
  EXPECT_EQ(a, Cards({C(5, 3), 0, 0, 0}));
  std::string report;
  // Starts as a real card, so the 0 expected below must come from the call.
  CardCode got = C(1, 1);
  report = Reported([&] { got = GetSecondLastCard(a.data(), 4); });
  EXPECT_EQ(got, 0);
  EXPECT_NE(report.find("Assert: false"), std::string::npos);
  EXPECT_EQ(RemoveLastCard(a.data(), 4), C(5, 3));
  report = Reported([&] { got = RemoveLastCard(a.data(), 4); });
  EXPECT_EQ(got, 0);
  EXPECT_NE(report.find("Assert: false"), std::string::npos);
  report = Reported([&] { got = GetLastCard(a.data(), 4); });
  EXPECT_EQ(got, 0);
  EXPECT_NE(report.find("Assert: false"), std::string::npos);
}

TEST(CardArrayTest, FindsCountsAndRanksCardsOfASuit) {
  // The 7 of hearts lies behind the empty slot on purpose: it tells the functions that stop at the
  // first empty slot from those that look at all n entries.
  const std::vector<CardCode> hand = {C(13, 3), C(3, 3), C(9, 3), C(2, 4), C(15, 1), 0, C(7, 3)};
  const int32_t n = int32_t(hand.size());
  EXPECT_EQ(FindCard(hand.data(), n, 9, kHearts), 2);
  EXPECT_EQ(FindCard(hand.data(), n, 0, kSpades), 3) << "rank 0 matches any";
  EXPECT_EQ(FindCard(hand.data(), n, 3, 0), 1) << "suit 0 matches any";
  EXPECT_EQ(FindCard(hand.data(), n, 7, kHearts), -1) << "the empty slot ends the list";
  EXPECT_TRUE(HasCardCode(hand.data(), n, C(2, 4)));
  EXPECT_FALSE(HasCardCode(hand.data(), n, C(2, 1)));
  bool has = true;
  // An empty slot is not a card to look for: the question is reported and answered with false,
  // although the hand has such a slot.
  std::string report = Reported([&] { has = HasCardCode(hand.data(), n, CARD_EMPTY); });
  EXPECT_FALSE(has);
  EXPECT_NE(report.find("Assert: false"), std::string::npos);

  EXPECT_EQ(GetHighestRankOfSuit(hand.data(), n, kHearts), 13);
  EXPECT_EQ(GetNthHighestRankOfSuit(2, hand.data(), n, kHearts), 9);
  EXPECT_EQ(GetNthHighestRankOfSuit(3, hand.data(), n, kHearts), 7)
      << "the sorted copy looks at all n entries, past the empty slot";
  EXPECT_EQ(GetNthHighestRankOfSuit(4, hand.data(), n, kHearts), 3);
  // There are four hearts, 13, 9, 7 and 3, so a fifth gives 0; a suit without cards gives 0 too.
  EXPECT_EQ(GetNthHighestRankOfSuit(5, hand.data(), n, kHearts), 0);
  EXPECT_EQ(GetLowestRankOfSuit(hand.data(), n, kHearts), 3);
  EXPECT_EQ(GetNthLowestRankOfSuit(2, hand.data(), n, kHearts), 7);
  EXPECT_EQ(GetLowestRankOfSuit(hand.data(), n, kDiamonds), 0);
  int32_t rank = -1;
  // Places count from 1, so place 0 is misuse.
  report = Reported([&] { rank = GetNthHighestRankOfSuit(0, hand.data(), n, kHearts); });
  EXPECT_EQ(rank, 0);
  EXPECT_NE(report.find("Assert: n > 0"), std::string::npos);
  // Eight entries more than a deck may have: the length is reported, yet a rank still comes back.
  std::vector<CardCode> big(MAX_DECK_SIZE + 8, C(5, 2));
  report = Reported([&] { rank = GetHighestRankOfSuit(big.data(), int32_t(big.size()), 2); });
  EXPECT_EQ(rank, 5);
  EXPECT_NE(report.find("Assert: maxCount <= MAX_DECK_SIZE"), std::string::npos);

  // 13 + 3 + 9 = 25: the sum stops at the empty slot and leaves out the 7 that the ranking above
  // found.
  EXPECT_EQ(SumRanksOfSuit(hand.data(), n, kHearts), 25);
  EXPECT_EQ(CountRank(hand.data(), n, 3), 1);
  EXPECT_EQ(CountCards(hand.data(), n, 0), 5) << "suit 0 counts the joker";
  EXPECT_EQ(CountCards(hand.data(), n, kClubs), 0) << "the joker of suit 1 is no club";
  // Suit 0 takes any suit, and both ends of the range count: 13, 3 and 9 are in, the 2 and the
  // joker of rank 15 are out.
  EXPECT_EQ(CountCardsInRankRange(hand.data(), n, 0, 3, 13), 3);
  // CountCodes gets no length. It stops at an empty slot or after MAX_DECK_SIZE entries, so an
  // array without an empty slot must have at least that many.
  EXPECT_EQ(CountCodes(hand.data()), 5);
  EXPECT_EQ(CountCodes(big.data()), MAX_DECK_SIZE) << "an array without an empty slot";

  std::vector<CardCode> trumps;
  for (int32_t t = 1; t <= 21; ++t) trumps.push_back(C(t, CARD_SUIT_TRUMP));
  EXPECT_EQ(CountCardsRank1To21(trumps.data(), 21, CARD_SUIT_TRUMP), 21);
  // With a suit given, CountCards finds 14 of the 21 trumps, just as it passed over the rank 15
  // joker above; a full trump count needs CountCardsRank1To21.
  EXPECT_EQ(CountCards(trumps.data(), 21, CARD_SUIT_TRUMP), 14);
}

TEST(CardArrayTest, ScrambleKeepsEveryCard) {
  shelltest::TestApplication app;
  std::vector<CardCode> deck;
  for (int32_t suit = 1; suit <= 4; ++suit)
    for (int32_t rank = 1; rank <= 13; ++rank) deck.push_back(C(rank, suit));
  std::vector<CardCode> scrambled = deck;
  ScrambleCards(scrambled.data(), int32_t(scrambled.size()));
  EXPECT_NE(scrambled, deck);
  // The deck was built in rising suit and rank, which is also the numeric order of the codes, so
  // sorting must give it back exactly if no card was lost or doubled.
  std::sort(scrambled.begin(), scrambled.end());
  EXPECT_EQ(scrambled, deck);
}

// --- Orders --------------------------------------------------------------------------------------

TEST(CardOrderTest, SortsBySuitRankAndTrump) {
  const std::vector<CardCode> hand = {C(9, 1), 0,       C(2, 2), C(12, 3), C(5, 4),
                                      C(3, 1), C(8, 2), C(4, 3), 0,        C(2, 4)};
  const int32_t n = int32_t(hand.size());
  std::vector<CardCode> sorted = hand;
  SortCardsForTrump(sorted.data(), n, kClubs);
  EXPECT_EQ(sorted,
            Cards({C(2, 2), C(8, 2), C(2, 4), C(5, 4), C(4, 3), C(12, 3), C(3, 1), C(9, 1), 0, 0}))
      << "trump clubs: diamonds first, clubs last, each suit ascending, empty slots at the end";
  sorted = hand;
  SortCards(sorted.data(), n);
  EXPECT_EQ(sorted,
            Cards({C(3, 1), C(9, 1), C(2, 2), C(8, 2), C(4, 3), C(12, 3), C(2, 4), C(5, 4), 0, 0}));
  sorted = hand;
  // Cards of one rank are ordered by suit: the 2 of diamonds comes before the 2 of spades.
  SortCardsByRank(sorted.data(), n);
  EXPECT_EQ(sorted,
            Cards({C(2, 2), C(2, 4), C(3, 1), C(4, 3), C(5, 4), C(8, 2), C(9, 1), C(12, 3), 0, 0}));
  sorted = hand;
  // The exact reverse of the rising order, so the empty slots come first. A function that stops at
  // the first empty slot, such as FindCard, would find no card in this array.
  SortCardsByRankDescending(sorted.data(), n);
  EXPECT_EQ(sorted,
            Cards({0, 0, C(12, 3), C(9, 1), C(8, 2), C(5, 4), C(4, 3), C(3, 1), C(2, 4), C(2, 2)}));
  sorted = hand;
  // The suit named first sorts last: diamonds, clubs, spades, hearts gives hearts, spades, clubs,
  // diamonds.
  SortCardsBySuitOrder(sorted.data(), n, kDiamonds, kClubs, kSpades, kHearts);
  EXPECT_EQ(sorted,
            Cards({C(4, 3), C(12, 3), C(2, 4), C(5, 4), C(3, 1), C(9, 1), C(2, 2), C(8, 2), 0, 0}));
}

TEST(CardOrderTest, PredicatesOrderTrumpsExcuseAndSuitOrders) {
  const CardCode trump3 = C(3, CARD_SUIT_TRUMP), trump20 = C(20, CARD_SUIT_TRUMP),
                 excuse = C(1, CARD_SUIT_EXCUSE), kingS = C(13, 4), twoC = C(2, 1);
  struct Case {
    CardCode a, b;
    bool after;
  };
  // The order tested is plain suits, then the excuse, then trumps, then empty slots. Clubs is
  // named first in the call below, so among the plain suits the 2 of clubs comes after the king of
  // spades.
  const Case bySuitOrder[] = {
      {trump3, kingS, true},    {kingS, trump3, false},    {trump20, trump3, true},
      {trump3, trump20, false}, {excuse, kingS, true},     {kingS, excuse, false},
      {trump3, excuse, true},   {excuse, trump3, false},   {0, trump3, true},
      {trump3, 0, false},       {twoC, kingS, true},       {kingS, twoC, false},
      {C(9, 1), C(3, 1), true}, {C(3, 1), C(9, 1), false},
  };
  for (const Case& c : bySuitOrder)
    EXPECT_EQ(IsAfterBySuitOrder(c.a, c.b, kClubs, kHearts, kSpades, kDiamonds), c.after)
        << std::hex << c.a << " " << c.b;
  // Each trump's suit order, first listed first: the suit sorting last for that trump.
  struct TrumpCase {
    int32_t trump;
    int32_t order[4];  // from first to last in a sorted hand
  };
  // The trump suit comes last in its row. Trump 5 sorts like spades, and 6 sorts like no trump.
  const TrumpCase trumps[] = {
      {1, {kDiamonds, kSpades, kHearts, kClubs}}, {2, {kClubs, kHearts, kSpades, kDiamonds}},
      {3, {kClubs, kDiamonds, kSpades, kHearts}}, {4, {kDiamonds, kClubs, kHearts, kSpades}},
      {5, {kDiamonds, kClubs, kHearts, kSpades}}, {6, {kClubs, kDiamonds, kHearts, kSpades}},
      {0, {kClubs, kDiamonds, kHearts, kSpades}},
  };
  for (const TrumpCase& t : trumps)
    for (int32_t i = 0; i < 3; ++i) {
      // A 2 of the later suit is set against an ace of the earlier one, so a comparison that
      // looked at rank first would fail.
      EXPECT_TRUE(IsAfterForTrump(C(2, t.order[i + 1]), C(14, t.order[i]), t.trump)) << t.trump;
      EXPECT_FALSE(IsAfterForTrump(C(14, t.order[i]), C(2, t.order[i + 1]), t.trump)) << t.trump;
    }
}

TEST(CardOrderTest, TricksFollowTheLeadAndTheTrump) {
  struct Case {
    CardCode a, b;
    int32_t lead, trump;
    bool beats;
  };
  // A lead or trump of 0 means there is none. Where neither card is a trump or follows the lead,
  // the higher suit wins whatever the rank: the ace of diamonds loses to the 3 of hearts.
  const Case cases[] = {
      {C(2, 1), C(13, 3), 1, 0, true},                                    // only a follows the lead
      {C(13, 3), C(2, 1), 1, 0, false}, {C(5, 2), C(9, 2), 2, 0, false},  // same suit: by rank
      {C(13, 3), C(2, 1), 0, 0, true},                                    // no lead: by suit
      {C(2, 4), C(14, 1), 1, 4, true},                                    // a trump beats the lead
      {C(14, 1), C(2, 4), 1, 4, false}, {C(3, 1), C(14, 2), 1, 4, true},  // neither trump: the lead
      {C(14, 2), C(3, 3), 1, 4, false}, {C(9, 4), C(10, 4), 1, 4, false},  // two trumps: by rank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BeatsWithLeadAndTrump(c.a, c.b, c.lead, c.trump), c.beats)
        << std::hex << c.a << " " << c.b << std::dec << " " << c.lead << " " << c.trump;
    // Without a trump both functions must agree.
    if (c.trump == 0) {
      EXPECT_EQ(BeatsWithLead(c.a, c.b, c.lead), c.beats);
    }
  }
}

TEST(CardOrderTest, SuitSortOrderAlternatesColoursWithTheTrumpLast) {
  struct Case {
    int32_t trump;
    bool flagA, flagB;
    int32_t order[4];  // clubs, diamonds, hearts, spades
  };
  // Each number is the place of a suit: {4, 1, 3, 2} reads diamonds, spades, hearts, clubs. In the
  // flagged rows for trumps 1 to 3 the first two suits change places, so {4, 2, 3, 1} reads
  // spades, diamonds, hearts, clubs.
  const Case cases[] = {
      {1, false, false, {4, 1, 3, 2}}, {1, false, true, {4, 2, 3, 1}},
      {2, false, false, {1, 4, 2, 3}}, {2, true, false, {2, 4, 1, 3}},
      {3, false, false, {1, 2, 4, 3}}, {3, true, false, {2, 1, 4, 3}},
      {4, false, false, {2, 1, 3, 4}}, {0, false, true, {1, 2, 3, 4}},
  };
  for (const Case& c : cases)
    for (int32_t suit = 1; suit <= 4; ++suit)
      EXPECT_EQ(GetSuitSortOrder(suit, c.trump, c.flagA, c.flagB), c.order[suit - 1])
          << c.trump << " " << c.flagA << c.flagB << " suit " << suit;
  int32_t order = -1;
  // Suit 5 has no place among the four: it is reported and gets 0.
  std::string report = Reported([&] { order = GetSuitSortOrder(5, 1, false, false); });
  EXPECT_EQ(order, 0);
  EXPECT_NE(report.find("Assert: false"), std::string::npos);
}

// --- Pictures ------------------------------------------------------------------------------------

TEST_F(CardPictureTest, SheetCelsRunFromTheTwoOfClubsToTheJokers) {
  struct Case {
    CardCode code;
    int32_t cel;
  };
  // The cel is (suit - 1) * 13 + rank - 2 with the ace as 14: the king of hearts is 26 + 11 = 37.
  // The jokers run against the suit order, suit 2 at 52 and suit 1 at 53.
  const Case cases[] = {
      {C(2, 1), 0},   {C(14, 1), 12}, {C(1, 1), 12},  {C(2, 2), 13}, {C(1, 2), 25},  {C(2, 3), 26},
      {C(13, 3), 37}, {C(2, 4), 39},  {C(14, 4), 51}, {C(1, 4), 51}, {C(15, 2), 52}, {C(15, 1), 53},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetCardPicture(c.code), kDefaultFrontForTests) << std::hex << c.code;
    // The 7 is the cel for a back and must not show through on a card lying face up.
    EXPECT_EQ(GetCardCel(c.code, 7), c.cel) << std::hex << c.code;
  }
  // A code the sheet does not hold is reported and shows the first cel.
  for (CardCode code : {C(15, 0), C(14, 0), C(3, CARD_SUIT_TRUMP), C(16, 2)}) {
    int32_t cel = -1;
    std::string report = Reported([&] { cel = GetCardCel(code); });
    EXPECT_EQ(cel, 0) << std::hex << code;
    EXPECT_NE(report.find("Assert: false"), std::string::npos) << std::hex << code;
  }
  // The picture offset moves the front to another of the sheets.
  EXPECT_EQ(GetCardPicture(C(5, 2), false, 4), kDefaultFrontForTests + 4);
}

TEST_F(CardPictureTest, TheBackShowsFaceDownAndForNoCard) {
  // CARD_NONE gives the back even without the face-down argument.
  EXPECT_EQ(GetCardPicture(CARD_NONE), cardtest::kDefaultBack);
  EXPECT_EQ(GetCardPicture(C(5, 2), true), cardtest::kDefaultBack);
  EXPECT_EQ(GetCardCel(CARD_NONE, 2), 2);
  EXPECT_EQ(GetCardCel(C(5, 2), 3, true), 3);
  Settings().cardBack = 3150745;
  EXPECT_EQ(GetCardPicture(CARD_NONE), 3150745);
  // A room that forces its back wins over the player's.
  cardtest::BackForcingRoom forcing;
  forcing.forcedBack = 3101020;
  room = &forcing;
  EXPECT_EQ(GetCardPicture(C(5, 2), true), 3101020);
  // A forced back of 0 means the room forces none, so the player's choice counts again.
  forcing.forcedBack = 0;
  EXPECT_EQ(GetCardPicture(C(5, 2), true), 3150745);
  // room points at the local object above, so it is cleared before that object goes away.
  room = nullptr;
}

TEST_F(CardPictureTest, SetsOfOnePictureACardStartWithTheSpades) {
  Settings().cardFront = 27127;
  struct Case {
    CardCode code;
    int32_t picture;
  };
  // Here each card has its own picture, and each suit starts with its ace: spades from 27127,
  // clubs 13 further on, hearts from 39, so the king of hearts is 39 + 12 = 51. The jokers are not
  // in this run but in pairs counted from kJokerBase.
  const Case cases[] = {
      {C(14, 4), 27127},          {C(1, 4), 27127},           {C(2, 4), 27128},
      {C(1, 1), 27127 + 13},      {C(2, 1), 27127 + 14},      {C(13, 3), 27127 + 51},
      {C(15, 2), kJokerBase + 6}, {C(15, 1), kJokerBase + 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetCardPicture(c.code), c.picture) << std::hex << c.code;
    // A picture of a single card has one cel to show, so the 5 given for a back is ignored.
    EXPECT_EQ(GetCardCel(c.code, 5), 0) << std::hex << c.code;
  }
  struct JokerCase {
    int32_t front;
    int32_t second, first;  // the jokers of suits 2 and 1, from the joker base
  };
  // In each pair the joker of suit 1 directly follows that of suit 2. Different fronts may share a
  // pair, as 3150000 and 3150002 do.
  const JokerCase jokers[] = {
      {27694, 2, 3},     {3150000, 8, 9}, {3150002, 8, 9},
      {3150001, 10, 11}, {3150003, 4, 5}, {2800, 0, 1},
  };
  for (const JokerCase& j : jokers) {
    Settings().cardFront = j.front;
    EXPECT_EQ(GetCardPicture(C(15, 2)), kJokerBase + j.second) << j.front;
    EXPECT_EQ(GetCardPicture(C(15, 1)), kJokerBase + j.first) << j.front;
  }
  // A front that is in no known set is reported, and its jokers fall back to the first pair.
  Settings().cardFront = 12345;
  int32_t picture = 0;
  std::string report = Reported([&] { picture = GetCardPicture(C(15, 1)); });
  EXPECT_EQ(picture, kJokerBase + 1);
  EXPECT_NE(report.find("Assert: false"), std::string::npos);
}

// A game that forces its card-front set gets all its cards, the jokers too, from that set.
TEST_F(CardPictureTest, AGameForcesItsFrontSet) {
  cardShell->game0.forcedFront = 3150152;
  EXPECT_EQ(GetCardPicture(C(5, 2)), kDefaultFrontForTests) << "not while the game is not on";
  // Makes game0 the current game; until then its forced front has no effect.
  cardShell->currentRoom = 0;
  EXPECT_EQ(GetCardPicture(C(5, 2)), 3150152);
  EXPECT_EQ(GetCardPicture(C(15, 2)), 3150152);
  // The joker is cel 52 of the forced sheet itself, not a picture counted from kJokerBase.
  EXPECT_EQ(GetCardCel(C(15, 2)), 52);
  // 0 lifts the forcing, and the front from the settings counts again.
  cardShell->game0.forcedFront = 0;
  EXPECT_EQ(GetCardPicture(C(15, 2)), kDefaultFrontForTests);
}

}  // namespace
