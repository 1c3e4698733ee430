// The further games' tests share one look at the table: each pile's cards as deck places, a click
// on a card where no other card lies over it, and a click of the stock.
#pragma once

#include <cstdint>
#include <vector>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace soltest {

class VariantTableTest : public VariantGameTest {
 protected:
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  static SolCard* Deck(int32_t index) { return solGame->deck->GetCard(index); }
  // The deck places of every pile's cards, bottom first.
  static std::vector<std::vector<int32_t>> Table() {
    std::vector<std::vector<int32_t>> table;
    for (int32_t p = 0; p < solGame->GetHandCount(-1); ++p) {
      std::vector<int32_t> cards;
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        cards.push_back(solGame->deck->IndexOf(Pile(p)->GetCard(k)));
      table.push_back(cards);
    }
    return table;
  }
  // Clicks the card by its top edge, which no card fanned or laid over it hides.
  void ClickCard(SolCard* card) {
    Click(card->GetX() + 33, card->GetY() + 8);
    Settle();
  }
  void RightClickCard(SolCard* card) {
    RightClick(card->GetX() + 30, card->GetY() + 20);
    Settle();
  }
  void TurnStock() {
    solGame->stock->DealCards();
    Settle();
  }
};

}  // namespace soltest
