/*
 * Checks Scorpion on an open table: the deal, the moves, the search for a move left, the win, the
 * options and the save. The table tests open the room first, then deal a stacked deck or lay out a
 * position, act on the shared solGame and compare the piles with the expected ones. The run score
 * is checked on plain card arrays, with no room open. Layout strings list a column from its bottom
 * card to its top card, and a leading minus turns a card face down.
 */
#include "games/solitaire/games/scorpion.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/solscorpion.h"
#include "tests/games/solitaire/games/builders_fixture.h"

namespace {

using soltest::Layout;

// Each suit is written king first, so the king lies at the bottom and the ace on top, the order a
// finished column must have.
constexpr const char* kSpades = "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS";
constexpr const char* kClubs = "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC";
constexpr const char* kDiamonds = "KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D AD";
constexpr const char* kHearts = "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH";

class ScorpionTest : public soltest::BuilderGameTest<SOL_SCORPION> {
 protected:
  // The cast yields null when the open game is not a Scorpion, so a test can assert on the result.
  static Scorpion* Game() { return dynamic_cast<Scorpion*>(solGame); }
  // Both options are set at each call, so no value carries over from an earlier step. ReadOptions
  // then makes the open game take them up without going through OptionsChanged, which can deal
  // anew.
  void UseOptions(bool threeFaceDown, bool onlyKings) {
    SetOption(SCORPION_OPTION_THREE_FACE_DOWN, threeFaceDown);
    SetOption(SCORPION_OPTION_ONLY_KINGS, onlyKings);
    solGame->ReadOptions();
  }
  // Deals straight from the stock object and runs the shell for one cycle. The callers still call
  // Settle before they look at the piles.
  static void ClickStock() {
    solGame->stock->DealCards();
    static_cast<soltest::SolShell*>(shell)->Cycle();
  }
};

TEST_F(ScorpionTest, TheDealLaysSevenRoundsOfSevenWithTheFaceDownCardsOfTheFirstFourColumns) {
  struct Case {
    bool threeFaceDown;
    std::vector<int32_t> faceDown;
  };
  const Case cases[] = {{false, {2, 2, 2, 2, 0, 0, 0}}, {true, {3, 3, 3, 3, 0, 0, 0}}};
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  // The n-th card dealt is deck place 51 - n and lands in column n % 7.
  std::vector<std::vector<int32_t>> expected(SCORPION_COLUMNS);
  // For example, n = 0 puts card 51 at the bottom of column 0, n = 7 puts card 44 on it, and n =
  // 48 ends the deal with card 3 on column 6. Cards 2, 1 and 0 are left for the stock.
  for (int32_t n = 0; n < 49; ++n) expected[size_t(n % SCORPION_COLUMNS)].push_back(51 - n);
  for (const Case& c : cases) {
    // No ReadOptions call comes between the setting and the deal, so the face-down counts also
    // prove that a new deal takes up the changed option.
    SetOption(SCORPION_OPTION_THREE_FACE_DOWN, c.threeFaceDown);
    StackedDeal();
    EXPECT_EQ(Table(), expected) << c.threeFaceDown;
    EXPECT_EQ(FaceDownCounts(), c.faceDown) << c.threeFaceDown;
    ASSERT_NE(solGame->stock, nullptr);
    EXPECT_EQ(solGame->stock->GetCount(), SCORPION_STOCK_SIZE);
  }
  // One click gives one card to each of the first three columns.
  ClickStock();
  Settle();
  EXPECT_EQ(Sizes(), (std::vector<int32_t>{8, 8, 8, 7, 7, 7, 7}));
  EXPECT_EQ(solGame->stock->GetCount(), 0);
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(Pile(i)->GetTopCard()->IsFaceUp()) << i;
}

TEST_F(ScorpionTest, AFaceUpCardMovesWithTheCardsAboveItOntoItsSuitOneRankHigher) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Each row gives a name, the layout, the card to move, the target column or a right-click, and
  // the column where the card must end up. A refused move is therefore written as the card's own
  // column, which is 0 in these rows.
  ExpectMoves({
      {"a deep card carries cards out of sequence",
       {{0, "-5C 9H 3S KD"}, {1, "10H"}, {2, "AC"}},
       "9H",
       1,
       1},
      {"a six on the seven of its suit", {{0, "6H"}, {1, "7H"}, {2, "AC"}}, "6H", 1, 1},
      {"a six on a seven of another suit", {{0, "6D"}, {1, "7H"}, {2, "AC"}}, "6D", 1, 0},
      {"a king on the ace of its suit", {{0, "KH"}, {1, "AH"}, {2, "AC"}}, "KH", 1, 1},
      {"a king with its cards into an empty column", {{0, "-2C KS 4H"}, {1, "AC"}}, "KS", 3, 3},
      {"a queen into an empty column", {{0, "-2C QS 4H"}, {1, "AC"}}, "QS", 3, 3},
      {"a face-down card stays", {{0, "-5C 9H"}, {1, "6C"}}, "5C", 1, 0},
      // The eight would fit on the nine above it in its own column.
      {"a right-click finds an empty column",
       {{0, "8S 9S"}, {2, "AC"}},
       "8S",
       soltest::kRightClick,
       1},
      {"a right-click never picks its own column",
       {{0, "8S 9S"}, {1, "5C"}, {2, "AC"}, {3, "AD"}, {4, "AH"}, {5, "2H"}, {6, "3H"}},
       "8S",
       soltest::kRightClick,
       0},
  });
  // The layout is the one from the queen's row above, where she reached column 3; with the option
  // on she has to stay in column 0.
  UseOptions(false, true);
  ExpectMoves({{"only a king with the option", {{0, "-2C QS 4H"}, {1, "AC"}}, "QS", 3, 0}});
}

// No top card one rank below another of its suit, no empty column.
const Layout kStuck = {{0, "2S"},  {1, "4S"}, {2, "6S"}, {3, "8S"},
                       {4, "10S"}, {5, "QS"}, {6, "3H"}};

// Gives the stuck table with the named columns replaced, so a case shows just what makes a move
// possible; an empty string clears a column.
Layout StuckBut(const Layout& changes) {
  return soltest::LayoutBut(kStuck, changes);
}

TEST_F(ScorpionTest, MovesLeftLooksAtTheStockEveryFaceUpCardAndTheEmptyColumns) {
  ASSERT_NE(OpenRoom(), nullptr);
  // In the second row 7S lies under 9D and can go on the 8S that tops column 3, so the answer has
  // to look below the top cards. The third row turns that seven face down and the move is gone.
  ExpectMovesLeft({
      {"nothing plays", kStuck, false},
      {"a deep face-up card goes on its suit", StuckBut({{6, "3H 7S 9D"}}), true},
      {"a face-down card does not count", StuckBut({{6, "-7S 3H"}}), false},
      {"a king goes on the ace of its suit", StuckBut({{6, "AH"}, {5, "QS KH"}}), true},
      {"an empty column takes any card", StuckBut({{6, ""}, {5, "JD QS"}}), true},
  });
  UseOptions(false, true);
  // In the first row QS may no longer use the empty column 6. In the second KD lies on QS, so
  // taking it to the empty column is a move.
  ExpectMovesLeft({
      {"only a king with the option", StuckBut({{6, ""}, {5, "JD QS"}}), false},
      {"a king above other cards with the option", StuckBut({{6, ""}, {5, "QS KD"}}), true},
  });
  UseOptions(false, false);
  // The layout that gave no move above now gives one, because cards waiting in the stock count as
  // a move. The assert makes sure there are some before the answer is read.
  Lay(kStuck);
  ASSERT_GT(solGame->stock->GetCount(), 0);
  EXPECT_TRUE(solGame->HasMovesLeft()) << "the stock still holds cards";
}

TEST_F(ScorpionTest, TheGameIsWonWhenEveryColumnIsEmptyOrOneWholeSuit) {
  struct Case {
    const char* what;
    Layout layout;
    bool won;
  };
  // Each losing row differs from the winning one in a single respect. The last swaps the aces of
  // spades and clubs: both columns still run from king to ace with thirteen cards, so only a
  // comparison of suits can refuse them.
  const Case cases[] = {
      {"four suits and three empty columns",
       {{0, kSpades}, {2, kClubs}, {4, kDiamonds}, {6, kHearts}},
       true},
      {"a suit resting on another card",
       {{0, kSpades},
        {2, kClubs},
        {4, kDiamonds},
        {6, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H"},
        {5, "AH"}},
       false},
      {"a suit with a face-down card",
       {{0, "-KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS"}, {2, kClubs}, {4, kDiamonds}, {6, kHearts}},
       false},
      {"thirteen cards of two suits",
       {{0, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AC"},
        {2, "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AS"},
        {4, kDiamonds},
        {6, kHearts}},
       false},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    EXPECT_EQ(solGame->IsWon(), c.won) << c.what;
  }
}

TEST(ScorpionScoreTest, EachFaceUpRunInSuitCountsItsCards) {
  struct Case {
    const char* what;
    std::vector<ScorpionCard> cards;
    int32_t score;
  };
  // A card is written as rank, suit and face up. A run needs at least two cards, each one rank
  // lower than the card before it and of the same suit. In the fourth row the 7 of suit 0 stands
  // alone and scores nothing, while the 6 and 5 of suit 1 score 2.
  const Case cases[] = {
      {"one card", {{5, 0, true}}, 0},
      {"a run of three", {{7, 0, true}, {6, 0, true}, {5, 0, true}}, 3},
      {"two runs of two", {{7, 0, true}, {6, 0, true}, {9, 1, true}, {8, 1, true}}, 4},
      {"another suit breaks the run", {{7, 0, true}, {6, 1, true}, {5, 1, true}}, 2},
      {"face-down cards count nothing", {{7, 0, false}, {6, 0, false}, {4, 2, true}}, 0},
      {"a run from the lowest face-up card", {{9, 3, false}, {7, 0, true}, {6, 0, true}}, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetScorpionColumnScore(c.cards.data(), int32_t(c.cards.size())), c.score) << c.what;
}

TEST_F(ScorpionTest, TheKingsOptionChangesTheEmptyColumnsAndTheFaceDownOptionDealsAnew) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Kept for two opposite checks: the kings option must leave these cards where they are, and the
  // face-down option must replace them with a new deal.
  const auto dealt = Codes();
  SetOption(SCORPION_OPTION_ONLY_KINGS, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Codes(), dealt);
  for (int32_t i = 0; i < SCORPION_COLUMNS; ++i) EXPECT_EQ(Pile(i)->emptyRule, EMPTY_KING) << i;
  EXPECT_EQ(solGame->GetScore(), 0) << "nothing moved yet";
  SetOption(SCORPION_OPTION_THREE_FACE_DOWN, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_NE(Codes(), dealt);
  EXPECT_EQ(FaceDownCounts(), (std::vector<int32_t>{3, 3, 3, 3, 0, 0, 0}));
}

class ScorpionSaveTest : public soltest::BuilderSaveTest<SOL_SCORPION> {
 protected:
  static void ClickStock() {
    solGame->stock->DealCards();
    static_cast<soltest::SolShell*>(shell)->Cycle();
  }
};

// Saving after the stock has been dealt out checks that a restored table does not get its stock
// cards back.
TEST_F(ScorpionSaveTest, ATableComesBackAsItWasSaved) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ClickStock();
  Settle();
  ASSERT_EQ(solGame->stock->GetCount(), 0);
  ExpectRoundTrip();
  EXPECT_EQ(solGame->stock->GetCount(), 0);
}

TEST_F(ScorpionSaveTest, LongColumnsComeBackWithEveryCard) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Column 2 gets thirteen spades and eleven hearts, 24 cards, which fills it to its capacity.
  // Column 4 gets 23 and column 6 two, 49 in all; KC, 2H and AH lie on no column.
  Lay({{2,
        "-KS -QS -JS -10S -9S -8S -7S -6S -5S -4S -3S -2S -AS -KH -QH -JH -10H -9H -8H -7H -6H "
        "-5H -4H 3H"},
       {4,
        "-AC -2C -3C -4C -5C -6C -7C -8C -9C -10C -JC -QC -AD -2D -3D -4D -5D -6D -7D -8D 9D "
        "10D JD"},
       {6, "QD KD"}});
  solGame->stock->SetCount(0);
  ExpectRoundTrip();
  EXPECT_EQ(Pile(2)->Size(), SCORPION_COLUMN_CAPACITY);
  EXPECT_EQ(Pile(4)->Size(), 23);
}

TEST_F(ScorpionSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Each edit spoils one thing in a saved block, so a refusal points to one check. A deck's 52
  // cards leave no card 60, and 0xFF marks an empty slot, which may not have a card after it.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[0] = 60; }},
      {"a card in two slots", [](auto& s) { s[22] = s[0]; }},
      {"a card after an empty slot", [](auto& s) { s[1] = 0xFF; }},
      {"a packed area that ends early", [](auto& s) { s[0] = SOL_PACKED_MARK; }},
      {"a next position off the table", [](auto& s) { s[156] = 0x7F, s[159] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
