/*
 * Plays the strategy game in an opened room and checks its deal, which drops are taken, undo, the
 * end of the game, the six-column option and saving. Tests either use a stacked deal with a known
 * card order or lay a table from text, mostly with the four aces already home as the deal leaves
 * them. What is allowed turns on the stock: while it holds cards the flip card goes to a column
 * and nothing goes home, and once all are placed the columns empty onto the foundations.
 */
#include "games/solitaire/games/strategy.h"

#include <gtest/gtest.h>

#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/games/solstrategy.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

using soltest::Layout;

class StrategyTest : public soltest::ClassicGameTest {
 protected:
  void SetUp() override {
    ClassicGameTest::SetUp();
    SelectType(SOL_STRATEGY);
  }
  // Built once, on first use, and shared by reference; callers that need more piles go through
  // WithAces.
  static const Layout& Aces() {
    static const Layout aces = {{ST_FIRST_FOUNDATION, "AS"},
                                {ST_FIRST_FOUNDATION + 1, "AC"},
                                {ST_FIRST_FOUNDATION + 2, "AD"},
                                {ST_FIRST_FOUNDATION + 3, "AH"}};
    return aces;
  }
  // Works on a copy of the shared aces, so adding piles for one case does not leak into the next.
  static Layout WithAces(const Layout& piles) {
    Layout layout = Aces();
    layout.insert(layout.end(), piles.begin(), piles.end());
    return layout;
  }
};

TEST_F(StrategyTest, TheDealLaysTheAcesHomeAndTurnsOneCardOntoTheFlipPile) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<Strategy*>(solGame), nullptr);
  StackedDeal();
  EXPECT_EQ(Text(ST_FIRST_FOUNDATION), "AS");
  EXPECT_EQ(Text(ST_FIRST_FOUNDATION + 1), "AC");
  EXPECT_EQ(Text(ST_FIRST_FOUNDATION + 2), "AD");
  EXPECT_EQ(Text(ST_FIRST_FOUNDATION + 3), "AH");
  for (int32_t column = 0; column < ST_COLUMNS; ++column) EXPECT_EQ(Text(column), "") << column;
  // The deck's last card that is not an ace, the king of hearts, is turned first.
  EXPECT_EQ(Text(ST_FLIP), "KH");
  ASSERT_NE(solGame->stock, nullptr);
  // Four aces home and one card turned leave 52 - 5 = 47. The aces already score a point each, and
  // laying them is part of the deal, not a move to undo.
  EXPECT_EQ(solGame->stock->GetCount(), 47);
  EXPECT_EQ(solGame->GetScore(), 4);
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(StrategyTest, TheFlipCardGoesOnAnyColumnAndCardsGoHomeOnlyOnceAllArePlaced) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t spades = ST_FIRST_FOUNDATION;
  // Each entry gives the table, the card dragged, the pile it is dropped on and the pile it must
  // end on. Where the last two differ, the drop is refused and the card goes back.
  ExpectDrops({
      {"the flip card on an empty column", WithAces({{ST_FLIP, "9D"}}), "9D", 3, 3},
      {"the flip card on any card", WithAces({{0, "5S"}, {ST_FLIP, "9D"}}), "9D", 0, 0},
      {"the flip card home while the stock holds cards", WithAces({{ST_FLIP, "2S"}}), "2S", spades,
       ST_FLIP},
      {"a column card on another column", WithAces({{0, "5S"}, {1, "9D"}}), "9D", 0, 1},
      {"a column card home while the stock holds cards", WithAces({{0, "2S"}}), "2S", spades, 0},
      {"a column of thirteen takes no more",
       WithAces({{0, "KS QH JS 10H 9S 8H 7S 6H 5S 4H 3S 2C 3C"}, {ST_FLIP, "9D"}}), "9D", 0,
       ST_FLIP},
  });
  // With stock and flip pile empty, the 2S goes home on its ace. The 3S is refused by the clubs'
  // foundation, and the 9D shows that columns still take no cards from each other.
  LayStockEmpty(WithAces({{0, "3S 2S"}, {1, "9D"}}));
  DragCardTo("2S", spades);
  EXPECT_EQ(PileOf(FindCard("2S")), spades);
  DragCardTo("3S", spades + 1);
  EXPECT_EQ(PileOf(FindCard("3S")), 0);
  DragCardTo("9D", 0);
  EXPECT_EQ(PileOf(FindCard("9D")), 1);
}

TEST_F(StrategyTest, PlacingTheFlipCardTurnsTheNextAndOneUndoTakesBothBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  DragCardTo("KH", 2);
  EXPECT_EQ(Text(2), "KH");
  EXPECT_EQ(Text(ST_FLIP), "QH");
  // Placing the KH turns the QH at once, taking the stock from 47 to 46. Both belong to one step,
  // so a single undo must restore the 47 and leave nothing more to take back.
  EXPECT_EQ(solGame->stock->GetCount(), 46);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Text(2), "");
  EXPECT_EQ(Text(ST_FLIP), "KH");
  EXPECT_EQ(solGame->stock->GetCount(), 47);
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(StrategyTest, MovesLeftWaitsForTheStockThenLooksForTheNextCardOfASuit) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay(WithAces({{0, "5S"}, {ST_FLIP, "9D"}}));
  EXPECT_TRUE(solGame->HasMovesLeft()) << "cards in the stock";
  struct Case {
    const char* what;
    Layout layout;
    bool movesLeft;
  };
  // Only a top card counts. The 2C would fit on its ace, but under the 5D it is out of reach; with
  // the two swapped a move is left.
  const Case cases[] = {
      {"no top card is next", WithAces({{0, "3S"}, {1, "2C 5D"}}), false},
      {"a column's two on its ace", WithAces({{0, "3S"}, {1, "5D 2C"}}), true},
      {"the flip card on its suit", WithAces({{0, "3S"}, {ST_FLIP, "2D"}}), true},
      {"a two of another suit",
       {{ST_FIRST_FOUNDATION, "AS"},
        {ST_FIRST_FOUNDATION + 1, "AC"},
        {ST_FIRST_FOUNDATION + 2, "AD"},
        {ST_FIRST_FOUNDATION + 3, "AH"},
        {0, "3S"}},
       false},
  };
  for (const Case& c : cases) {
    LayStockEmpty(c.layout);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
  LayStockEmpty(WithAces({{0, "3S"}, {1, "2C 5D"}}));
  // The stuck table from the first case goes through AfterMove, which must end the game as lost.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(StrategyTest, SixColumnsClosesTheLastTwoAndDealsAnewBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const auto dealt = Codes();
  SetOption(ST_OPTION_SIX_COLUMNS, true);
  solGame->OptionsChanged();
  Settle();
  ASSERT_TRUE(IsIdle());
  EXPECT_NE(Codes(), dealt);
  // The last two columns lose their outlines, and the drops below show the same limit: column 6
  // refuses the flip card and column 5, the last one open, takes it.
  for (int32_t column = 0; column < ST_COLUMNS; ++column)
    EXPECT_EQ(Pile(column)->outline->IsVisible(), column < ST_SIX_COLUMNS) << column;
  SolCard* flip = Pile(ST_FLIP)->GetTopCard();
  DragOnto(flip, Pile(6));
  EXPECT_EQ(PileOf(flip), ST_FLIP);
  DragOnto(flip, Pile(5));
  EXPECT_EQ(PileOf(flip), 5);
  // After a move the change waits for the next deal.
  const auto moved = Codes();
  SetOption(ST_OPTION_SIX_COLUMNS, false);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Codes(), moved);
}

// Derives from the save fixture and not from StrategyTest, so it has to select the game type
// itself.
class StrategySaveTest : public soltest::ClassicSaveTest {
 protected:
  void SetUp() override {
    ClassicSaveTest::SetUp();
    SelectType(SOL_STRATEGY);
  }
};

TEST_F(StrategySaveTest, ATableComesBackWithItsFlipCardAndStock) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  DragCardTo("KH", 0);
  DragCardTo("QH", 0);
  ASSERT_EQ(Text(0), "KH QH");
  // Two placements have moved the flip pile from KH through QH to JH and the stock from 47 to 45,
  // so the table differs from a fresh deal.
  ExpectRestoredAsSaved(ST_SAVE_BYTES, ST_COMMON_OFFSET);
  EXPECT_EQ(Text(ST_FLIP), "JH");
  EXPECT_EQ(solGame->stock->GetCount(), 45);
  // Card numbers run from 0 to 51, so 52 is the first one refused. Column 0 holds KH QH, so
  // blanking slot 0 leaves the queen behind a gap.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[0] = 52; }},
      {"a card in two slots", [](auto& s) { s[13] = s[0]; }},
      {"a card after an empty slot", [](auto& s) { s[0] = 0xFF; }},
      {"a flip card in play in no pile", [](auto& s) { s[104] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[160] = 0x7F, s[163] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
