// The searches' won games played again on the real tables: every move of a won try goes through
// the game's own stock, reset button and drag and drop, and the game must end won.
#include <gtest/gtest.h>

#include <string>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/freecell.h"
#include "games/solitaire/games/klondike.h"
#include "games/solitaire/model/games/freecellsearch.h"
#include "games/solitaire/model/games/klondikesearch.h"
#include "games/solitaire/model/games/solfreecell.h"
#include "games/solitaire/model/games/solklondike.h"
#include "tests/games/solitaire/games/searchreplay_fixture.h"

namespace {

using soltest::SearchReplayTest;

// The game's pile of a Klondike search pile (the stock has none).
int32_t KlondikePile(int32_t pile) {
  if (pile == KlondikeSearchState::WASTE) return KLON_WASTE;
  if (pile >= KlondikeSearchState::FOUNDATION0)
    return KLON_FIRST_FOUNDATION + pile - KlondikeSearchState::FOUNDATION0;
  // Whatever is left is taken for a tableau column, the stock's number included, so callers must
  // deal with stock moves before they ask.
  return pile - KlondikeSearchState::HAND0;
}

int32_t FreeCellPile(int32_t pile) {
  // The search numbers the cells lowest and the foundations highest, with the columns between
  // them, so two comparisons sort a pile out. CELL0 + 2, for example, becomes FC_FIRST_CELL + 2.
  if (pile <= FourFreeSearchState::CELL_LAST)
    return FC_FIRST_CELL + pile - FourFreeSearchState::CELL0;
  if (pile >= FourFreeSearchState::FOUNDATION0)
    return FC_FIRST_FOUNDATION + pile - FourFreeSearchState::FOUNDATION0;
  return pile - FourFreeSearchState::COLUMN0;
}

// The card a column move lifts: the face-up card that goes on the target's top card, or a king
// for an empty column.
SolCard* RunBase(SolHand* from, SolHand* to) {
  SolCard* top = to->GetTopCard();
  // Goes down from the top card and stops at the first face-down one. With a red 8 on the target
  // and 9S 8H 7S 6H face up, 6H fails on rank and 7S is returned, so 6H travels with it. Null
  // means that no face-up card fits, or that the pile is empty.
  for (int32_t k = from->Size() - 1; k >= 0 && from->GetCard(k)->IsFaceUp(); --k) {
    SolCard* card = from->GetCard(k);
    if (top ? card->GetRank() + 1 == top->GetRank() && SolHand::IsOtherColor(top, card)
            : card->GetRank() == SOL_RANK_KING)
      return card;
  }
  return nullptr;
}

TEST_F(SearchReplayTest, EveryKlondikeGameTypePlaysTheSearchsWinsToTheEnd) {
  for (int32_t gameType = KLON_FLIP_THREE; gameType <= KLON_MONEY; ++gameType) {
    // Exactly one game type bit is set in each round, before the room opens, so that the table and
    // the search play the same type.
    for (int32_t bit = 0; bit < KLON_GAME_TYPES; ++bit) SetOption(bit, bit == gameType);
    ASSERT_NE(OpenRoom(), nullptr);
    auto* klondike = dynamic_cast<Klondike*>(solGame);
    ASSERT_NE(klondike, nullptr);
    KlondikeSearchState search(uint64_t(100 + gameType), [gameType] { return gameType; });
    const std::string what = "Klondike game type " + std::to_string(gameType);
    ReplayWins(&search, what.c_str(), [&](const SearchMove& move) {
      SolHand* waste = solGame->GetHand(KLON_WASTE);
      // The waste must grow for a stock turn to count as taken.
      if (move.from == KlondikeSearchState::STOCK) {
        const int32_t before = waste->Size();
        solGame->stock->DealCards();
        Settle();
        return waste->Size() > before;
      }
      if (move.to == KlondikeSearchState::STOCK) {
        if (!klondike->GetResetButton()->IsVisible()) return false;
        klondike->GetResetButton()->Click();
        Settle();
        return waste->Size() == 0;
      }
      SolHand* from = solGame->GetHand(KlondikePile(move.from));
      SolHand* to = solGame->GetHand(KlondikePile(move.to));
      // A move names two piles and no card. Between columns the card is worked out from the
      // target; in other moves the top card goes.
      SolCard* card = to->kind == PILE_TABLEAU && from->kind == PILE_TABLEAU ? RunBase(from, to)
                                                                             : from->GetTopCard();
      if (!card) return false;
      DragOnto(card, to);
      // Where the card lies after the drag shows whether the table took the drop.
      return card->pile == to;
    });
    solShell->SwitchRoom(-1);
  }
}

TEST_F(SearchReplayTest, FreeCellPlaysTheSearchsWinsToTheEnd) {
  SelectType(SOL_FREECELL);
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<FreeCell*>(solGame), nullptr);
  FourFreeSearchState search(200);
  // Each logged move is replayed as one top card, so no run has to be found here.
  ReplayWins(&search, "FreeCell", [&](const SearchMove& move) {
    SolHand* to = solGame->GetHand(FreeCellPile(move.to));
    SolCard* card = solGame->GetHand(FreeCellPile(move.from))->GetTopCard();
    if (!card) return false;
    DragOnto(card, to);
    return card->pile == to;
  });
}

}  // namespace
