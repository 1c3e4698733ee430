/*
 * Plays FreeCell in an opened room and checks its deal, right clicks, drags, end of game, options,
 * winning hands and saved block. Many cases start from one table on which nothing can move and
 * change a few of its piles, so that the result hangs on that change. The winning-hand test
 * compares the game's deal with that of a second search started from the same seed. The save tests
 * restore a block and compare the tables, then damage single bytes and expect a refusal.
 */
#include "games/solitaire/games/freecell.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/freecellsearch.h"
#include "games/solitaire/model/games/solfreecell.h"
#include "gexlib/platform/messagebox.h"
#include "shell/savegame.h"
#include "tests/games/solitaire/games/cellgame_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"
#include "tests/shell/game_files_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using soltest::Layout;

// The game's search and the twin in the winning-hand test must both start from this value, or
// their deals differ.
constexpr uint64_t kSeed = 77;

// FreeCell with a seeded search, so that a test can play the same search beside it.
class SeededFreeCell : public FreeCell {
 public:
  SolitaireSearchState* CreateSearchState() override { return new FourFreeSearchState(kSeed); }
};

class FreeCellTest : public soltest::CellGameTest {
 protected:
  // Handing over the number of piles here is what lets the tests call Table() without an argument.
  FreeCellTest() : CellGameTest(SOL_FREECELL, FC_PILES) {}
};

TEST_F(FreeCellTest, TheDealGoesRoundTheEightColumnsFaceUpUntilColumnThreeHoldsSeven) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<FreeCell*>(solGame), nullptr);
  StackedDeal();
  // The n-th card dealt is deck place 51 - n and lands in column n % 8.
  std::vector<std::vector<int32_t>> expected(FC_PILES);
  // Card 0 is place 51 in column 0, card 8 is place 43 on top of it, and card 51 is place 0 in
  // column 3. As 52 = 6 * 8 + 4, the first four columns get a seventh card.
  for (int32_t n = 0; n < 52; ++n) expected[size_t(n % FC_COLUMNS)].push_back(51 - n);
  EXPECT_EQ(Table(), expected);
  for (int32_t column = 0; column < FC_COLUMNS; ++column) {
    EXPECT_EQ(Pile(column)->Size(), column < 4 ? 7 : 6) << column;
    for (int32_t k = 0; k < Pile(column)->Size(); ++k)
      EXPECT_TRUE(Pile(column)->GetCard(k)->IsFaceUp()) << column << "/" << k;
  }
  // FreeCell has no stock at all, so the pointer is null and must not be followed in this game.
  EXPECT_EQ(solGame->stock, nullptr);
  EXPECT_EQ(solGame->deck->GetTopIndex(), -1);
  // A second deal reuses the same piles and deals the same way again.
  SolHand* first = Pile(0);
  StackedDeal();
  // Compares addresses: the second deal has to refill the pile objects it finds, so pointers to
  // them stay good.
  EXPECT_EQ(Pile(0), first);
  EXPECT_EQ(Table(), expected);
}

// Columns of one colour, each one rank apart, and four cells whose cards fit nowhere.
const Layout kStuck = {{0, "2S"},
                       {1, "3S"},
                       {2, "4S"},
                       {3, "5S"},
                       {4, "6S"},
                       {5, "7S"},
                       {6, "8S"},
                       {7, "10S"},
                       {FC_FIRST_CELL, "JC"},
                       {FC_FIRST_CELL + 1, "JD"},
                       {FC_FIRST_CELL + 2, "KC"},
                       {FC_FIRST_CELL + 3, "KD"}};

// The stuck table with some piles laid out otherwise.
Layout StuckBut(const Layout& changes) {
  // A changed pile replaces the whole pile of that number, and an empty text leaves it bare. Cards
  // are not moved out of other piles, so a change should name cards the stuck table lacks.
  return soltest::Changed(kStuck, changes);
}

TEST_F(FreeCellTest, ARightClickTriesTheFoundationsThenTheColumnsThenTheFirstEmptyCell) {
  struct Case {
    const char* what;
    Layout layout;
    const char* card;
    int32_t landsOn;
  };
  // Several cases offer more than one place and so fix the order. The ace could also go to empty
  // column 2 but goes home; 6H goes on 7C in column 2 although column 3 is empty. On the stuck
  // table column 5 holds 7S, which takes 6H from its cell. QH finds no black king on a column and
  // takes the second cell, the first being filled by JC.
  const Case cases[] = {
      {"an ace goes home", {{0, "5S AH"}, {1, "7C"}}, "AH", FC_FIRST_FOUNDATION},
      {"the next card of the suit goes on it",
       {{0, "5S 2H"}, {1, "7C"}, {FC_FIRST_FOUNDATION + 2, "AH"}},
       "2H",
       FC_FIRST_FOUNDATION + 2},
      {"a column one higher in the other colour", {{0, "5S 6H"}, {1, "9D"}, {2, "7C"}}, "6H", 2},
      {"the first empty column takes any card", {{0, "5S KH"}, {1, "7C"}}, "KH", 2},
      {"a card from a cell goes to a column", StuckBut({{FC_FIRST_CELL + 1, "6H"}}), "6H", 5},
      {"a card that fits nowhere takes the first empty cell",
       StuckBut({{FC_FIRST_CELL + 1, ""},
                 {FC_FIRST_CELL + 2, ""},
                 {FC_FIRST_CELL + 3, ""},
                 {7, "10S QH"}}),
       "QH", FC_FIRST_CELL + 1},
      {"with every cell full it stays", StuckBut({{7, "10S QH"}}), "QH", 7},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    // The click names only the card; the game picks the pile, so landsOn shows which rule won.
    RightClickCard(c.card);
    EXPECT_EQ(PileOf(FindCard(c.card)), c.landsOn) << c.what;
  }
}

TEST_F(FreeCellTest, DraggedCardsMoveOneAtATimeOntoThePilesThatTakeThem) {
  struct Case {
    const char* what;
    Layout layout;
    const char* card;
    int32_t to;
    int32_t landsOn;
  };
  const Layout cellFull = {{0, "5S"}, {1, "7C"}, {FC_FIRST_CELL, "9H"}};
  // The refusals leave the card where it lay. 5S under 6H stays although column 2 is empty and
  // would take it, so it is the lifting that fails. The same holds for the ace on its foundation,
  // which is dragged to an empty column too.
  const Case cases[] = {
      {"a card below the top lifts nothing", {{0, "5S 6H"}, {1, "7C"}}, "5S", 2, 0},
      {"an empty column takes a king", {{0, "5S KH"}, {1, "7C"}}, "KH", 2, 2},
      {"an empty column takes a cell card", {{0, "5S"}, {FC_FIRST_CELL, "9H"}}, "9H", 3, 3},
      {"a column refuses the same colour", {{0, "5S 6D"}, {1, "7H"}}, "6D", 1, 0},
      {"a cell takes any card",
       {{0, "5S 6D"}, {1, "7H"}},
       "6D",
       FC_FIRST_CELL + 2,
       FC_FIRST_CELL + 2},
      {"a full cell refuses a second card", cellFull, "5S", FC_FIRST_CELL, 0},
      {"a foundation refuses a two on nothing", {{0, "5S 2H"}}, "2H", FC_FIRST_FOUNDATION, 0},
      {"a foundation card never moves again",
       {{1, "7C"}, {FC_FIRST_FOUNDATION, "AH"}},
       "AH",
       2,
       FC_FIRST_FOUNDATION},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    DragCardTo(c.card, c.to);
    EXPECT_EQ(PileOf(FindCard(c.card)), c.landsOn) << c.what;
  }
  // A column holds at most 18 cards.
  Lay({{0, "KS QH JS 10H 9S 8H 7S 6H 5S 4H 3S 2H AS KC QD JC 10D 9C"}, {1, "8D"}});
  // The column holds exactly 18 cards with 9C on top. 8D fits by rank and colour, so only the
  // limit can refuse it.
  EXPECT_FALSE(Pile(0)->CanAccept(FindCard("8D")));
}

TEST_F(FreeCellTest, MovesLeftLooksAtTheCellsTheFoundationsAndEveryPairOfColumns) {
  struct Case {
    const char* what;
    Layout layout;
    bool movesLeft;
  };
  const char* const kClubsToTen = "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C";
  // The stuck table has only spades in the columns, so none goes on another, and its jacks and
  // kings find no queen, empty column or foundation. Each change opens a way: clubs up to ten take
  // JC home, QH in column 7 takes JC from its cell, and 9H there takes 8S from column 6.
  const Case cases[] = {
      {"nothing plays", kStuck, false},
      {"an empty cell", StuckBut({{FC_FIRST_CELL + 2, ""}}), true},
      {"an empty column", StuckBut({{7, ""}}), true},
      {"a cell card goes home", StuckBut({{FC_FIRST_FOUNDATION + 3, kClubsToTen}}), true},
      {"a cell card goes on a column", StuckBut({{7, "QH"}}), true},
      {"a column card goes home", StuckBut({{7, "AH"}}), true},
      {"a column card goes on its suit's foundation",
       StuckBut({{7, "2H"}, {FC_FIRST_FOUNDATION + 1, "AH"}}), true},
      {"a column card goes on another column", StuckBut({{7, "9H"}}), true},
      {"a column card goes on a column left of it", StuckBut({{0, "9H"}}), true},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
}

TEST_F(FreeCellTest, AStuckTableEndsTheGameLost) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay(kStuck);
  // The cards were laid and not played, so the step after a move is called directly; it has to
  // find the table stuck and end the game.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(FreeCellTest, ChangingTheWinningHandOptionDealsAnewOnlyBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Kept to show that the option's change really replaced these cards.
  const auto stacked = Codes();
  SetOption(FC_OPTION_WINNING_HAND, true);
  // SetOption() alone does not reach the running game; this call makes it look at the options
  // again, and as nothing has been played it deals anew.
  solGame->OptionsChanged();
  Settle();
  // The winning deal is searched for first, so the cards can be compared only once the room is
  // idle.
  ASSERT_TRUE(IsIdle());
  EXPECT_TRUE(static_cast<FreeCell*>(solGame)->winningHand);
  EXPECT_NE(Codes(), stacked);
  // After a move the change waits for the next deal.
  StackedDeal();
  RightClickCard("AS");
  // The rest of the test rests on this: there must be a move to undo, or the option's change would
  // deal again.
  ASSERT_FALSE(solGame->NothingToUndo());
  const auto moved = Codes();
  SetOption(FC_OPTION_WINNING_HAND, false);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Codes(), moved);
}

TEST_F(FreeCellTest, AWinningHandDealsThePositionTheSearchWon) {
  // Copies the registered entry and replaces only its maker. It must be registered before
  // OpenRoom(), which creates the game.
  SolGameClass seeded = *FindSolitaireGameClass(SOL_FREECELL);
  seeded.make = []() -> Solitaire_Game* { return new SeededFreeCell(); };
  RegisterSolitaireGameClass(SOL_FREECELL, seeded);
  SetOption(FC_OPTION_WINNING_HAND, true);
  FourFreeSearchState twin(kSeed);
  // The body is empty because the condition does the work: it tries deals until one is won or the
  // limit is reached. With the same seed the game passes over the same lost deals.
  for (int32_t tries = 0; tries < 100000 && !twin.TryDeal(); ++tries) {
  }
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_TRUE(IsIdle());
  EXPECT_EQ(solGame->GetSearchDifficulty(), 2);
  // Deal entry i lies in column i % 8, row i / 8.
  const SearchCard* won = twin.Deal();
  for (int32_t i = 0; i < SEARCH_DECK_SIZE; ++i) {
    SolCard* card = Pile(i % FC_COLUMNS)->GetCard(i / FC_COLUMNS);
    ASSERT_NE(card, nullptr) << i;
    const uint8_t packed = card->GetPackedCode();
    // The packed code holds the suit in its high four bits and the rank in its low four. Spades
    // are 0 there but kSpades in the search, while the other suits keep their number: 0x05 becomes
    // rank 5 of kSpades, 0x15 rank 5 of suit 1.
    const int32_t suit = packed >> 4;
    EXPECT_EQ(solsearch::MakeCardCode(packed & 0x0F, suit == 0 ? solsearch::kSpades : suit), won[i])
        << i;
  }
}

class FreeCellSaveTest : public soltest::SolSavingTest<FreeCellTest> {};

TEST_F(FreeCellSaveTest, ATableComesBackAsItWasSavedWithItsUndoCleared) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // The stacked deal leaves the spades ace to five on top: the ace goes home, the five to a cell.
  RightClickCard("AS");
  // The column tops are places 0 to 7, all spades, so the five fits on no column. With only the
  // ace home it cannot follow there either, and it takes the first cell.
  RightClickCard("5S");
  ASSERT_EQ(Pile(FC_FIRST_FOUNDATION)->Size(), 1);
  ASSERT_EQ(Pile(FC_FIRST_CELL)->Size(), 1);
  ASSERT_FALSE(solGame->NothingToUndo());
  const auto table = Table();
  const auto codes = Codes();
  const auto places = Places();
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), size_t(FC_SAVE_BYTES));
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(Codes(), codes);
  EXPECT_EQ(Places(), places);
  // The moves made before saving do not come back: the counter starts at 0, and a negative move
  // number in a card's first undo record means that the record is unused.
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  for (int32_t i = 0; i < solGame->deck->Size(); ++i)
    EXPECT_LT(solGame->deck->GetCard(i)->GetUndoRecord(0).moveNumber, 0) << i;
  EXPECT_TRUE(IsIdle());
  const std::vector<uint8_t> again = SaveRoom();
  // The two blocks are compared only up to the elapsed time, which may have moved on between the
  // saves.
  const size_t elapsed = size_t(FC_COMMON_OFFSET + SOL_BLOCK_ELAPSED);
  EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + long(elapsed), again.begin()));
}

TEST_F(FreeCellSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Puts a card on a foundation, so that the block to be damaged is not that of a fresh deal.
  RightClickCard("AS");
  // Cards are numbered 0 to 51, so 60 names none. 0xFF stands for an empty slot, and in s[1] it
  // leaves a hole with cards after it. 0x7F in byte 203, the high end of a four-byte number, puts
  // the position far beyond the table.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[0] = 60; }},
      {"a card in two slots", [](auto& s) { s[1] = s[18]; }},
      {"a card after an empty slot", [](auto& s) { s[1] = 0xFF; }},
      {"a foundation card taken from nowhere", [](auto& s) { s[148 + 13] = s[5]; }},
      {"a next position off the table", [](auto& s) { s[200] = 0x7F, s[203] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
