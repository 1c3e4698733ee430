// The arcade types' classes as the room's factory makes them.

#include "games/solitaire/arcade/elevenup.h"
#include "games/solitaire/arcade/fungame.h"
#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/arcade/taketwo.h"
#include "games/solitaire/arcade/tritowers.h"
#include "games/solitaire/arcade/zipgame.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/model/arcade/solarcaderules.h"

namespace {

// Gives every game class the same plain function signature, so that its address fits the make
// entry of the class table.
template <class Game>
Solitaire_Game* Make() {
  return new Game();
}

// Takes the save size from the type's rules table and reads it unchecked, so the type must have an
// entry there.
SolGameClass ClassOf(int32_t type, Solitaire_Game* (*make)(),
                     bool (*accepts)(const uint8_t*, std::size_t)) {
  return {make, GetArcadeRules(type)->saveBytes, accepts};
}

}  // namespace

void RegisterSolitaireArcadeGames() {
  RegisterSolitaireGameClass(
      SOL_TRITOWERS, ClassOf(SOL_TRITOWERS, &Make<Tritowers>, &Tritowers::AcceptsSavedState));
  RegisterSolitaireGameClass(SOL_FUN,
                             ClassOf(SOL_FUN, &Make<FunGame>, &FunGame::AcceptsSavedState));
  RegisterSolitaireGameClass(SOL_ZIP,
                             ClassOf(SOL_ZIP, &Make<ZipGame>, &ZipGame::AcceptsSavedState));
  // These two types come with a ready class entry from their own functions and bypass ClassOf.
  RegisterSolitaireGameClass(SOL_TAKETWO, GetTakeTwoClass());
  RegisterSolitaireGameClass(SOL_ELEVENUP, GetElevenUpClass());
}
