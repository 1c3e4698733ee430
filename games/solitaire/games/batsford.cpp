/*
 * Plays a two-deck game with ten building columns, a one-card draw and a reserve kept for kings.
 * BatsfordHand narrows the moves that the pile table would allow, then hands the rest to the
 * shared check. Batsford deals a triangle with dealPass, which starts at zero in BeginDeal and
 * moves the starting column right after each pass. HasMovesLeft repeats the move rules without
 * moving anything, so a change to what piles accept has to be made there too.
 */
#include "games/solitaire/games/batsford.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solbatsford.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The ten columns stand 68 px apart from x 10 (not 75 apart from x 22), so that the last ends left
// of the player's portrait.
constexpr SolPileRow kBatsfordRows[] = {
    {0, 9, PILE_TABLEAU, kTenColumnsBesidePortrait, 10, SOL_FAN_DOWN, true,
     Value::PlusPile(13), BUILD_DOWN_OTHER_COLOR, EMPTY_KING, TAKE_ANYWHERE, MOVE_RUNS, false,
     Value::PlusPile(0), 1, SOL_VIEW_OUTLINE},
    {10, 10, PILE_FLIP, 5, 346, SOL_FAN_NONE, false, 49, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    {11, 11, PILE_RESERVE, 87, 343, SOL_FAN_NONE, true, 3, BUILD_ANY, EMPTY_KING, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {12, 19, PILE_FOUNDATION, {172, 247, 322, 397, 472, 547, 622, 697}, 429, SOL_FAN_NONE, false,
     13, BUILD_UP_IN_SUIT, EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kBatsford = {kBatsfordRows, 14, 20, 2};
// clang-format on

}  // namespace

// The 20 piles are columns 0 to 9, the flip pile 10, the reserve 11 and foundations 12 to 19.
const SolPileClass kBatsfordPiles = {&MakeSolPile<BatsfordHand>, 20, &kBatsford};

BatsfordHand::BatsfordHand() : SolTableHand(kBatsford) {}

bool BatsfordHand::CanAccept(SolCard* card) {
  // Column cards cannot be put back on the flip pile.
  if (kind == PILE_FLIP && ComesFrom(card, PILE_TABLEAU)) return false;
  // The reserve takes a king on its own; one that carries a run is refused, as the run would come
  // along.
  if (kind == PILE_RESERVE &&
      (!card || card->GetRank() != SOL_RANK_KING || (card->carriedRun && card->carriedRun->Size())))
    return false;
  // Cards below the flip pile's top cannot be played, whichever pile they are meant for.
  if (IsBuriedIn(card, PILE_FLIP)) return false;
  return SolHand::CanAccept(card);
}

namespace {

// A column with a run moved onto it stays below this many cards.
constexpr int32_t kMostColumnCards = 25;

bool IsOneLowerOtherColor(SolCard* top, SolCard* card) {
  // A black nine fits a red ten; a missing card on either side fits nothing.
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
  // The last column gets a card in every pass, nine face down and one face up, so it is full
  // exactly when the triangle is done.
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
  // Walks down from the top of the other column, k being the number of cards above the one tested.
  // The limit shrinks as k grows because those cards would move along.
  for (int32_t k = 0; k < size && GetHand(column)->Size() + k < kMostColumnCards; ++k) {
    SolCard* card = from->GetCard(size - 1 - k);
    if (!card->IsFaceUp()) break;
    // With a red eight as the target and a black seven under a red six, k = 0 fails and k = 1
    // fits, but only if seven and six can be lifted together. A lone top card needs no such test.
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
    // A column with cards wants the next lower rank in the other colour; an empty one wants a
    // king.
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
      // For an empty column j the question is whether column i's top is a king; otherwise whether
      // column j can feed column i.
      if (GetHand(j)->Size() == 0 ? top->GetRank() == SOL_RANK_KING
                                  : j != i && ColumnFeeds(i, top, j))
        return true;
    }
  }
  SolHand* reserve = GetHand(BF_RESERVE);
  // CanAccept lets only kings into the reserve, so its top card can be treated as one.
  SolCard* king = reserve->GetTopCard();
  if (!king) return false;
  for (int32_t f = 0; f < BF_FOUNDATIONS; ++f) {
    // The king goes home where a foundation of its suit shows the queen; an empty foundation is no
    // use to it.
    SolCard* home = GetHand(BF_FIRST_FOUNDATION + f)->GetTopCard();
    if (home && SolHand::IsSameSuit(home, king) && home->GetRank() + 1 == king->GetRank())
      return true;
  }
  // Failing that, the reserve's king still has a move if some column is empty.
  return columnEmpty;
}
