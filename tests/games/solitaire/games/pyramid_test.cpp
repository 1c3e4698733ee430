#include "games/solitaire/games/pyramid.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/pyramidsearch.h"
#include "games/solitaire/model/games/solpyramid.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/variant_table_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

// The stacked deal without the no-reserve option: the reserve cells take deck places 51 to 45,
// pyramid place k takes deck place 44 - k, the stock keeps places 16 (its top) to 0. Deck place i
// holds rank i % 13 + 1, so the bottom row (places 21 to 27) reads J 10 9 8 7 6 5 and place 19 of
// the row above is a king.
constexpr int32_t kFirstPyramidCard = 44;

class PyramidTest : public soltest::VariantTableTest {
 protected:
  void SetUp() override {
    VariantTableTest::SetUp();
    SelectType(SOL_PYRAMID);
  }

  static Pyramid* Game() { return static_cast<Pyramid*>(solGame); }
  static SolCard* Place(int32_t place) { return Deck(kFirstPyramidCard - place); }
  // Each deck card's four links as deck indices.
  static std::vector<int32_t> Links() {
    std::vector<int32_t> links;
    for (int32_t i = 0; i < 52; ++i)
      for (const SolCard* link :
           {Deck(i)->cover[0], Deck(i)->cover[1], Deck(i)->savedCover[0], Deck(i)->savedCover[1]})
        links.push_back(link ? solGame->deck->IndexOf(const_cast<SolCard*>(link)) : -1);
    return links;
  }
};

TEST_F(PyramidTest, TheDealFillsTheReserveThenThePyramidAndLinksEachCardToItsCovers) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<Pyramid*>(solGame), nullptr);
  StackedDeal();
  for (int32_t cell = 0; cell < PYR_RESERVES; ++cell)
    EXPECT_EQ(Pile(PYR_FIRST_RESERVE + cell)->GetTopCard(), Deck(51 - cell)) << cell;
  ASSERT_EQ(Pile(PYR_PYRAMID)->Size(), PYR_PLACES);
  EXPECT_EQ(solGame->stock->GetCount(), 17);
  // Place 4 (row 3) lies under places 7 and 8; the bottom row has no covers.
  EXPECT_EQ(Place(4)->cover[0], Place(7));
  EXPECT_EQ(Place(4)->cover[1], Place(8));
  EXPECT_EQ(Place(4)->savedCover[1], Place(8));
  EXPECT_EQ(Place(0)->cover[0], Place(1));
  EXPECT_EQ(Place(24)->cover[0], nullptr);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(GetPyramidPlace(27, &x, &y));
  EXPECT_EQ(Place(27)->GetX(), x);
  EXPECT_EQ(Place(27)->GetY(), y);
  // Without the reserve the pyramid comes first and the stock keeps 24.
  SetOption(PYR_OPTION_NO_RESERVE, true);
  solGame->OptionsChanged();
  Settle();
  StackedDeal();
  for (int32_t cell = 0; cell < PYR_RESERVES; ++cell)
    EXPECT_EQ(Pile(PYR_FIRST_RESERVE + cell)->Size(), 0);
  EXPECT_EQ(Pile(PYR_PYRAMID)->GetCard(0), Deck(51));
  EXPECT_EQ(solGame->stock->GetCount(), 24);
  EXPECT_EQ(solGame->GetSearchDifficulty(), 2);
}

TEST_F(PyramidTest, ClicksChooseAPairOrAKingAndRefuseCoveredCards) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // A covered card is refused; a card that makes no pair moves the choice.
  ClickCard(Place(19));
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  ClickCard(Place(21));
  EXPECT_EQ(Game()->GetSelectedCard(), Place(21));
  ClickCard(Place(22));
  EXPECT_EQ(Game()->GetSelectedCard(), Place(22));
  // Clicking the chosen card again clears the choice.
  ClickCard(Place(22));
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  // A seven and a six go together, which frees the king above them.
  ClickCard(Place(25));
  ClickCard(Place(26));
  EXPECT_EQ(Pile(PYR_FOUNDATION)->Size(), 2);
  EXPECT_EQ(Place(19)->cover[0], nullptr);
  EXPECT_EQ(Place(19)->cover[1], nullptr);
  EXPECT_EQ(solGame->score, 2);
  // The king goes alone, even while another card is chosen.
  ClickCard(Place(21));
  ClickCard(Place(19));
  EXPECT_EQ(Pile(PYR_FOUNDATION)->GetTopCard(), Place(19));
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  // A reserve queen pairs with nothing here; the reserve king goes at once.
  ClickCard(Pile(PYR_FIRST_RESERVE)->GetTopCard());
  EXPECT_EQ(Pile(PYR_FOUNDATION)->Size(), 4);
  EXPECT_EQ(Pile(PYR_FIRST_RESERVE)->Size(), 0);
  // A right click moves nothing.
  SolCard* eight = Place(24);
  RightClick(eight->GetX() + 33, eight->GetY() + 15);
  Settle();
  EXPECT_EQ(eight->pile, Pile(PYR_PYRAMID));
}

TEST_F(PyramidTest, CoveredCardsLieFaceDownUntilBothCoversAreGoneAndComeBackWithAnUndo) {
  SetOption(PYR_OPTION_COVERED_DOWN, true);
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  for (int32_t place = 0; place < PYR_PLACES; ++place)
    EXPECT_EQ(Place(place)->IsFaceUp(), place >= 21) << place;
  ClickCard(Place(25));
  ClickCard(Place(26));
  EXPECT_TRUE(Place(19)->IsFaceUp());
  EXPECT_FALSE(Place(18)->IsFaceUp());
  // One undo puts the pair back, covers and faces with it.
  const int32_t movesBefore = solGame->deck->moveCounter;
  solGame->Undo();
  Settle();
  EXPECT_EQ(solGame->deck->moveCounter, movesBefore - 2);
  EXPECT_EQ(Pile(PYR_FOUNDATION)->Size(), 0);
  EXPECT_EQ(Place(25)->pile, Pile(PYR_PYRAMID));
  EXPECT_EQ(Place(26)->pile, Pile(PYR_PYRAMID));
  EXPECT_EQ(Place(19)->cover[0], Place(25));
  EXPECT_EQ(Place(19)->cover[1], Place(26));
  EXPECT_FALSE(Place(19)->IsFaceUp());
  int32_t x = 0, y = 0;
  GetPyramidPlace(25, &x, &y);
  EXPECT_EQ(Place(25)->GetX(), x);
  EXPECT_EQ(solGame->score, 0);
}

TEST_F(PyramidTest, TheStockPassesTheOlderFlipCardToTheWasteAndAnUndoTakesBothBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  TurnStock();
  TurnStock();
  EXPECT_EQ(Pile(PYR_FLIP)->GetTopCard(), Deck(15));
  EXPECT_EQ(Pile(PYR_WASTE)->GetTopCard(), Deck(16));
  // A chosen flip card passed onto the waste is no longer chosen.
  ClickCard(Pile(PYR_FLIP)->GetTopCard());
  EXPECT_EQ(Game()->GetSelectedCard(), Deck(15));
  TurnStock();
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  EXPECT_EQ(Pile(PYR_WASTE)->Size(), 2);
  // A waste card under the top is refused.
  ClickCard(Deck(16));
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Pile(PYR_FLIP)->GetTopCard(), Deck(15));
  EXPECT_EQ(Pile(PYR_FLIP)->Size(), 1);
  EXPECT_EQ(Pile(PYR_WASTE)->Size(), 1);
  EXPECT_EQ(solGame->stock->GetCount(), 15);
}

TEST_F(PyramidTest, WithoutTheWasteEveryTurnedCardStaysOnTheFlipPile) {
  SetOption(PYR_OPTION_NO_WASTE_PILE, true);
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ASSERT_NE(Pile(PYR_FLIP)->baseMarker, nullptr);
  EXPECT_FALSE(Pile(PYR_WASTE)->outline->IsVisible());
  ClickCard(Place(21));
  TurnStock();
  ClickCard(Pile(PYR_FLIP)->GetTopCard());
  EXPECT_EQ(Game()->GetSelectedCard(), Deck(16));
  TurnStock();
  // The next card covers the chosen one, which is no longer chosen.
  EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
  EXPECT_EQ(Pile(PYR_FLIP)->Size(), 2);
  EXPECT_EQ(Pile(PYR_WASTE)->Size(), 0);
}

TEST_F(PyramidTest, TheGameEndsWonOrLostAsThePyramidAndTheStockRunOut) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  EXPECT_TRUE(solGame->HasMovesLeft());
  // An empty pyramid wins at once without all-to-win, whatever the stock still holds.
  Lay({{PYR_FLIP, "5C"}});
  EXPECT_TRUE(solGame->IsWon());
  Game()->allToWin = true;
  EXPECT_FALSE(solGame->IsWon());
  // With the stock out and no pair or king left the game ends lost.
  Game()->allToWin = false;
  Lay({{PYR_PYRAMID, "5C"}, {PYR_FLIP, "9D"}, {PYR_WASTE, "2S"}});
  solGame->stock->SetCount(0);
  EXPECT_FALSE(solGame->HasMovesLeft());
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
  // A king or a pair among the exposed cards is a move.
  Lay({{PYR_PYRAMID, "5C"}, {PYR_FLIP, "9D"}, {PYR_WASTE, "8S"}});
  solGame->stock->SetCount(0);
  EXPECT_TRUE(solGame->HasMovesLeft());
  Lay({{PYR_PYRAMID, "5C"}, {PYR_FIRST_RESERVE + 3, "KD"}});
  solGame->stock->SetCount(0);
  EXPECT_TRUE(solGame->HasMovesLeft());
}

TEST_F(PyramidTest, OptionsBeforeTheFirstMoveDealAnewOrReshapeTheFlipPile) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  SetOption(PYR_OPTION_NO_WASTE_PILE, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_TRUE(Game()->noWastePile);
  EXPECT_NE(Pile(PYR_FLIP)->baseMarker, nullptr);
  SetOption(PYR_OPTION_NO_WASTE_PILE, false);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Pile(PYR_FLIP)->baseMarker, nullptr);
  EXPECT_TRUE(Pile(PYR_WASTE)->outline->IsVisible());
  SetOption(PYR_OPTION_COVERED_DOWN, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_FALSE(Pile(PYR_PYRAMID)->GetCard(0)->IsFaceUp());
}

// Every card the player may take now: free in the pyramid, or the top of another pile.
std::vector<SolCard*> TakeableCards() {
  std::vector<SolCard*> cards;
  SolHand* pyramid = solGame->GetHand(PYR_PYRAMID);
  for (int32_t i = 0; i < pyramid->Size(); ++i)
    if (!pyramid->GetCard(i)->cover[0] && !pyramid->GetCard(i)->cover[1])
      cards.push_back(pyramid->GetCard(i));
  for (int32_t p = PYR_FIRST_RESERVE; p <= PYR_WASTE; ++p)
    if (SolCard* top = solGame->GetHand(p)->GetTopCard()) cards.push_back(top);
  return cards;
}

// Shuffled deals played by clicks to their dead end, whichever move comes last (a pair, a king, the
// last stock card): the game ends lost with its display, an undo reopens it, the same move ends it
// again, and the game saved at its end comes back ended.
TEST_F(PyramidTest, EveryWayToTheDeadEndShowsTheGameOver) {
  const struct {
    int32_t option;
    uint32_t seed;
  } cases[] = {{-1, 3},
               {PYR_OPTION_NO_WASTE_PILE, 5},
               {PYR_OPTION_NO_RESERVE, 7},
               {PYR_OPTION_COVERED_DOWN, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    if (c.option >= 0) SetOption(c.option, true);
    Seed(c.seed);
    ASSERT_NE(OpenRoom(), nullptr);
    // The last move: a card and its partner (none for a king), or a turn of the stock.
    std::pair<SolCard*, SolCard*> last{nullptr, nullptr};
    const auto playLast = [&] {
      if (!last.first) return TurnStock();
      ClickCard(last.first);
      if (last.second) ClickCard(last.second);
    };
    for (int32_t move = 0; move < 200 && !solGame->gameOver; ++move) {
      last = {nullptr, nullptr};
      const std::vector<SolCard*> cards = TakeableCards();
      for (std::size_t a = 0; a < cards.size() && !last.first; ++a) {
        if (cards[a]->GetRank() == SOL_RANK_KING) last = {cards[a], nullptr};
        for (std::size_t b = a + 1; b < cards.size() && !last.first; ++b)
          if (cards[a]->GetRank() + cards[b]->GetRank() == 13) last = {cards[a], cards[b]};
      }
      if (!last.first && solGame->stock->GetCount() == 0) break;
      playLast();
    }
    ASSERT_FALSE(solGame->IsWon());
    EXPECT_TRUE(solGame->gameOver);
    EXPECT_TRUE(solGame->endDisplay->IsVisible());
    std::vector<uint8_t> ended(std::size_t(roomSol->GetSaveStateSize()));
    roomSol->SaveState(ended.data());
    solGame->undoButton->Click();
    Settle();
    EXPECT_FALSE(solGame->gameOver);
    playLast();
    EXPECT_TRUE(solGame->gameOver && solGame->endDisplay->IsVisible()) << "played again";
    solGame->StartNewDeal();
    Settle();
    roomSol->RestoreState(ended.data());
    Settle();
    EXPECT_TRUE(solGame->gameOver && solGame->endDisplay->IsVisible()) << "restored";
    solShell->SwitchRoom(-1);
    if (c.option >= 0) SetOption(c.option, false);
  }
}

class PyramidSaveTest : public soltest::SolSavingTest<PyramidTest> {
 protected:
  void ExpectRoundTrip() {
    const auto table = Table();
    const auto links = Links();
    const std::vector<uint8_t> saved = SaveRoom();
    ASSERT_EQ(saved.size(), size_t(PYR_SAVE_BYTES));
    roomSol->RestoreState(saved.data());
    Settle();
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(Links(), links);
    EXPECT_EQ(Game()->GetSelectedCard(), nullptr);
    EXPECT_TRUE(IsIdle());
    const std::vector<uint8_t> again = SaveRoom();
    const size_t elapsed = size_t(PYR_COMMON_OFFSET + SOL_BLOCK_ELAPSED);
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + long(elapsed), again.begin()));
  }
};

TEST_F(PyramidSaveTest, AGameWithoutTheWasteKeepsTwentyFlipCards) {
  SetOption(PYR_OPTION_NO_WASTE_PILE, true);
  SetOption(PYR_OPTION_NO_RESERVE, true);
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  for (int32_t turn = 0; turn < 20; ++turn) TurnStock();
  ASSERT_EQ(Pile(PYR_FLIP)->Size(), 20);
  ExpectRoundTrip();
  EXPECT_EQ(Pile(PYR_FLIP)->Size(), 20);
  // The block says how its flip pile was kept, whatever the option says by now.
  const auto table = Table();
  const std::vector<uint8_t> saved = SaveRoom();
  SetOption(PYR_OPTION_NO_WASTE_PILE, false);
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
  EXPECT_TRUE(Game()->noWastePile);
}

TEST_F(PyramidSaveTest, APlayedGameComesBackWithItsCoversAndFoundation) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ClickCard(Place(25));
  ClickCard(Place(26));
  TurnStock();
  TurnStock();
  ClickCard(Place(21));
  ExpectRoundTrip();
  EXPECT_EQ(solGame->score, 2);
}

TEST_F(PyramidSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ClickCard(Place(25));
  ClickCard(Place(26));
  // Deck place 44 is the apex, 23 a bottom card, 19 a card of the stock.
  ExpectDamagedCopiesRefused({
      {"a cover naming card 60", [](auto& s) { s[44] = 60; }},
      {"a cover naming a stock card", [](auto& s) { s[44] = 10; }},
      {"a cover naming a foundation card", [](auto& s) { s[44] = 19; }},
      {"a stock card with a cover", [](auto& s) { s[10] = 44; }},
      {"a kept cover naming a stock card", [](auto& s) { s[104 + 44] = 10; }},
      {"an unknown flip layout", [](auto& s) { s[407] = 2; }},
      {"a pyramid slot naming card 52", [](auto& s) { s[296] = 52; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

TEST(PyramidSearch, TheOptionsShapeTheDealAndTheDraws) {
  struct Case {
    PyramidSearchOptions options;
    int32_t stock;
  };
  for (const Case& c : {Case{{false, false, false}, 17}, Case{{false, true, true}, 24}}) {
    PyramidSearchState search(3, [c] { return c.options; });
    search.StartPlayout();
    search.RecordDeal();
    EXPECT_EQ(search.Pile(PyramidSearchState::PS_STOCK).Size(), c.stock);
    const int32_t reserve = c.options.noReserve ? 0 : 7;
    for (int32_t i = 0; i < reserve; ++i)
      EXPECT_EQ(search.Deal()[i], search.CardAt(PyramidSearchState::Place(6, i))) << i;
    for (int32_t i = 0; i < PYR_PLACES; ++i)
      EXPECT_EQ(search.Deal()[reserve + i], search.CardAt(PyramidSearchState::Place(2, i))) << i;
    EXPECT_EQ(search.Deal()[reserve + PYR_PLACES],
              search.Pile(PyramidSearchState::PS_STOCK).At(c.stock - 1));
    // Playouts keep the waste empty without it, and every move is a draw or a removal to the
    // foundation.
    for (int32_t t = 0; t < 30; ++t) {
      search.TryDeal();
      for (int32_t m = 0; m < search.NumMoves(); ++m) {
        const SearchMove& move = search.Moves()[m];
        if (move.from == PyramidSearchState::PS_STOCK) {
          EXPECT_EQ(move.to, PyramidSearchState::PS_FLIP);
        } else {
          EXPECT_NE(PyramidSearchState::PileOf(move.from), PyramidSearchState::PS_FOUNDATION);
        }
      }
      if (c.options.noWastePile) {
        EXPECT_EQ(search.Pile(PyramidSearchState::PS_WASTE).Size(), 0);
      }
    }
  }
}

TEST(PyramidSearch, CoversAndParentsFollowTheRows) {
  PyramidSearchState search(3, [] { return PyramidSearchOptions{}; });
  search.StartPlayout();
  EXPECT_TRUE(search.IsUncovered(21));
  EXPECT_FALSE(search.IsUncovered(15));
  EXPECT_EQ(search.GetNumParents(0), 0);
  EXPECT_EQ(search.GetNumParents(1), 1);
  EXPECT_EQ(search.GetNumParents(4), 2);
  EXPECT_EQ(search.GetNumParents(21), 1);
  EXPECT_EQ(search.GetNumParents(27), 1);
  EXPECT_EQ(search.GetNumParents(24), 2);
}

TEST(PyramidSearch, WonTriesClearThePyramidAndWithAllToWinEveryCard) {
  for (const bool all : {false, true}) {
    PyramidSearchState search(8, [all] { return PyramidSearchOptions{all, false, false}; });
    int32_t wins = 0;
    for (int32_t t = 0; t < 3000 && wins < 5; ++t) {
      if (!search.TryDeal()) continue;
      ++wins;
      EXPECT_EQ(search.CardAt(PyramidSearchState::Place(2, 0)), 0);
      if (all) {
        EXPECT_EQ(search.Pile(PyramidSearchState::PS_FOUNDATION).Size(), 52);
      }
    }
    EXPECT_EQ(wins, 5) << all;
  }
}

}  // namespace
