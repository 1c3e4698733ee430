/*
 * Sets up the piles of four scored games from constant rows of place, kind and rules, and adds in
 * code the rules that rows cannot express. FindScoredPileClass hands out a type's maker, pile
 * count and table; the piles so made then read their own rows in the inherited Setup. The
 * acceptance tests of Bowling and Euchre look at other piles through solGame and decide without
 * the base class. In the two square games play is driven by removal: placing the flip pile's card
 * makes the stock turn the next one.
 */
#include "games/solitaire/games/solscoredhands.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soleuchre.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t TABLEAU = PILE_TABLEAU, FOUNDATION = PILE_FOUNDATION, WASTE = PILE_WASTE,
                  FLIP = PILE_FLIP;
constexpr int32_t DOWN = SOL_FAN_DOWN;
constexpr int32_t O = SOL_VIEW_OUTLINE, BO = SOL_VIEWS_BOTH;
// Codes on the player's cards of Euchre that nothing reads: their own test decides.
constexpr int32_t EUCHRE_UNREAD_RULE = 10;

// The rows, in the columns' order: piles, kind, base x, base y, fan, spread, capacity, build,
// empty, take, move, wrap, face-down and face-up quotas, views.

// clang-format off
constexpr SolPileRow kBowlingRows[] = {
    {0, 0, TABLEAU, 270, 360, DOWN, false, 4, BUILD_NOTHING, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD,
     false, 0, 0, O},
    {1, 2, TABLEAU, {225, 315}, 246, DOWN, false, 4, BUILD_NOTHING, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, O},
    {3, 5, TABLEAU, {181, 271, 361}, 132, DOWN, false, 4, BUILD_NOTHING, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, O},
    {6, 9, TABLEAU, {138, 228, 318, 408}, 19, DOWN, false, 4, BUILD_NOTHING, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, O},
    {10, 10, FLIP, 555, 55, DOWN, false, 1, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     false, 0, 0, O},
    {11, 12, FOUNDATION, 41, {120, 323}, DOWN, true, 3, BUILD_ANY, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, false, 0, 0, O},
};
constexpr SolPileTable kBowling = {kBowlingRows};

// Pile number = 4 x row + column.
constexpr SolPileRow kCribSquareRows[] = {
    {0, 15, TABLEAU, {100, 178, 256, 334}, {30, 143, 256, 369}, DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, O},
    {16, 16, FLIP, 482, 98, DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     false, 0, 0, O},
    {17, 17, WASTE, 524, 224, DOWN, true, 4, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false,
     0, 0, O},
};
constexpr SolPileTable kCribSquare = {kCribSquareRows};

// The order of the numbers matters beyond the layout: EuchreSolHand::CanAccept reads piles 0 to 4
// as the player's cards, pile 6 as the led card and pile 7 as the place to play to. Renumbering a
// row here means changing PLAYER_CARDS, LED and PLAYED with it.
constexpr SolPileRow kEuchreRows[] = {
    {0, 4, TABLEAU, {180, 270, 360, 450, 540}, 350, DOWN, false, 1, BUILD_ANY, EUCHRE_UNREAD_RULE,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, true, 0, 1, O},
    {5, 5, FLIP, 187, 160, DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, true, 0,
     0, BO},
    {6, 6, FLIP, 360, 50, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, true, 0,
     0, BO},
    {7, 7, FOUNDATION, 360, 200, DOWN, true, 1, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD,
     false, 0, 0, O},
};
constexpr SolPileTable kEuchre = {kEuchreRows};

// Pile number = 5 x row + column.
constexpr SolPileRow kPokrSquareRows[] = {
    {0, 24, TABLEAU, {130, 220, 310, 400, 490}, {2, 116, 230, 344, 458}, DOWN, true, 1, BUILD_ANY,
     EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, O},
    {25, 25, FLIP, 582, 45, DOWN, false, 1, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD,
     false, 0, 0, O},
    {26, 26, WASTE, 625, 202, DOWN, true, 5, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, false,
     0, 0, O},
};
constexpr SolPileTable kPokrSquare = {kPokrSquareRows, 32};

// clang-format on

constexpr SolTypePileClass kScoredClasses[] = {
    {SOL_BOWLING, {&MakeSolPile<BowlingHand>, 13, &kBowling}},
    {SOL_CRIBSQUARE, {&MakeSolPile<CribSquareHand>, 18, &kCribSquare}},
    {SOL_EUCHRESOL, {&MakeSolPile<EuchreSolHand>, 8, &kEuchre}},
    {SOL_POKRSQUARE, {&MakeSolPile<PokrSquareHand>, 27, &kPokrSquare}},
};

// The index alone decides, because the rows give the pins the numbers 0 to 9.
bool IsPin(const SolHand* pile) {
  return pile->GetIndex() < BowlingHand::PINS;
}

// A missing card turns into a default SolRuleCard, so an empty place can stay in the array of held
// cards.
SolRuleCard RuleCard(const SolCard* card) {
  return card ? SolRuleCard{card->GetRank(), card->GetSuit()} : SolRuleCard{};
}

}  // namespace

BowlingHand::BowlingHand() : SolTableHand(kBowling) {}

// SolHand::CanAccept is not asked here, so the build and empty rules in the rows do not decide
// what a Bowling pile takes.
bool BowlingHand::CanAccept(SolCard* card) {
  if (!card || !solGame) return false;
  // The first side pile takes any card until it holds three. The second refuses while the first
  // holds two, say, and opens at three. A full side pile falls through to the pin test below and
  // is refused there.
  if ((GetIndex() == FIRST_SIDE || GetIndex() == SECOND_SIDE) && Size() < capacity) {
    SolHand* first = solGame->GetHand(FIRST_SIDE);
    return GetIndex() == FIRST_SIDE || (first && first->Size() >= first->capacity);
  }
  if (!IsPin(this)) return false;
  if (SolCard* bottom = GetCard(0)) return card->GetRank() == bottom->GetRank();
  // An empty pin keeps the ranks rising strictly with the pin number.
  for (int32_t i = 0; i < PINS; ++i) {
    SolHand* pin = solGame->GetHand(i);
    SolCard* bottom = pin ? pin->GetCard(0) : nullptr;
    // Empty pins set no limit, and gaps are not kept free for them. With a 5 on pin 2 and a 9 on
    // pin 6, pin 4 takes a 6, 7 or 8; an equal rank fails on either side. A 6 placed there leaves
    // pin 3 with no rank it could take.
    if (!bottom || i == GetIndex()) continue;
    if (i < GetIndex() && bottom->GetRank() >= card->GetRank()) return false;
    if (i > GetIndex() && bottom->GetRank() <= card->GetRank()) return false;
  }
  return true;
}

void BowlingHand::AdvancePosition() {
  if (kind == PILE_FOUNDATION) SolTableHand::AdvancePosition();
}

CribSquareHand::CribSquareHand() : SolTableHand(kCribSquare) {}

void CribSquareHand::RemoveCards(SolCard* card) {
  // The card has to leave first, since the flip pile holds only one and the stock deals onto it
  // next. An undo stops below, or taking back a move would turn a further card.
  SolHand::RemoveCards(card);
  if (!solGame || solGame->undoing || kind != PILE_FLIP || !solGame->stock) return;
  solGame->stock->DealCards();
  solGame->stock->Refresh();
}

EuchreSolHand::EuchreSolHand() : SolTableHand(kEuchre) {}

bool EuchreSolHand::CanAccept(SolCard* card) {
  // The game object must also derive from EuchreSolTrump. The cast gives null when it does not,
  // and also when there is no game, so both cases are refused by the next line.
  const auto* trick = dynamic_cast<const EuchreSolTrump*>(solGame);
  if (!card || !trick || GetIndex() != PLAYED || trick->trumpSuit < 0) return false;
  SolHand* ledPile = solGame->GetHand(LED);
  const bool nothingLed = !ledPile || ledPile->Size() == 0;
  // Leading is free of any suit rule, but only onto an empty pile, outside the deal and before the
  // other side's card lies on LED.
  if (trick->playerLeads && Size() == 0 && !solGame->dealing && nothingLed) return true;
  if (nothingLed || solGame->dealing) return false;
  const int32_t trump = trick->trumpSuit;
  // Trump must be a suit that has a left bower; any other value is reported and the card refused
  // before the follow-suit rule works with it.
  if (GetEuchreLeftBowerSuit(trump) == EUCHRE_NO_TRUMP) {
    ReportAssertion("false", "solhand", __LINE__);
    return false;
  }
  SolRuleCard held[PLAYER_CARDS];
  for (int32_t i = 0; i < PLAYER_CARDS; ++i)
    if (SolHand* pile = solGame->GetHand(i)) held[i] = RuleCard(pile->GetCard(0));
  // The led suit depends on trump, because in Euchre the jack of the other suit of trump's colour
  // counts as trump: with hearts trump, a led jack of diamonds asks for hearts.
  const int32_t led = GetEuchrePlaySuit(RuleCard(ledPile->GetTopCard()), trump);
  return MayAnswerEuchreLead(RuleCard(card), led, held, PLAYER_CARDS, trump);
}

PokrSquareHand::PokrSquareHand() : SolTableHand(kPokrSquare) {}

void PokrSquareHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  if (!solGame || solGame->undoing || kind != PILE_FLIP || !solGame->stock) return;
  // The question comes after the removal and keeps the stock from turning a card that would have
  // no place to go.
  if (solGame->HasMovesLeft()) solGame->stock->DealCards();
}

void PokrSquareHand::InsertByRank(gexList* list, SolCard* card) {
  if (!list || !card) return;
  auto rankAt = [list](int32_t i) { return static_cast<SolCard*>(list->At(i))->GetRank(); };
  // A card equal to the head also goes to the front. Past this test the head ranks above the card,
  // which is what stops the search below before it runs off the list.
  if (list->Size() == 0 || rankAt(0) <= card->GetRank()) {
    list->AddToFront(card);
    return;
  }
  int32_t after = list->Size() - 1;
  while (rankAt(after) < card->GetRank()) --after;
  // With 12, 9, 9, 4 in the list, a new 9 steps back over the 4, stops at the second 9 and lands
  // behind it: 12, 9, 9, 9, 4.
  list->AddAfter(list->At(after), card);
}

// A game added to kScoredClasses needs a pile count that matches its rows, as piles 0 to count - 1
// are made: Bowling's rows end at 12, so it has 13.
const SolPileClass* FindScoredPileClass(int32_t type) {
  return FindPileClassIn(kScoredClasses, type);
}
