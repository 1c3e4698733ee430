// The further solitaire games as the room's factory makes them.

#include "games/solitaire/flower.h"
#include "games/solitaire/freecell.h"
#include "games/solitaire/gaps.h"
#include "games/solitaire/klondike.h"
#include "games/solitaire/labellelucie.h"
#include "games/solitaire/model/soltypes.h"
#include "games/solitaire/model/solvariants.h"
#include "games/solitaire/scorpion.h"
#include "games/solitaire/shamrock.h"
#include "games/solitaire/solroom.h"
#include "games/solitaire/solvariantgame.h"
#include "games/solitaire/triplets.h"
#include "games/solitaire/yukon.h"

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
      SOL_FLOWER, {&Make<Flower>, GetVariantSaveBytes(SOL_FLOWER), &Flower::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_GAPS, {&Make<Gaps>, GetVariantSaveBytes(SOL_GAPS), &Gaps::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_LABELLELUCIE,
                             {&Make<LaBelleLucie>, GetVariantSaveBytes(SOL_LABELLELUCIE),
                              &LaBelleLucie::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_SCORPION, {&Make<Scorpion>, GetVariantSaveBytes(SOL_SCORPION),
                                            &Scorpion::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_SHAMROCK, {&Make<Shamrock>, GetVariantSaveBytes(SOL_SHAMROCK),
                                            &Shamrock::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_TRIPLETS, {&Make<Triplets>, GetVariantSaveBytes(SOL_TRIPLETS),
                                            &Triplets::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_YUKON, {&Make<Yukon>, GetVariantSaveBytes(SOL_YUKON), &Yukon::AcceptsSavedState});
}

SolVariantStatus GetSolitaireVariantStatus(int32_t type) {
  if (!IsVariantType(type)) return {};
  const SolGameClass* gameClass = FindSolitaireGameClass(type);
  return {GetTypePileCount(type), GetVariantSaveBytes(type), gameClass != nullptr};
}
