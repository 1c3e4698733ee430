// The further solitaire games as the room's factory makes them.

#include "games/solitaire/acesup.h"
#include "games/solitaire/bakersdozen.h"
#include "games/solitaire/belcastle.h"
#include "games/solitaire/betsy.h"
#include "games/solitaire/calculation.h"
#include "games/solitaire/eliminator.h"
#include "games/solitaire/fortress.h"
#include "games/solitaire/freecell.h"
#include "games/solitaire/klondike.h"
#include "games/solitaire/model/solacesup.h"
#include "games/solitaire/model/solbakersdozen.h"
#include "games/solitaire/model/solbelcastle.h"
#include "games/solitaire/model/solbetsy.h"
#include "games/solitaire/model/solcalculation.h"
#include "games/solitaire/model/soleliminator.h"
#include "games/solitaire/model/solfortress.h"
#include "games/solitaire/model/solstrategy.h"
#include "games/solitaire/model/soltypes.h"
#include "games/solitaire/model/solvariants.h"
#include "games/solitaire/solroom.h"
#include "games/solitaire/solvariantgame.h"
#include "games/solitaire/strategy.h"

namespace {

// Each instantiation has the same signature, whichever game it creates, so factories for unrelated
// classes can sit in one kind of function pointer in the registration record.
template <class Game>
Solitaire_Game* Make() {
  // The object comes from a bare new, so the caller of the factory has to take ownership of it.
  return new Game();
}

}  // namespace

// Fills the class table that GetSolitaireVariantStatus looks in, so it has to run before that
// lookup can find these games. Each record pairs a factory with the size of the game's save block
// and a check of saved state.
void RegisterSolitaireVariants() {
  // The braces are positional: Klondike's check belongs in the fourth slot and the third stays
  // null, while the other games here put theirs in the third.
  RegisterSolitaireGameClass(SOL_KLONDIKE, {&Make<Klondike>, GetVariantSaveBytes(SOL_KLONDIKE),
                                            nullptr, &Klondike::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_FREECELL, {&Make<FreeCell>, GetVariantSaveBytes(SOL_FREECELL),
                                            &FreeCell::AcceptsSavedState});
  // The layout and limits functions are template arguments, so the check needs no state of its own
  // and still fits a plain function pointer. Both must belong to the game being registered.
  RegisterSolitaireGameClass(
      SOL_ACESUP,
      {&Make<AcesUp>, AU_SAVE_BYTES, &AcceptsVariantBlock<&GetAcesUpLayout, &GetAcesUpLimits>});
  RegisterSolitaireGameClass(SOL_BAKERSDOZEN,
                             {&Make<BakersDozen>, BD_SAVE_BYTES,
                              &AcceptsVariantBlock<&GetBakersDozenLayout, &GetBakersDozenLimits>});
  RegisterSolitaireGameClass(SOL_BELCASTLE,
                             {&Make<BelCastle>, BC_SAVE_BYTES,
                              &AcceptsVariantBlock<&GetBelCastleLayout, &GetBelCastleLimits>});
  RegisterSolitaireGameClass(SOL_BETSY, {&Make<Betsy>, BETSY_SAVE_BYTES,
                                         &AcceptsVariantBlock<&GetBetsyLayout, &GetBetsyLimits>});
  RegisterSolitaireGameClass(SOL_CALCULATION,
                             {&Make<Calculation>, CALC_SAVE_BYTES,
                              &AcceptsVariantBlock<&GetCalculationLayout, &GetCalculationLimits>});
  RegisterSolitaireGameClass(SOL_ELIMINATOR,
                             {&Make<Eliminator>, EL_SAVE_BYTES,
                              &AcceptsVariantBlock<&GetEliminatorLayout, &GetEliminatorLimits>});
  RegisterSolitaireGameClass(SOL_FORTRESS,
                             {&Make<Fortress>, FT_SAVE_BYTES,
                              &AcceptsVariantBlock<&GetFortressLayout, &GetFortressLimits>});
  RegisterSolitaireGameClass(SOL_STRATEGY,
                             {&Make<Strategy>, ST_SAVE_BYTES,
                              &AcceptsVariantBlock<&GetStrategyLayout, &GetStrategyLimits>});
}

SolVariantStatus GetSolitaireVariantStatus(int32_t type) {
  // An unknown type gets a default status before any of the lookups below see it.
  if (!IsVariantType(type)) return {};
  const SolGameClass* gameClass = FindSolitaireGameClass(type);
  // A known type without a registered class still reports its pile count and save size; just the
  // last field turns false.
  return {GetTypePileCount(type), GetVariantSaveBytes(type), gameClass != nullptr};
}
