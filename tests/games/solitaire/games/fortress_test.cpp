/*
 * Checks the Fortress game: ten rows built up or down by one rank, and four foundations built up
 * in suit from a rank that the first card played there sets for them all. Tests lay out cards or a
 * stacked deck, drag them through the room and read the piles from the shared solGame. The
 * starting rank is state beyond the position of the cards, so undo has to clear it and a save has
 * to bring it back.
 */
#include "games/solitaire/games/fortress.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/games/solfortress.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

using soltest::Layout;

class FortressTest : public soltest::ClassicGameTest {
 protected:
  void SetUp() override {
    ClassicGameTest::SetUp();
    SelectType(SOL_FORTRESS);
  }
  // Both options are stored before OptionsChanged, so the game takes them up together.
  void SetOptions(bool onlyAces, bool onlyKings) {
    SetOption(FT_OPTION_ONLY_ACES, onlyAces);
    SetOption(FT_OPTION_ONLY_KINGS, onlyKings);
    solGame->OptionsChanged();
    Settle();
  }
};

TEST_F(FortressTest, TheDealGoesRoundTheTenRowsFiveTimesThenRowsZeroAndFiveGetOneMore) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<Fortress*>(solGame), nullptr);
  StackedDeal();
  // The n-th card dealt is deck place 51 - n: rows in turn for fifty cards, then rows 0 and 5.
  std::vector<std::vector<int32_t>> expected(FT_PILES);
  // Row 0 gets places 51, 41, 31, 21 and 11 here, then place 1 as its sixth card; place 0 ends row
  // 5.
  for (int32_t n = 0; n < 50; ++n) expected[size_t(n % FT_ROWS)].push_back(51 - n);
  expected[0].push_back(1);
  expected[5].push_back(0);
  EXPECT_EQ(Table(), expected);
  for (int32_t row = 0; row < FT_ROWS; ++row)
    for (int32_t k = 0; k < Pile(row)->Size(); ++k) {
      EXPECT_TRUE(Pile(row)->GetCard(k)->IsFaceUp()) << row;
      EXPECT_EQ(Pile(row)->GetCard(k)->GetX(), Pile(row)->baseX + 20 * k) << row;
    }
  EXPECT_EQ(solGame->stock, nullptr);
}

TEST_F(FortressTest, RowsBuildUpOrDownRoundTheCornerAndTheFirstFoundationCardSetsTheBase) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t home = FT_FIRST_FOUNDATION;
  ExpectDrops({
      {"a queen on a king", {{0, "KS"}, {1, "QH"}}, "QH", 0, 0},
      {"an ace on a king", {{0, "KS"}, {1, "AH"}}, "AH", 0, 0},
      {"a king on an ace", {{0, "AS"}, {1, "KD"}}, "KD", 0, 0},
      {"two ranks apart", {{0, "9S"}, {1, "7H"}}, "7H", 0, 1},
      {"an empty row takes any card", {{1, "5C 7H"}}, "7H", 0, 0},
      {"a card under the top one stays", {{0, "9S 5D"}, {1, "10H"}}, "9S", 1, 0},
      {"any card starts a foundation", {{0, "7H"}}, "7H", home, home},
      {"a foundation builds up in suit", {{home, "7H"}, {0, "8H"}}, "8H", home, home},
      {"a foundation refuses another suit", {{home, "7H"}, {0, "8S"}}, "8S", home, 0},
      {"a foundation turns from king to ace", {{home, "KH"}, {0, "AH"}}, "AH", home, home},
      {"a foundation card never leaves", {{home, "7H"}, {0, "8S"}}, "7H", 0, home},
  });
  // Playing a seven to an empty foundation makes seven the rank all four start from.
  Lay({{0, "7H"}, {1, "8C"}, {2, "7C"}});
  DragCardTo("7H", home);
  // Refused, because the seven has fixed the starting rank and an eight may not open a second
  // foundation.
  DragCardTo("8C", home + 1);
  EXPECT_EQ(PileOf(FindCard("8C")), 1);
  DragCardTo("7C", home + 1);
  EXPECT_EQ(PileOf(FindCard("7C")), home + 1);
  // Taking both back lets the next foundation card choose again.
  solGame->Undo();
  // The refused eight made no move, so two undos take back the two sevens and leave the
  // foundations empty and the starting rank open.
  solGame->Undo();
  Settle();
  ASSERT_EQ(PileOf(FindCard("7H")), 0);
  DragCardTo("8C", home + 2);
  EXPECT_EQ(PileOf(FindCard("8C")), home + 2);
}

TEST_F(FortressTest, TheOptionsLetOnlyAcesStartFoundationsAndOnlyKingsFillRows) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const auto dealt = Codes();
  SetOptions(true, true);
  // The options change the rules at once, without a new deal.
  EXPECT_EQ(Codes(), dealt);
  const int32_t home = FT_FIRST_FOUNDATION;
  ExpectDrops({
      {"only aces: a seven on an empty foundation", {{0, "7H"}}, "7H", home, 0},
      {"only aces: an ace", {{0, "AH"}}, "AH", home, home},
      {"only kings: a queen on an empty row", {{1, "5C QH"}}, "QH", 0, 1},
      {"only kings: a king", {{1, "5C KH"}}, "KH", 0, 0},
  });
}

TEST_F(FortressTest, MovesLeftLooksAtTheFoundationsNeighbouringRowsAndEmptyRows) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t home = FT_FIRST_FOUNDATION;
  // Rows of threes, fives and nines, a foundation started at the ace of spades: nothing plays.
  const Layout stuck = {{home, "AS"}, {0, "5S"}, {1, "5C"}, {2, "5D"}, {3, "5H"}, {4, "9S"},
                        {5, "9C"},    {6, "9D"}, {7, "9H"}, {8, "3C"}, {9, "3D"}};
  // The stuck table with rows 8 and 9 (or the foundation) laid out otherwise ("" empty).
  auto with = [&stuck](const std::vector<std::pair<int32_t, const char*>>& changes) {
    Layout layout;
    for (const auto& entry : stuck) {
      bool changed = false;
      // A changed pile is left out of the copy and added back below only when its text is not
      // empty, so it is not laid out twice.
      for (const auto& change : changes) changed = changed || change.first == entry.first;
      if (!changed) layout.push_back(entry);
    }
    for (const auto& change : changes)
      if (change.second[0]) layout.push_back(change);
    return layout;
  };
  // Threes, fives and nines are two or more ranks apart, so no row fits another. The foundation
  // begun with an ace makes ace the starting rank, which is why a second ace counts; at the king
  // the foundation turns the corner and wants an ace that no row has.
  ExpectMovesLeft({
      {"nothing plays", stuck, false},
      {"a two of spades goes home", with({{9, "2S"}}), true},
      {"an ace of another suit starts a foundation", with({{9, "AH"}}), true},
      {"a row's top one rank from another's", with({{9, "4H"}}), true},
      {"a foundation at the king wants an ace", with({{home, "KS"}}), false},
      {"an empty row", with({{9, ""}}), true},
  });
  // The kings-only option takes away the move to an empty row unless a king can make it. The king
  // of hearts counts here although it is alone in row 8.
  SetOptions(true, true);
  ExpectMovesLeft({
      {"only kings: an empty row and no king", with({{9, ""}}), false},
      {"only kings: an empty row and a king", with({{8, "KH"}, {9, ""}}), true},
  });
}

class FortressSaveTest : public soltest::ClassicSaveTest {
 protected:
  void SetUp() override {
    ClassicSaveTest::SetUp();
    SelectType(SOL_FORTRESS);
  }
};

TEST_F(FortressSaveTest, ATableComesBackWithItsFoundationsStartingRank) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Row 0 ends with the two of spades, row 5 with the ace.
  DragCardTo("2S", FT_FIRST_FOUNDATION);
  ASSERT_EQ(Text(FT_FIRST_FOUNDATION), "2S");
  ExpectRestoredAsSaved(FT_SAVE_BYTES, FT_COMMON_OFFSET);
  // The two of spades opened the first foundation, so the three still empty must come back wanting
  // a two as well.
  for (int32_t f = 0; f < FT_FOUNDATIONS; ++f)
    EXPECT_EQ(Pile(FT_FIRST_FOUNDATION + f)->emptyRank, 2) << f;
  // Card numbers end at 51 and ranks at 13, so 52 and 14 are the first values out of range.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[52] = 52; }},
      {"a card in two slots", [](auto& s) { s[52 + 13] = s[52]; }},
      {"a card in play in no pile", [](auto& s) { s[0] = 0xFF; }},
      {"a starting rank above the king", [](auto& s) { s[296] = 14; }},
      {"a next position off the table", [](auto& s) { s[184] = 0x7F, s[187] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
