#include "games/solitaire/games/colorado.h"

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/games/soltwodecks.h"

Colorado::Colorado() : SolVariantGame(SOL_COLORADO) {}

bool Colorado::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetColoradoLayout(), GetColoradoLimits(), state, size);
}

void Colorado::ReadOptions() {
  drawCount = 1;
  stockSize = CO_STOCK_SIZE;
}

SolHand* Colorado::GetStockTargetHand() {
  for (int32_t c = 0; c < CO_COLUMNS; ++c)
    if (SolHand* column = GetHand(c); column && column->Size() == 0) return column;
  return GetHand(CO_FLIP);
}

bool Colorado::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(CO_COLUMNS - 1);
}

void Colorado::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void Colorado::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetColoradoLayout(), {}, buffer);
}

void Colorado::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (RestoreSavedTable(GetColoradoLayout(), GetColoradoLimits(), buffer, state))
    ResumeRestoredGame();
}

void Colorado::OnUndoFromStock() {
  // The stock card that refilled a column goes back with the move that emptied it.
  bool columnEmpty = false;
  for (int32_t c = 0; c < CO_COLUMNS; ++c) columnEmpty = columnEmpty || GetHand(c)->Size() == 0;
  undoAgain = columnEmpty;
}

void Colorado::OnUndoCard(SolCard* card) {
  ChainUndoOfRefill(card);
}

bool Colorado::IsWon() {
  return AllCardsHome(CO_FIRST_FOUNDATION, CO_FOUNDATIONS);
}

bool Colorado::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  // The foundations judge as a drop would, one of each side a suit included.
  for (int32_t from = 0; from <= CO_FLIP; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    for (int32_t f = 0; f < CO_FOUNDATIONS; ++f)
      if (GetHand(CO_FIRST_FOUNDATION + f)->CanAccept(card)) return true;
  }
  return false;
}
