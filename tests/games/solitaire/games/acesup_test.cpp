/*
 * Plays the AcesUp table through its stock, card drags and undo, and checks the deal, the accepted
 * drops, the end of the game, the score and the saved table. Each test opens the room first, then
 * deals the stacked deck with DealFirst or lays out a position of its own. Pile texts such as "7C
 * 5H" list cards bottom first, and the columns are piles 0 to 3. Settle follows each stock deal
 * and option change before the table is examined.
 */
#include "games/solitaire/games/acesup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/games/solacesup.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

using soltest::Layout;

class AcesUpTest : public soltest::ClassicGameTest {
 protected:
  void SetUp() override {
    ClassicGameTest::SetUp();
    // Chosen before a test calls OpenRoom, so the room opens with this game.
    SelectType(SOL_ACESUP);
  }
  void SetNoWastePile(bool on) {
    SetOption(AU_OPTION_NO_WASTE_PILE, on);
    // The game on the table is told about the new option, so that drops and the waste outline
    // follow it at once.
    solGame->OptionsChanged();
    Settle();
  }
  void ClickStock() {
    // Asks the stock to deal directly, without a mouse event, so the stock's place on the screen
    // plays no part.
    solGame->stock->DealCards();
    Settle();
  }
  // Every card but the listed ones, as one pile's text.
  static std::string AllBut(const std::vector<std::string>& kept) {
    // A ten is written "10" here, so a card's text can have three characters and is compared as a
    // whole with the kept ones.
    static const char* const kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};
    std::string text;
    for (const char* suit : {"S", "C", "D", "H"})
      for (const char* rank : kRanks) {
        const std::string card = std::string(rank) + suit;
        bool listed = false;
        for (const std::string& k : kept) listed = listed || k == card;
        if (!listed) text += (text.empty() ? "" : " ") + card;
      }
    return text;
  }
};

TEST_F(AcesUpTest, TheDealPutsOneCardOnEachColumnAndEachStockClickOneMore) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<AcesUp*>(solGame), nullptr);
  DealFirst({});
  // One entry for each pile, the waste and the discards included, so the comparison also proves
  // that these stay empty.
  std::vector<std::vector<int32_t>> expected(AU_PILES);
  // The deck is dealt from its last card down: columns 0 to 3 get cards 51, 50, 49 and 48.
  for (int32_t c = 0; c < AU_COLUMNS; ++c) expected[size_t(c)].push_back(51 - c);
  EXPECT_EQ(Table(), expected);
  EXPECT_EQ(solGame->stock->GetCount(), AU_STOCK_SIZE);
  EXPECT_EQ(solGame->GetScore(), 0);
  // Twelve clicks empty the stock, each putting the next four cards on columns 0 to 3.
  for (int32_t click = 1; click <= 12; ++click) {
    ClickStock();
    // Each click continues four cards further down: the first deals 47 to 44, the twelfth 3 to 0,
    // which uses up all 48 stock cards.
    for (int32_t c = 0; c < AU_COLUMNS; ++c) expected[size_t(c)].push_back(51 - 4 * click - c);
    ASSERT_EQ(Table(), expected) << click;
  }
  EXPECT_EQ(solGame->stock->GetCount(), 0);
  // Cards in a column lie 32 apart, counted from the pile's base, and this must still hold for a
  // full column of thirteen.
  for (int32_t k = 0; k < Pile(0)->Size(); ++k)
    EXPECT_EQ(Pile(0)->GetCard(k)->GetY(), Pile(0)->baseY + 32 * k) << k;
  // The stacked deck's aces rank highest.
  EXPECT_EQ(FindCard("AS")->GetRank(), SOL_RANK_ACE_HIGH);
}

TEST_F(AcesUpTest, ACardIsDiscardedUnderAHigherOneOfItsSuitOrMovedToAnEmptyColumnOrTheWaste) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The last two values are the pile the card is dropped on and the pile it must lie on
  // afterwards. They are equal when the drop is accepted; otherwise the last is the pile it came
  // from. The waste is full with five cards, and the ace ranks above the king.
  const std::vector<DropCase> drops = {
      {"under a higher card of its suit", {{0, "5H"}, {1, "9H"}}, "5H", AU_DISCARD, AU_DISCARD},
      {"with no higher card of its suit", {{0, "5H"}, {1, "9S"}}, "5H", AU_DISCARD, 0},
      {"an ace never", {{0, "AH"}, {1, "KH"}}, "AH", AU_DISCARD, 0},
      {"a king over the ace of its suit", {{0, "KH"}, {1, "AH"}}, "KH", AU_DISCARD, AU_DISCARD},
      {"a top card to an empty column", {{0, "5H 9S"}, {1, "7C"}}, "9S", 2, 2},
      {"a card onto a column's card", {{0, "5H"}, {1, "7C"}}, "7C", 0, 1},
      {"a card set aside on the waste", {{0, "5H"}, {1, "7C"}}, "5H", AU_WASTE, AU_WASTE},
      {"the waste gives no card back", {{AU_WASTE, "5H"}, {0, "9H"}}, "5H", 1, AU_WASTE},
      {"a full waste", {{AU_WASTE, "2C 3C 4C 5C 6C"}, {0, "5H"}}, "5H", AU_WASTE, 0},
  };
  ExpectDrops(drops);
  SetNoWastePile(true);
  EXPECT_FALSE(Pile(AU_WASTE)->outline->IsVisible());
  ExpectDrops({{"no waste pile", {{0, "5H"}, {1, "7C"}}, "5H", AU_WASTE, 0}});
  SetNoWastePile(false);
  EXPECT_TRUE(Pile(AU_WASTE)->outline->IsVisible());
  // Undoing a discard puts the card back on its column.
  Lay({{0, "7C 5H"}, {1, "9H"}});
  DragCardTo("5H", AU_DISCARD);
  // Stops the test if the discard failed; the column would still read "7C 5H" and the undo check
  // below would pass without an undo.
  ASSERT_EQ(PileOf(FindCard("5H")), AU_DISCARD);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Text(0), "7C 5H");
}

TEST_F(AcesUpTest, MovesLeftLooksAtTheStockTheWasteEmptyColumnsAndSuitsOnTop) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The same cards return as the first case below, there with the stock empty and no moves left,
  // so it is the stock alone that makes the difference here.
  Lay({{0, "5H"}, {1, "6S"}, {2, "7D"}, {3, "8C"}, {AU_WASTE, "2C 3C 4C 5C 6C"}});
  EXPECT_TRUE(solGame->HasMovesLeft()) << "cards in the stock";
  const char* const fullWaste = "2C 3C 4C 5C 6C";
  struct Case {
    const char* what;
    Layout layout;
    // A column of two beside an empty one counts as a move because its top card can go there and
    // bare the card beneath. Moving a single card would only shift the gap to another column.
    bool movesLeft;
  };
  const Case cases[] = {
      {"four suits on top and a full waste",
       {{0, "5H"}, {1, "6S"}, {2, "7D"}, {3, "8C"}, {AU_WASTE, fullWaste}},
       false},
      {"room on the waste", {{0, "5H"}, {1, "6S"}, {2, "7D"}, {3, "8C"}}, true},
      {"an empty column and a column of two",
       {{0, "5H 6S"}, {1, "7D"}, {2, "8C"}, {AU_WASTE, fullWaste}},
       true},
      {"an empty column and single cards", {{0, "5H"}, {1, "7D"}, {AU_WASTE, fullWaste}}, false},
      {"two tops of one suit",
       {{0, "5H"}, {1, "6H"}, {2, "7D"}, {3, "8C"}, {AU_WASTE, fullWaste}},
       true},
  };
  for (const Case& c : cases) {
    LayStockEmpty(c.layout);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
  SetNoWastePile(true);
  // With the waste in use this layout has moves left, as the case with room on the waste shows;
  // without it, four different suits on top leave none.
  LayStockEmpty({{0, "5H"}, {1, "6S"}, {2, "7D"}, {3, "8C"}});
  EXPECT_FALSE(solGame->HasMovesLeft()) << "no waste pile";
}

TEST_F(AcesUpTest, TheGameIsWonWithTheFourAcesLeftAndScoresItsDiscardsAndTheAces) {
  struct Case {
    const char* what;
    std::vector<std::string> kept;
    const char* waste;
    int32_t score;
  };
  const Case cases[] = {
      {"every other card discarded", {"AS", "AC", "AD", "AH", "KC"}, "", 52},
      {"a card left on the waste", {"AS", "AC", "AD", "AH", "KC", "7D"}, "7D", 51},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // The first case ends the game, so the second needs a fresh one before its cards are laid out.
    if (solGame->gameOver) DealFirst({});
    const std::string discarded = AllBut(c.kept);
    Layout layout = {
        {0, "AS"}, {1, "AD"}, {2, "AH KC"}, {3, "AC"}, {AU_DISCARD, discarded.c_str()}};
    // The second case is also won: a card left on the waste does not prevent the win, it only
    // costs its point.
    if (c.waste[0]) layout.emplace_back(AU_WASTE, c.waste);
    LayStockEmpty(layout);
    // The laid-out discards count as discarded in play.
    solGame->score = Pile(AU_DISCARD)->Size();
    // KC still covers AH. It can be discarded because AC lies open on column 3 and ranks above it.
    EXPECT_FALSE(solGame->IsWon()) << c.what;
    DragCardTo("KC", AU_DISCARD);
    EXPECT_TRUE(solGame->IsWon()) << c.what;
    EXPECT_TRUE(solGame->gameOver) << c.what;
    // The first case starts with 47 discards, KC makes 48 and the four aces bring 52. With 7D on
    // the waste it is 46 + 1 + 4 = 51.
    EXPECT_EQ(solGame->GetScore(), c.score) << c.what;
  }
}

class AcesUpSaveTest : public soltest::ClassicSaveTest {
 protected:
  void SetUp() override {
    ClassicSaveTest::SetUp();
    SelectType(SOL_ACESUP);
  }
};

TEST_F(AcesUpSaveTest, ATableComesBackWithItsWasteAndDiscards) {
  ASSERT_NE(OpenRoom(), nullptr);
  DealFirst({});
  // The columns show the spades ace to four: the two and the three go, the four is set aside.
  DragCardTo("2S", AU_DISCARD);
  DragCardTo("3S", AU_DISCARD);
  DragCardTo("4S", AU_WASTE);
  ASSERT_EQ(Text(AU_DISCARD), "2S 3S");
  // Dealing once more after the discards makes the save hold columns of unequal length, a waste
  // card, two discards and a stock that has been used.
  solGame->stock->DealCards();
  Settle();
  ExpectRestoredAsSaved(AU_SAVE_BYTES, AU_COMMON_OFFSET);
  // Read after the restore: one click took four cards from the stock, and the restored table must
  // agree.
  EXPECT_EQ(solGame->stock->GetCount(), AU_STOCK_SIZE - 4);
  // Each entry spoils the saved bytes in one way and must be turned down. Card numbers run from 0
  // to 51, so 52 is the first invalid one, and 0xFF stands for an empty slot. The last entry drops
  // a single byte, which is already enough for a refusal.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[0] = 52; }},
      {"a card in two slots", [](auto& s) { s[13] = s[0]; }},
      {"a card in play in no pile", [](auto& s) { s[57] = 0xFF; }},
      {"a card after an empty waste slot", [](auto& s) { s[53] = s[0], s[0] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[112] = 0x7F, s[115] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
