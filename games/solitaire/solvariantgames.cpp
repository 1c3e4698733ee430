// The further solitaire games as the room's factory makes them.

#include "games/solitaire/bowling.h"
#include "games/solitaire/cribsquare.h"
#include "games/solitaire/euchresol.h"
#include "games/solitaire/freecell.h"
#include "games/solitaire/klondike.h"
#include "games/solitaire/model/soltypes.h"
#include "games/solitaire/model/solvariants.h"
#include "games/solitaire/pokrsquare.h"
#include "games/solitaire/solroom.h"
#include "games/solitaire/solvariantgame.h"
#include "games/solitaire/spider.h"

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
      SOL_SPIDER, {&Make<Spider>, GetVariantSaveBytes(SOL_SPIDER), &Spider::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_TWOPKSPIDER,
      {&Make<TwoPkSpider>, GetVariantSaveBytes(SOL_TWOPKSPIDER), &TwoPkSpider::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_POKRSQUARE,
      {&Make<PokrSquare>, GetVariantSaveBytes(SOL_POKRSQUARE), &PokrSquare::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_CRIBSQUARE,
      {&Make<CribSquare>, GetVariantSaveBytes(SOL_CRIBSQUARE), &CribSquare::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_BOWLING, {&Make<Bowling>, GetVariantSaveBytes(SOL_BOWLING), &Bowling::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_EUCHRESOL, {&Make<EuchreSol>, GetVariantSaveBytes(SOL_EUCHRESOL),
                                             &EuchreSol::AcceptsSavedState});
}

SolVariantStatus GetSolitaireVariantStatus(int32_t type) {
  if (!IsVariantType(type)) return {};
  const SolGameClass* gameClass = FindSolitaireGameClass(type);
  return {GetTypePileCount(type), GetVariantSaveBytes(type), gameClass != nullptr};
}
