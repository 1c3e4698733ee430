// The further solitaire games as the room's factory makes them.

#include "games/solitaire/baroness.h"
#include "games/solitaire/clock.h"
#include "games/solitaire/freecell.h"
#include "games/solitaire/golf.h"
#include "games/solitaire/klondike.h"
#include "games/solitaire/model/soltypes.h"
#include "games/solitaire/model/solvariants.h"
#include "games/solitaire/nestor.h"
#include "games/solitaire/pyramid.h"
#include "games/solitaire/solroom.h"
#include "games/solitaire/solvariantgame.h"

namespace {

template <class Game>
Solitaire_Game* Make() {
  return new Game();
}

}  // namespace

void RegisterSolitaireVariants() {
  RegisterSolitaireGameClass(SOL_KLONDIKE, {&Make<Klondike>, GetVariantSaveBytes(SOL_KLONDIKE),
                                            nullptr, &Klondike::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_FREECELL, {&Make<FreeCell>, GetVariantSaveBytes(SOL_FREECELL),
                                            &FreeCell::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_CLOCK, {&Make<Clock>, GetVariantSaveBytes(SOL_CLOCK), &Clock::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_GOLF, {&Make<Golf>, GetVariantSaveBytes(SOL_GOLF), nullptr, &Golf::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_BARONESS, {&Make<Baroness>, GetVariantSaveBytes(SOL_BARONESS),
                                            &Baroness::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_NESTOR, {&Make<Nestor>, GetVariantSaveBytes(SOL_NESTOR), &Nestor::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_PYRAMID, {&Make<Pyramid>, GetVariantSaveBytes(SOL_PYRAMID), &Pyramid::AcceptsSavedState});
}

SolVariantStatus GetSolitaireVariantStatus(int32_t type) {
  if (!IsVariantType(type)) return {};
  const SolGameClass* gameClass = FindSolitaireGameClass(type);
  return {GetTypePileCount(type), GetVariantSaveBytes(type), gameClass != nullptr};
}
