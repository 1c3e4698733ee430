/*
 * Plays Triplets through simulated clicks on hand-laid tables and checks what gets chosen, what
 * goes home and when the game ends; the two rule functions are also called directly, with no room
 * open. The table tests open the room first, then deal or lay cards and click, because the helpers
 * go through the global solGame. The closing tests save a table, restore it and feed in damaged
 * copies.
 */
#include "games/solitaire/games/triplets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/model/games/soltriplets.h"
#include "tests/games/solitaire/games/builders_fixture.h"

namespace {

using soltest::Layout;

constexpr int32_t kHome = TRIPLETS_FOUNDATION;

class TripletsTest : public soltest::BuilderGameTest<SOL_TRIPLETS> {
 protected:
  static Triplets* Game() { return dynamic_cast<Triplets*>(solGame); }
  void ClickCard(const char* text) {
    SolCard* card = FindCard(text);
    Click(GrabX(card), GrabY(card));
    Settle();
  }
  // The chosen cards as card texts, "-" for an empty slot.
  std::string Chosen() {
    // Cards are written as rank number, slash, suit number, with a space between slots: a four of
    // suit 0 beside an empty slot gives "4/0 -".
    std::string text;
    for (SolCard* card : solGame->selectedCards) {
      if (!text.empty()) text += " ";
      text += card ? std::to_string(card->GetRank()) + "/" + std::to_string(card->GetSuit()) : "-";
    }
    return text;
  }
  // Builds the same form as Chosen() for exactly two slots, so comparing the two also checks that
  // selectedCards has two entries. A null text stands for an empty slot.
  std::string Named(const char* first, const char* second) {
    auto name = [this](const char* card) {
      if (!card) return std::string("-");
      SolCard* found = FindCard(card);
      return std::to_string(found->GetRank()) + "/" + std::to_string(found->GetSuit());
    };
    return name(first) + " " + name(second);
  }
};

TEST_F(TripletsTest, TheDealGivesSixteenFansThreeCardsAndTwoFansTwo) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  StackedDeal();
  // Pass by pass over the fans; the third pass skips the short fan and ends at fan 16.
  std::vector<std::vector<int32_t>> expected(size_t{TRIPLETS_PILES});
  // Codes go out from 51 downwards: fan 0 gets 51, fan 1 gets 50, and the second pass begins at
  // 33. The passes hand out 18 + 18 + 16 cards, the 52 asserted below.
  int32_t dealt = 0;
  for (int32_t pass = 0; pass < 3; ++pass)
    for (int32_t fan = 0; fan < TRIPLETS_FANS; ++fan)
      if (pass < 2 || (fan != TRIPLETS_SHORT_FAN && fan != TRIPLETS_LAST_FAN))
        expected[size_t(fan)].push_back(51 - dealt++);
  ASSERT_EQ(dealt, 52);
  EXPECT_EQ(Table(), expected);
  EXPECT_EQ(FaceDownCounts(), std::vector<int32_t>(TRIPLETS_PILES, 0));
  EXPECT_EQ(Pile(TRIPLETS_SHORT_FAN)->Size(), 2);
  EXPECT_EQ(Pile(TRIPLETS_LAST_FAN)->Size(), 2);
}

TEST(TripletsRuleTest, ThreeRanksInARowMakeATripletTheKingFollowedByTheAce) {
  struct Case {
    const char* what;
    int32_t ranks[3];
    int32_t suits[3];
    bool threeSuits;
    bool triplet;
  };
  // The ranks wrap between king and ace, so 12-13-1 and 13-1-2 both count, while 11-12-1 lacks the
  // king and fails. Without the flag suits do not matter: 4-5-6 in one suit passes.
  const Case cases[] = {
      {"4-5-6 in any order", {5, 6, 4}, {0, 0, 0}, false, true},
      {"Q-K-A", {12, 13, 1}, {0, 1, 2}, false, true},
      {"K-A-2", {13, 1, 2}, {0, 1, 2}, false, true},
      {"J-Q-A", {11, 12, 1}, {0, 1, 2}, false, false},
      {"A-2-4", {1, 2, 4}, {0, 1, 2}, false, false},
      {"one rank three times", {7, 7, 7}, {0, 1, 2}, false, false},
      {"two of one suit with three suits", {4, 5, 6}, {0, 0, 3}, true, false},
      {"three suits with three suits", {4, 5, 6}, {0, 1, 3}, true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsTriplet(c.ranks, c.suits, c.threeSuits), c.triplet) << c.what;
  // The bonus needs both 51 cards at home and the flag: dropping either one leaves the plain count
  // of 51 or 48.
  EXPECT_EQ(GetTripletsScore(51, true), 156);
  EXPECT_EQ(GetTripletsScore(51, false), 51);
  EXPECT_EQ(GetTripletsScore(48, true), 48);
}

TEST_F(TripletsTest, ClicksChooseCardsAndTheThirdOfATripletTakesAllThree) {
  struct Case {
    const char* what;
    bool threeSuits;
    std::vector<const char*> clicks;
    const char* first;
    const char* second;
    int32_t home;
  };
  // A chosen card keeps its slot. Letting 4S go leaves slot 0 empty with 5C still in slot 1, and
  // 6H then fills slot 0. A third card that makes no triplet clears both and takes slot 0 itself,
  // as KD does.
  const Case cases[] = {
      {"two cards chosen", false, {"4S", "5C"}, "4S", "5C", 0},
      {"a triplet goes home", false, {"4S", "5C", "6H"}, nullptr, nullptr, 3},
      {"the first chosen card let go", false, {"4S", "5C", "4S"}, nullptr, "5C", 0},
      {"then the next click fills the first slot", false, {"4S", "5C", "4S", "6H"}, "6H", "5C", 0},
      {"a third card that makes none starts again", false, {"4S", "5C", "KD"}, "KD", nullptr, 0},
      {"a covered card does nothing", false, {"4S", "2C"}, "4S", nullptr, 0},
      {"two of one suit with three suits", true, {"4S", "5S", "6H"}, "6H", nullptr, 0},
      {"three suits with three suits", true, {"4S", "5C", "6H"}, nullptr, nullptr, 3},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // Nine, ten and jack keep a move open after the triplet. The option is set after the deal,
    // whose table may hold no triplet of three suits.
    SetOption(TRIPLETS_OPTION_THREE_SUITS, false);
    LayFresh({{0, "4S"},
              {1, "2C 5C"},
              {2, "6H"},
              {3, "5S"},
              {4, "KD"},
              {5, "9C"},
              {6, "10D"},
              {7, "JH"}});
    SetOption(TRIPLETS_OPTION_THREE_SUITS, c.threeSuits);
    // The cards are already laid, so the game has to read its options again for this case's
    // setting to count.
    solGame->ReadOptions();
    for (const char* click : c.clicks) ClickCard(click);
    EXPECT_EQ(Chosen(), Named(c.first, c.second)) << c.what;
    EXPECT_EQ(Pile(kHome)->Size(), c.home) << c.what;
  }
}

TEST_F(TripletsTest, OneUndoTakesTheWholeTripletBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  LayFresh({{0, "4S"}, {1, "2C 5C"}, {2, "6H"}, {5, "9C"}, {6, "10D"}, {7, "JH"}});
  for (const char* click : {"4S", "5C", "6H"}) ClickCard(click);
  ASSERT_EQ(Pile(kHome)->Size(), 3);
  // The three cards count as three moves, yet the single Undo() below must bring the counter from
  // 3 to 0.
  EXPECT_EQ(solGame->deck->moveCounter, 3);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Pile(kHome)->Size(), 0);
  EXPECT_EQ(PileOf(FindCard("4S")), 0);
  EXPECT_EQ(PileOf(FindCard("5C")), 1);
  EXPECT_EQ(PileOf(FindCard("6H")), 2);
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  EXPECT_EQ(solGame->score, 0);
}

TEST_F(TripletsTest, TheLastTripletWinsWithAKingLeftWorth156) {
  struct Case {
    const char* what;
    const char* last;
    int32_t score;
  };
  const Case cases[] = {{"a king left", "KS", 156}, {"a queen left", "QS", 51}};
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // Everything but the last card and a triplet already home.
    std::string home;
    for (const char* suit : {"S", "C", "D", "H"})
      for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
        const std::string card = std::string(rank) + suit;
        if (card == c.last || card == "4D" || card == "5H" || card == "6C") continue;
        home += card + " ";
      }
    LayFresh({{0, "4D"}, {1, "5H"}, {2, "6C"}, {3, c.last}, {kHome, home.c_str()}});
    // The score is set by hand to match the laid pile of 52 - 4 = 48 cards. The triplet brings it
    // to 51, and a king left over turns that into 156.
    solGame->score = Pile(kHome)->Size();
    for (const char* click : {"4D", "5H", "6C"}) ClickCard(click);
    EXPECT_TRUE(solGame->IsWon()) << c.what;
    EXPECT_TRUE(solGame->gameOver) << c.what;
    EXPECT_EQ(solGame->GetScore(), c.score) << c.what;
  }
}

TEST_F(TripletsTest, MovesLeftWhileThreeTopCardsMakeATriplet) {
  ASSERT_NE(OpenRoom(), nullptr);
  ExpectMovesLeft({
      {"a triplet among the tops", {{0, "9C"}, {3, "10D"}, {17, "JH"}}, true},
      {"only under a top card", {{0, "9C"}, {3, "10D 2S"}, {17, "JH"}}, false},
      {"K-A-2 among the tops", {{0, "KC"}, {3, "AD"}, {17, "2H"}}, true},
      {"no three in a row", {{0, "9C"}, {3, "QD"}, {17, "JH"}}, false},
  });
  // The triplet that leaves none ends the game lost.
  LayFresh({{0, "4S"}, {1, "2C 5C"}, {2, "6H"}, {3, "9D"}});
  // Taking 5C uncovers 2C, which together with 9D leaves two tops and so no further triplet.
  for (const char* click : {"4S", "5C", "6H"}) ClickCard(click);
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

class TripletsSaveTest : public soltest::BuilderSaveTest<SOL_TRIPLETS> {};

TEST_F(TripletsSaveTest, ATableComesBackWithTheTripletsTakenAndNothingChosen) {
  ASSERT_NE(OpenRoom(), nullptr);
  LayFresh({{0, "4S"}, {1, "2C 5C"}, {2, "6H"}, {5, "9C"}, {6, "10D"}, {7, "JH"}});
  // The fourth click leaves 9C chosen, so the save is made with a filled slot and the last check
  // shows that the restored table has none.
  for (const char* click : {"4S", "5C", "6H", "9C"}) {
    SolCard* card = FindCard(click);
    Click(GrabX(card), GrabY(card));
    Settle();
  }
  ASSERT_EQ(Pile(kHome)->Size(), 3);
  ASSERT_NE(solGame->selectedCards[0], nullptr);
  ExpectRoundTrip();
  EXPECT_EQ(solGame->selectedCards[0], nullptr);
}

TEST_F(TripletsSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Fans take three slots apiece, so s[3] opens the second fan and s[54], at 18 * 3, is the first
  // slot after the fans. Copying s[0] there names a card that a fan still holds.
  ExpectDamagedCopiesRefused({
      {"a fan slot naming card 60", [](auto& s) { s[0] = 60; }},
      {"a card in two fans", [](auto& s) { s[3] = s[0]; }},
      {"a foundation card taken from nowhere", [](auto& s) { s[54] = s[0]; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
