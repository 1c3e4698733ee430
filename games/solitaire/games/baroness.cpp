/*
 * Lets the player remove top cards in pairs that add up to 13, with kings going alone. A click or
 * a drop reaches SelectCard, which keeps the first choice in selectedCards and sends a finished
 * pair to the foundation. The stock's progress is not kept in a counter: CardsDealtFromStock
 * derives it from the cards in play, and that number picks the pile for the next card. Choices
 * have to be cleared before the stock deals or a move is taken back, because the chosen card may
 * then no longer be on top.
 */
#include "games/solitaire/games/baroness.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/baronesssearch.h"
#include "games/solitaire/model/games/solbaroness.h"
#include "gexlib/platform/debug.h"

namespace {

using namespace SolRowNames;

// clang-format off
// The columns take cards only as the game pairs them off; nothing sets where they may go. The
// foundation lies below the player's portrait in the top-right corner, which would hide it.
constexpr SolPileRow kBaronessRows[] = {
    {0, 4, PILE_TABLEAU, {37, 130, 223, 316, 409}, 102, SOL_FAN_DOWN, true, 13, BUILD_NOTHING,
     EMPTY_ANY, TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
    {5, 5, PILE_FOUNDATION, 702, 130, SOL_FAN_DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER,
     MOVE_TOP_CARD, true, 0, 0, SOL_VIEWS_BOTH},
    {6, 7, PILE_TABLEAU, {502, 595}, 102, SOL_FAN_DOWN, true, 1, BUILD_NOTHING, EMPTY_ANY,
     TAKE_ANYWHERE, MOVE_TOP_CARD, false, 0, 1, SOL_VIEW_OUTLINE},
};
constexpr SolPileTable kBaroness = {kBaronessRows, 25, 20};
// clang-format on

}  // namespace

const SolPileClass kBaronessPiles = {&MakeSolPile<BaronessHand>, 8, &kBaroness};

BaronessHand::BaronessHand() : SolTableHand(kBaroness) {}

namespace {

constexpr int32_t kLastDealColumn = BAR_COLUMNS - 1;
// Leaves out index 5, the foundation, whose cards are out of play.
constexpr int32_t kPlayPiles[] = {0, 1, 2, 3, 4, 6, 7};

bool Pairs(SolCard* a, SolCard* b) {
  // A null on either side is no pair. A six matches a seven; a king already counts 13 and can
  // match nothing.
  return a && b && a->GetRank() + b->GetRank() == 13;
}

}  // namespace

Baroness::Baroness() : SolChoosingGame(SOL_BARONESS) {}

bool Baroness::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetBaronessLayout(), GetBaronessLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

SolitaireSearchState* Baroness::CreateSearchState() {
  // Baroness keeps no pointer to the new object; it passes to the caller.
  return new BaronSearchState(NewSearchSeed());
}

void Baroness::ReadOptions() {
  winningHand = GetOption(BAR_OPTION_WINNING_HAND);
  drawCount = BAR_DRAW_COUNT;
  stockSize = BAR_STOCK_SIZE;
}

int32_t Baroness::CardsDealtFromStock() {
  int32_t inPlay = 0;
  // Each card in play adds one to the sum. With 15 cards in play, 10 came from the stock, as the
  // five of the opening deal are taken off.
  for (int32_t i = 0; i < deck->Size(); ++i) inPlay += deck->GetCard(i)->IsInPlay();
  return inPlay - BAR_COLUMNS;
}

SolHand* Baroness::GetStockTargetHand() {
  ClearSelection();
  return Pile(GetBaronessStockTarget(CardsDealtFromStock()));
}

int32_t Baroness::GetNextDealHand(int32_t hand) {
  return hand >= kLastDealColumn ? 0 : hand + 1;
}

bool Baroness::IsDealComplete(SolHand* hand) {
  // The stock's last two cards go to piles 6 and 7, so that click never reaches the last column
  // and ends on the empty stock instead.
  return hand == Pile(kLastDealColumn) || (stock && stock->GetCount() == 0);
}

void Baroness::EndDeal() {
  if (stock) stock->Refresh();
  StampTime(true);
}

bool Baroness::IsTopOfItsPile(SolCard* card) {
  return card && card->pile && card->pile->kind != PILE_FOUNDATION &&
         card->pile->GetTopCard() == card;
}

void Baroness::SelectCard(SolCard* card) {
  // Covered cards, cards on the foundation and a null are ignored, leaving the present choice as
  // it is.
  if (!IsTopOfItsPile(card)) return;
  SolCard* chosen = selectedCards[0];
  SolCard* taken[2] = {};
  // A second click on the chosen card cannot end up here, since twice a rank is never 13; it
  // reaches the next branch and drops the choice.
  if (chosen && Pairs(chosen, card)) {
    taken[0] = chosen;
    taken[1] = card;
  } else if (chosen == card) {
    ClearSelection();
  } else {
    Select(card);
  }
  // A top king goes at once, ending any choice.
  if (IsKing(selectedCards[0])) taken[0] = selectedCards[0];
  // A first choice, a changed one or a dropped one ends here without a move.
  if (!taken[0]) return;
  TakeToFoundation(taken[0], taken[1], Pile(BAR_FOUNDATION));
  EnableUndo(true);
  UpdateHints();
  // While the stock has cards the game can be neither won nor out of moves, so the script is
  // needed only after the last one is dealt.
  if (stock && stock->GetCount() == 0) SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

// A dropped card is treated like a click; where it was dropped does not matter.
void Baroness::Drop(SolCard* card) {
  SelectCard(card);
  UpdateHints();
}

void Baroness::Undo() {
  // Done before the cards go back, as a returning card may cover the chosen one.
  if (deck->moveCounter != 0) ClearSelection();
  Solitaire_Game::Undo();
  Pile(BAR_FOUNDATION)->Relayout(-1);
}

void Baroness::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetBaronessLayout(), {GetBaronessCountdown(CardsDealtFromStock())}, buffer);
}

void Baroness::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  // The block is read and checked in full before RestoreVariantTable touches the table.
  if (!ReadVariantBlock(GetBaronessLayout(), GetBaronessLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  // The countdown follows from the cards in play, which the common block gives back.
  RestoreVariantTable(buffer, state);
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Baroness::OptionsChanged() {
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  // Only an untouched game is dealt anew, and only if the setting really changed.
  if (untouchedGame && winningHand != hadWinningHand) StartNewDeal();
}

bool Baroness::IsWon() {
  if (stock && stock->GetCount() > 0) return false;
  // Looking at the play piles is enough: with the stock empty and these bare, every card has been
  // taken off.
  for (int32_t p : kPlayPiles)
    if (Pile(p)->Size() > 0) return false;
  return true;
}

bool Baroness::HasMovesLeft() {
  if (stock && stock->GetCount() > 0) return true;
  for (int32_t a : kPlayPiles) {
    SolCard* top = Pile(a)->GetTopCard();
    if (IsKing(top)) return true;
    for (int32_t b : kPlayPiles)
      if (b != a && Pairs(top, Pile(b)->GetTopCard())) return true;
  }
  return false;
}

bool Baroness::CanAutoMove(SolCard* card) {
  if (!IsTopOfItsPile(card)) return false;
  if (IsKing(card)) return true;
  // The card's own pile needs no exception, since a card cannot make 13 with itself.
  for (int32_t p : kPlayPiles)
    if (Pairs(card, Pile(p)->GetTopCard())) return true;
  return false;
}

int32_t Baroness::GetScore() {
  // Reads 0 until there is a move to undo, unless the game is over.
  if (!gameOver && NothingToUndo()) return 0;
  return score;
}
