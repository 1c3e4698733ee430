#include "games/solitaire/games/aceskings.h"

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/soltwodecks.h"

AcesKings::AcesKings() : SolVariantGame(SOL_ACESKINGS) {}

bool AcesKings::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetAcesKingsLayout(), GetAcesKingsLimits(), state, size);
}

void AcesKings::ReadOptions() {
  drawCount = 1;
  stockSize = AK_STOCK_SIZE;
}

SolHand* AcesKings::GetStockTargetHand() {
  return GetHand(AK_WASTE);
}

int32_t AcesKings::GetFirstDealHand() {
  return AK_FIRST_RESERVE;
}

int32_t AcesKings::GetNextDealHand(int32_t hand) {
  // The reserves take a card each in turn, then the columns one each.
  const int32_t right = AK_FIRST_RESERVE + 1;
  if (hand != right) return hand + 1;
  return GetHand(right)->Size() < AK_RESERVE_CARDS ? AK_FIRST_RESERVE : 0;
}

bool AcesKings::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(AK_COLUMNS - 1);
}

void AcesKings::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

void AcesKings::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetAcesKingsLayout(), {}, buffer);
}

void AcesKings::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (RestoreSavedTable(GetAcesKingsLayout(), GetAcesKingsLimits(), buffer, state))
    ResumeRestoredGame();
}

void AcesKings::OnUndoCard(SolCard* card) {
  ChainUndoOfRefill(card);
}

int32_t AcesKings::GetScore() {
  int32_t home = 0;
  for (int32_t f = 0; f < AK_FOUNDATIONS; ++f) home += GetHand(AK_FIRST_ACE_FOUNDATION + f)->Size();
  return home;
}

bool AcesKings::IsWon() {
  return GetScore() == deck->Size();
}

bool AcesKings::Fits(SolCard* card, int32_t foundation) {
  SolCard* top = GetHand(foundation)->GetTopCard();
  const bool up = foundation < AK_FIRST_KING_FOUNDATION;
  if (!top) return card->GetRank() == (up ? SOL_RANK_ACE : SOL_RANK_KING);
  return card->GetRank() == top->GetRank() + (up ? 1 : -1);
}

bool AcesKings::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  constexpr int32_t kLastFoundation = AK_FIRST_ACE_FOUNDATION + AK_FOUNDATIONS;
  for (int32_t from = 0; from < AK_FIRST_ACE_FOUNDATION; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    for (int32_t f = AK_FIRST_ACE_FOUNDATION; f < kLastFoundation; ++f)
      if (Fits(card, f)) return true;
  }
  bool columnEmpty = false;
  for (int32_t c = 0; c < AK_COLUMNS; ++c) columnEmpty = columnEmpty || GetHand(c)->Size() == 0;
  bool cardsToPlace = GetHand(AK_WASTE)->Size() > 0;
  for (int32_t r = 0; r < AK_RESERVES; ++r)
    cardsToPlace = cardsToPlace || GetHand(AK_FIRST_RESERVE + r)->Size() > 0;
  if (columnEmpty && cardsToPlace) return true;
  // A foundation's top card onto a foundation of the other direction.
  for (int32_t from = AK_FIRST_ACE_FOUNDATION; from < kLastFoundation; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    const bool fromUp = from < AK_FIRST_KING_FOUNDATION;
    const int32_t first = fromUp ? AK_FIRST_KING_FOUNDATION : AK_FIRST_ACE_FOUNDATION;
    for (int32_t f = first; f < first + AK_FOUNDATIONS / 2; ++f)
      if (Fits(card, f)) return true;
  }
  return false;
}
