#include "games/solitaire/games/fortythieves.h"

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/games/soltwodecks.h"

FortyThieves::FortyThieves() : SolVariantGame(SOL_FORTYTHIEVES) {}

bool FortyThieves::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetFortyThievesLayout(), GetFortyThievesLimits(), state, size);
}

void FortyThieves::ReadOptions() {
  drawCount = 1;
  stockSize = FORTY_STOCK_SIZE;
}

SolHand* FortyThieves::GetStockTargetHand() {
  return GetHand(FORTY_WASTE);
}

int32_t FortyThieves::GetNextDealHand(int32_t hand) {
  return hand >= FORTY_COLUMNS - 1 ? 0 : hand + 1;
}

bool FortyThieves::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(FORTY_COLUMNS - 1) && hand->Size() == FORTY_DEALT_PER_COLUMN;
}

void FortyThieves::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void FortyThieves::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetFortyThievesLayout(), {}, buffer);
}

void FortyThieves::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (RestoreSavedTable(GetFortyThievesLayout(), GetFortyThievesLimits(), buffer, state))
    ResumeRestoredGame();
}

bool FortyThieves::IsWon() {
  return AllCardsHome(FORTY_FIRST_FOUNDATION, FORTY_FOUNDATIONS);
}

bool FortyThieves::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  // Every top card of a column or the waste, whether it goes home or onto a column that has room
  // for it; a column a card may join is one rank higher in its suit, or empty.
  for (int32_t from = 0; from <= FORTY_WASTE; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    if (FitsAFoundation(card, FORTY_FIRST_FOUNDATION, FORTY_FOUNDATIONS)) return true;
    for (int32_t to = 0; to < FORTY_COLUMNS; ++to) {
      if (to == from) continue;
      SolHand* column = GetHand(to);
      SolCard* top = column->GetTopCard();
      if (!top) return true;
      if (column->Size() < FORTY_COLUMN_CAPACITY && SolHand::IsSameSuit(top, card) &&
          top->GetRank() == card->GetRank() + 1)
        return true;
    }
  }
  return false;
}
