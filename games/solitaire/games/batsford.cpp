#include "games/solitaire/games/batsford.h"

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

// A column with a run moved onto it stays below this many cards.
constexpr int32_t kMostColumnCards = 25;

bool IsOneLowerOtherColor(SolCard* top, SolCard* card) {
  return top && card && card->GetRank() + 1 == top->GetRank() && SolHand::IsOtherColor(top, card);
}

}  // namespace

Batsford::Batsford() : SolVariantGame(SOL_BATSFORD) {}

bool Batsford::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetBatsfordLayout(), GetBatsfordLimits(), state, size);
}

void Batsford::ReadOptions() {
  drawCount = 1;
  stockSize = BF_STOCK_SIZE;
}

SolHand* Batsford::GetStockTargetHand() {
  return GetHand(BF_WASTE);
}

void Batsford::BeginDeal() {
  dealPass = 0;
}

int32_t Batsford::GetNextDealHand(int32_t hand) {
  if (hand < BF_COLUMNS - 1) return hand + 1;
  // Each pass of the triangle starts one column further right.
  if (++dealPass >= BF_COLUMNS - 1) {
    dealPass = 0;
    return BF_COLUMNS - 1;
  }
  return dealPass;
}

bool Batsford::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(BF_COLUMNS - 1) &&
         hand->Size() == hand->faceDownQuota + hand->faceUpQuota;
}

void Batsford::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
  dealPass = 0;
}

void Batsford::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetBatsfordLayout(), {}, buffer);
}

void Batsford::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (RestoreSavedTable(GetBatsfordLayout(), GetBatsfordLimits(), buffer, state))
    ResumeRestoredGame();
}

bool Batsford::IsWon() {
  return AllCardsHome(BF_FIRST_FOUNDATION, BF_FOUNDATIONS);
}

bool Batsford::FitsFoundation(SolCard* card) {
  return FitsAFoundation(card, BF_FIRST_FOUNDATION, BF_FOUNDATIONS);
}

bool Batsford::ColumnFeeds(int32_t column, SolCard* top, int32_t other) {
  SolHand* from = GetHand(other);
  const int32_t size = from->Size();
  for (int32_t k = 0; k < size && GetHand(column)->Size() + k < kMostColumnCards; ++k) {
    SolCard* card = from->GetCard(size - 1 - k);
    if (!card->IsFaceUp()) break;
    if (IsOneLowerOtherColor(top, card) && (k == 0 || from->CanLiftRun(card))) return true;
  }
  return false;
}

bool Batsford::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  SolCard* waste = GetHand(BF_WASTE)->GetTopCard();
  if (FitsFoundation(waste)) return true;
  for (int32_t i = 0; waste && i < BF_COLUMNS; ++i) {
    SolCard* top = GetHand(i)->GetTopCard();
    if (top ? IsOneLowerOtherColor(top, waste) : waste->GetRank() == SOL_RANK_KING) return true;
  }
  for (int32_t i = 0; i < BF_COLUMNS; ++i)
    if (FitsFoundation(GetHand(i)->GetTopCard())) return true;
  bool columnEmpty = false;
  for (int32_t i = 0; i < BF_COLUMNS; ++i) {
    SolCard* top = GetHand(i)->GetTopCard();
    if (!top) {
      columnEmpty = true;
      continue;
    }
    for (int32_t j = 0; j < BF_COLUMNS; ++j) {
      if (GetHand(j)->Size() == 0 ? top->GetRank() == SOL_RANK_KING
                                  : j != i && ColumnFeeds(i, top, j))
        return true;
    }
  }
  SolHand* reserve = GetHand(BF_RESERVE);
  SolCard* king = reserve->GetTopCard();
  if (!king) return false;
  for (int32_t f = 0; f < BF_FOUNDATIONS; ++f) {
    SolCard* home = GetHand(BF_FIRST_FOUNDATION + f)->GetTopCard();
    if (home && SolHand::IsSameSuit(home, king) && home->GetRank() + 1 == king->GetRank())
      return true;
  }
  return columnEmpty;
}
