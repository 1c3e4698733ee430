/*
 * Describes Klondike's piles as rows of data and adds in code the one rule the rows do not carry,
 * that a card under others in the waste cannot be moved. FindOneDeckPileClass looks a game type up
 * in the class table, whose entry names the maker of KlonHand piles and the rows they are set up
 * from.
 */
#include "games/solitaire/solonedeckhands.h"

#include "games/solitaire/model/soltypes.h"
#include "games/solitaire/solcard.h"

namespace {

using Value = SolRowValue;

// A card coming from a pile of that kind must be its top card.
bool IsBuriedIn(const SolCard* card, int32_t kind) {
  return card && card->pile && card->pile->kind == kind && card->pile->GetTopCard() != card;
}

// The pile ranges must agree with the column, foundation and waste numbers in KlonHand.
constexpr SolPileRow kKlondikeRows[] = {
    {0,
     6,
     PILE_TABLEAU,
     {150, 232, 313, 395, 476, 558, 639},
     10,
     SOL_FAN_DOWN,
     true,
     Value::PlusPile(13),
     BUILD_DOWN_OTHER_COLOR,
     EMPTY_KING,
     TAKE_ANYWHERE,
     MOVE_RUNS,
     false,
     Value::PlusPile(0),
     1,
     SOL_VIEW_OUTLINE},
    {7,
     10,
     PILE_FOUNDATION,
     33,
     {18, 143, 268, 393},
     SOL_FAN_NONE,
     false,
     13,
     BUILD_UP_IN_SUIT,
     EMPTY_ACE,
     TAKE_NEVER,
     MOVE_TOP_CARD,
     false,
     0,
     0,
     SOL_VIEWS_BOTH},
    {11, 11, PILE_WASTE, 395, 457, SOL_FAN_NONE, false, 24, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kKlondike = {kKlondikeRows, 18, 20, 2};

// The 12 is the seven columns, four foundations and the waste of the rows above.
constexpr SolTypePileClass kOneDeckClasses[] = {
    {SOL_KLONDIKE, {&MakeSolPile<KlonHand>, 12, &kKlondike}},
};

}  // namespace

KlonHand::KlonHand() : SolTableHand(kKlondike) {}

// The receiving pile asks this, so the card's present pile is checked first and the general
// building rules follow.
bool KlonHand::CanAccept(SolCard* card) {
  return !IsBuriedIn(card, PILE_WASTE) && SolHand::CanAccept(card);
}

const SolPileClass* FindOneDeckPileClass(int32_t type) {
  return FindPileClassIn(kOneDeckClasses, type);
}
