/*
 * Checks the deal, the legal moves, the end of the game and the saved form of the solitaire game
 * run by BakersDozen. Both fixtures select the game type in SetUp, and a test then opens the room
 * and works through solGame. Tables come from deals with chosen cards or from layouts written as
 * text. The option for two face-down cards is set first and then taken in through ReadOptions or
 * OptionsChanged, which matters because the deal depends on it.
 */
#include "games/solitaire/games/bakersdozen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/model/games/solbakersdozen.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

using soltest::Layout;

class BakersDozenTest : public soltest::ClassicGameTest {
 protected:
  void SetUp() override {
    ClassicGameTest::SetUp();
    SelectType(SOL_BAKERSDOZEN);
  }
  // The four kings dealt first lie face down at the bottom of columns 0 to 3, so no king moves.
  void DealKingsFaceDown() { DealFirst({"KS", "KC", "KD", "KH"}); }
};

TEST_F(BakersDozenTest, TheDealGoesRoundTheThirteenColumnsFourTimesWithTheBottomCardsFaceDown) {
  struct Case {
    bool twoFaceDown;
    int32_t faceDown;
  };
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<BakersDozen*>(solGame), nullptr);
  for (const Case c : {Case{false, 1}, Case{true, 2}}) {
    SetOption(BD_OPTION_TWO_FACE_DOWN, c.twoFaceDown);
    solGame->ReadOptions();
    DealKingsFaceDown();
    // The n-th card dealt is deck place 51 - n and lands in column n % 13.
    std::vector<std::vector<int32_t>> expected(BD_PILES);
    // For example n = 14 is deck place 37 and becomes the second card of column 1. The vector has
    // an entry for every pile, so the foundations are expected to be empty.
    for (int32_t n = 0; n < 52; ++n) expected[size_t(n % BD_COLUMNS)].push_back(51 - n);
    EXPECT_EQ(Table(), expected) << c.twoFaceDown;
    for (int32_t column = 0; column < BD_COLUMNS; ++column) {
      for (int32_t k = 0; k < BD_DEALT_PER_COLUMN; ++k)
        EXPECT_EQ(Pile(column)->GetCard(k)->IsFaceUp(), k >= c.faceDown) << column << "/" << k;
    }
    EXPECT_EQ(solGame->stock, nullptr);
    EXPECT_EQ(solGame->GetScore(), 0);
  }
  // A second deal reuses the same piles.
  SolHand* first = Pile(0);
  DealKingsFaceDown();
  EXPECT_EQ(Pile(0), first);
}

TEST_F(BakersDozenTest, FaceUpKingsEndAtTheBottomOfTheirColumn) {
  struct Case {
    const char* what;
    const char* dealt[4];
    const char* column;
  };
  // A dash marks a face-down card. A face-up king goes beneath the whole column, the face-down
  // card included, one king after another: KS goes under 5S and 7S, then KC under KS, which gives
  // KC KS -5S 7S.
  const Case cases[] = {
      {"no king", {"5S", "6S", "7S", "8S"}, "-5S 6S 7S 8S"},
      {"a face-down king stays", {"KS", "6S", "7S", "8S"}, "-KS 6S 7S 8S"},
      {"a king on top goes beneath the others", {"5S", "6S", "7S", "KS"}, "KS -5S 6S 7S"},
      {"the king met last lies lowest", {"5S", "KS", "7S", "KC"}, "KC KS -5S 7S"},
      // With every face-up card a king the face-down card would end on top: it is turned up.
      {"three kings over the face-down card", {"5S", "KS", "KC", "KD"}, "KD KC KS 5S"},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // Column 0 takes the cards dealt 0th, 13th, 26th and 39th.
    DealPlaced({{0, c.dealt[0]}, {13, c.dealt[1]}, {26, c.dealt[2]}, {39, c.dealt[3]}});
    EXPECT_EQ(Text(0), c.column) << c.what;
    for (int32_t k = 0; k < Pile(0)->Size(); ++k) {
      EXPECT_EQ(Pile(0)->GetCard(k)->GetX(), Pile(0)->baseX) << c.what;
      // Positions follow the final order of the cards, 17 apart, so a king moved to the bottom
      // sits at the pile's base and the fourth card 51 below it.
      EXPECT_EQ(Pile(0)->GetCard(k)->GetY(), Pile(0)->baseY + 17 * k) << c.what;
    }
  }
}

TEST_F(BakersDozenTest, ColumnsTakeOneRankLowerWhateverTheSuitAndFoundationsBuildUpInSuit) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t home = BD_FIRST_FOUNDATION;
  // Each row gives the table, the card dragged, the pile it is dropped on and the pile it must lie
  // in afterwards. In the last row 2D would fit 3S by rank, so it is the eleven cards from king to
  // three that make the column refuse it.
  ExpectDrops({
      {"one rank lower of another suit", {{0, "9S"}, {1, "8H"}}, "8H", 0, 0},
      {"two ranks lower", {{0, "9S"}, {1, "7H"}}, "7H", 0, 1},
      {"one rank higher", {{0, "9S"}, {1, "10H"}}, "10H", 0, 1},
      {"an emptied column takes not even a king", {{1, "KH"}}, "KH", 0, 1},
      {"a card under the top one stays", {{0, "9S 5D"}, {1, "10H"}}, "9S", 1, 0},
      {"an ace goes home", {{0, "AH"}}, "AH", home, home},
      {"a two on its suit's ace", {{home, "AH"}, {0, "2H"}}, "2H", home, home},
      {"a two on another suit's ace", {{home, "AH"}, {0, "2S"}}, "2S", home, 0},
      {"a two on an empty foundation", {{0, "2S"}}, "2S", home, 0},
      {"a foundation card never leaves", {{home, "AH"}, {0, "2S"}}, "AH", 0, home},
      {"a column of eleven takes no more",
       {{0, "KS QH JS 10H 9S 8H 7S 6H 5S 4H 3S"}, {1, "2D"}},
       "2D",
       0,
       1},
  });
}

TEST_F(BakersDozenTest, MovesLeftLooksForAFoundationOrAColumnOneRankHigher) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t home = BD_FIRST_FOUNDATION;
  // The search for moves has to agree with the drops above: empty columns and a column of eleven
  // do not count as targets.
  ExpectMovesLeft({
      {"nothing fits", {{0, "9S"}, {1, "5H"}, {home, "AC"}}, false},
      {"an ace goes home", {{0, "9S"}, {1, "AH"}}, true},
      {"the next card of a foundation's suit", {{0, "9S"}, {1, "2C"}, {home, "AC"}}, true},
      {"a card one lower of another suit", {{0, "9S"}, {1, "8D"}}, true},
      {"empty columns take nothing", {{0, "9S"}, {1, "KH"}}, false},
      {"a column of eleven takes no more",
       {{0, "KS QH JS 10H 9S 8H 7S 6H 5S 4H 3S"}, {1, "2D"}},
       false},
  });
  Lay({{0, "9S"}, {1, "5H"}});
  // Laying out a table is not a move, so the check that follows a move is called by hand. 9S and
  // 5H fit neither each other nor an empty foundation, and the game ends as lost.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(BakersDozenTest, TwoFaceDownDealsAnewOnlyBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  DealKingsFaceDown();
  SetOption(BD_OPTION_TWO_FACE_DOWN, true);
  solGame->OptionsChanged();
  Settle();
  ASSERT_TRUE(IsIdle());
  // More than one card a column lies face down (a column's top card is always face up).
  int32_t faceDown = 0;
  for (int32_t column = 0; column < BD_COLUMNS; ++column)
    for (int32_t k = 0; k < Pile(column)->Size(); ++k)
      faceDown += !Pile(column)->GetCard(k)->IsFaceUp();
  // With one face-down card a column the count could not pass 13, so a larger one shows a new deal
  // made with the option on.
  EXPECT_GT(faceDown, BD_COLUMNS);
  // After a move the change waits for the next deal.
  SetOption(BD_OPTION_TWO_FACE_DOWN, false);
  solGame->ReadOptions();
  DealKingsFaceDown();
  // Column 1's top card, the ace of hearts, goes home.
  RightClickCard("AH");
  // The recorded move is what holds back a new deal; without it the option change below would deal
  // afresh, as it did above.
  ASSERT_FALSE(solGame->NothingToUndo());
  const auto moved = Codes();
  SetOption(BD_OPTION_TWO_FACE_DOWN, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Codes(), moved);
}

class BakersDozenSaveTest : public soltest::ClassicSaveTest {
 protected:
  void SetUp() override {
    ClassicSaveTest::SetUp();
    SelectType(SOL_BAKERSDOZEN);
  }
};

TEST_F(BakersDozenSaveTest, ATableComesBackAsSavedAndDamagedCopiesAreRefused) {
  ASSERT_NE(OpenRoom(), nullptr);
  DealFirst({"KS", "KC", "KD", "KH"});
  RightClickCard("AH");
  ASSERT_EQ(Pile(BD_FIRST_FOUNDATION)->Size(), 1);
  ExpectRestoredAsSaved(BD_SAVE_BYTES, BD_COMMON_OFFSET);
  // Slots hold card numbers up to 51, with 0xFF for an empty one. Column 0 starts at byte 52 and
  // has eleven slots. It holds four cards here, so clearing its second slot leaves a gap, while
  // clearing the fourth only loses a card. Bytes 196 and 199 are both ends of one four-byte value,
  // which becomes huge in either byte order.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[52] = 52; }},
      {"a card in two slots", [](auto& s) { s[52 + 11] = s[52]; }},
      {"a card after an empty slot", [](auto& s) { s[52 + 1] = 0xFF; }},
      {"a card in play in no pile", [](auto& s) { s[52 + 3] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[196] = 0x7F, s[199] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
