#include "games/solitaire/games/solpilemoves.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"

bool ComesFrom(const SolCard* card, int32_t kind) {
  return card && card->pile && card->pile->kind == kind;
}

bool IsBuriedIn(const SolCard* card, int32_t kind) {
  return ComesFrom(card, kind) && card->pile->GetTopCard() != card;
}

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
  if (SolHand* origin = solGame->GetHand(card->GetUndoRecord(0).originPile))
    origin->RemoveCards(card);
}

void StartFoundationsAt(SolHand* hand, SolCard* card) {
  if (solGame && !solGame->undoing && hand->kind == PILE_FOUNDATION && hand->emptyRank == 0)
    hand->SetFoundationBaseRank(card);
}

int32_t WantedStepRank(int32_t topRank, int32_t step) {
  if (topRank == SOL_RANK_KING) return 0;
  const int32_t wanted = topRank + step;
  return wanted > SOL_RANK_KING ? wanted - SOL_RANK_KING : wanted;
}

bool AcceptsByRankStep(const SolHand* hand, const SolCard* card, int32_t step) {
  if (!card || ComesFrom(card, PILE_FOUNDATION) || hand->Size() >= hand->capacity) return false;
  if (hand->kind == PILE_TABLEAU)
    return hand->emptyRule != EMPTY_NOTHING && !ComesFrom(card, PILE_TABLEAU);
  if (hand->kind != PILE_FOUNDATION) return false;
  const SolCard* top = hand->GetTopCard();
  const int32_t wanted = WantedStepRank(top ? top->GetRank() : step, step);
  return wanted != 0 && card->GetRank() == wanted;
}

void CheckWonAfterFoundationCard(const SolHand* hand) {
  if (solGame && hand->kind == PILE_FOUNDATION && solGame->IsWon())
    solGame->SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}
