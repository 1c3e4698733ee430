#include "games/solitaire/games/terrace.h"

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

// One rank above the card with the turn from king to ace, in the other colour.
bool IsNextUpOtherColor(SolCard* below, SolCard* card) {
  return below && card && below->GetRank() % SOL_RANK_KING + 1 == card->GetRank() &&
         SolHand::IsOtherColor(below, card);
}

}  // namespace

Terrace::Terrace() : SolVariantGame(SOL_TERRACE) {}

bool Terrace::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetTerraceLayout(), GetTerraceLimits(), state, size);
}

void Terrace::ReadOptions() {
  drawCount = 1;
  stockSize = TE_STOCK_SIZE;
}

void Terrace::CreateHands() {
  SolVariantGame::CreateHands();
  for (int32_t f = 0; f < TE_FOUNDATIONS; ++f) GetHand(TE_FIRST_FOUNDATION + f)->SetEmptyRank(0);
}

SolHand* Terrace::GetStockTargetHand() {
  return GetHand(TE_WASTE);
}

int32_t Terrace::GetFirstDealHand() {
  return TE_RESERVE;
}

int32_t Terrace::GetNextDealHand(int32_t hand) {
  if (hand != TE_RESERVE) return hand + 1;
  return GetHand(TE_RESERVE)->Size() < TE_RESERVE_CARDS ? TE_RESERVE : 0;
}

bool Terrace::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(TE_DEALT_COLUMNS - 1);
}

void Terrace::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

int32_t Terrace::GetBaseRank() {
  for (int32_t f = 0; f < TE_FOUNDATIONS; ++f)
    if (int32_t rank = GetHand(TE_FIRST_FOUNDATION + f)->emptyRank; rank != 0) return rank;
  return 0;
}

void Terrace::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetTerraceLayout(), {GetBaseRank()}, buffer);
}

void Terrace::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetTerraceLayout(), GetTerraceLimits(), buffer, state)) return;
  for (int32_t f = 0; f < TE_FOUNDATIONS; ++f)
    GetHand(TE_FIRST_FOUNDATION + f)->SetEmptyRank(state.counters[0]);
  ResumeRestoredGame();
}

void Terrace::OnUndoCard(SolCard* card) {
  ChainUndoOfRefill(card);
}

bool Terrace::IsWon() {
  return AllCardsHome(TE_FIRST_FOUNDATION, TE_FOUNDATIONS);
}

bool Terrace::FitsAFoundation(SolCard* card) {
  const int32_t base = GetBaseRank();
  for (int32_t f = 0; f < TE_FOUNDATIONS; ++f) {
    SolHand* foundation = GetHand(TE_FIRST_FOUNDATION + f);
    SolCard* top = foundation->GetTopCard();
    if (top ? foundation->Size() < foundation->capacity && IsNextUpOtherColor(top, card)
            : base == 0 || card->GetRank() == base)
      return true;
  }
  return false;
}

bool Terrace::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  for (int32_t from = 0; from <= TE_WASTE; ++from)
    if (SolCard* card = GetHand(from)->GetTopCard(); card && FitsAFoundation(card)) return true;
  // The terrace's card goes only to a started foundation.
  if (SolCard* card = GetHand(TE_RESERVE)->GetTopCard();
      card && GetBaseRank() != 0 && FitsAFoundation(card))
    return true;
  for (int32_t from = 0; from <= TE_WASTE; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    for (int32_t to = 0; to < TE_COLUMNS; ++to) {
      SolHand* column = GetHand(to);
      if (to == from || column->Size() == 0 || column->Size() >= TE_COLUMN_CAPACITY) continue;
      if (IsNextUpOtherColor(card, column->GetTopCard())) return true;
    }
  }
  return false;
}
