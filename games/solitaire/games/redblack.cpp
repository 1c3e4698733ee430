/*
 * Runs a two-deck game in which columns build down and foundations build up, both in alternating
 * colors. The deal lays the eight aces on the foundations, then one card on each column and one on
 * the flip pile. A column that loses its last card is refilled at once from the flip pile, which
 * draws on the stock if it is empty. redealCount holds how often the stock was turned over and
 * limits further turns; it is saved with the game and must be restored before the reset is offered
 * again.
 */
#include "games/solitaire/games/redblack.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solredblack.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
// 30 px left of x 60 to 655, so that the last foundation ends left of the player's portrait.
constexpr SolRowValue kRedBlackColumns = {30, 115, 200, 285, 370, 455, 540, 625};
// Columns 0 to 7 and foundations 9 to 16 share one list of x values, so foundation 9 + n stands
// above column n.
constexpr SolPileRow kRedBlackRows[] = {
    {0, 7, PILE_TABLEAU, kRedBlackColumns, 120, SOL_FAN_DOWN, true, 100, BUILD_DOWN_OTHER_COLOR,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {8, 8, PILE_FLIP, 100, 398, SOL_FAN_NONE, true, 100, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    {9, 16, PILE_FOUNDATION, kRedBlackColumns, 5, SOL_FAN_NONE, false, 13, BUILD_UP_OTHER_COLOR,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kRedBlack = {kRedBlackRows, 18, 20};
// clang-format on

}  // namespace

const SolPileClass kRedBlackPiles = {&MakeSolPile<RedBlackHand>, 17, &kRedBlack};

RedBlackHand::RedBlackHand() : SolTableHand(kRedBlack) {}

// A card lying under others in the flip pile is refused before the build rules are asked.
bool RedBlackHand::CanAccept(SolCard* card) {
  return !IsBuriedIn(card, PILE_FLIP) && SolHand::CanAccept(card);
}

void RedBlackHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  // The base call has already taken the card out, so the column's emptiness can be tested here.
  if (!IsJustEmptiedColumn(this)) return;
  SolHand* flip = GamePile(FLIP);
  if (flip && flip->Size() > 0) {
    // A card that is ready only needs the sound; otherwise the stock has to deal first, so that
    // RefillFrom finds a card to move.
    PlayRefillSound();
  } else if (StockHasCards()) {
    DealFromStock();
  }
  RefillFrom(this, flip);
}

namespace {

// The moves-left test looks for a column to build on among those below a full run.
constexpr int32_t kFullRun = 13;

// A black 8 on top takes a red 7.
bool IsOneHigherOtherColor(SolCard* top, SolCard* card) {
  return top && card && top->GetRank() == card->GetRank() + 1 && SolHand::IsOtherColor(top, card);
}

}  // namespace

RedBlack::RedBlack() : SolVariantGame(SOL_REDBLACK) {}

bool RedBlack::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetRedBlackLayout(), GetRedBlackLimits(), state, size);
}

void RedBlack::ReadOptions() {
  drawCount = 1;
  stockSize = RB_STOCK_SIZE;
}

void RedBlack::CreateHands() {
  SolVariantGame::CreateHands();
  redealCount = 0;
  PrepareResetButton();
}

SolHand* RedBlack::GetStockTargetHand() {
  return GetHand(RB_WASTE);
}

void RedBlack::BeginDeal() {
  // Both aces of each suit go to the end of the list, the first of each suit last, so that the
  // deal lays the first aces on the right-hand foundations; clubs, diamonds, hearts, spades.
  const int32_t suits[] = {SOL_SUIT_CLUBS, SOL_SUIT_DIAMONDS, SOL_SUIT_HEARTS, SOL_SUIT_SPADES};
  std::vector<SolCard*> aces;
  for (int32_t round = 0; round < 2; ++round)
    for (int32_t suit : suits) {
      const std::vector<SolCard*> found = FindDeckCards(SOL_RANK_ACE, suit);
      // A missing ace leaves a null in its slot, so the other aces keep their positions in the
      // list.
      aces.push_back(size_t(round) < found.size() ? found[size_t(round)] : nullptr);
    }
  AppendToDeck(aces);
  // The aces count as already home, one point for each foundation.
  score = RB_FOUNDATIONS;
}

int32_t RedBlack::GetFirstDealHand() {
  return RB_FIRST_FOUNDATION + RB_FOUNDATIONS - 1;
}

// Runs down from foundation 16 to 9, then up from column 0 to the flip pile, 17 piles in all.
int32_t RedBlack::GetNextDealHand(int32_t hand) {
  if (hand < RB_FIRST_FOUNDATION) return hand + 1;
  return hand == RB_FIRST_FOUNDATION ? 0 : hand - 1;
}

// The flip pile comes last in that order, so reaching it ends the deal.
bool RedBlack::IsDealComplete(SolHand* hand) {
  return hand && hand == GetHand(RB_WASTE);
}

void RedBlack::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
  redealCount = 0;
}

void RedBlack::SaveGame(uint8_t* buffer) {
  // The count is saved as a plain 0 or 1, and RestoreGame reads it back the same way.
  SaveVariantBlock(GetRedBlackLayout(), {redealCount > 0 ? 1 : 0}, buffer);
}

void RedBlack::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!RestoreSavedTable(GetRedBlackLayout(), GetRedBlackLimits(), buffer, state)) return;
  // The count comes before OnStockEmpty, which compares it with the limit to decide on the reset.
  redealCount = state.counters[0] != 0 ? 1 : 0;
  if (resetButton) resetButton->Hide();
  OnStockEmpty();
  ResumeRestoredGame();
}

void RedBlack::Undo() {
  UndoCountingResets();
}

void RedBlack::OnUndoCard(SolCard* card) {
  ChainUndoOfRefill(card);
}

void RedBlack::OnStockEmpty() {
  OfferStockReset(redealCount < RB_RESETS);
}

bool RedBlack::CanTurnStockOver() {
  return redealCount < RB_RESETS;
}

void RedBlack::OnStockReset() {
  CountStockReset();
}

bool RedBlack::IsWon() {
  return AllCardsHome(RB_FIRST_FOUNDATION, RB_FOUNDATIONS);
}

// Looks only at top cards: first for a move to a foundation, then for one between columns or from
// the flip pile to a column.
bool RedBlack::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  // A turn left counts only while the waste holds cards to turn back.
  if (CanTurnStockOver() && GetHand(RB_WASTE)->Size() > 0) return true;
  for (int32_t from = 0; from <= RB_WASTE; ++from) {
    SolCard* card = GetHand(from)->GetTopCard();
    if (!card) continue;
    for (int32_t f = 0; f < RB_FOUNDATIONS; ++f) {
      // An empty foundation is passed over, as the deal has already placed the aces.
      SolCard* home = GetHand(RB_FIRST_FOUNDATION + f)->GetTopCard();
      if (home && home->GetRank() + 1 == card->GetRank() && SolHand::IsOtherColor(home, card))
        return true;
    }
  }
  for (int32_t from = 0; from <= RB_WASTE; ++from) {
    SolHand* pile = GetHand(from);
    SolCard* card = pile->GetTopCard();
    for (int32_t to = 0; to < RB_COLUMNS; ++to) {
      if (to == from) continue;
      SolHand* column = GetHand(to);
      // Here the pile being looked at is itself empty. If it is a column, a card from another
      // column with at least two cards can fill it; a lone card would only swap one empty column
      // for another.
      if (!card) {
        // An empty column takes a card that leaves another behind.
        if (from < RB_COLUMNS && column->Size() > 1) return true;
        continue;
      }
      if (column->Size() > 0 && column->Size() < kFullRun &&
          IsOneHigherOtherColor(column->GetTopCard(), card))
        return true;
    }
  }
  return false;
}
