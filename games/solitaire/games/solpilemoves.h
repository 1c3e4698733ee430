// What the pile classes' own rules share: where an offered card comes from, the refill of an
// emptied column from another pile or the stock, foundations that start at the first card, the
// open game's rule flags and piles, and the columns that close up as they grow.
#pragma once

#include <cstdint>

class SolCard;
class SolHand;

// The card lies in a pile of that kind.
bool ComesFrom(const SolCard* card, int32_t kind);
// The card lies in a pile of that kind under other cards, so it may not leave it alone.
bool IsBuriedIn(const SolCard* card, int32_t kind);

// Outside an undo, the pile is a column that its last card has just left.
bool IsJustEmptiedColumn(const SolHand* hand);
bool StockHasCards();
// One stock click's cards onto the game's stock target, and the stock's picture after it.
void DealFromStock();
// The source's top card goes onto the emptied pile as a move of its own (it is the game's
// auto-move card meanwhile, as a card the game sends on by itself); nothing when the source is
// empty or missing.
void RefillFrom(SolHand* emptied, SolHand* source);

// Before the first card lands on any foundation (outside an undo), every foundation takes the
// rank of that card as its starting rank.
void StartFoundationsAt(SolHand* hand, SolCard* card);

// The rank a foundation that builds by `step` wants next: its top rank (the step itself when it
// is empty) plus the step, counted round past the king; 0 once a king closes it.
int32_t WantedStepRank(int32_t topRank, int32_t step);

// A pile that builds by a fixed rank step whatever the suit: a column takes any card from a pile
// other than a column while its empty rule lets it, a foundation the card of its wanted rank, and
// nothing from a foundation or beyond the pile's capacity.
bool AcceptsByRankStep(const SolHand* hand, const SolCard* card, int32_t step);

// After a card reached a foundation: a won table goes to the end test at the next tick.
void CheckWonAfterFoundationCard(const SolHand* hand);

// Whether the open game has the rule option set (false with no game).
bool RuleFlag(int32_t option);
// The open game's pile `index`, null with no game.
SolHand* GamePile(int32_t index);
void PlayRefillSound();

// An emptied column of Canfield and Eagle takes the reserve's top card at once, as a move the
// player can take back.
void RefillFromReserve(SolHand* column, int32_t reserveIndex);
// Canfield's and Eagle's flip pile is filled by the stock only; their flip pile and reserve give
// up only their top cards.
bool ReserveGameAccepts(SolHand* pile, SolCard* card);
// The stock deals the next card once the flip pile's card has been placed.
void RefillFlipPileFromStock(const SolHand* hand);
// The flip pile is filled only from the stock; only its top card may leave it.
bool FlipPileRefuses(const SolHand* hand, const SolCard* card);
bool IsColumnOrFlip(const SolHand* hand);

// A column that grows closes up: each card lies `near` pixels below the one under it up to
// `nearCards` cards, `middle` up to `middleCards` cards, `far` beyond. The next position follows
// from the card count alone, so a run lifted across a change of step puts it back exactly.
struct ClosingStep {
  int32_t near, nearCards, middle, middleCards, far;
};
void LayClosingColumn(SolHand* hand, const ClosingStep& step, int32_t sign);
