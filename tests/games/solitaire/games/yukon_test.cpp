/*
 * Plays Yukon on a real table of the solitaire room and checks its deal, its move rules, its
 * search for moves left, winning and losing, the colour option and saved games. Each test opens
 * the room first, because dealing, laying cards out and dragging all work on the running solGame.
 * Piles go by number, the columns from 0 and the foundations from kHome. In a layout the cards run
 * from bottom to top, and a '-' lays a card face down. The save tests either bring a table back
 * and compare it or expect spoilt copies to be refused.
 */
#include "games/solitaire/games/yukon.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/solyukon.h"
#include "tests/games/solitaire/games/builders_fixture.h"

namespace {

using soltest::Layout;

// The foundations are kHome to kHome + 3 and have no suit fixed in advance: below, the ace of
// hearts is taken on kHome + 1, while a right-clicked ace of spades lands on kHome.
constexpr int32_t kHome = YUKON_FIRST_FOUNDATION;
constexpr const char* kSpades = "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS";
constexpr const char* kClubs = "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC";
constexpr const char* kDiamonds = "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD";
constexpr const char* kHearts = "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH";

class YukonTest : public soltest::BuilderGameTest<SOL_YUKON> {
 protected:
  // Null when the current game is of another class, so the deal test can tell that the selected
  // type really made a Yukon.
  static Yukon* Game() { return dynamic_cast<Yukon*>(solGame); }
  // SetOption changes just the bit in the player's stored block; the running game takes it over in
  // ReadOptions.
  void UseAlternatingColors(bool on) {
    SetOption(YUKON_OPTION_ALTERNATING_COLORS, on);
    solGame->ReadOptions();
  }
};

TEST_F(YukonTest, TheDealFillsSevenColumnsRoundByRoundWithTheFaceDownCardsFirst) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  StackedDeal();
  struct Case {
    int32_t pile;
    int32_t cards;
    int32_t faceDown;
  };
  const Case cases[] = {{0, 1, 0},  {1, 6, 1},  {2, 7, 2},     {3, 8, 3},        {4, 9, 4},
                        {5, 10, 5}, {6, 11, 6}, {kHome, 0, 0}, {kHome + 3, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Pile(c.pile)->Size(), c.cards) << c.pile;
    EXPECT_EQ(FaceDownCounts()[size_t(c.pile)], c.faceDown) << c.pile;
    // The face-down cards lie at the bottom.
    if (c.cards > 0) {
      EXPECT_TRUE(Pile(c.pile)->GetTopCard()->IsFaceUp()) << c.pile;
    }
  }
  EXPECT_EQ(solGame->stock, nullptr);
  EXPECT_EQ(solGame->deck->GetTopIndex(), -1);
  // Rounds 0-6, then 1-6 five times, then 2-6 ... 6: the n-th card dealt is deck place 51 - n.
  std::vector<std::vector<int32_t>> expected(static_cast<size_t>(PileCount()));
  const int32_t quota[YUKON_COLUMNS] = {1, 6, 7, 8, 9, 10, 11};
  // The quotas add up to 52, which is what lets the outer loop end. The first round puts places 51
  // to 45 on columns 0 to 6; column 0 is then full, so the second round starts with place 44 on
  // column 1.
  for (int32_t dealt = 0; dealt < 52;)
    for (int32_t column = 0; column < YUKON_COLUMNS; ++column)
      if (int32_t(expected[size_t(column)].size()) < quota[column])
        expected[size_t(column)].push_back(51 - dealt++);
  EXPECT_EQ(Table(), expected);
  // A second deal reuses the same piles and deals the same way again.
  SolHand* first = Pile(0);
  StackedDeal();
  EXPECT_EQ(Pile(0), first);
  EXPECT_EQ(Table(), expected);
}

TEST_F(YukonTest, AFaceUpCardMovesWithEveryCardAboveItOntoTheColumnsThatTakeIt) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Each case names the layout, the card, where it is sent and the pile it must end on. A refused
  // move therefore expects the pile the card started from.
  ExpectMoves({
      {"a deep card carries cards out of sequence", {{0, "-5C 9H 3S KD"}, {1, "10S"}}, "9H", 1, 1},
      {"a red six on the seven of the other red suit", {{0, "6D"}, {1, "7H"}}, "6D", 1, 1},
      {"a six on the seven of its own suit", {{0, "6H"}, {1, "7H"}}, "6H", 1, 0},
      {"a card two ranks lower", {{0, "5D"}, {1, "7S"}}, "5D", 1, 0},
      {"an empty column takes a king and its cards", {{0, "-2C KS 4H"}}, "KS", 2, 2},
      {"an empty column refuses a queen", {{0, "-2C QS 4H"}}, "QS", 2, 0},
      {"a face-down card stays", {{0, "-5C 9H"}, {1, "6D"}}, "5C", 1, 0},
      {"an ace goes home", {{0, "5C AH"}}, "AH", kHome + 1, kHome + 1},
      {"only the top card goes home", {{0, "AH 5C"}}, "AH", kHome, 0},
      {"a foundation card stays", {{kHome, "AH"}, {1, "2S"}}, "AH", 1, kHome},
      // The eight would fit on the nine above it in its own column.
      {"a right-click finds another column",
       {{0, "8S 9H"}, {1, "9D"}},
       "8S",
       soltest::kRightClick,
       1},
      {"a right-click never picks its own column",
       {{0, "8S 9H"}, {1, "5C"}},
       "8S",
       soltest::kRightClick,
       0},
      {"a right-click sends an ace home",
       {{0, "AS"}, {1, "2H"}},
       "AS",
       soltest::kRightClick,
       kHome},
  });
  UseAlternatingColors(true);
  ExpectMoves({
      {"the other colour refuses another red suit", {{0, "6D"}, {1, "7H"}}, "6D", 1, 0},
      {"the other colour takes a black six", {{0, "6C"}, {1, "7H"}}, "6C", 1, 1},
  });
  // A column holds at most 27 cards.
  Lay({{0,
        "-KS -QS -JS -10S -9S -8S -7S -6S -5S -4S -3S -2S -AS -KH -QH -JH -10H -9H -8H -7H -6H "
        "-5H -4H -3H -2H -AH KC"},
       {1, "QD"}});
  ASSERT_EQ(Pile(0)->Size(), YUKON_COLUMN_CAPACITY);
  // The red queen fits the black king by rank and colour, so the refusal has to come from the
  // column being full.
  EXPECT_FALSE(Pile(0)->CanAccept(FindCard("QD")));
}

// All spades on the columns: no top card fits another, no ace to go home.
const Layout kStuck = {{0, "2S"},  {1, "4S"}, {2, "6S"}, {3, "8S"},
                       {4, "10S"}, {5, "QS"}, {6, "3S"}};

// The base table holds neighbours in rank, such as 3S and 4S, that are kept apart by sharing a
// suit. A case changes a few piles of it, so a different answer comes from those changes.
Layout StuckBut(const Layout& changes) {
  return soltest::LayoutBut(kStuck, changes);
}

TEST_F(YukonTest, MovesLeftLooksAtTheFoundationsEveryFaceUpCardAndTheEmptyColumns) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The face-down 5H would fit on the 6S of column 2 if it were face up. A king already at the
  // bottom of its column does not count as a move, since shifting it would merely swap one empty
  // column for another.
  ExpectMovesLeft({
      {"nothing plays", kStuck, false},
      {"an ace goes home", StuckBut({{6, "3S AD"}}), true},
      {"a two goes on its ace", StuckBut({{kHome, "AS"}}), true},
      {"a deep face-up card goes on another top", StuckBut({{6, "5H 9S 9C"}}), true},
      {"a face-down card does not count", StuckBut({{6, "-5H 9S"}}), false},
      {"another suit of the same colour fits", StuckBut({{6, "3C 5C"}}), true},
      {"an empty column and a king above other cards", StuckBut({{6, ""}, {5, "QS KH"}}), true},
      {"an empty column and a king at a column's bottom", StuckBut({{6, ""}, {5, "KH QS"}}), false},
      {"an empty column and no king", StuckBut({{6, ""}}), false},
  });
  // The table with 3C and 5C is asked again: 3C could go on 4S before, but now both are black.
  UseAlternatingColors(true);
  ExpectMovesLeft({
      {"the same colour does not fit with the option", StuckBut({{6, "3C 5C"}}), false},
      {"the other colour fits with it", StuckBut({{6, "3H 5H"}}), true},
  });
}

TEST_F(YukonTest, AllCardsHomeWinsAndAStuckTableEndsTheGameLost) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{kHome, kSpades}, {kHome + 1, kClubs}, {kHome + 2, kDiamonds}, {kHome + 3, kHearts}});
  EXPECT_TRUE(solGame->IsWon());
  // With 39 cards home and the hearts in one column, the game is not yet won: the last suit must
  // reach a foundation too.
  Lay({{kHome, kSpades}, {kHome + 1, kClubs}, {kHome + 2, kDiamonds}, {0, kHearts}});
  EXPECT_FALSE(solGame->IsWon());
  Lay(kStuck);
  // Lay only places cards and does not run the check that follows a move, so the test starts it by
  // hand.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(YukonTest, TheColourOptionChangesTheDealtColumnsUntilTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const auto dealt = Codes();
  SetOption(YUKON_OPTION_ALTERNATING_COLORS, true);
  solGame->OptionsChanged();
  Settle();
  // On an untouched deal the new rule applies at once to the cards already lying there, without
  // dealing again.
  EXPECT_EQ(Codes(), dealt);
  for (int32_t i = 0; i < YUKON_COLUMNS; ++i) EXPECT_EQ(Pile(i)->buildRule, BUILD_DOWN_OTHER_COLOR);
  // After a move the change waits for the next deal.
  LayFresh({{0, "6D"}, {1, "7H"}, {2, "8C"}, {3, "AH"}});
  DragCardTo("7H", 2);
  // The option is held back only once a move has been made. Had the drag failed, the checks below
  // would be testing the untouched deal again.
  ASSERT_FALSE(solGame->NothingToUndo());
  SetOption(YUKON_OPTION_ALTERNATING_COLORS, false);
  solGame->OptionsChanged();
  Settle();
  for (int32_t i = 0; i < YUKON_COLUMNS; ++i) EXPECT_EQ(Pile(i)->buildRule, BUILD_DOWN_OTHER_COLOR);
  StackedDeal();
  for (int32_t i = 0; i < YUKON_COLUMNS; ++i) EXPECT_EQ(Pile(i)->buildRule, BUILD_DOWN_OTHER_SUIT);
}

class YukonSaveTest : public soltest::BuilderSaveTest<SOL_YUKON> {};

TEST_F(YukonSaveTest, ATableComesBackAsItWasSaved) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The two of spades keeps a move open, so the game goes on.
  Lay({{0, "-3C 6D"}, {1, "7H"}, {2, "KS 2S"}, {kHome, "AS"}});
  DragCardTo("6D", 1);
  // Makes sure the drop landed, so that the table saved is one changed by a real move.
  ASSERT_EQ(PileOf(FindCard("6D")), 1);
  ASSERT_FALSE(solGame->NothingToUndo());
  ExpectRoundTrip();
}

TEST_F(YukonSaveTest, LongColumnsComeBackWithEveryCard) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Two columns past the block's 22 slots, one of them at the most a column may hold.
  Lay({{0,
        "-KS -QS -JS -10S -9S -8S -7S -6S -5S -4S -3S -2S -AS -KH -QH -JH -10H -9H -8H -7H -6H "
        "-5H -4H -3H -2H -AH KC"},
       {3,
        "-AC -2C -3C -4C -5C -6C -7C -8C -9C -10C -JC -QC -AD -2D -3D -4D -5D -6D -7D -8D 9D "
        "10D JD"},
       {5, "QD KD"}});
  ExpectRoundTrip();
  // The three columns together use the whole deck: 27, 23 and 2 cards.
  EXPECT_EQ(Pile(0)->Size(), 27);
  EXPECT_EQ(Pile(3)->Size(), 23);
  EXPECT_EQ(FaceDownCounts()[0], 26);
}

TEST_F(YukonSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Every damage starts from a fresh copy of the good save. Column slots begin at 52 with 22 to a
  // column, so 52 + 22 is the first slot of column 1. The lambdas must not capture anything,
  // because the fixture keeps them as plain function pointers.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[52] = 60; }},
      {"a card in two slots", [](auto& s) { s[52 + 22] = s[52]; }},
      {"a foundation card taken from nowhere", [](auto& s) { s[0] = s[52]; }},
      {"a next position off the table", [](auto& s) { s[208] = 0x7F, s[211] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

TEST_F(YukonSaveTest, AHostilePackedColumnAreaIsRefused) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Column 0 gets 24 cards, more than its 22 slots, so the block uses the packed form. With its
  // count lowered to 23, its cards would end at 76, and the king of clubs at 77 would stand where
  // column 1's count is expected.
  Lay({{0,
        "-KS -QS -JS -10S -9S -8S -7S -6S -5S -4S -3S -2S -AS -KH -QH -JH -10H -9H -8H -7H -6H "
        "-5H -4H KC"},
       {1, "QD"}});
  // The packed area: the mark at 52, then column 0's count and its 24 cards, column 1's count at
  // 78 and its card, the five empty columns' counts at 80 to 84.
  ExpectDamagedCopiesRefused({
      {"a count past the area's end", [](auto& s) { s[53] = 200; }},
      {"a card after the last column", [](auto& s) { s[85] = s[54]; }},
      {"a card twice", [](auto& s) { s[79] = s[54]; }},
      {"a card outside the deck", [](auto& s) { s[54] = 0xFD; }},
      {"a column's card dropped", [](auto& s) { s[53] = 23; }},
  });
}

}  // namespace
