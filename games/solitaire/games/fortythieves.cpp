/*
 * Deals four rounds over ten columns from two decks and keeps the rest in a stock that is turned
 * onto the waste. Columns, waste and foundations are numbered in that order, and the loops here
 * rely on it. No counter goes into the saved block, and ReadOptions runs before a restore so that
 * the draw and stock size are set.
 */
#include "games/solitaire/games/fortythieves.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solfortythieves.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kFortyThievesRows[] = {
    {0, 9, PILE_TABLEAU, kTenColumns, 120, SOL_FAN_DOWN, true, 15, BUILD_DOWN_IN_SUIT, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {10, 10, PILE_FLIP, 425, 463, SOL_FAN_NONE, false, 104, BUILD_ANY, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    // 10 px left of x 88 to 634, so that the last ends left of the player's portrait.
    {11, 18, PILE_FOUNDATION, {78, 156, 234, 312, 390, 468, 546, 624}, 5, SOL_FAN_NONE, false, 13,
     BUILD_UP_IN_SUIT, EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, true, 0, 1, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kFortyThieves = {kFortyThievesRows};
// clang-format on

}  // namespace

// Ten columns, one waste and eight foundations make 19 piles, indices 0 to 18.
const SolPileClass kFortyThievesPiles = {&MakeSolPile<FortyThievesHand>, 19, &kFortyThieves};

FortyThievesHand::FortyThievesHand() : SolTableHand(kFortyThieves) {}

// Both tests have to agree: a card that FlipPileRefuses lets through must still meet the rules of
// the pile's row in SolHand.
bool FortyThievesHand::CanAccept(SolCard* card) {
  return !FlipPileRefuses(this, card) && SolHand::CanAccept(card);
}

FortyThieves::FortyThieves() : SolVariantGame(SOL_FORTYTHIEVES) {}

bool FortyThieves::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  return AcceptsVariantBlock(GetFortyThievesLayout(), GetFortyThievesLimits(), state, size);
}

// No option is read, as both values are fixed. The deal lays out 40 of 104 cards, which leaves 64
// for the stock.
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

// Column 9 comes last in each round, so the deal is over once it holds its fourth card.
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
  // Turning a stock card is itself a move, so the table is searched only once the stock is used
  // up.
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
      // A 9 of hearts may join a 10 of hearts, 10 being 9 + 1, unless the column is full. No rank
      // lies above the king, so among the columns a king can go only to an empty one.
      if (column->Size() < FORTY_COLUMN_CAPACITY && SolHand::IsSameSuit(top, card) &&
          top->GetRank() == card->GetRank() + 1)
        return true;
    }
  }
  return false;
}
