/*
 * Lays out the piles of eighteen one-deck games as constant tables and adds the acceptance and
 * refill rules that the tables cannot express. FindOneDeckPileClass leads from a game type to its
 * pile maker, pile count and table, and each class's constructor passes that same table to
 * SolTableHand. Most overrides check one special case and then hand over to SolHand. Rules about
 * the source pile are checked by the pile that receives the card, and options are read through the
 * global solGame.
 */
#include "games/solitaire/games/solonedeckhands.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "shell/shell.h"

namespace {

using Value = SolRowValue;

// These are pile kinds. Inside a member function a class constant of the same name hides them: in
// CanfieldHand RESERVE means pile index 5, and in GolfHand FOUNDATION means index 7. That is why
// the functions below spell out PILE_FOUNDATION and its like when they mean a kind.
constexpr int32_t TABLEAU = PILE_TABLEAU, FOUNDATION = PILE_FOUNDATION, WASTE = PILE_WASTE,
                  FLIP = PILE_FLIP, RESERVE = PILE_RESERVE;
constexpr int32_t DOWN = SOL_FAN_DOWN, RIGHT = SOL_FAN_RIGHT, NO_FAN = SOL_FAN_NONE;
constexpr int32_t NONE = SOL_VIEWS_NONE, B = SOL_VIEW_BASE_MARKER, O = SOL_VIEW_OUTLINE,
                  BO = SOL_VIEWS_BOTH;

// The rows, in the columns' order: piles, kind, base x, base y, fan, spread, capacity, build,
// empty, take, move, wrap, face-down and face-up quotas, views.

// clang-format off
constexpr SolPileRow kAcesUpRows[] = {
    {0, 3, TABLEAU, {183, 276, 369, 462}, 10, DOWN, true, 13, BUILD_NOTHING, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, O},
    {4, 4, WASTE, 21, 231, DOWN, true, 5, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, true, 0,
     1, O},
    {5, 5, FOUNDATION, 632, 127, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD,
     true, 0, 0, BO},
};
// Both ends of a row's pile range are included: 0 to 3 is four columns, 4 the waste and 5 the
// discard pile, which makes the six piles named in kOneDeckClasses.
constexpr SolPileTable kAcesUp = {kAcesUpRows, 32};

// The foundations stand down the right edge below the player's portrait, not from its top.
constexpr SolPileRow kBakersRows[] = {
    {0, 6, TABLEAU, {73, 153, 234, 313, 394, 473, 554}, 3, DOWN, true, 11, BUILD_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 1, 3, NONE},
    {7, 12, TABLEAU, {97, 176, 257, 337, 417, 497}, 293, DOWN, true, 11, BUILD_DOWN, EMPTY_NOTHING,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 1, 3, NONE},
    {13, 16, FOUNDATION, 672, SOL_RIGHT_FOUNDATION_YS, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
// Thirteen columns of one face-down and three face-up cards use 13 x 4 = 52 cards, so no stock
// remains and the foundations start empty.
constexpr SolPileTable kBakers = {kBakersRows};

constexpr SolPileRow kBelCastleRows[] = {
    {0, 3, TABLEAU, 12, {26, 143, 261, 379}, RIGHT, true, 13, BUILD_DOWN, EMPTY_KING, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 6, O},
    {4, 7, TABLEAU, 473, {26, 143, 261, 379}, RIGHT, true, 13, BUILD_DOWN, EMPTY_KING,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 6, O},
    {8, 11, FOUNDATION, 319, {26, 143, 261, 379}, DOWN, false, 13, BUILD_UP, EMPTY_ACE, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 1, BO},
};
// Eight rows of six cards make 48, and one card on each of the four foundations completes the deck
// of 52.
constexpr SolPileTable kBelCastle = {kBelCastleRows, 25, 17};

constexpr SolPileRow kBristolRows[] = {
    {0, 7, TABLEAU, {60, 138, 216, 294, 373, 451, 530, 608}, 12, DOWN, true, 15, BUILD_DOWN,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 3, O},
    {8, 10, FLIP, {233, 324, 418}, 410, DOWN, false, 13, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, BO},
    // Below the player's picture in the top right corner and above the buttons.
    {11, 14, FOUNDATION, 708, {114, 216, 318, 420}, DOWN, false, 13, BUILD_UP, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
// The columns take 8 x 3 = 24 cards, which leaves 28 for the stock to deal onto the flip piles.
constexpr SolPileTable kBristol = {kBristolRows, 18};

constexpr SolPileRow kCalcRows[] = {
    {0, 4, TABLEAU, {119, 208, 297, 386, 476}, 10, DOWN, true, 18, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 3, O},
    {5, 5, FLIP, 9, 223, DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false,
     0, 0, O},
    {6, 9, FOUNDATION, 627, {20, 141, 262, 383}, DOWN, false, 13, BUILD_UP, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, true, 0, 0, BO},
};
constexpr SolPileTable kCalc = {kCalcRows, 18};

constexpr SolPileRow kCanfieldRows[] = {
    {0, 3, TABLEAU, {268, 362, 459, 556}, 120, DOWN, true, 15, BUILD_DOWN_OTHER_COLOR, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_RUNS, true, 0, 1, O},
    {4, 4, FLIP, 86, 269, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true,
     0, 0, BO},
    {5, 5, RESERVE, 87, 129, DOWN, false, 13, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 9, 1, B},
    {6, 9, FOUNDATION, {268, 362, 459, 556}, 4, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_RANK,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, {1, 0, 0, 0}, BO},
};
// The quotas are four column cards, ten in the reserve, nine of them face down, and one on the
// first foundation only. That single card gives the other three foundations, still empty, the rank
// they must start from.
constexpr SolPileTable kCanfield = {kCanfieldRows, 17, 20, 2};

constexpr SolPileRow kEagleRows[] = {
    {0, 7, TABLEAU, {74, 156, 237, 318, 403, 484, 566, 648},
     {131, 140, 151, 163, 163, 151, 140, 131}, DOWN, true, 3, BUILD_DOWN_IN_SUIT, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_WHOLE_RUNS, true, 0, 1, O},
    {8, 8, FLIP, 166, 384, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     true, 0, 0, BO},
    {9, 9, RESERVE, 290, 384, DOWN, false, 17, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 14, 0, B},
    {10, 13, FOUNDATION, {237, 320, 403, 486}, 25, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_RANK,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 1, BO},
};
// The reserve is dealt face down, 14 cards, and a column holds at most three, so columns empty
// often and draw on it through RefillFromReserve.
constexpr SolPileTable kEagle = {kEagleRows, 17, 20, 2};

constexpr SolPileRow kEightRows[] = {
    {0, 7, TABLEAU, {48, 126, 204, 282, 360, 438, 516, 594}, 4, DOWN, true, 11, BUILD_DOWN_IN_SUIT,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, {7, 7, 7, 7, 6, 6, 6, 6}, O},
    {8, 15, RESERVE, {48, 126, 204, 282, 360, 438, 516, 594}, 394, DOWN, false, 1, BUILD_ANY,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, {1, 1, 1, 1, 0, 0, 0, 0}, O},
    {16, 19, FOUNDATION, 720, {118, 222, 326, 430}, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, BO},
};
// The foundations start below the player's portrait, which stands in the table's top right corner,
// and end above the buttons.
constexpr SolPileTable kEight = {kEightRows, 18};

// The two foundation columns end left of the player's portrait in the top right corner.
constexpr SolPileRow kEliminatorRows[] = {
    {0, 3, TABLEAU, {66, 157, 248, 339}, 20, DOWN, true, 13, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 13, NONE},
    {4, 4, RESERVE, 191, 337, DOWN, false, 1, BUILD_ANY, EMPTY_NOTHING, TAKE_TO_FOUNDATION,
     MOVE_TOP_CARD, true, 0, 0, O},
    {5, 12, FOUNDATION, {539, 615, 539, 615, 539, 615, 539, 615},
     {20, 20, 135, 135, 250, 250, 365, 365}, DOWN, false, 52, BUILD_UP_OR_DOWN, EMPTY_ANY,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, BO},
};
// All 52 cards lie in the four columns, 13 each. The reserve's row refuses cards when empty;
// EliminatorHand::CanAccept opens it when the option is on.
constexpr SolPileTable kEliminator = {kEliminatorRows, 25};

constexpr SolPileRow kFlowerRows[] = {
    {0, 5, TABLEAU, {111, 197, 283, 370, 456, 542}, 11, DOWN, true, 14, BUILD_DOWN, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 5, O},
    {6, 6, RESERVE, 110, 390, RIGHT, true, 22, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 22, NONE},
    {7, 10, FOUNDATION, 656, SOL_RIGHT_FOUNDATION_YS, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
// Six columns of five make 30 cards and the reserve takes the other 22, so its capacity is exactly
// its deal.
constexpr SolPileTable kFlower = {kFlowerRows, 17, 20, 2};

constexpr SolPileRow kFortressRows[] = {
    {0, 4, TABLEAU, {42, 54, 54, 54, 54}, {4, 117, 230, 343, 456}, RIGHT, true, 13,
     BUILD_UP_OR_DOWN, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, {6, 5, 5, 5, 5}, O},
    {5, 9, TABLEAU, 428, {4, 117, 230, 343, 456}, RIGHT, true, 13, BUILD_UP_OR_DOWN, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, {6, 5, 5, 5, 5}, O},
    {10, 13, FOUNDATION, 340, {18, 146, 276, 404}, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_RANK,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, BO},
};
// Each side deals 6 + 4 x 5 = 26 cards, and the two sides together use the whole deck.
constexpr SolPileTable kFortress = {kFortressRows, 25};

// The table lies 5 px left of x 85 to 633, so that the last foundation ends left of the player's
// portrait in the top right corner.
constexpr SolPileRow kFreeCellRows[] = {
    {0, 7, TABLEAU, {80, 158, 236, 314, 393, 471, 550, 628}, 115, DOWN, true, 18,
     BUILD_DOWN_OTHER_COLOR, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0,
     {7, 7, 7, 7, 6, 6, 6, 6}, O},
    {8, 11, RESERVE, {80, 158, 236, 314}, 3, DOWN, true, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, O},
    {12, 15, FOUNDATION, {393, 471, 550, 628}, 3, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
// Four columns of seven and four of six add up to 28 + 24 = 52 cards, so the cells and foundations
// start empty.
constexpr SolPileTable kFreeCell = {kFreeCellRows, 18};

// The advance is Gaps' own; the retreat is the table's step. An empty row draws at 5 as every
// other row draws its cards at 2n + 5. The rows start at x 20, not 61, so that the top row's last
// place ends left of the player's portrait in the table's top right corner.
constexpr SolPileRow kGapsRows[] = {
    {0, 3, TABLEAU, 20, {34, 149, 264, 377}, RIGHT, true, 13, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 13, NONE},
};
// Four rows of 13 places hold the full deck, one card to a place.
constexpr SolPileTable kGaps = {kGapsRows, 17, 20, 2};

constexpr SolPileRow kGolfRows[] = {
    {0, 6, TABLEAU, {99, 183, 267, 351, 435, 519, 603}, 12, DOWN, true, 5, BUILD_NOTHING,
     EMPTY_NOTHING, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 5, O},
    {7, 7, FOUNDATION, 396, 456, DOWN, false, 52, BUILD_UP_OR_DOWN, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, BO},
};
// The columns take 7 x 5 = 35 cards and leave 17 for the stock. They accept nothing back, so a
// capacity of five is enough.
constexpr SolPileTable kGolf = {kGolfRows, 32};

// The columns and the waste lie 11 px left of x 150 to 639 and 395, so that the last column ends
// left of the player's portrait in the top right corner.
constexpr SolPileRow kKlondikeRows[] = {
    {0, 6, TABLEAU, {139, 221, 302, 384, 465, 547, 628}, 10, DOWN, true, Value::PlusPile(13),
     BUILD_DOWN_OTHER_COLOR, EMPTY_KING, TAKE_ANYWHERE, MOVE_RUNS, false, Value::PlusPile(0), 1, O},
    {7, 10, FOUNDATION, 33, {18, 143, 268, 393}, NO_FAN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ACE,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
    {11, 11, WASTE, 384, 457, NO_FAN, false, 24, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     false, 0, 0, BO},
};
// Both PlusPile values grow with the column: the last one, pile 6, has six cards face down and
// room for 13 + 6 = 19, a full run from king to ace on top of them. The deal takes 1 + 2 + ... + 7
// = 28 cards, and the 24 left over are the waste's capacity.
constexpr SolPileTable kKlondike = {kKlondikeRows, 18, 20, 2};

// The foundations take no card by the rules: the game starts them with their aces itself.
constexpr SolPileRow kLaBelleRows[] = {
    {0, 7, TABLEAU, {49, 127, 205, 284, 362, 440, 519, 597}, 5, DOWN, true, 7, BUILD_DOWN_IN_SUIT,
     EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 3, NONE},
    {8, 15, TABLEAU, {49, 127, 205, 284, 362, 440, 519, 597}, 263, DOWN, true, 7,
     BUILD_DOWN_IN_SUIT, EMPTY_NOTHING, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 3, NONE},
    {16, 19, FOUNDATION, 698, SOL_RIGHT_FOUNDATION_YS, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_NOTHING,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, BO},
};
// The fans take 16 x 3 = 48 cards; the other four are the aces the game places itself.
constexpr SolPileTable kLaBelle = {kLaBelleRows, 20};

constexpr SolPileRow kNestorRows[] = {
    {0, 5, TABLEAU, {134, 227, 320, 413, 506, 599}, 20, DOWN, true, 8, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 7, NONE},
    {6, 10, RESERVE, {175, 267, 359, 451, 543}, 322, DOWN, true, 1, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, NONE},
    {11, 15, RESERVE, {175, 267, 359, 451, 543}, 436, DOWN, true, 1, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, NONE},
    {16, 16, FOUNDATION, 35, 346, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD,
     false, 0, 0, BO},
};
// Six columns of seven and ten single cards make 42 + 10 = 52. Neither columns nor reserves accept
// a card, so cards leave these piles only for the discard pile.
constexpr SolPileTable kNestor = {kNestorRows, 30};

constexpr SolPileRow kPenguinRows[] = {
    {0, 6, TABLEAU, {127, 206, 285, 364, 443, 522, 601}, 5, DOWN, true, 18, BUILD_DOWN_IN_SUIT,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_WHOLE_RUNS, true, 0, 7, O},
    {7, 13, RESERVE, {127, 206, 285, 364, 443, 522, 601}, 461, DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 0, O},
    {14, 17, FOUNDATION, 20, {55, 168, 281, 394}, DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_RANK,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, {1, 1, 1, 0}, BO},
};
// Seven columns of seven make 49 cards, and the last three start the first three foundations. The
// fourth stays empty until a card of the base rank is played to it.
constexpr SolPileTable kPenguin = {kPenguinRows, 18, 20, 2};

// clang-format on

constexpr SolTypePileClass kOneDeckClasses[] = {
    {SOL_ACESUP, {&MakeSolPile<AcesUpHand>, 6, &kAcesUp}},
    {SOL_BAKERSDOZEN, {&MakeSolPile<BakersHand>, 17, &kBakers}},
    {SOL_BELCASTLE, {&MakeSolPile<BelCastleHand>, 12, &kBelCastle}},
    {SOL_BRISTOL, {&MakeSolPile<BristolHand>, 15, &kBristol}},
    {SOL_CALCULATION, {&MakeSolPile<CalcHand>, 10, &kCalc}},
    {SOL_CANFIELD, {&MakeSolPile<CanfieldHand>, 10, &kCanfield}},
    {SOL_EAGLE, {&MakeSolPile<EagleHand>, 14, &kEagle}},
    {SOL_EIGHT, {&MakeSolPile<EightHand>, 20, &kEight}},
    {SOL_ELIMINATOR, {&MakeSolPile<EliminatorHand>, 13, &kEliminator}},
    {SOL_FLOWER, {&MakeSolPile<FlowerHand>, 11, &kFlower}},
    {SOL_FORTRESS, {&MakeSolPile<FortressHand>, 14, &kFortress}},
    {SOL_FREECELL, {&MakeSolPile<FreeCellHand>, 16, &kFreeCell}},
    {SOL_GAPS, {&MakeSolPile<GapsHand>, 4, &kGaps}},
    {SOL_GOLF, {&MakeSolPile<GolfHand>, 8, &kGolf}},
    {SOL_KLONDIKE, {&MakeSolPile<KlonHand>, 12, &kKlondike}},
    {SOL_LABELLELUCIE, {&MakeSolPile<LaBelleHand>, 20, &kLaBelle}},
    {SOL_NESTOR, {&MakeSolPile<NestorHand>, 17, &kNestor}},
    {SOL_PENGUIN, {&MakeSolPile<PenguinHand>, 18, &kPenguin}},
};

// Without a running game every option reads as off.
bool RuleFlag(int32_t option) {
  return solGame && solGame->GetRuleFlag(option);
}

// An emptied column of Canfield and Eagle takes the reserve's top card at once, as a move the
// player can take back.
void RefillFromReserve(SolHand* column, int32_t reserveIndex) {
  // Canfield and Eagle call this after a removal from any of their piles, the flip pile and the
  // reserve included, so everything but a newly emptied column has to be turned away first.
  if (!IsJustEmptiedColumn(column)) return;
  SolHand* reserve = solGame->GetHand(reserveIndex);
  // With the reserve used up the column stays empty, and its table row then lets it take any card.
  if (!reserve || reserve->Size() == 0) return;
  if (shell) shell->PlayWav(SOL_SOUND_MOVE);
  RefillFrom(column, reserve);
}

// Canfield's and Eagle's flip pile is filled by the stock only; their flip pile and reserve give
// up only their top cards.
bool ReserveGameAccepts(SolHand* pile, SolCard* card) {
  if (!card) return false;
  // A card that already lies on a pile is refused; one coming from the stock is recognised by
  // having no pile yet.
  if (pile->kind == PILE_FLIP && card->pile) return false;
  if (IsBuriedIn(card, PILE_FLIP) || IsBuriedIn(card, PILE_RESERVE)) return false;
  // The qualified call is needed: a plain pile->CanAccept would dispatch to the Canfield or Eagle
  // override, which calls this function again without end.
  return pile->SolHand::CanAccept(card);
}

}  // namespace

AcesUpHand::AcesUpHand() : SolTableHand(kAcesUp) {}

// Decides without SolHand::CanAccept, so the build and empty rules in kAcesUpRows are not
// consulted here. A column takes a card only when empty, and the waste takes one unless option 0
// is on.
bool AcesUpHand::CanAccept(SolCard* card) {
  if (!card || Size() >= capacity || !AllowsMoveFrom(card)) return false;
  if (kind == PILE_WASTE) return !RuleFlag(0);
  if (kind == PILE_TABLEAU) return Size() == 0;
  if (kind != PILE_FOUNDATION || !solGame) return false;
  for (int32_t i = 0; i < COLUMNS; ++i) {
    SolHand* column = solGame->GetHand(i);
    SolCard* top = column ? column->GetTopCard() : nullptr;
    // The comparison is strict, so a card on top of its own column never justifies its own
    // discard. A nine, for example, may go while the queen of its suit tops a column.
    if (top && top->GetSuit() == card->GetSuit() && top->GetRank() > card->GetRank()) return true;
  }
  return false;
}

BakersHand::BakersHand() : SolTableHand(kBakers) {}

BelCastleHand::BelCastleHand() : SolTableHand(kBelCastle) {}

BristolHand::BristolHand() : SolTableHand(kBristol) {}

bool BristolHand::CanAccept(SolCard* card) {
  // The pile that receives the card enforces the limit on the pile it leaves, so this test comes
  // before the target's own rule.
  return !IsBuriedIn(card, PILE_FLIP) && SolHand::CanAccept(card);
}

CalcHand::CalcHand() : SolTableHand(kCalc) {}

// The step is taken from the pile's position: pile 6 gives 6 - 6 + 1 = 1 and pile 9 gives 4.
// Reordering the foundations in kCalcRows would change the rules of the game.
bool CalcHand::CanAccept(SolCard* card) {
  // Foundation p builds by p - 5.
  return AcceptsByRankStep(this, card, GetIndex() - FIRST_FOUNDATION + 1);
}

CanfieldHand::CanfieldHand() : SolTableHand(kCanfield) {}

bool CanfieldHand::CanAccept(SolCard* card) {
  return ReserveGameAccepts(this, card);
}

void CanfieldHand::RemoveCards(SolCard* card) {
  // The cards must be gone before the refill, which acts only on a column that this removal has
  // emptied.
  SolHand::RemoveCards(card);
  RefillFromReserve(this, RESERVE);
}

EagleHand::EagleHand() : SolTableHand(kEagle) {}

bool EagleHand::CanAccept(SolCard* card) {
  return ReserveGameAccepts(this, card);
}

void EagleHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  RefillFromReserve(this, RESERVE);
}

EightHand::EightHand() : SolTableHand(kEight) {}

EliminatorHand::EliminatorHand() : SolTableHand(kEliminator) {}

bool EliminatorHand::CanAccept(SolCard* card) {
  if (GetIndex() != RESERVE) return SolHand::CanAccept(card);
  // With option 1 off the reserve takes nothing at all.
  if (!card || !RuleFlag(1)) return false;
  // The empty case is answered here because the reserve's table row says EMPTY_NOTHING and the
  // base rule would refuse the card.
  return Size() == 0 || SolHand::CanAccept(card);
}

FlowerHand::FlowerHand() : SolTableHand(kFlower) {}

FortressHand::FortressHand() : SolTableHand(kFortress) {}

void FortressHand::AddCards(SolCard* card) {
  // Runs before the card is added, so the helper sees the pile as it stood without it. Rows pass
  // through here as well as foundations, and the helper is given the pile to tell them apart.
  if (card) StartFoundationsAt(this, card);
  SolHand::AddCards(card);
}

FreeCellHand::FreeCellHand() : SolTableHand(kFreeCell) {}

GapsHand::GapsHand() : SolTableHand(kGaps) {}

void GapsHand::AdvancePosition() {
  // Replaces the table's forward step. From the row's base at x 20 the thirteenth place falls at
  // 20 + 12 x 50 = 620.
  nextX += PLACE_STEP;
}

GolfHand::GolfHand() : SolTableHand(kGolf) {}

bool GolfHand::CanAccept(SolCard* card) {
  SolCard* top = GetTopCard();
  // The test looks at the card already on top, not at the one offered: a king can still be played,
  // and then blocks whatever follows. An empty foundation has no top card and falls through to the
  // base rule.
  if (kind == PILE_FOUNDATION && top && top->GetRank() == SOL_RANK_KING && RuleFlag(1))
    return false;
  return SolHand::CanAccept(card);
}

KlonHand::KlonHand() : SolTableHand(kKlondike) {}

bool KlonHand::CanAccept(SolCard* card) {
  // A buried waste card is refused by every pile it is offered to, which leaves only the waste's
  // top card in play.
  return !IsBuriedIn(card, PILE_WASTE) && SolHand::CanAccept(card);
}

LaBelleHand::LaBelleHand() : SolTableHand(kLaBelle) {}

NestorHand::NestorHand() : SolTableHand(kNestor) {}

void NestorHand::AddCards(SolCard* card) {
  // The card is added first, so the script finds it already on the pile. A pair added card by card
  // sends the script twice.
  SolHand::AddCards(card);
  // Every discard is looked at, so that a table with no pair left ends as a won one does.
  if (kind == PILE_FOUNDATION && solGame) solGame->SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

PenguinHand::PenguinHand() : SolTableHand(kPenguin) {}

bool PenguinHand::CanAccept(SolCard* card) {
  const bool fromFoundation = card && card->pile && card->pile->kind == PILE_FOUNDATION;
  // The restricted rule covers just one case: an empty column, option 0 on, and a card that does
  // not come from a foundation. Everything else, a null card included, goes to the base rule.
  if (!card || kind != PILE_TABLEAU || Size() != 0 || fromFoundation || !RuleFlag(0))
    return SolHand::CanAccept(card);
  SolHand* first = solGame ? solGame->GetHand(FIRST_FOUNDATION) : nullptr;
  // The bottom card of the first foundation, placed there by the deal, defines the base rank.
  // Without it no rank can be required, and the column refuses the card.
  SolCard* base = first ? first->GetCard(0) : nullptr;
  if (!base) return false;
  // Ranks wrap below the ace: a base of five asks for a four, a base of ace for a king.
  const int32_t below = base->GetRank() == SOL_RANK_ACE ? SOL_RANK_KING : base->GetRank() - 1;
  return card->GetRank() == below;
}

// The pile count in each entry must stay one more than the last index in its table: Canfield's
// rows end at pile 9 and its count is 10. A row added to a table needs the count raised with it.
const SolPileClass* FindOneDeckPileClass(int32_t type) {
  return FindPileClassIn(kOneDeckClasses, type);
}
