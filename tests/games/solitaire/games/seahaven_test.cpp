/*
 * Checks Sea Haven on an open table: the deal, single-card moves, the search for a move left, the
 * winning-hand option and the save. Piles are numbered columns first, from 0 to 9, then the four
 * cells, then the foundations from 14. Most tests lay out a position and ask the game about it.
 * The winning-hand test instead runs a second search with the game's seed and compares its won
 * deal with the cards on the table.
 */
#include "games/solitaire/games/seahaven.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/solseahaven.h"
#include "tests/games/solitaire/games/cellgame_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using soltest::Layout;

// Shared by the game's search and the test's own, so that both try the same deals in the same
// order.
constexpr uint64_t kSeed = 31;

class SeededSeaHaven : public SeaHaven {
 public:
  // Replaces the search the game would create with one of known seed, which makes the deal it wins
  // repeatable.
  SolitaireSearchState* CreateSearchState() override { return new SeahavenSearchState(kSeed); }
};

class SeaHavenTest : public soltest::CellGameTest {
 protected:
  SeaHavenTest() : CellGameTest(SOL_SEAHAVEN, SEA_PILES) {}
};

TEST_F(SeaHavenTest, TheDealGivesEachColumnFiveAndTheFirstTwoCellsOneEach) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<SeaHaven*>(solGame), nullptr);
  StackedDeal();
  std::vector<std::vector<int32_t>> expected(SEA_PILES);
  // The first 50 cards go round the columns: n = 0 puts card 51 on column 0 and n = 49 puts card 2
  // on column 9. The last two, cards 1 and 0, go to the first and second cell, so nothing is left
  // for a stock.
  for (int32_t n = 0; n < 52; ++n)
    expected[size_t(n < 50 ? n % SEA_COLUMNS : SEA_FIRST_CELL + n - 50)].push_back(51 - n);
  EXPECT_EQ(Table(), expected);
  EXPECT_EQ(solGame->stock, nullptr);
}

// Columns whose tops take nothing from each other, and four cells whose cards fit nowhere.
const Layout kStuck = {{0, "2S"},  {1, "4S"},  {2, "6S"},  {3, "8S"}, {4, "10S"},
                       {5, "2H"},  {6, "4H"},  {7, "6H"},  {8, "8H"}, {9, "10H"},
                       {10, "QS"}, {11, "QH"}, {12, "QD"}, {13, "QC"}};

// Gives the stuck table with the named piles replaced; an empty string clears a column or a cell.
Layout StuckBut(const Layout& changes) {
  return soltest::Changed(kStuck, changes);
}

TEST_F(SeaHavenTest, SingleCardsBuildDownInSuitAndOnlyKingsFillAColumn) {
  struct Case {
    const char* what;
    Layout layout;
    const char* card;
    int32_t to;  // -1: a right-click
    int32_t landsOn;
  };
  const Layout twoColumns = {{0, "5S 6D"}, {1, "7D"}, {2, "9C"}};
  // A refused card is expected back on the pile it came from. The right-click rows fix the order
  // of choice: 6D goes on 7D although the cells are empty, and 6H takes a cell only because no
  // column has a place for it.
  const Case cases[] = {
      {"one lower in suit", twoColumns, "6D", 1, 1},
      {"a card below the top lifts nothing", twoColumns, "5S", 3, 0},
      {"an empty column refuses a queen", {{0, "5S QH"}}, "QH", 3, 0},
      {"and a queen from a cell", {{SEA_FIRST_CELL, "QH"}}, "QH", 3, SEA_FIRST_CELL},
      {"it takes a king", {{0, "5S KH"}}, "KH", 3, 3},
      {"a full cell refuses", {{0, "5S 6D"}, {SEA_FIRST_CELL, "9H"}}, "6D", SEA_FIRST_CELL, 0},
      {"a right-click sends an ace home", {{0, "5S AH"}}, "AH", -1, SEA_FIRST_FOUNDATION},
      {"then onto a column", twoColumns, "6D", -1, 1},
      {"then to the first empty cell", {{0, "5S 6H"}, {1, "9C"}}, "6H", -1, SEA_FIRST_CELL},
      {"with every cell full it stays", StuckBut({{9, "10H 9D"}}), "9D", -1, 9},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // A fresh deal for each case: a stuck layout ends the game.
    StackedDeal();
    Lay(c.layout);
    EXPECT_EQ(Play(c.card, c.to), c.landsOn) << c.what;
  }
}

TEST_F(SeaHavenTest, MovesLeftCountsAnEmptyColumnOnlyForAKing) {
  struct Case {
    const char* what;
    Layout layout;
    bool movesLeft;
  };
  // Clearing column 9 alone gives no move, since the stuck table holds no king. In the row with
  // clubs up to the jack on pile 14, the QC in the last cell can go home; with KH on column 9, the
  // QH in its cell can go there.
  const Case cases[] = {
      {"nothing plays", kStuck, false},
      {"an empty cell", StuckBut({{12, ""}}), true},
      {"an empty column and no king", StuckBut({{9, ""}}), false},
      {"an empty column and a king in a cell", StuckBut({{9, ""}, {13, "KC"}}), true},
      {"an empty column and a king on top", StuckBut({{9, ""}, {8, "8H KD"}}), true},
      {"a cell card goes home", StuckBut({{14, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC"}}), true},
      {"a cell card goes on a column", StuckBut({{9, "KH"}}), true},
      {"a column card goes home", StuckBut({{9, "AH"}}), true},
      {"a column card goes on another column", StuckBut({{9, "3S"}}), true},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
  Lay(kStuck);
  // Nothing was moved, but AfterMove is the step that finds no move left and ends the game, here
  // as a loss.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(SeaHavenTest, AWinningHandDealsThePositionTheSearchWonAndTheOptionDealsAnew) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const auto stacked = Codes();
  SetOption(SEA_OPTION_WINNING_HAND, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_NE(Codes(), stacked);
  solShell->SwitchRoom(-1);

  // The copied entry keeps its other settings and changes only the maker, so the next OpenRoom
  // builds the seeded game. The room is left first because the game already open came from the old
  // maker.
  SolGameClass seeded = *FindSolitaireGameClass(SOL_SEAHAVEN);
  seeded.make = []() -> Solitaire_Game* { return new SeededSeaHaven(); };
  RegisterSolitaireGameClass(SOL_SEAHAVEN, seeded);
  SeahavenSearchState twin(kSeed);
  // The work is done in the loop's condition: it stops at the first won try, whose deal the twin
  // then holds, or after 20000 tries.
  for (int32_t tries = 0; tries < 20000 && !twin.TryDeal(); ++tries) {
  }
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_TRUE(IsIdle());
  EXPECT_EQ(solGame->GetSearchDifficulty(), 1);
  // Reads the table in the order of the deal. For example, with ten columns, i = 23 is the card at
  // position 2 of column 3, counted from 0, while i = 50 and 51 are the first two cells.
  for (int32_t i = 0; i < SEARCH_DECK_SIZE; ++i) {
    SolCard* card = i < 50 ? Pile(i % SEA_COLUMNS)->GetCard(i / SEA_COLUMNS)
                           : Pile(SEA_FIRST_CELL + i - 50)->GetCard(0);
    ASSERT_NE(card, nullptr) << i;
    EXPECT_EQ(SearchCode(card), twin.Deal()[i]) << i;
  }
}

class SeaHavenSaveTest : public soltest::SolSavingTest<SeaHavenTest> {};

TEST_F(SeaHavenSaveTest, ATableComesBackAsItWasSavedAndDamagedCopiesAreRefused) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // The stacked deal leaves the ace and two of spades in the first two cells and the three to
  // ten of spades on the columns' tops.
  RightClickCard("AS");
  // The two has to follow the ace, which starts the foundation. This empties the first two cells,
  // and the next line fills the third, so the save has to keep a card in a cell that comes after
  // empty ones.
  RightClickCard("2S");
  DragCardTo("10S", SEA_FIRST_CELL + 2);
  ASSERT_EQ(Pile(SEA_FIRST_FOUNDATION)->Size(), 2);
  const auto table = Table();
  const auto codes = Codes();
  const auto places = Places();
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), size_t(SEA_SAVE_BYTES));
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(Codes(), codes);
  EXPECT_EQ(Places(), places);
  EXPECT_TRUE(IsIdle());
  // Each edit spoils one thing in a saved block. Writing 0xFF to slot 2 empties it while cards
  // still follow, and copying s[18] to s[1] makes one card appear twice.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[0] = 60; }},
      {"a card in two slots", [](auto& s) { s[1] = s[18]; }},
      {"a card after an empty slot", [](auto& s) { s[2] = 0xFF; }},
      {"a foundation card taken from nowhere", [](auto& s) { s[184 + 13] = s[36]; }},
      {"a next position off the table", [](auto& s) { s[236] = 0x7F, s[239] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
