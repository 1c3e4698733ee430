/*
 * Places the cards of the three towers and the waste. The next tower place is worked out from the
 * number of cards already there, with rows starting at counts 0, 3, 9 and 18. The waste draws
 * above the towers and flies in cards that come from the stock.
 */
#include "games/solitaire/arcade/tritowerhand.h"

#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/model/engine/solrules.h"

namespace {

// Above every tower card.
constexpr int32_t kWastePriority = 100;

}  // namespace

int32_t GetTritowerLeft() {
  return 122;
}

int32_t GetTritowerTop() {
  return 184;
}

int32_t GetTritowerStep() {
  return 40;
}

void TritowerHand::Setup(int32_t pileIndex) {
  SetIndex(pileIndex);
  fanDirection = HAND_FAN_DOWN;
  if (pileIndex == TRITOWER_PILE) {
    SetKind(PILE_TABLEAU);
    baseX = GetTritowerLeft();
    baseY = GetTritowerTop();
    spread = true;
    capacity = 28;
    faceUpQuota = 28;
    CreateOutline(false, false);
  } else {
    SetKind(PILE_FLIP);
    baseX = 410;
    baseY = 450;
    spread = false;
    capacity = 52;
    faceUpQuota = 0;
    CreateOutline(true, true);
  }
}

void TritowerHand::AddCards(SolCard* card) {
  // Read before the card is added, while a card from the stock still has no pile. A card played
  // from the towers has one and does not take this flight.
  const bool fromStock = card && !card->pile && kind == PILE_FLIP && solGame && !solGame->dealing;
  SolHand::AddCards(card);
  if (fromStock) FlyCardFromStock(card);
}

int32_t TritowerHand::GetNextPriority() {
  // With 4 cards on the waste the next priority is 104.
  return kind == PILE_FLIP ? kWastePriority + Size() : SolHand::GetNextPriority();
}

void TritowerHand::StepPosition() {
  if (!spread) return;
  if (kind != PILE_TABLEAU) {
    Hand::AdvancePosition();
    return;
  }
  // Row starts and gaps between towers are set from the left edge; other places step on from the
  // last one. With left 122 and step 40, the top row stands at 122, 362 and 602, and the second at
  // 82, 162, 322, 402, 562 and 642.
  const int32_t left = GetTritowerLeft(), top = GetTritowerTop(), step = GetTritowerStep();
  const int32_t n = Size();
  if (n < 3) {
    nextY = top;
    nextX = n == 1 ? left + 6 * step : nextX + 6 * step;
  } else if (n < 9) {
    nextY = top + step;
    if (n == 3) {
      nextX = left - step;
    } else if (n == 5) {
      nextX = left + 5 * step;
    } else if (n == 7) {
      nextX = left + 11 * step;
    } else {
      nextX += 2 * step;
    }
  } else if (n < 18) {
    nextY = top + 2 * step;
    nextX = n == 9 ? left - 2 * step : nextX + 2 * step;
  } else {
    nextY = top + 3 * step;
    nextX = n == 18 ? left - 3 * step : nextX + 2 * step;
  }
}
