// The pile classes' tests: a table of a type's piles, laid out empty by the developers' layout
// game, on which cards are laid as the variants' deals and moves would leave them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/sollayoutgame.h"
#include "games/solitaire/games/soltablehand.h"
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
  // The type's empty table as the current game, its piles made and set up; the game may be a
  // layout game that holds what a type's game tells its piles.
  template <class Game = SolLayoutGame>
  Game* MakeTable(int32_t type) {
    SelectType(type);
    delete solGame;
    solGame = nullptr;
    const SolPileClass* piles = FindSolPileClass(type);
    if (!piles) return nullptr;
    Game* game = new Game(*piles);
    game->CreateHands();
    return game;
  }
  // Moves the card onto the pile as a drop does: the pile adds it, then its old pile lets it go.
  void Move(SolCard* card, int32_t pile) {
    SolHand* from = card->pile;
    Pile(pile)->AddCards(card);
    if (from) from->RemoveCards(card);
  }
  void Move(const char* text, int32_t pile) { Move(FindCard(text), pile); }
  SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  // Whether the pile takes the card of that text where it now lies.
  bool Takes(int32_t pile, const char* card) { return Pile(pile)->CanAccept(FindCard(card)); }
  void Expect(std::initializer_list<TakeCase> cases) {
    for (const TakeCase& c : cases)
      EXPECT_EQ(Takes(c.pile, c.card), c.takes) << c.card << " on pile " << c.pile;
  }
};

}  // namespace soltest
