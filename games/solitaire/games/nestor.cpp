/*
 * Runs a pairing game in which two top cards of equal rank leave the table together for one
 * discard pile. A click arrives through Drop, and SelectOrPair either changes the chosen card or
 * sends the pair to the discard pile, where NestorHand::AddCards triggers the end test.
 * IsAvailable is the common gate for picking up, pairing and automatic moves. fourReserve shapes
 * both the deal and the search for a winnable one, so a change to it replaces a game that is still
 * untouched.
 */
#include "games/solitaire/games/nestor.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solpilemoves.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/nestorsearch.h"
#include "games/solitaire/model/games/solnestor.h"
#include "shell/shell.h"

namespace {

using namespace SolRowNames;

// clang-format off
constexpr SolPileRow kNestorRows[] = {
    {0, 5, TABLEAU, {134, 227, 320, 413, 506, 599}, 20, DOWN, true, 8, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 7, NONE},
    {6, 10, RESERVE, {175, 267, 359, 451, 543}, 322, DOWN, true, 1, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, NONE},
    {11, 15, RESERVE, {175, 267, 359, 451, 543}, 436, DOWN, true, 1, BUILD_NOTHING, EMPTY_NOTHING,
     TAKE_TO_FOUNDATION, MOVE_TOP_CARD, false, 0, 1, NONE},
    {16, 16, FOUNDATION, 35, 346, DOWN, false, 52, BUILD_ANY, EMPTY_ANY, TAKE_NEVER, MOVE_TOP_CARD,
     false, 0, 0, BO},
};
constexpr SolPileTable kNestor = {kNestorRows, 30};
// clang-format on

}  // namespace

const SolPileClass kNestorPiles = {&MakeSolPile<NestorHand>, 17, &kNestor};

NestorHand::NestorHand() : SolTableHand(kNestor) {}

void NestorHand::AddCards(SolCard* card) {
  // The card joins the pile before the script runs, so the end test already sees it there.
  SolHand::AddCards(card);
  // Every discard is looked at, so that a table with no pair left ends as a won one does.
  if (kind == PILE_FOUNDATION && solGame) solGame->SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

namespace {

constexpr int32_t kLastColumn = NES_COLUMNS - 1;
// The buttons keep the other tables' places, a few pixels lower so that they clear the second row
// of cells.
constexpr int32_t kButtonsDown = 6;

// A null card matches nothing, so callers can pass the top of an empty pile without a test of
// their own.
bool SameRank(SolCard* a, SolCard* b) {
  return a && b && a->GetRank() == b->GetRank();
}

}  // namespace

Nestor::Nestor() : SolChoosingGame(SOL_NESTOR) {}

bool Nestor::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  // The leading :: is needed: the member of the same name, which RestoreGame calls, would
  // otherwise hide the free function.
  return ::ReadVariantBlock(GetNestorLayout(), GetNestorLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

SolitaireSearchState* Nestor::CreateSearchState() {
  // The lambda reads fourReserve when the search calls it, not when it is made, so it must not be
  // called after this game is gone.
  return new NestorSearchState(NewSearchSeed(), [this] { return fourReserve; });
}

int32_t Nestor::GetSearchDifficulty() {
  return GetNestorSearchDifficulty(fourReserve);
}

void Nestor::ReadOptions() {
  fourReserve = GetOption(NES_OPTION_FOUR_RESERVE);
  winningHand = GetOption(NES_OPTION_WINNING_HAND);
}

void Nestor::PlaceButtons() {
  if (newGameButton) newGameButton->MoveTo(SOL_BUTTON_X, SOL_BUTTON_Y + kButtonsDown);
  if (undoButton) undoButton->MoveTo(SOL_BUTTON_X, SOL_BUTTON_Y + kButtonsDown);
}

int32_t Nestor::GetNextDealHand(int32_t hand) {
  // The columns are filled in rounds until the last one has its full count; then hand + 1 leads on
  // to the first cell. Six columns of 7 leave 10 of the 52 cards for the cells, six of 8 leave 4.
  if (hand == kLastColumn && Pile(kLastColumn)->Size() < GetNestorColumnCards(fourReserve))
    return 0;
  return hand + 1;
}

bool Nestor::IsDealComplete(SolHand* hand) {
  const int32_t lastCell = NES_FIRST_CELL + GetNestorDealtCells(fourReserve) - 1;
  return hand && hand == Pile(lastCell) && hand->Size() > 0;
}

void Nestor::EndDeal() {
  StampTime(true);
}

bool Nestor::IsAvailable(SolCard* card) {
  return card && card->pile && card->pile->kind != PILE_FOUNDATION &&
         card->pile->GetTopCard() == card;
}

void Nestor::PickUp(SolCard* card, int32_t x, int32_t y) {
  if (IsAvailable(card)) SolChoosingGame::PickUp(card, x, y);
}

// With a seven chosen, clicking it again lets it go, clicking another available seven discards
// both, and clicking an available nine passes the nine to Select. A click on a covered or
// discarded card changes nothing and keeps the choice.
void Nestor::SelectOrPair(SolCard* card) {
  SolCard* chosen = selectedCards[0];
  if (card && card == chosen) {
    ClearSelection();
    return;
  }
  if (!IsAvailable(card)) return;
  if (chosen && SameRank(chosen, card)) {
    TakeToFoundation(chosen, card, Pile(NES_DISCARD));
    return;
  }
  Select(card);
}

void Nestor::Drop(SolCard* card) {
  SelectOrPair(card);
  UpdateHints();
}

void Nestor::Undo() {
  // The choice is dropped first, because the undo may cover or move the chosen card.
  ClearSelection();
  Solitaire_Game::Undo();
}

void Nestor::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetNestorLayout(), {}, buffer);
}

void Nestor::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetNestorLayout(), GetNestorLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  StampTime(true);
  // The restored table goes through the same end test as a played one, so a block saved with no
  // pair left does not leave the game hanging.
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Nestor::OptionsChanged() {
  // The old values and the untouched state are taken before the base class handles the change, or
  // there would be nothing left to compare. A game already under way keeps its table.
  const bool hadFourReserve = fourReserve;
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && (fourReserve != hadFourReserve || winningHand != hadWinningHand))
    StartNewDeal();
}

bool Nestor::IsWon() {
  return score == 52;
}

bool Nestor::HasMovesLeft() {
  // Each pair of the 16 piles before the discard is compared once, 120 at most.
  for (int32_t a = 0; a < NES_DISCARD; ++a)
    for (int32_t b = a + 1; b < NES_DISCARD; ++b)
      if (SameRank(Pile(a)->GetTopCard(), Pile(b)->GetTopCard())) return true;
  return false;
}

bool Nestor::CanAutoMove(SolCard* card) {
  if (!IsAvailable(card)) return false;
  // The card's own pile is skipped, since the card would otherwise match itself.
  for (int32_t p = 0; p < NES_DISCARD; ++p)
    if (Pile(p) != card->pile && SameRank(card, Pile(p)->GetTopCard())) return true;
  return false;
}
