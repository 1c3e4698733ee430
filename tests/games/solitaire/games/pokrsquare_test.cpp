/*
 * Plays the poker square on its real table: the turned card goes to one of 25 cells or to the
 * discard pile, and the next card is turned after it. Tests of play use the fixture's drags and
 * right-clicks on the turned card, while tests of scoring lay the cards directly. A line scores
 * once its five cells are filled, and the last cell ends the game, won or not according to the
 * score. The saving tests run on the same fixture and compare the table before and after a
 * restore.
 */
#include "games/solitaire/games/pokrsquare.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/solpokrsquare.h"
#include "tests/games/solitaire/games/square_fixture.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;

using Square = std::array<const char*, POKR_GRID_CELLS>;

// A square whose only scoring line is the top row; its last cell is left for the flip card.
constexpr Square kRoyalTopRow = {"10S", "JS", "QS", "KS", "AS", "2C", "3S", "4D", "6S",
                                 "8H",  "3D", "4C", "6H", "8C", "2S", "4S", "6D", "8S",
                                 "2H",  "3H", "6C", "8D", "2D", "3C", "4H"};

class PokrSquareTest : public soltest::SquareGameTest<SOL_POKRSQUARE, POKR_FLIP> {
 protected:
  // The square of `cards` with its last cell empty and that cell's card turned up.
  void LayAllButTheLast(const Square& cards) {
    // Cells 0 to 23 are laid and the card for cell 24 goes to the flip pile, so a single drag
    // finishes the square.
    Layout layout;
    for (int32_t i = 0; i + 1 < POKR_GRID_CELLS; ++i) layout.emplace_back(i, cards[i]);
    layout.emplace_back(POKR_FLIP, cards[POKR_GRID_CELLS - 1]);
    Lay(layout);
    // One earlier placement lets the game count as played.
    solGame->untouched = false;
  }
  // Counts the piles from 0 up to and including the discard pile, enough to compare the shape of
  // two tables.
  static std::vector<int32_t> Sizes() {
    std::vector<int32_t> sizes;
    for (int32_t p = 0; p <= POKR_WASTE; ++p) sizes.push_back(Pile(p)->Size());
    return sizes;
  }
};

TEST_F(PokrSquareTest, ANewDealTurnsOneCardAndNothingCanBeUndone) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<PokrSquare*>(solGame), nullptr);
  ASSERT_NE(Turned(), nullptr);
  EXPECT_TRUE(Turned()->IsFaceUp());
  EXPECT_EQ(Turned()->GetX(), Pile(POKR_FLIP)->nextX);
  // One card of the 52 is turned by the deal itself. That turn is no move of the player, so there
  // is nothing to undo.
  EXPECT_EQ(solGame->stock->GetCount(), 51);
  EXPECT_TRUE(solGame->NothingToUndo());
  EXPECT_EQ(solGame->GetScore(), 0);
  for (int32_t i = 0; i < POKR_GRID_CELLS; ++i) EXPECT_EQ(Pile(i)->Size(), 0) << i;
}

TEST_F(PokrSquareTest, RightClicksFillTheDiscardPileThenTheSquareFromTheTopLeft) {
  ASSERT_NE(OpenRoom(), nullptr);
  // While the discard pile has room, a right-click prefers it to the square.
  for (int32_t n = 1; n <= POKR_WASTE_CAPACITY; ++n) {
    RightClickTurned();
    EXPECT_EQ(Pile(POKR_WASTE)->Size(), n);
  }
  RightClickTurned();
  RightClickTurned();
  EXPECT_EQ(Pile(0)->Size(), 1);
  EXPECT_EQ(Pile(1)->Size(), 1);
  EXPECT_EQ(Pile(POKR_WASTE)->Size(), POKR_WASTE_CAPACITY);
  // Five discards and two placements each turned a new card, so seven cards have left the stock
  // since the deal.
  EXPECT_EQ(solGame->stock->GetCount(), 51 - 7);
  ASSERT_NE(Turned(), nullptr);
  // A placed card stays where it is.
  SolCard* placed = Pile(0)->GetTopCard();
  Drag(placed->GetX() + 30, placed->GetY() + 10, Pile(5)->nextX + 30, Pile(5)->nextY + 40);
  Settle();
  EXPECT_EQ(Pile(0)->GetTopCard(), placed);
}

TEST_F(PokrSquareTest, WithoutTheDiscardPileARightClickFillsTheSquareAndTheDiscardPileRefuses) {
  SetOption(0, true);
  ASSERT_NE(OpenRoom(), nullptr);
  EXPECT_FALSE(Pile(POKR_WASTE)->outline->IsVisible());
  SolCard* first = Turned();
  // The refused card has to return to the flip pile with no new card turned, which the check
  // against the first card shows.
  DragTurnedTo(POKR_WASTE);
  EXPECT_EQ(Pile(POKR_WASTE)->Size(), 0);
  EXPECT_EQ(Turned(), first);
  RightClickTurned();
  EXPECT_EQ(Pile(0)->GetTopCard(), first);
  EXPECT_EQ(Pile(POKR_WASTE)->Size(), 0);
}

TEST_F(PokrSquareTest, OneUndoTakesBackThePlacementWithTheCardTurnedAfterIt) {
  ASSERT_NE(OpenRoom(), nullptr);
  SolCard* first = Turned();
  DragTurnedTo(7);
  ASSERT_EQ(Pile(7)->GetTopCard(), first);
  // Turning this card belongs to the same undo step as the placement. One undo therefore puts it
  // back as well, and the stock goes from 50 to 51 again.
  SolCard* second = Turned();
  ASSERT_NE(second, nullptr);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Pile(7)->Size(), 0);
  EXPECT_EQ(Turned(), first);
  EXPECT_EQ(Pile(POKR_FLIP)->Size(), 1);
  EXPECT_FALSE(second->IsInPlay());
  EXPECT_EQ(solGame->stock->GetCount(), 51);
  EXPECT_EQ(solGame->deck->moveCounter, 0);
}

TEST_F(PokrSquareTest, TheLastCellEndsTheGameWonFromAHundredPoints) {
  // The whole top row shifts down one rank, from 9S to KS. The other cells keep their cards, and
  // no card appears twice because 9S is not among them.
  Square straightFlushTop = kRoyalTopRow;
  straightFlushTop[0] = "9S";
  straightFlushTop[1] = "10S";
  straightFlushTop[2] = "JS";
  straightFlushTop[3] = "QS";
  straightFlushTop[4] = "KS";
  struct Case {
    const char* what;
    Square cards;
    int32_t score;
    bool won;
  };
  const Case cases[] = {
      {"royal flush on top", kRoyalTopRow, 100, true},
      {"straight flush on top", straightFlushTop, 60, false},
  };
  for (const Case& c : cases) {
    ASSERT_NE(OpenRoom(), nullptr) << c.what;
    LayAllButTheLast(c.cards);
    // Taken after the cards are laid, so the later comparison shows that finishing the square
    // draws nothing more.
    const int32_t stockBefore = solGame->stock->GetCount();
    DragTurnedTo(POKR_GRID_CELLS - 1);
    EXPECT_EQ(Pile(POKR_GRID_CELLS - 1)->Size(), 1) << c.what;
    EXPECT_TRUE(solGame->gameOver) << c.what;
    EXPECT_EQ(Pile(POKR_FLIP)->Size(), 0) << c.what << ": no card is turned after the last";
    EXPECT_EQ(solGame->stock->GetCount(), stockBefore) << c.what;
    EXPECT_EQ(solGame->GetScore(), c.score) << c.what;
    EXPECT_EQ(solGame->IsWon(), c.won) << c.what;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(PokrSquareTest, TheScoreCountsTheLinesFilledSoFar) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The top row is complete and scores 100. The first column holds three tens but has two empty
  // cells, so it adds nothing yet.
  Lay({{0, "10S"}, {1, "JS"}, {2, "QS"}, {3, "KS"}, {4, "AS"}, {5, "10H"}, {10, "10D"}});
  solGame->untouched = false;
  EXPECT_EQ(solGame->GetScore(), 100);
  // Without the ace the top row has four cards and scores nothing. The first column is now full
  // with four tens and a two, which gives the 30.
  Lay({{0, "10S"},
       {1, "JS"},
       {2, "QS"},
       {3, "KS"},
       {5, "10H"},
       {10, "10D"},
       {15, "10C"},
       {20, "2C"}});
  solGame->untouched = false;
  EXPECT_EQ(solGame->GetScore(), 30);
}

TEST_F(PokrSquareTest, TheDiscardOptionTakesEffectAtOnceOnlyBeforeTheFirstPlacement) {
  ASSERT_NE(OpenRoom(), nullptr);
  SetOption(0, true);
  solGame->OptionsChanged();
  EXPECT_EQ(Pile(POKR_WASTE)->emptyRule, EMPTY_NOTHING);
  SetOption(0, false);
  solGame->OptionsChanged();
  EXPECT_EQ(Pile(POKR_WASTE)->emptyRule, EMPTY_ANY);
  // After this placement the rule for the discard pile is fixed for the current game, so the
  // option set next must leave it at EMPTY_ANY.
  DragTurnedTo(3);
  SetOption(0, true);
  solGame->OptionsChanged();
  EXPECT_EQ(Pile(POKR_WASTE)->emptyRule, EMPTY_ANY);
}

class PokrSquareSaveTest : public soltest::SolSavingTest<PokrSquareTest> {};

TEST_F(PokrSquareSaveTest, ATableComesBackAsItWasSaved) {
  ASSERT_NE(OpenRoom(), nullptr);
  // One discard and two cells make three placements, which leaves 51 - 3 cards in the stock and
  // something in each kind of pile.
  RightClickTurned();
  DragTurnedTo(12);
  DragTurnedTo(24);
  const std::vector<int32_t> sizes = Sizes();
  const uint8_t turned = Turned()->GetPackedCode();
  const uint8_t middle = Pile(12)->GetTopCard()->GetPackedCode();
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), 1612u);
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Sizes(), sizes);
  EXPECT_EQ(Turned()->GetPackedCode(), turned);
  EXPECT_EQ(Pile(12)->GetTopCard()->GetPackedCode(), middle);
  EXPECT_EQ(solGame->stock->GetCount(), 51 - 3);
  // The placements come back but the count of moves does not, so a restored game starts counting
  // afresh.
  EXPECT_EQ(solGame->deck->moveCounter, 0);
}

TEST_F(PokrSquareSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  // One discard and one filled cell give the cases below their material: cell 1 is still empty and
  // can receive a copy of the turned card.
  RightClickTurned();
  DragTurnedTo(0);
  ExpectDamagedCopiesRefused({
      {"a cell naming card 60", [](auto& s) { s[0] = 60; }},
      {"the turned card also in a cell", [](auto& s) { s[1] = s[POKR_GRID_CELLS]; }},
      {"a discard after an empty slot",
       [](auto& s) {
         // The first discard is copied to the second slot before its own slot is emptied; in the
         // other order the card would be lost and there would be no gap to find.
         s[POKR_GRID_CELLS + 2] = s[POKR_GRID_CELLS + 1], s[POKR_GRID_CELLS + 1] = 0xFF;
       }},
      {"a next position off the table", [](auto& s) { s[32] = 0x7F, s[35] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
