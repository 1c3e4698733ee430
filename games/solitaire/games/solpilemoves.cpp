/*
 * Shared rules that pile classes call from their CanAccept, AddCards, RemoveCards and position
 * overrides. The acceptance checks only read a card's current pile and rank, while the refill
 * helpers move cards or deal from the stock through the global solGame. Refills that follow a
 * removal test the pile's state, so they belong after the card has left.
 */
#include "games/solitaire/games/solpilemoves.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "shell/shell.h"

bool ComesFrom(const SolCard* card, int32_t kind) {
  return card && card->pile && card->pile->kind == kind;
}

bool IsBuriedIn(const SolCard* card, int32_t kind) {
  return ComesFrom(card, kind) && card->pile->GetTopCard() != card;
}

// Undo is excluded so that taking back a move does not set off a new refill.
bool IsJustEmptiedColumn(const SolHand* hand) {
  return solGame && !solGame->undoing && hand->kind == PILE_TABLEAU && hand->Size() == 0;
}

bool StockHasCards() {
  return solGame && solGame->stock && solGame->stock->GetCount() > 0;
}

void DealFromStock() {
  if (!solGame || !solGame->stock) return;
  solGame->stock->DealCards();
  solGame->stock->Refresh();
}

void RefillFrom(SolHand* emptied, SolHand* source) {
  SolCard* card = source ? source->GetTopCard() : nullptr;
  if (!solGame || !card) return;
  solGame->autoMoveCard = card;
  emptied->AddCards(card);
  // The origin is looked up in the card's latest undo record, after AddCards has run, and not
  // taken from source.
  if (SolHand* origin = solGame->GetHand(card->GetUndoRecord(0).originPile))
    origin->RemoveCards(card);
}

// Only the first card sets the base: once emptyRank is nonzero, later cards leave it alone.
void StartFoundationsAt(SolHand* hand, SolCard* card) {
  if (solGame && !solGame->undoing && hand->kind == PILE_FOUNDATION && hand->emptyRank == 0)
    hand->SetFoundationBaseRank(card);
}

// Ranks wrap past the king, but a king on top ends the pile, and 0 matches no card. With step 3, a
// queen (12) gives 15 - 13 = 2.
int32_t WantedStepRank(int32_t topRank, int32_t step) {
  if (topRank == SOL_RANK_KING) return 0;
  const int32_t wanted = topRank + step;
  return wanted > SOL_RANK_KING ? wanted - SOL_RANK_KING : wanted;
}

bool AcceptsByRankStep(const SolHand* hand, const SolCard* card, int32_t step) {
  if (!card || ComesFrom(card, PILE_FOUNDATION) || hand->Size() >= hand->capacity) return false;
  // Columns ignore rank and step here.
  if (hand->kind == PILE_TABLEAU)
    return hand->emptyRule != EMPTY_NOTHING && !ComesFrom(card, PILE_TABLEAU);
  if (hand->kind != PILE_FOUNDATION) return false;
  const SolCard* top = hand->GetTopCard();
  // An empty foundation counts as topped by rank step, so with step 3 it first wants a 6.
  const int32_t wanted = WantedStepRank(top ? top->GetRank() : step, step);
  return wanted != 0 && card->GetRank() == wanted;
}

void CheckWonAfterFoundationCard(const SolHand* hand) {
  if (solGame && hand->kind == PILE_FOUNDATION && solGame->IsWon())
    solGame->SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

namespace {

int32_t ClosingOffset(const ClosingStep& step, int32_t cards) {
  int32_t offset = 0;
  // The limits are exclusive: with nearCards 3, middleCards 5 and six cards, the sum is two near,
  // two middle and two far steps.
  for (int32_t n = 1; n <= cards; ++n)
    offset += n < step.nearCards ? step.near : n < step.middleCards ? step.middle : step.far;
  return offset;
}

}  // namespace

bool RuleFlag(int32_t option) {
  return solGame && solGame->GetRuleFlag(option);
}

void RefillFromReserve(SolHand* column, int32_t reserveIndex) {
  if (!IsJustEmptiedColumn(column)) return;
  // The check above has already ruled out a null solGame.
  SolHand* reserve = solGame->GetHand(reserveIndex);
  if (!reserve || reserve->Size() == 0) return;
  if (shell) shell->PlayWav(SOL_SOUND_MOVE);
  RefillFrom(column, reserve);
}

bool ReserveGameAccepts(SolHand* pile, SolCard* card) {
  if (!card) return false;
  if (pile->kind == PILE_FLIP && card->pile) return false;
  if (IsBuriedIn(card, PILE_FLIP) || IsBuriedIn(card, PILE_RESERVE)) return false;
  // The qualified call skips virtual dispatch, so a CanAccept override can call this function
  // without recursing.
  return pile->SolHand::CanAccept(card);
}

SolHand* GamePile(int32_t index) {
  return solGame ? solGame->GetHand(index) : nullptr;
}

void RefillFlipPileFromStock(const SolHand* hand) {
  if (solGame && !solGame->undoing && hand->kind == PILE_FLIP && StockHasCards()) DealFromStock();
}

bool FlipPileRefuses(const SolHand* hand, const SolCard* card) {
  return (hand->kind == PILE_FLIP && ComesFrom(card, PILE_TABLEAU)) || IsBuriedIn(card, PILE_FLIP);
}

bool IsColumnOrFlip(const SolHand* hand) {
  return hand->kind == PILE_TABLEAU || hand->kind == PILE_FLIP;
}

void PlayRefillSound() {
  if (shell) shell->PlayWav(SOL_SOUND_MOVE);
}

// A downward fan is recomputed from homeY and the current card count, so sign matters only for a
// fan to the right.
void LayClosingColumn(SolHand* hand, const ClosingStep& step, int32_t sign) {
  if (hand->fanDirection == HAND_FAN_DOWN)
    hand->nextY = hand->homeY + ClosingOffset(step, hand->Size());
  if (hand->fanDirection == HAND_FAN_RIGHT) hand->nextX += sign * HAND_STEP_RIGHT;
}
