/*
 * Checks a game in which cards are dealt from a stock onto five columns and cleared by taking
 * kings alone or two top cards that add up to 13. The table tests start from a deal of known
 * order, so each expected card can be worked out from its deck place. The save tests reuse that
 * fixture and check that the stock's position survives a restore. The last test drives
 * BaronSearchState without a room and checks that its own way of dealing uses up the same stock.
 */
#include "games/solitaire/games/baroness.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/baronesssearch.h"
#include "games/solitaire/model/games/solbaroness.h"
#include "tests/games/solitaire/games/variant_table_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

// The stacked deal: the columns take deck places 51 to 47 (K Q J 10 9), each stock click the next
// five places from 46 down, one to each column in turn; deck place i holds rank i % 13 + 1.
class BaronessTest : public soltest::VariantTableTest {
 protected:
  void SetUp() override {
    VariantTableTest::SetUp();
    SelectType(SOL_BARONESS);
  }

  // The cast is unchecked, so it holds only after the room has been opened with the type chosen in
  // SetUp.
  static Baroness* Game() { return static_cast<Baroness*>(solGame); }
};

TEST_F(BaronessTest, EachStockClickGivesEveryColumnOneCardAndTheLastTwoGoApart) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<Baroness*>(solGame), nullptr);
  StackedDeal();
  std::vector<std::vector<int32_t>> expected(BAR_PILES);
  for (int32_t c = 0; c < BAR_COLUMNS; ++c) expected[size_t(c)].push_back(51 - c);
  EXPECT_EQ(Table(), expected);
  EXPECT_EQ(solGame->stock->GetCount(), BAR_STOCK_SIZE);
  EXPECT_EQ(solGame->GetScore(), 0);
  // Nine clicks deal 45 of the 47 stock cards, places 46 down to 2. Click 8, the last of them,
  // gives places 6 to 2. Places 1 and 0 are left for a tenth click, which puts them on piles 6 and
  // 7 instead of the columns.
  for (int32_t click = 0; click < 9; ++click) {
    TurnStock();
    for (int32_t c = 0; c < BAR_COLUMNS; ++c) expected[size_t(c)].push_back(46 - 5 * click - c);
    ASSERT_EQ(Table(), expected) << "click " << click;
  }
  TurnStock();
  expected[6].push_back(1);
  expected[7].push_back(0);
  EXPECT_EQ(Table(), expected);
  EXPECT_EQ(solGame->stock->GetCount(), 0);
  EXPECT_EQ(solGame->GetSearchDifficulty(), 2);
}

TEST_F(BaronessTest, ClicksTakeAPairOfTopCardsOrAKingAlone) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // The top king goes at once.
  ClickCard(Deck(51));
  EXPECT_EQ(Pile(BAR_FOUNDATION)->GetTopCard(), Deck(51));
  EXPECT_EQ(solGame->GetScore(), 1);
  TurnStock();
  // Tops now read 8 7 6 5 4 over the deal's cards; a covered card is refused.
  ClickCard(Deck(50));
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  ClickCard(Deck(45));
  EXPECT_EQ(Game()->GetSelectedCard(), Deck(45));
  // Seven and five make 12, so no pair is taken and the choice moves to the five. Clicking the
  // chosen card again clears the choice.
  ClickCard(Deck(43));
  EXPECT_EQ(Game()->GetSelectedCard(), Deck(43));
  ClickCard(Deck(43));
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  // A seven and a six make 13.
  ClickCard(Deck(45));
  ClickCard(Deck(44));
  EXPECT_EQ(Pile(BAR_FOUNDATION)->Size(), 3);
  EXPECT_EQ(Pile(1)->GetTopCard(), Deck(50));
  // A stock click ends a choice.
  ClickCard(Deck(43));
  ASSERT_EQ(Game()->GetSelectedCard(), Deck(43));
  TurnStock();
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  // One undo takes the click back whole, the next one the pair.
  solGame->Undo();
  Settle();
  // Only the first click's five cards are still dealt. Column 0 lost its king before that click,
  // so place 46 is its single card.
  EXPECT_EQ(solGame->stock->GetCount(), BAR_STOCK_SIZE - 5);
  EXPECT_EQ(Pile(0)->Size(), 1);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Pile(1)->GetTopCard(), Deck(45));
  EXPECT_EQ(Pile(2)->GetTopCard(), Deck(44));
  EXPECT_EQ(Pile(BAR_FOUNDATION)->Size(), 1);
  // The stock deals on where it stopped.
  TurnStock();
  // Places 46 to 42 are out again after the undos, so this click deals 41 to 37.
  EXPECT_EQ(Pile(0)->GetTopCard(), Deck(41));
  EXPECT_EQ(Pile(4)->GetTopCard(), Deck(37));
}

TEST_F(BaronessTest, WithTheStockOutTheGameEndsWhenNoKingOrPairIsLeft) {
  ASSERT_NE(OpenRoom(), nullptr);
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, const char*>> layout;
    bool movesLeft;
    bool won;
  };
  // In the first row the sums are 14, 7 and 11, so nothing makes 13. The last row has a single
  // card on the foundation and still counts as won: what matters is that the other piles and the
  // stock are empty.
  const std::vector<Case> cases = {
      {"nothing pairs", {{0, "5C"}, {3, "9D"}, {6, "2S"}}, false, false},
      {"a pair on the last-card piles", {{0, "5C"}, {6, "8D"}}, true, false},
      {"a king under nothing", {{0, "5C"}, {7, "KD"}}, true, false},
      {"every pile empty", {{BAR_FOUNDATION, "KD"}}, false, true},
  };
  for (const Case& c : cases) {
    Lay(c.layout);
    // Cards in the stock count as a move left, so the stock is emptied before the piles alone can
    // decide the answer.
    solGame->stock->SetCount(0);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
    EXPECT_EQ(solGame->IsWon(), c.won) << c.what;
  }
  // With cards in the stock nothing ends.
  Lay({{0, "5C"}});
  EXPECT_TRUE(solGame->HasMovesLeft());
  EXPECT_FALSE(solGame->IsWon());
  // The removal that leaves nothing to pair ends the game.
  Lay({{0, "5C 6D"}, {1, "7H"}, {2, "3S"}});
  solGame->stock->SetCount(0);
  ClickCard(FindCard("6D"));
  ClickCard(FindCard("7H"));
  // Six and seven went as a pair. The 5C and 3S that remain make 8, and with the stock out no move
  // is left.
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

class BaronessSaveTest : public soltest::SolSavingTest<BaronessTest> {};

TEST_F(BaronessSaveTest, ARestoredGameDealsOnFromWhereTheStockStopped) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ClickCard(Deck(51));
  TurnStock();
  TurnStock();
  const auto table = Table();
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), size_t(BAR_SAVE_BYTES));
  // Ten cards dealt: the countdown stands at 38.
  EXPECT_EQ(saved[208], 38);
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(solGame->score, 1);
  EXPECT_TRUE(IsIdle());
  const std::vector<uint8_t> again = SaveRoom();
  const size_t elapsed = size_t(BAR_COMMON_OFFSET + SOL_BLOCK_ELAPSED);
  // The comparison stops before the elapsed time, which may have moved on between the two saves.
  EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + long(elapsed), again.begin()));
  TurnStock();
  EXPECT_EQ(Pile(0)->GetTopCard(), Deck(36));
}

TEST_F(BaronessSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  TurnStock();
  // The countdown at byte 208 starts at 48 and drops by one for each card dealt, reaching 1 when
  // all 47 are out. The values 0 and 49 are therefore the first ones outside its range on either
  // side.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[0] = 52; }},
      {"a card in two slots", [](auto& s) { s[1] = s[13]; }},
      {"two cards on a last-card pile", [](auto& s) { s[117] = s[0], s[118] = s[1]; }},
      {"a countdown past the stock", [](auto& s) { s[208] = 0; }},
      {"a countdown above its start", [](auto& s) { s[208] = 49; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

TEST(BaronessSearch, KingsGoFirstAndTheLastTwoCardsComeWithTheNinthDeal) {
  BaronSearchState search(4);
  int32_t wins = 0;
  for (int32_t t = 0; t < 400; ++t) {
    wins += search.TryDeal();
    int32_t deals = 0;
    for (int32_t m = 0; m < search.NumMoves(); ++m) {
      const SearchMove& move = search.Moves()[m];
      if (move.from == BaronSearchState::STOCK) {
        ++deals;
        EXPECT_EQ(move.to, BaronSearchState::HAND0);
      }
    }
    // The search needs nine deals where the table needs ten clicks: eight deals of five cards make
    // 40, and the ninth brings five more together with the last two, 47 in all. Each deal is
    // recorded as one move to HAND0, however many piles it fills.
    EXPECT_LE(deals, 9);
  }
  EXPECT_GT(wins, 0);
  // Replayed by hand: a king on top goes before any pair.
  search.StartPlayout();
  SearchMove move;
  ASSERT_TRUE(search.ChooseMove(&move));
  // The chosen move has not been applied yet, so the tops are still those it was chosen from. One
  // king among them is enough to demand a move to the foundation.
  for (int32_t h = BaronSearchState::HAND0; h <= BaronSearchState::LAST_DEALT; ++h)
    if (solsearch::GetRank(search.Pile(h).Top()) == solsearch::kKing) {
      EXPECT_EQ(move.to, BaronSearchState::FOUNDATION);
      break;
    }
  // These deals are applied directly, without asking ChooseMove, so that no removal comes between
  // them and the last-card pile can be watched filling on the ninth.
  for (int32_t deal = 0; deal < 8; ++deal) search.ApplyMove({BaronSearchState::STOCK, 3});
  EXPECT_EQ(search.Pile(BaronSearchState::HAND_LAST).Size(), 0);
  search.ApplyMove({BaronSearchState::STOCK, 3});
  EXPECT_EQ(search.Pile(BaronSearchState::HAND_LAST).Size(), 1);
  EXPECT_EQ(search.Pile(BaronSearchState::STOCK).Size(), 0);
}

}  // namespace
