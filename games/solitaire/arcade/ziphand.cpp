/*
 * Applies the limit of 21 to a flip card offered to a hand, and leaves the outcome in a flag that
 * ZipGame reads after a drop.
 */
#include "games/solitaire/arcade/ziphand.h"

#include <algorithm>

#include "games/solitaire/arcade/funhand.h"
#include "games/solitaire/engine/solcard.h"

namespace {

int32_t CappedRank(const SolCard* card) {
  return std::min(card->GetRank(), 10);
}

}  // namespace

void ZipHand::Setup(int32_t pileIndex) {
  SetupTwentyOnePile(this, pileIndex, HANDS, FIRST_X, WASTE_CARDS);
}

int32_t ZipHand::GetPileTotal() const {
  int32_t total = 0;
  for (int32_t i = 0; i < Size(); ++i) total += CappedRank(GetCard(i));
  return total;
}

// A hand counting 15 takes a 6 for exactly 21 but refuses a king, 15 + 10 = 25.
bool ZipHand::WouldBust(SolCard* card) const {
  return card && kind == PILE_TABLEAU && card->pile && card->pile->kind == PILE_FLIP &&
         GetPileTotal() + CappedRank(card) > 21;
}

bool ZipHand::CanAccept(SolCard* card) {
  // Rewritten by each test, so it tells of the latest card alone.
  refusedBust = WouldBust(card);
  return !refusedBust && SolHand::CanAccept(card);
}

void ZipHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  RefillFlipPile(this);
}
