// The square games' tests: a game of the type opened on a seeded table, and the player's two ways
// of placing the turned card, a right click and a drag onto a pile.
#pragma once

#include <cstdint>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace soltest {

template <int32_t kType, int32_t kFlip>
class SquareGameTest : public VariantGameTest {
 protected:
  void SetUp() override {
    VariantGameTest::SetUp();
    SelectType(kType);
  }
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  static SolCard* Turned() { return Pile(kFlip)->GetTopCard(); }
  void RightClickTurned() {
    SolCard* card = Turned();
    RightClick(card->GetX() + 30, card->GetY() + 40);
    Settle();
  }
  void DragTurnedTo(int32_t pile) {
    SolCard* card = Turned();
    SolHand* to = Pile(pile);
    Drag(card->GetX() + 30, card->GetY() + 10, to->nextX + 30, to->nextY + 40);
    Settle();
  }
};

}  // namespace soltest
