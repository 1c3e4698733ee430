/*
 * Supplies the FreeCell rules that the shared solitaire game calls for: the order and end of the
 * deal, saving and restoring, the win test and the search for a remaining move. A saved block is
 * read into a separate state first and reaches the table only if that read succeeds. The piles
 * themselves hold the position, and the one setting kept here is the winning-hand option.
 */
#include "games/solitaire/freecell.h"

#include "games/solitaire/model/freecellsearch.h"
#include "games/solitaire/model/solfreecell.h"
#include "games/solitaire/model/solrules.h"
#include "games/solitaire/solhand.h"

namespace {

// Column 3 takes the deal's last card, its seventh.
constexpr int32_t kLastDealColumn = 3;
constexpr int32_t kLastColumnCards = 7;
// The search dialog's "hard".
constexpr int32_t kSearchDifficulty = 2;

// A black 7 fits a red 8, since 7 + 1 = 8. A null on either side gives false, so callers can pass
// the top of an empty pile.
bool IsOneLowerOtherColor(SolCard* top, SolCard* card) {
  return top && card && card->GetRank() + 1 == top->GetRank() && SolHand::IsOtherColor(top, card);
}

}  // namespace

FreeCell::FreeCell() : SolVariantGame(SOL_FREECELL) {}

bool FreeCell::AcceptsSavedState(const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(GetFreeCellLayout(), GetFreeCellLimits(), state, size, read) ==
         SolBlockFault::kNone;
}

SolitaireSearchState* FreeCell::CreateSearchState() {
  return new FourFreeSearchState(MakeSearchSeed());
}

int32_t FreeCell::GetSearchDifficulty() {
  return kSearchDifficulty;
}

void FreeCell::ReadOptions() {
  winningHand = GetOption(FC_OPTION_WINNING_HAND);
}

// With eight columns, six full rounds use 48 of the 52 cards and the last four go to columns 0 to
// 3. The size test is needed because column 3 is also reached in every earlier round.
bool FreeCell::IsDealComplete(SolHand* hand) {
  return hand && hand == Pile(kLastDealColumn) && hand->Size() == kLastColumnCards;
}

int32_t FreeCell::GetNextDealHand(int32_t hand) {
  return hand >= FC_COLUMNS - 1 ? 0 : hand + 1;
}

void FreeCell::EndDeal() {
  StampTime(true);
}

void FreeCell::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(GetFreeCellLayout(), {}, buffer);
}

void FreeCell::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(GetFreeCellLayout(), GetFreeCellLimits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void FreeCell::OptionsChanged() {
  // Both values are taken before the base class handles the change, so the comparison below is
  // against the old option. A game with moves to undo keeps its table, while a finished one counts
  // as untouched, because NothingToUndo is true once the game is over.
  const bool hadWinningHand = winningHand;
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame && winningHand != hadWinningHand) StartNewDeal();
}

bool FreeCell::IsWon() {
  return AllCardsHome(FC_FIRST_FOUNDATION, FC_FOUNDATIONS);
}

bool FreeCell::FitsFoundation(SolCard* card) {
  return FitsAFoundation(card, FC_FIRST_FOUNDATION, FC_FOUNDATIONS);
}

bool FreeCell::HasMovesLeft() {
  bool cellFree = false;
  for (int32_t c = 0; c < FC_CELLS; ++c) {
    SolCard* card = Pile(FC_FIRST_CELL + c)->GetTopCard();
    if (!card) {
      cellFree = true;
      continue;
    }
    if (FitsFoundation(card)) return true;
    for (int32_t i = 0; i < FC_COLUMNS; ++i) {
      SolCard* top = Pile(i)->GetTopCard();
      // An empty column takes any cell card.
      if (!top || IsOneLowerOtherColor(top, card)) return true;
    }
  }
  bool columnOccupied = false;
  for (int32_t i = 0; i < FC_COLUMNS; ++i) columnOccupied = columnOccupied || Pile(i)->Size() > 0;
  if (columnOccupied && cellFree) return true;
  for (int32_t i = 0; i < FC_COLUMNS; ++i)
    if (FitsFoundation(Pile(i)->GetTopCard())) return true;
  for (int32_t i = 0; i < FC_COLUMNS; ++i) {
    SolCard* top = Pile(i)->GetTopCard();
    if (!top) continue;
    for (int32_t j = 0; j < FC_COLUMNS; ++j) {
      SolCard* other = Pile(j)->GetTopCard();
      // A second column that is empty also counts as a move, because the top card found above can
      // go there.
      if (!other || (j != i && IsOneLowerOtherColor(top, other))) return true;
    }
  }
  return false;
}
