/*
 * Describes ten two-deck games as constant pile rows and adds the rules that need a look at other
 * piles, at the stock or at where a card comes from. Control arrives through CanAccept, which
 * mostly screens out special cases and leaves the rest to SolHand, and through RemoveCards, which
 * refills emptied columns in several of the games. Such a refill always follows the base removal,
 * because it depends on the column being empty already. Games with long columns replace the
 * table's fixed layout step with one computed from the card count.
 */
#include "games/solitaire/games/soltwodeckhands.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "shell/shell.h"

namespace {

using Value = SolRowValue;

// The columns of the ten-column games, 78 pixels apart.
constexpr SolRowValue kTenColumns = {10, 88, 166, 244, 322, 400, 478, 556, 634, 712};
// Ten columns from the top edge end left of the player's portrait in the top right corner only
// when they stand 68 px apart.
constexpr SolRowValue kTenColumnsBesidePortrait = {10, 78, 146, 214, 282, 350, 418, 486, 554, 622};

// The reserves go only to the foundations. The columns lie below the foundations, right of the
// flip pile, so that no two piles share a place.
// clang-format off
constexpr SolPileRow kAcesKingsRows[] = {
    {0, 3, PILE_TABLEAU, {440, 517, 594, 671}, 350, SOL_FAN_DOWN, true, 1, BUILD_DOWN_IN_SUIT,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {4, 4, PILE_FLIP, 209, 350, SOL_FAN_NONE, false, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    // The second reserve's fan of thirteen ends left of the player's portrait.
    {5, 6, PILE_RESERVE, {50, 366}, 50, SOL_FAN_RIGHT, true, 13, BUILD_NOTHING, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 11, SOL_VIEWS_NONE},
    {7, 10, PILE_FOUNDATION, {102, 179, 256, 333}, 200, SOL_FAN_NONE, false, 13, BUILD_UP,
     EMPTY_ACE, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEWS_BOTH},
    {11, 14, PILE_FOUNDATION, {440, 517, 594, 671}, 200, SOL_FAN_NONE, false, 13, BUILD_DOWN,
     EMPTY_KING, TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kAcesKings = {kAcesKingsRows};

// clang-format off
// The reserves and foundations lie 12 px left of x 80 to 640, so that the last foundation ends
// left of the player's portrait.
constexpr SolPileRow kAlhambraRows[] = {
    {0, 7, PILE_RESERVE, {68, 148, 228, 308, 388, 468, 548, 628}, 180, SOL_FAN_NONE, true, 4,
     BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 1, SOL_VIEW_OUTLINE},
    {8, 8, PILE_FLIP, 150, 390, SOL_FAN_NONE, true, 1, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {9, 9, PILE_WASTE, 230, 390, SOL_FAN_NONE, true, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {10, 13, PILE_FOUNDATION, {68, 148, 228, 308}, 60, SOL_FAN_NONE, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    {14, 17, PILE_FOUNDATION, {388, 468, 548, 628}, 60, SOL_FAN_NONE, false, 13, BUILD_DOWN_IN_SUIT,
     EMPTY_KING, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kAlhambra = {kAlhambraRows};

// clang-format off
// The ten columns stand 68 px apart from x 10 (not 75 apart from x 22), so that the last ends left
// of the player's portrait.
constexpr SolPileRow kBatsfordRows[] = {
    {0, 9, PILE_TABLEAU, kTenColumnsBesidePortrait, 10, SOL_FAN_DOWN, true,
     Value::PlusPile(13), BUILD_DOWN_OTHER_COLOR, EMPTY_KING, TAKE_ANYWHERE, MOVE_RUNS, false,
     Value::PlusPile(0), 1, SOL_VIEW_OUTLINE},
    {10, 10, PILE_FLIP, 5, 346, SOL_FAN_NONE, false, 49, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    {11, 11, PILE_RESERVE, 87, 343, SOL_FAN_NONE, true, 3, BUILD_ANY, EMPTY_KING, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {12, 19, PILE_FOUNDATION, {172, 247, 322, 397, 472, 547, 622, 697}, 429, SOL_FAN_NONE, false,
     13, BUILD_UP_IN_SUIT, EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kBatsford = {kBatsfordRows, 14, 20, 2};

// clang-format off
constexpr SolPileRow kColoradoRows[] = {
    {0, 9, PILE_TABLEAU, kTenColumns, 180, SOL_FAN_NONE, true, 100, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {10, 19, PILE_TABLEAU, kTenColumns, 300, SOL_FAN_NONE, true, 100, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {20, 20, PILE_FLIP, 407, 450, SOL_FAN_DOWN, true, 1, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {21, 24, PILE_FOUNDATION, {10, 88, 166, 244}, 50, SOL_FAN_NONE, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    // Left of the player's portrait.
    {25, 28, PILE_FOUNDATION, {380, 458, 536, 614}, 50, SOL_FAN_NONE, false, 13, BUILD_DOWN_IN_SUIT,
     EMPTY_KING, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kColorado = {kColoradoRows};

// clang-format off
constexpr SolPileRow kFortyThievesRows[] = {
    {0, 9, PILE_TABLEAU, kTenColumns, 120, SOL_FAN_DOWN, true, 15, BUILD_DOWN_IN_SUIT, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {10, 10, PILE_FLIP, 425, 463, SOL_FAN_NONE, false, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    // 10 px left of x 88 to 634, so that the last ends left of the player's portrait.
    {11, 18, PILE_FOUNDATION, {78, 156, 234, 312, 390, 468, 546, 624}, 5, SOL_FAN_NONE, false, 13,
     BUILD_UP_IN_SUIT, EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 1, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kFortyThieves = {kFortyThievesRows};

// 12 px left of x 80 to 640, so that the top row's last foundation ends left of the player's
// portrait.
constexpr SolRowValue kOlympusColumns = {68, 148, 228, 308, 388, 468, 548, 628};
// clang-format off
constexpr SolPileRow kMtOlympusRows[] = {
    {0, 8, PILE_TABLEAU, {40, 120, 200, 280, 360, 440, 520, 600, 680}, 240, SOL_FAN_DOWN, true, 30,
     BUILD_DOWN_IN_SUIT, EMPTY_ANY, TAKE_TO_FOUNDATION, MOVE_RUNS, false, 0, 1, SOL_VIEW_OUTLINE,
     MtOlympusHand::RANK_STEP},
    {9, 16, PILE_FOUNDATION, kOlympusColumns, 10, SOL_FAN_DOWN, false, 7, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH, MtOlympusHand::RANK_STEP},
    {17, 24, PILE_FOUNDATION, kOlympusColumns, 125, SOL_FAN_DOWN, false, 6, BUILD_UP_IN_SUIT,
     EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH, MtOlympusHand::RANK_STEP},
};
// clang-format on
constexpr SolPileTable kMtOlympus = {kMtOlympusRows, 17, 20, 2};

// 30 px left of x 60 to 655, so that the last foundation ends left of the player's portrait.
constexpr SolRowValue kRedBlackColumns = {30, 115, 200, 285, 370, 455, 540, 625};
// clang-format off
constexpr SolPileRow kRedBlackRows[] = {
    {0, 7, PILE_TABLEAU, kRedBlackColumns, 120, SOL_FAN_DOWN, true, 100, BUILD_DOWN_OTHER_COLOR,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {8, 8, PILE_FLIP, 100, 398, SOL_FAN_NONE, true, 100, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    {9, 16, PILE_FOUNDATION, kRedBlackColumns, 5, SOL_FAN_NONE, false, 13, BUILD_UP_OTHER_COLOR,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kRedBlack = {kRedBlackRows, 18, 20};

// clang-format off
constexpr SolPileRow kTwoPkSpiderRows[] = {
    {0, 9, PILE_TABLEAU, kTenColumnsBesidePortrait, 9, SOL_FAN_DOWN, true, 25, BUILD_DOWN, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_WHOLE_RUNS, false, {5, 5, 5, 5, 4, 4, 4, 4, 4, 4}, 1, SOL_VIEW_OUTLINE},
};
// clang-format on
constexpr SolPileTable kTwoPkSpider = {kTwoPkSpiderRows, 17, 20, 2};

// Shared by the piles on both sides, 115 pixels apart, so piles 1 and 5 both stand at y 165.
constexpr SolRowValue kSultanRows = {50, 165, 280, 395};
// clang-format off
constexpr SolPileRow kSultanRowsOfPiles[] = {
    {0, 3, PILE_TABLEAU, 175, kSultanRows, SOL_FAN_DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {4, 7, PILE_TABLEAU, 545, kSultanRows, SOL_FAN_DOWN, true, 1, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {8, 8, PILE_FLIP, 37, 253, SOL_FAN_NONE, true, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 1, SOL_VIEWS_BOTH},
    {9, 9, PILE_FOUNDATION, 355, 215, SOL_FAN_DOWN, false, 1, BUILD_UP, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {10, 17, PILE_FOUNDATION, {265, 265, 265, 355, 355, 445, 445, 445},
     {95, 215, 335, 95, 335, 95, 215, 335}, SOL_FAN_DOWN, false, 13, BUILD_UP_IN_SUIT, EMPTY_ANY,
     TAKE_NEVER, MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kSultan = {kSultanRowsOfPiles};

// clang-format off
constexpr SolPileRow kTerraceRows[] = {
    {0, 8, PILE_TABLEAU, {20, 100, 180, 260, 340, 420, 500, 580, 660}, 236, SOL_FAN_DOWN, true, 15,
     BUILD_DOWN_OTHER_COLOR, EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, true, 0, 1, SOL_VIEW_OUTLINE},
    {9, 9, PILE_FLIP, 125, 443, SOL_FAN_NONE, false, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {10, 10, PILE_RESERVE, 180, 4, SOL_FAN_RIGHT, true, 11, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 11, SOL_VIEWS_NONE},
    {11, 18, PILE_FOUNDATION, {20, 100, 180, 260, 420, 500, 580, 660}, 120, SOL_FAN_NONE, false, 13,
     BUILD_UP_OTHER_COLOR, EMPTY_RANK, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 1, SOL_VIEWS_BOTH},
};
// clang-format on
constexpr SolPileTable kTerrace = {kTerraceRows};

// Each count is one more than the last pile number in the game's rows: those of MtOlympus end at
// 24, so it has 25 piles. A smaller count would leave the last piles unmade, a larger one would
// ask for piles without a row.
constexpr SolTypePileClass kTwoDeckClasses[] = {
    {SOL_ACESKINGS, {&MakeSolPile<AcesKingsHand>, 15, &kAcesKings}},
    {SOL_ALHAMBRA, {&MakeSolPile<AlhambraHand>, 18, &kAlhambra}},
    {SOL_BATSFORD, {&MakeSolPile<BatsfordHand>, 20, &kBatsford}},
    {SOL_COLORADO, {&MakeSolPile<ColoradoHand>, 29, &kColorado}},
    {SOL_FORTYTHIEVES, {&MakeSolPile<FortyThievesHand>, 19, &kFortyThieves}},
    {SOL_MTOLYMPUS, {&MakeSolPile<MtOlympusHand>, 25, &kMtOlympus}},
    {SOL_REDBLACK, {&MakeSolPile<RedBlackHand>, 17, &kRedBlack}},
    {SOL_TWOPKSPIDER, {&MakeSolPile<TwoPkSpiderHand>, 10, &kTwoPkSpider}},
    {SOL_SULTAN, {&MakeSolPile<SultanHand>, 18, &kSultan}},
    {SOL_TERRACE, {&MakeSolPile<TerraceHand>, 19, &kTerrace}},
};

// Null with no game, so callers test the result or hand it to RefillFrom, which does nothing for a
// missing source.
SolHand* Pile(int32_t index) {
  return solGame ? solGame->GetHand(index) : nullptr;
}

// The flip pile is filled only from the stock; only its top card may leave it.
bool FlipPileRefuses(const SolHand* hand, const SolCard* card) {
  // The first half concerns only the flip pile as the target and columns as the source. The second
  // holds for whatever pile is the target, so a covered flip card can go nowhere.
  return (hand->kind == PILE_FLIP && ComesFrom(card, PILE_TABLEAU)) || IsBuriedIn(card, PILE_FLIP);
}

bool IsColumnOrFlip(const SolHand* hand) {
  return hand->kind == PILE_TABLEAU || hand->kind == PILE_FLIP;
}

// Both cards must exist. A difference of 12 joins the two ends of a suit, so a king and an ace are
// neighbours, while a king and a 2, 11 apart, are not.
bool IsSuitNeighbour(const SolCard* top, const SolCard* card) {
  if (top->GetSuit() != card->GetSuit()) return false;
  const int32_t apart = top->GetRank() - card->GetRank();
  return apart == 1 || apart == -1 || apart == 12 || apart == -12;
}

void PlayRefillSound() {
  if (shell) shell->PlayWav(SOL_SOUND_MOVE);
}

// A column that grows closes up: each card lies `near` pixels below the one under it up to
// `nearCards` cards, `middle` up to `middleCards` cards, `far` beyond. The next position follows
// from the card count alone, so a run lifted across a change of step puts it back exactly.
struct ClosingStep {
  int32_t near, nearCards, middle, middleCards, far;
};
// Cards 1 to 9 add 16 pixels each, cards 10 to 19 add 4 and later ones 1. Twelve cards thus reach
// 144 + 12 = 156 pixels below home.
constexpr ClosingStep kOlympusStep = {16, 10, 4, 20, 1};
// Both limits are 10, so the middle range is empty: nine cards add 20 pixels each and every later
// one adds 3. Twelve cards reach 180 + 9 = 189.
constexpr ClosingStep kTerraceStep = {20, 10, 3, 10, 3};

// A limit itself already belongs to the next range: with nearCards at 10, the tenth card adds the
// middle step. No cards give 0, which puts an empty column's next position back home.
int32_t ClosingOffset(const ClosingStep& step, int32_t cards) {
  int32_t offset = 0;
  for (int32_t n = 1; n <= cards; ++n)
    offset += n < step.nearCards ? step.near : n < step.middleCards ? step.middle : step.far;
  return offset;
}

// A downward fan ignores the sign and is laid out afresh from Size(), so the result fits the count
// at the moment of the call. Only a fan to the right moves step by step and needs the sign to tell
// growing from shrinking.
void LayClosingColumn(SolHand* hand, const ClosingStep& step, int32_t sign) {
  if (hand->fanDirection == HAND_FAN_DOWN)
    hand->nextY = hand->homeY + ClosingOffset(step, hand->Size());
  if (hand->fanDirection == HAND_FAN_RIGHT) hand->nextX += sign * HAND_STEP_RIGHT;
}

}  // namespace

AcesKingsHand::AcesKingsHand() : SolTableHand(kAcesKings) {}

// The order of the tests carries the rule. A covered reserve card is refused before anything else,
// and the exception for an empty column must come before the general ban on reserve cards in
// columns, or it could never apply.
bool AcesKingsHand::CanAccept(SolCard* card) {
  if (IsBuriedIn(card, PILE_RESERVE)) return false;
  const bool fromReserve = ComesFrom(card, PILE_RESERVE);
  // While the stock has cards, RemoveCards fills an emptied column by itself. Once it has run out,
  // the player may use the reserve's top card instead.
  if (fromReserve && kind == PILE_TABLEAU && Size() == 0 && !StockHasCards()) return true;
  if (kind == PILE_FLIP && ComesFrom(card, PILE_TABLEAU)) return false;
  if (fromReserve && IsColumnOrFlip(this)) return false;
  if (IsBuriedIn(card, PILE_FLIP)) return false;
  return SolHand::CanAccept(card);
}

void AcesKingsHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  if (!IsJustEmptiedColumn(this) || !StockHasCards()) return;
  // The click comes before the refill, so the column is offered the flip pile's top card as it
  // stands after the deal. With an empty stock this point is not reached and the column stays
  // open.
  DealFromStock();
  RefillFrom(this, Pile(FLIP));
}

AlhambraHand::AlhambraHand() : SolTableHand(kAlhambra) {}

bool AlhambraHand::CanAccept(SolCard* card) {
  if (kind == PILE_RESERVE) return false;
  // The waste's row would let any card build, so reserve cards get a stricter test: same suit and
  // next in rank, up or down. On a king of hearts the queen or ace of hearts may go; an empty
  // waste takes nothing from the reserve.
  if (kind == PILE_WASTE && ComesFrom(card, PILE_RESERVE)) {
    const SolCard* top = GetTopCard();
    return top && IsSuitNeighbour(top, card);
  }
  return SolHand::CanAccept(card);
}

BatsfordHand::BatsfordHand() : SolTableHand(kBatsford) {}

bool BatsfordHand::CanAccept(SolCard* card) {
  if (kind == PILE_FLIP && ComesFrom(card, PILE_TABLEAU)) return false;
  // The row's EMPTY_KING speaks only for an empty pile, and its BUILD_ANY would let other ranks
  // follow. This test keeps the second and third place to kings as well, and refuses a king whose
  // carriedRun holds cards.
  if (kind == PILE_RESERVE &&
      (!card || card->GetRank() != SOL_RANK_KING || (card->carriedRun && card->carriedRun->Size())))
    return false;
  if (IsBuriedIn(card, PILE_FLIP)) return false;
  return SolHand::CanAccept(card);
}

ColoradoHand::ColoradoHand() : SolTableHand(kColorado) {}

bool ColoradoHand::CanAccept(SolCard* card) {
  // Two decks bring two aces and two kings of every suit. Without this search both could start
  // foundations in the same group of four, leaving another suit with no place there. Only an empty
  // foundation needs it, as later cards must match the suit already lying there.
  if (card && kind == PILE_FOUNDATION && Size() == 0) {
    // The foundations that build up and those that build down are searched apart, so a suit may
    // have one of each.
    const int32_t first = index < FIRST_DOWN ? FIRST_UP : FIRST_DOWN;
    for (int32_t i = first; i < first + GROUP_SIZE; ++i) {
      const SolHand* other = Pile(i);
      const SolCard* top = other && other != this ? other->GetTopCard() : nullptr;
      if (top && top->GetSuit() == card->GetSuit()) return false;
    }
  }
  return SolHand::CanAccept(card);
}

void ColoradoHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  // Only the stock click happens here; unlike AcesKingsHand, this pile does not then fetch a card
  // from the flip pile.
  if (IsJustEmptiedColumn(this) && StockHasCards()) DealFromStock();
}

FortyThievesHand::FortyThievesHand() : SolTableHand(kFortyThieves) {}

bool FortyThievesHand::CanAccept(SolCard* card) {
  return !FlipPileRefuses(this, card) && SolHand::CanAccept(card);
}

MtOlympusHand::MtOlympusHand() : SolTableHand(kMtOlympus) {}

// Decides without SolHand::CanAccept, so the rows' build and empty rules are not consulted. Ranks
// do not run round the ends: with a step of 2, a 9 in a column takes the 7 of its suit and a 9 on
// a foundation takes the jack, but a king closes a foundation.
bool MtOlympusHand::CanAccept(SolCard* card) {
  if (!card || ComesFrom(card, PILE_FOUNDATION) || Size() >= capacity) return false;
  const SolCard* top = GetTopCard();
  // An empty foundation refuses every card, so its first one cannot arrive by way of this test.
  if (kind == PILE_FOUNDATION)
    return top && top->GetSuit() == card->GetSuit() &&
           card->GetRank() == top->GetRank() + RANK_STEP;
  if (kind != PILE_TABLEAU) return false;
  if (!top) return true;
  return top->GetSuit() == card->GetSuit() && card->GetRank() == top->GetRank() - RANK_STEP;
}

void MtOlympusHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  if (!IsJustEmptiedColumn(this) || !StockHasCards()) return;
  // An emptied column takes a single card, not the click's card for every column.
  solGame->drawCount = 1;
  // The game and its stock each keep a count, so both are set before the click and both put back
  // after it; otherwise later clicks would go on dealing single cards. What is put back is the
  // constant DRAW_COUNT, not the value found, so the game must use that count the rest of the
  // time.
  solGame->stock->SetDrawCount(1);
  DealFromStock();
  solGame->drawCount = DRAW_COUNT;
  solGame->stock->SetDrawCount(DRAW_COUNT);
}

// The foundations fan downwards too, so they close up by the same steps as the columns, and the
// table's fixed steps play no part in this game.
void MtOlympusHand::AdvancePosition() {
  LayClosingColumn(this, kOlympusStep, 1);
}

void MtOlympusHand::RetreatPosition() {
  LayClosingColumn(this, kOlympusStep, -1);
}

RedBlackHand::RedBlackHand() : SolTableHand(kRedBlack) {}

// Only the ban on covered flip cards is added; what the flip pile itself may take is left to
// BUILD_NOTHING in its row.
bool RedBlackHand::CanAccept(SolCard* card) {
  return !IsBuriedIn(card, PILE_FLIP) && SolHand::CanAccept(card);
}

void RedBlackHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  if (!IsJustEmptiedColumn(this)) return;
  SolHand* flip = Pile(FLIP);
  // Cards already turned are used up before the stock is touched, so a click happens only when the
  // flip pile is empty. If the stock is empty too, RefillFrom finds no card and the column stays
  // empty.
  if (flip && flip->Size() > 0) {
    PlayRefillSound();
  } else if (StockHasCards()) {
    DealFromStock();
  }
  RefillFrom(this, flip);
}

TwoPkSpiderHand::TwoPkSpiderHand() : SolTableHand(kTwoPkSpider) {}

SultanHand::SultanHand() : SolTableHand(kSultan) {}

bool SultanHand::CanAccept(SolCard* card) {
  return !IsBuriedIn(card, PILE_FLIP) && SolHand::CanAccept(card);
}

TerraceHand::TerraceHand() : SolTableHand(kTerrace) {}

namespace {

// A missing pile counts as empty, so with no game the answer is true.
bool TerraceFoundationsEmpty() {
  for (int32_t i = TerraceHand::FIRST_FOUNDATION;
       i < TerraceHand::FIRST_FOUNDATION + TerraceHand::FOUNDATIONS; ++i)
    if (const SolHand* foundation = Pile(i); foundation && foundation->Size() > 0) return false;
  return true;
}

}  // namespace

bool TerraceHand::CanAccept(SolCard* card) {
  if (FlipPileRefuses(this, card)) return false;
  // Until a foundation has its first card, columns may not build on each other. The player has to
  // settle the starting rank before rearranging them.
  if (kind == PILE_TABLEAU && ComesFrom(card, PILE_TABLEAU) && TerraceFoundationsEmpty())
    return false;
  if (ComesFrom(card, PILE_RESERVE)) {
    // The reserve feeds only the foundations, and only with its top card.
    if (IsColumnOrFlip(this) || IsBuriedIn(card, PILE_RESERVE)) return false;
    // The card that sets the starting rank cannot come from the reserve; reserve cards may follow
    // once any foundation has been started.
    if (kind == PILE_FOUNDATION && TerraceFoundationsEmpty()) return false;
  }
  return SolHand::CanAccept(card);
}

void TerraceHand::AddCards(SolCard* card) {
  // This must run before the card is added, while the foundations are still empty. If the first
  // card is a 6, all eight then start at 6, and the EMPTY_RANK rule in their row holds the others
  // to it.
  if (card) StartFoundationsAt(this, card);
  SolHand::AddCards(card);
}

void TerraceHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  if (!IsJustEmptiedColumn(this)) return;
  SolHand* flip = Pile(FLIP);
  // All columns are looked at, not just the one left, so one that stayed empty earlier gets
  // another chance.
  for (int32_t i = 0; i < COLUMNS; ++i) {
    SolHand* column = Pile(i);
    if (!column || column->Size() > 0) continue;
    // Tested anew for each column, since the refill before may have taken the last flip card. With
    // one card there, two empty columns and a filled stock, the first column takes that card and
    // the second causes a click.
    if ((flip && flip->Size() > 0) || !StockHasCards()) {
      PlayRefillSound();
    } else {
      DealFromStock();
    }
    RefillFrom(column, flip);
  }
}

// Three layouts pass through here: the columns close up, the reserve fans to the right by a fixed
// step, and the flip pile and foundations, which have no fan, stay where they are.
void TerraceHand::AdvancePosition() {
  LayClosingColumn(this, kTerraceStep, 1);
}

void TerraceHand::RetreatPosition() {
  LayClosingColumn(this, kTerraceStep, -1);
}

const SolPileClass* FindTwoDeckPileClass(int32_t type) {
  return FindPileClassIn(kTwoDeckClasses, type);
}
