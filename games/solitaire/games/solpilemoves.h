// What the pile classes' own rules share: where an offered card comes from, the refill of an
// emptied column from another pile or the stock, and foundations that start at the first card.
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
