#include "games/solitaire/games/nestor.h"

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/model/games/nestorsearch.h"
#include "games/solitaire/model/games/solnestor.h"

namespace {

constexpr int32_t kLastColumn = NES_COLUMNS - 1;
// The buttons keep the other tables' places, a few pixels lower so that they clear the second row
// of cells.
constexpr int32_t kButtonsDown = 6;

bool SameRank(SolCard* a, SolCard* b) {
  return a && b && a->GetRank() == b->GetRank();
}

}  // namespace

Nestor::Nestor() : SolChoosingGame(SOL_NESTOR) {}

bool Nestor::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetNestorLayout(), GetNestorLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

SolitaireSearchState* Nestor::CreateSearchState() {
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
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void Nestor::OptionsChanged() {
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
  for (int32_t a = 0; a < NES_DISCARD; ++a)
    for (int32_t b = a + 1; b < NES_DISCARD; ++b)
      if (SameRank(Pile(a)->GetTopCard(), Pile(b)->GetTopCard())) return true;
  return false;
}

bool Nestor::CanAutoMove(SolCard* card) {
  if (!IsAvailable(card)) return false;
  for (int32_t p = 0; p < NES_DISCARD; ++p)
    if (Pile(p) != card->pile && SameRank(card, Pile(p)->GetTopCard())) return true;
  return false;
}
