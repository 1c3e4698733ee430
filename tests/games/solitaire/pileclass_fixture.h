// The pile classes' tests: a table of a type's piles, laid out empty by the developers' layout
// game, on which cards are laid as the variants' deals and moves would leave them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "games/solitaire/sollayoutgame.h"
#include "games/solitaire/soltablehand.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace soltest {

// A pile and a card offered to it where the card now lies, and whether the pile takes it.
struct TakeCase {
  int32_t pile;
  const char* card;
  bool takes;
};

class PileClassTest : public SolitaireTest {
 protected:
  // The type's empty table as the current game, its piles made and set up.
  Solitaire_Game* MakeTable(int32_t type) {
    SelectType(type);
    delete solGame;
    solGame = nullptr;
    const SolPileClass* piles = FindSolPileClass(type);
    if (!piles) return nullptr;
    Solitaire_Game* game = new SolLayoutGame(*piles);
    game->CreateHands();
    return game;
  }
  SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  // Whether the pile takes the card of that text where it now lies.
  bool Takes(int32_t pile, const char* card) { return Pile(pile)->CanAccept(FindCard(card)); }
  void Expect(std::initializer_list<TakeCase> cases) {
    for (const TakeCase& c : cases)
      EXPECT_EQ(Takes(c.pile, c.card), c.takes) << c.card << " on pile " << c.pile;
  }
};

}  // namespace soltest
