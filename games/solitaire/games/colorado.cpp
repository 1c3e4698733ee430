/*
 * Plays Colorado on the shared variant-game and table-pile code: the row table places the piles
 * and sets their basic rules, and the overrides add the rest. Taking the last card off a column
 * deals from the stock, and the new card lands in the gap because an empty column is the first
 * choice of stock target. The undo hooks tie that refill to the move that caused it.
 */
#include "games/solitaire/games/colorado.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solcolorado.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kColoradoRows[] = {
    {0, 9, PILE_TABLEAU, kTenColumns, 180, SOL_FAN_NONE, true, 100, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {10, 19, PILE_TABLEAU, kTenColumns, 300, SOL_FAN_NONE, true, 100, BUILD_ANY, EMPTY_ANY,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {20, 20, PILE_FLIP, 407, 450, SOL_FAN_DOWN, true, 1, BUILD_NOTHING, EMPTY_ANY, TAKE_ANYWHERE,
     MOVE_TOP_CARD, false, 0, 0, SOL_VIEW_OUTLINE},
    {21, 24, PILE_FOUNDATION, {10, 88, 166, 244}, 50, SOL_FAN_NONE, false, 13, BUILD_UP_IN_SUIT,
     EMPTY_ACE, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
    // Left of the player's portrait.
    {25, 28, PILE_FOUNDATION, {380, 458, 536, 614}, 50, SOL_FAN_NONE, false, 13, BUILD_DOWN_IN_SUIT,
     EMPTY_KING, TAKE_NEVER, MOVE_TOP_CARD, false, 0, 0, SOL_VIEWS_BOTH},
};
constexpr SolPileTable kColorado = {kColoradoRows};
// clang-format on

}  // namespace

const SolPileClass kColoradoPiles = {&MakeSolPile<ColoradoHand>, 29, &kColorado};

ColoradoHand::ColoradoHand() : SolTableHand(kColorado) {}

// Two decks hold every ace and king twice, so an empty foundation also refuses a suit that already
// heads another pile of its group. With spades on pile 21, piles 22 to 24 turn down the second ace
// of spades; piles 25 to 28 are not consulted.
bool ColoradoHand::CanAccept(SolCard* card) {
  if (card && kind == PILE_FOUNDATION && Size() == 0) {
    const int32_t first = index < FIRST_DOWN ? FIRST_UP : FIRST_DOWN;
    for (int32_t i = first; i < first + GROUP_SIZE; ++i) {
      const SolHand* other = GamePile(i);
      const SolCard* top = other && other != this ? other->GetTopCard() : nullptr;
      if (top && top->GetSuit() == card->GetSuit()) return false;
    }
  }
  return SolHand::CanAccept(card);
}

void ColoradoHand::RemoveCards(SolCard* card) {
  SolHand::RemoveCards(card);
  // The card must be off first: only then does GetStockTargetHand find this column empty and send
  // the stock's card to it.
  if (IsJustEmptiedColumn(this) && StockHasCards()) DealFromStock();
}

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
  // A turn onto the flip pile happens only while no column is empty, so taking one back leaves
  // this false and asks for no further undo.
  undoAgain = columnEmpty;
}

void Colorado::OnUndoCard(SolCard* card) {
  ChainUndoOfRefill(card);
}

bool Colorado::IsWon() {
  return AllCardsHome(CO_FIRST_FOUNDATION, CO_FOUNDATIONS);
}

// Once the stock is spent, only a card that a foundation takes counts as a move; laying the flip
// card on a column does not.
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
