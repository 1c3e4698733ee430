// Undo: every move leaves a record on the card that moved, stamped with the deck's move counter;
// undoing a move takes the records of that move number back from every card.

#include <algorithm>

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"

const SolUndoRecord& SolCard::GetUndoRecord(int32_t index) const {
  static const SolUndoRecord kEmpty;
  return index >= 0 && index < SOL_UNDO_RECORDS ? undo[index] : kEmpty;
}

void SolCard::ClearUndoHistory() {
  std::fill(std::begin(undo), std::end(undo), SolUndoRecord{});
}

void SolCard::PushUndoRecord() {
  if (!solGame) return;
  // The oldest record falls off.
  std::move_backward(undo, undo + SOL_UNDO_RECORDS - 1, undo + SOL_UNDO_RECORDS);
  SolUndoRecord& record = undo[0];
  record = SolUndoRecord{};
  record.moveNumber = solGame->deck->moveCounter;
  record.originPile = GetHandIndex();
  const int32_t at = pile ? pile->IndexOf(this) : -1;
  record.uncoveredFaceDown = at > 0 && !pile->GetCard(at - 1)->IsFaceUp();
  record.wasFaceDown = !IsFaceUp();
  record.carriedRun = carriedRun != nullptr;
  const int32_t type = GetSolitaireGameType();
  if (solGame->runRemoved && (type == SOL_SPIDER || type == SOL_TWOPKSPIDER)) {
    solGame->runRemoved = false;
    record.runRemoved = true;
  }
  // A stock click counts its cards as one move itself.
  if (record.originPile != -1 && !solGame->stockResetting && !solGame->runRemoved)
    solGame->deck->moveCounter++;
}

void SolCard::PopUndoRecord() {
  if (!solGame) return;
  const SolUndoRecord& record = undo[0];
  SolStock* stock = solGame->stock;
  if (record.originPile == -1) {
    if (stock) {
      stock->SetCount(stock->GetCount() + 1);
      solGame->deck->SetTopIndex(solGame->deck->GetLastIndex());
      stock->Refresh();
    }
    solGame->OnStockReset();
    SetInPlay(false);
    if (record.wasFaceDown) {
      ShowBack();
    } else {
      ShowFace();
    }
    if (stock) MoveTo(stock->GetPositionX(), stock->GetPositionY());
    Hide();
    SetHandIndex(-1);
    if (pile) pile->RemoveCards(this);
    pile = nullptr;
    solGame->OnUndoFromStock();
  } else {
    solGame->OnUndoCard(this);
    if (GetHandIndex() == -1 && stock) {
      // A stock reset had taken the card back into the stock.
      stock->SetCount(stock->GetCount() - 1);
      stock->Refresh();
    }
    if (SolHand* origin = solGame->GetHand(record.originPile)) origin->AddCards(this);
  }
  if (GetSolitaireGameType() == SOL_PYRAMID && pile && pile->GetIndex() == 0) RestoreCoverLinks();
  DropUndoRecord();
}

void SolCard::DropUndoRecord() {
  std::move(undo + 1, undo + SOL_UNDO_RECORDS, undo);
  undo[SOL_UNDO_RECORDS - 1] = SolUndoRecord{};
}

void SolCard::RestoreCoverLinks() {
  for (int32_t i = 0; pile && i < pile->Size(); ++i) {
    SolCard* card = pile->GetCard(i);
    for (int32_t k = 0; k < 2; ++k)
      if (!card->cover[k] && card->savedCover[k] == this) card->cover[k] = this;
  }
}

void Solitaire_Game::Undo() {
  if (!HasUndoType(GetSolitaireGameType())) return;
  undoing = true;
  if (deck->moveCounter != 0) {
    const int32_t move = deck->moveCounter - 1;
    // From the deck's top down, the order the stock deals in: the cards of a stock reset go back
    // onto the waste as they lay there.
    for (int32_t i = deck->Size() - 1; i >= 0; --i) {
      SolCard* card = deck->GetCard(i);
      if (card->GetUndoRecord(0).moveNumber == move) card->PopUndoRecord();
    }
  }
  if (stock) stock->Refresh();
  if (--deck->moveCounter <= 0) {
    deck->moveCounter = 0;
    EnableUndo(false);
  }
  if (undoAgain) Undo();
  UpdateHints();
  undoing = false;
  HideEndDisplay();
}

bool Solitaire_Game::NothingToUndo() {
  if (gameOver) return true;
  for (int32_t i = 0; i < deck->Size(); ++i)
    if (deck->GetCard(i)->GetUndoRecord(0).moveNumber >= 0) return false;
  return untouched;
}
