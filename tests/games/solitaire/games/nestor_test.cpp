#include "games/solitaire/games/nestor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/nestorsearch.h"
#include "games/solitaire/model/games/solnestor.h"
#include "tests/games/solitaire/games/variant_table_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

// The stacked deal: the n-th card (deck place 51 - n) goes to column n % 6 until the columns are
// full, then one card to each cell; deck place i holds rank i % 13 + 1. The column tops read
// 3 2 A K Q J, the cells 10 down to A.
class NestorTest : public soltest::VariantTableTest {
 protected:
  void SetUp() override {
    VariantTableTest::SetUp();
    SelectType(SOL_NESTOR);
  }
  static Nestor* Game() { return static_cast<Nestor*>(solGame); }
};

TEST_F(NestorTest, TheDealFillsTheColumnsThenTheCellsTheOptionAsks) {
  struct Case {
    bool fourReserve;
    int32_t perColumn;
    int32_t cells;
  };
  for (const Case& c : {Case{false, 7, 10}, Case{true, 8, 4}}) {
    SetOption(NES_OPTION_FOUR_RESERVE, c.fourReserve);
    ASSERT_NE(OpenRoom(), nullptr);
    ASSERT_NE(dynamic_cast<Nestor*>(solGame), nullptr);
    StackedDeal();
    std::vector<std::vector<int32_t>> expected(NES_PILES);
    const int32_t columnCards = NES_COLUMNS * c.perColumn;
    for (int32_t n = 0; n < columnCards; ++n) expected[size_t(n % NES_COLUMNS)].push_back(51 - n);
    for (int32_t k = 0; k < c.cells; ++k)
      expected[size_t(NES_FIRST_CELL + k)].push_back(51 - columnCards - k);
    EXPECT_EQ(Table(), expected) << c.fourReserve;
    EXPECT_EQ(solGame->GetSearchDifficulty(), c.fourReserve ? 4 : 1);
    solShell->SwitchRoom(-1);
  }
}

TEST_F(NestorTest, ClicksPairTwoAvailableCardsOfOneRank) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Different ranks move the choice; the chosen card clicked again lets go.
  ClickCard(Deck(15));
  EXPECT_EQ(Game()->GetSelectedCard(), Deck(15));
  ClickCard(Deck(14));
  EXPECT_EQ(Game()->GetSelectedCard(), Deck(14));
  ClickCard(Deck(14));
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  // A card under a column's top is not available.
  ClickCard(Deck(21));
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  // The three on column 0 pairs with the three in a cell.
  ClickCard(Deck(15));
  ClickCard(Deck(2));
  EXPECT_EQ(Pile(NES_DISCARD)->Size(), 2);
  EXPECT_EQ(solGame->score, 2);
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  // One undo gives both back.
  solGame->Undo();
  Settle();
  EXPECT_EQ(Pile(0)->GetTopCard(), Deck(15));
  EXPECT_EQ(Pile(NES_FIRST_CELL + 7)->GetTopCard(), Deck(2));
  EXPECT_EQ(Pile(NES_DISCARD)->Size(), 0);
  EXPECT_EQ(solGame->score, 0);
  // Two kings pair as any rank does, and come back together.
  Lay({{0, "KS"}, {NES_FIRST_CELL, "KH"}, {NES_FIRST_CELL + 1, "5C"}, {1, "5D 2C"}});
  ClickCard(FindCard("KS"));
  ClickCard(FindCard("KH"));
  EXPECT_EQ(Pile(NES_DISCARD)->Size(), 2);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Pile(NES_DISCARD)->Size(), 0);
}

TEST_F(NestorTest, TheGameEndsWhenNoPairIsLeftAndIsWonWithEveryCardDiscarded) {
  ASSERT_NE(OpenRoom(), nullptr);
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, const char*>> layout;
    bool movesLeft;
  };
  const Case cases[] = {
      {"two column tops", {{0, "5C"}, {3, "2S 5D"}}, true},
      {"a column top and a cell", {{0, "5C"}, {NES_FIRST_CELL + 9, "5D"}}, true},
      {"two cells", {{NES_FIRST_CELL + 2, "9C"}, {NES_FIRST_CELL + 9, "9D"}}, true},
      {"a pair in one column", {{0, "5C 5D"}, {1, "8S"}}, false},
  };
  for (const Case& c : cases) {
    Lay(c.layout);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
  // Discarding the last pair there is ends the game, won or not.
  Lay({{0, "7C 5C"}, {1, "8S 5D"}});
  ClickCard(FindCard("5C"));
  ClickCard(FindCard("5D"));
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
  StackedDeal();
  Lay({{0, "5C"}, {NES_FIRST_CELL, "5D"}});
  solGame->score = 50;
  ClickCard(FindCard("5C"));
  ClickCard(FindCard("5D"));
  EXPECT_TRUE(solGame->IsWon());
  EXPECT_TRUE(solGame->gameOver);
}

class NestorSaveTest : public soltest::SolSavingTest<NestorTest> {};

TEST_F(NestorSaveTest, APlayedGameComesBackAsItWasSaved) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ClickCard(Deck(15));
  ClickCard(Deck(2));
  ClickCard(Deck(14));
  const auto table = Table();
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), size_t(NES_SAVE_BYTES));
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(solGame->score, 2);
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  EXPECT_TRUE(IsIdle());
  const std::vector<uint8_t> again = SaveRoom();
  const size_t elapsed = size_t(NES_COMMON_OFFSET + SOL_BLOCK_ELAPSED);
  EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + long(elapsed), again.begin()));
}

TEST_F(NestorSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[52] = 52; }},
      {"a card in two slots", [](auto& s) { s[53] = s[60]; }},
      {"a discarded card still in a column", [](auto& s) { s[0] = s[52]; }},
      {"a next position off the table", [](auto& s) { s[112] = 0x7F, s[115] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

TEST(NestorSearch, TheOptionShapesTheDealAndAWonTryTakesTwentySixPairs) {
  for (const bool four : {false, true}) {
    NestorSearchState search(9, [four] { return four; });
    search.StartPlayout();
    search.RecordDeal();
    for (int32_t h = NestorSearchState::HAND0; h <= NestorSearchState::HAND_LAST; ++h)
      EXPECT_EQ(search.Pile(h).Size(), four ? 8 : 7);
    for (int32_t r = NestorSearchState::RESERVE0; r <= NestorSearchState::RESERVE_LAST; ++r)
      EXPECT_EQ(search.Pile(r).Size(), r < NestorSearchState::RESERVE0 + (four ? 4 : 10) ? 1 : 0);
    // Deal entry i lies in column i % 6, row i / 6, then the cells.
    EXPECT_EQ(search.Deal()[7], search.Pile(NestorSearchState::HAND0 + 1).At(1));
    EXPECT_EQ(search.Deal()[51], search.Pile(NestorSearchState::RESERVE0 + (four ? 3 : 9)).At(0));
    // Eight cards a column and four cells are won far less often.
    const int32_t wanted = four ? 1 : 3;
    int32_t wins = 0;
    for (int32_t t = 0; t < 50000 && wins < wanted; ++t) {
      if (!search.TryDeal()) continue;
      ++wins;
      EXPECT_EQ(search.NumMoves(), 26);
      for (int32_t m = 0; m < search.NumMoves(); ++m) {
        const SearchMove& move = search.Moves()[m];
        EXPECT_NE(move.from, move.to);
      }
    }
    EXPECT_EQ(wins, wanted) << four;
  }
}

}  // namespace
