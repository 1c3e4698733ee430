// The further solitaire games as the room's factory makes them.

#include "games/solitaire/bristol.h"
#include "games/solitaire/canfield.h"
#include "games/solitaire/eagle.h"
#include "games/solitaire/fourseasons.h"
#include "games/solitaire/freecell.h"
#include "games/solitaire/klondike.h"
#include "games/solitaire/model/soltypes.h"
#include "games/solitaire/model/solvariants.h"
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
      SOL_BRISTOL, {&Make<Bristol>, GetVariantSaveBytes(SOL_BRISTOL), &Bristol::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_CANFIELD, {&Make<Canfield>, GetVariantSaveBytes(SOL_CANFIELD),
                                            &Canfield::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_EAGLE, {&Make<Eagle>, GetVariantSaveBytes(SOL_EAGLE), &Eagle::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_FOURSEASONS,
      {&Make<FourSeasons>, GetVariantSaveBytes(SOL_FOURSEASONS), &FourSeasons::AcceptsSavedState});
}

SolVariantStatus GetSolitaireVariantStatus(int32_t type) {
  if (!IsVariantType(type)) return {};
  const SolGameClass* gameClass = FindSolitaireGameClass(type);
  return {GetTypePileCount(type), GetVariantSaveBytes(type), gameClass != nullptr};
}
