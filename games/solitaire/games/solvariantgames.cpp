// The further solitaire games as the room's factory makes them.

#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/aceskings.h"
#include "games/solitaire/games/acesup.h"
#include "games/solitaire/games/alhambra.h"
#include "games/solitaire/games/bakersdozen.h"
#include "games/solitaire/games/baroness.h"
#include "games/solitaire/games/batsford.h"
#include "games/solitaire/games/belcastle.h"
#include "games/solitaire/games/betsy.h"
#include "games/solitaire/games/bowling.h"
#include "games/solitaire/games/bristol.h"
#include "games/solitaire/games/calculation.h"
#include "games/solitaire/games/canfield.h"
#include "games/solitaire/games/clock.h"
#include "games/solitaire/games/colorado.h"
#include "games/solitaire/games/cribsquare.h"
#include "games/solitaire/games/eagle.h"
#include "games/solitaire/games/eight.h"
#include "games/solitaire/games/eliminator.h"
#include "games/solitaire/games/euchresol.h"
#include "games/solitaire/games/flower.h"
#include "games/solitaire/games/fortress.h"
#include "games/solitaire/games/fortythieves.h"
#include "games/solitaire/games/fourseasons.h"
#include "games/solitaire/games/freecell.h"
#include "games/solitaire/games/gaps.h"
#include "games/solitaire/games/golf.h"
#include "games/solitaire/games/klondike.h"
#include "games/solitaire/games/labellelucie.h"
#include "games/solitaire/games/mtolympus.h"
#include "games/solitaire/games/nestor.h"
#include "games/solitaire/games/penguin.h"
#include "games/solitaire/games/pokrsquare.h"
#include "games/solitaire/games/pyramid.h"
#include "games/solitaire/games/redblack.h"
#include "games/solitaire/games/scorpion.h"
#include "games/solitaire/games/seahaven.h"
#include "games/solitaire/games/shamrock.h"
#include "games/solitaire/games/slide.h"
#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/games/spider.h"
#include "games/solitaire/games/strategy.h"
#include "games/solitaire/games/sultan.h"
#include "games/solitaire/games/terrace.h"
#include "games/solitaire/games/triplets.h"
#include "games/solitaire/games/yukon.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solacesup.h"
#include "games/solitaire/model/games/solbakersdozen.h"
#include "games/solitaire/model/games/solbelcastle.h"
#include "games/solitaire/model/games/solbetsy.h"
#include "games/solitaire/model/games/solcalculation.h"
#include "games/solitaire/model/games/soleliminator.h"
#include "games/solitaire/model/games/solfortress.h"
#include "games/solitaire/model/games/solslide.h"
#include "games/solitaire/model/games/solstrategy.h"
#include "games/solitaire/model/games/solvariants.h"

namespace {

// Each further game's pile class by its type.
struct TypePileClass {
  // Types are numbered from 0, so this default is itself a type number and not a mark for an empty
  // entry. Every entry below names its type.
  int32_t type = 0;
  // Points at a pile table that is neither copied nor freed here. A game keeps the same pointer
  // for its whole life, so the table has to outlive every game.
  const SolPileClass* piles = nullptr;
};

// The entries follow no numeric order, so a type must not be used as an index into this array.
// Each type stands here once; if one were listed twice, the earlier entry would win. An entry here
// gives a game its piles, but the room can make that game only after its registration below.
constexpr TypePileClass kPileClasses[] = {
    {SOL_ACESUP, &kAcesUpPiles},
    {SOL_BAKERSDOZEN, &kBakersPiles},
    {SOL_BELCASTLE, &kBelCastlePiles},
    {SOL_BRISTOL, &kBristolPiles},
    {SOL_CALCULATION, &kCalcPiles},
    {SOL_CANFIELD, &kCanfieldPiles},
    {SOL_EAGLE, &kEaglePiles},
    {SOL_EIGHT, &kEightPiles},
    {SOL_ELIMINATOR, &kEliminatorPiles},
    {SOL_FLOWER, &kFlowerPiles},
    {SOL_FORTRESS, &kFortressPiles},
    {SOL_FREECELL, &kFreeCellPiles},
    {SOL_GAPS, &kGapsPiles},
    {SOL_GOLF, &kGolfPiles},
    {SOL_KLONDIKE, &kKlondikePiles},
    {SOL_LABELLELUCIE, &kLaBellePiles},
    {SOL_NESTOR, &kNestorPiles},
    {SOL_PENGUIN, &kPenguinPiles},
    {SOL_BOWLING, &kBowlingPiles},
    {SOL_CRIBSQUARE, &kCribSquarePiles},
    {SOL_EUCHRESOL, &kEuchreSolPiles},
    {SOL_POKRSQUARE, &kPokrSquarePiles},
    {SOL_BARONESS, &kBaronessPiles},
    {SOL_BETSY, &kBetsyPiles},
    {SOL_CLOCK, &kClockPiles},
    {SOL_FOURSEASONS, &kFourSeasonsPiles},
    {SOL_PYRAMID, &kPyramidPiles},
    {SOL_SCORPION, &kScorpionPiles},
    {SOL_SEAHAVEN, &kSeaHavenPiles},
    {SOL_SHAMROCK, &kShamrockPiles},
    {SOL_SLIDE, &kSlidePiles},
    {SOL_SPIDER, &kSpiderPiles},
    {SOL_STRATEGY, &kStrategyPiles},
    {SOL_TRIPLETS, &kTripletsPiles},
    {SOL_YUKON, &kYukonPiles},
    {SOL_ACESKINGS, &kAcesKingsPiles},
    {SOL_ALHAMBRA, &kAlhambraPiles},
    {SOL_BATSFORD, &kBatsfordPiles},
    {SOL_COLORADO, &kColoradoPiles},
    {SOL_FORTYTHIEVES, &kFortyThievesPiles},
    {SOL_MTOLYMPUS, &kMtOlympusPiles},
    {SOL_REDBLACK, &kRedBlackPiles},
    {SOL_TWOPKSPIDER, &kTwoPkSpiderPiles},
    {SOL_SULTAN, &kSultanPiles},
    {SOL_TERRACE, &kTerracePiles},
};

}  // namespace

// Reads nothing but the constant table, so it gives the same answer before and after
// RegisterSolitaireVariants has run. SolVariantGame calls it while it is being constructed.
const SolPileClass* FindSolPileClass(int32_t type) {
  for (const TypePileClass& entry : kPileClasses)
    if (entry.type == type) return entry.piles;
  // Null is the answer for an unlisted type, and callers must test for it, as the SolVariantGame
  // constructor does.
  return nullptr;
}

namespace {

// Gives every game class a plain function of one signature, so that its address can be stored in
// the room's table. The class needs a constructor without arguments and must derive from
// Solitaire_Game, or its registration does not compile.
template <class Game>
Solitaire_Game* Make() {
  // A new object is made on each call and no pointer to it is kept here, so whoever calls the
  // factory takes it over.
  return new Game();
}

}  // namespace

// Each call ties a type to three things: the function that makes the game, the bytes of its saved
// block and the check a block must pass. No game is constructed here, since just the address of
// Make is handed over. This has to run before the room is asked for one of these types, and before
// GetSolitaireVariantStatus can report any of them as built.
void RegisterSolitaireVariants() {
  // The members are filled by position. Klondike leaves the third null and gives its check as the
  // fourth, as Golf does further down; moving the check to the third place would put it in a
  // different member.
  RegisterSolitaireGameClass(SOL_KLONDIKE, {&Make<Klondike>, GetVariantSaveBytes(SOL_KLONDIKE),
                                            nullptr, &Klondike::AcceptsSavedState});
  // The usual form: the check stands third and the fourth member is left to its default.
  RegisterSolitaireGameClass(SOL_FREECELL, {&Make<FreeCell>, GetVariantSaveBytes(SOL_FREECELL),
                                            &FreeCell::AcceptsSavedState});
  // The two-deck games.
  RegisterSolitaireGameClass(SOL_ACESKINGS, {&Make<AcesKings>, GetVariantSaveBytes(SOL_ACESKINGS),
                                             &AcesKings::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_ALHAMBRA, {&Make<Alhambra>, GetVariantSaveBytes(SOL_ALHAMBRA),
                                            &Alhambra::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_BATSFORD, {&Make<Batsford>, GetVariantSaveBytes(SOL_BATSFORD),
                                            &Batsford::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_COLORADO, {&Make<Colorado>, GetVariantSaveBytes(SOL_COLORADO),
                                            &Colorado::AcceptsSavedState});
  // GetVariantSaveBytes is also what SolVariantGame::GetSaveSize answers, so the size registered
  // here and the size the running game reports come from one source.
  RegisterSolitaireGameClass(SOL_FORTYTHIEVES,
                             {&Make<FortyThieves>, GetVariantSaveBytes(SOL_FORTYTHIEVES),
                              &FortyThieves::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_MTOLYMPUS, {&Make<MtOlympus>, GetVariantSaveBytes(SOL_MTOLYMPUS),
                                             &MtOlympus::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_REDBLACK, {&Make<RedBlack>, GetVariantSaveBytes(SOL_REDBLACK),
                                            &RedBlack::AcceptsSavedState});
  // The type, the class given to Make, the size and the check must all name the same game. The
  // compiler does not catch a mix-up: SOL_SULTAN with Make<Terrace> has the right types and would
  // build, but would open the wrong game under Sultan's number.
  RegisterSolitaireGameClass(
      SOL_SULTAN, {&Make<Sultan>, GetVariantSaveBytes(SOL_SULTAN), &Sultan::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_TERRACE, {&Make<Terrace>, GetVariantSaveBytes(SOL_TERRACE), &Terrace::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_EIGHT, {&Make<Eight>, GetVariantSaveBytes(SOL_EIGHT), &Eight::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_SEAHAVEN, {&Make<SeaHaven>, GetVariantSaveBytes(SOL_SEAHAVEN),
                                            &SeaHaven::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_PENGUIN, {&Make<Penguin>, GetVariantSaveBytes(SOL_PENGUIN), &Penguin::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_BRISTOL, {&Make<Bristol>, GetVariantSaveBytes(SOL_BRISTOL), &Bristol::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_CANFIELD, {&Make<Canfield>, GetVariantSaveBytes(SOL_CANFIELD),
                                            &Canfield::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_EAGLE, {&Make<Eagle>, GetVariantSaveBytes(SOL_EAGLE), &Eagle::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_FOURSEASONS,
      {&Make<FourSeasons>, GetVariantSaveBytes(SOL_FOURSEASONS), &FourSeasons::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_CLOCK, {&Make<Clock>, GetVariantSaveBytes(SOL_CLOCK), &Clock::AcceptsSavedState});
  // As with Klondike, the null in third place is needed to bring the check to the fourth.
  RegisterSolitaireGameClass(
      SOL_GOLF, {&Make<Golf>, GetVariantSaveBytes(SOL_GOLF), nullptr, &Golf::AcceptsSavedState});
  RegisterSolitaireGameClass(SOL_BARONESS, {&Make<Baroness>, GetVariantSaveBytes(SOL_BARONESS),
                                            &Baroness::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_NESTOR, {&Make<Nestor>, GetVariantSaveBytes(SOL_NESTOR), &Nestor::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_PYRAMID, {&Make<Pyramid>, GetVariantSaveBytes(SOL_PYRAMID), &Pyramid::AcceptsSavedState});
  RegisterSolitaireGameClass(
      SOL_SPIDER, {&Make<Spider>, GetVariantSaveBytes(SOL_SPIDER), &Spider::AcceptsSavedState});
  // A type of its own beside SOL_SPIDER, with its own class, size and check, so a block saved by
  // one is checked by that game's own function.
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
  // From here on the games use the shared check in place of a function of their own. The layout
  // and limits functions are template arguments, so each pair makes a separate function taking
  // just the block and its size, which fits the same member as the checks above. AU_SAVE_BYTES has
  // to agree with GetVariantSaveBytes(SOL_ACESUP), which GetSaveSize uses.
  RegisterSolitaireGameClass(
      SOL_ACESUP,
      {&Make<AcesUp>, AU_SAVE_BYTES, &AcceptsVariantBlock<&GetAcesUpLayout, &GetAcesUpLimits>});
  RegisterSolitaireGameClass(SOL_BAKERSDOZEN,
                             {&Make<BakersDozen>, BD_SAVE_BYTES,
                              &AcceptsVariantBlock<&GetBakersDozenLayout, &GetBakersDozenLimits>});
  // The two functions are called anew at each check and not at registration. Both must belong to
  // the same game, since the limits are applied to blocks read by that layout.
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
  // A further game needs a line here and an entry in kPileClasses. With the entry alone its status
  // says it is not built; with the registration alone it can be made, but its constructor reports
  // the missing pile class and its table has no piles.
  RegisterSolitaireGameClass(SOL_SLIDE, {&Make<Slide>, SLIDE_SAVE_BYTES,
                                         &AcceptsVariantBlock<&GetSlideLayout, &GetSlideLimits>});
}

SolVariantStatus GetSolitaireVariantStatus(int32_t type) {
  // Any number outside the variants' table gets the defaults: no piles, no bytes, not built. The
  // lookups below are then not reached.
  if (!IsVariantType(type)) return {};
  // Whether a game is built is read from the room's registrations and not from kPileClasses, so a
  // listed type still counts as not built until it is registered.
  const SolGameClass* gameClass = FindSolitaireGameClass(type);
  // The values follow the member order of SolVariantStatus. The pile count and the bytes are given
  // even for a type that is not built, so a caller must look at built before it expects a playable
  // game.
  return {GetTypePileCount(type), GetVariantSaveBytes(type), gameClass != nullptr};
}
