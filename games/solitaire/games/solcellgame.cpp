/*
 * Saves, restores and judges tables of columns, single-card cells and four foundations, finding
 * piles by the indices of the shape the derived game hands in. RestoreGame first reads the block
 * into a separate state; only a good one reaches the table, followed by counters, time stamp and
 * after-move script. HasMovesLeft asks each target pile's own CanAccept, so a game's building
 * rules need no copy here.
 */
#include "games/solitaire/games/solcellgame.h"

#include "games/solitaire/engine/solhand.h"

// The shape is kept by reference, so the caller's object must outlive the game.
SolCellGame::SolCellGame(int32_t gameType, const SolCellShape& cellShape)
    : SolVariantGame(gameType), shape(cellShape) {}

bool SolCellGame::AcceptsBlock(const SolCellShape& shape, const uint8_t* state, std::size_t size) {
  SolVariantState read;
  return ::ReadVariantBlock(shape.layout(), shape.limits(), state, size, read) ==
         SolBlockFault::kNone;
}

void SolCellGame::EndDeal() {
  StampTime(true);
}

void SolCellGame::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(shape.layout(), SavedCounters(), buffer);
}

void SolCellGame::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(shape.layout(), shape.limits(), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  RestoreCounters(state.counters);
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

bool SolCellGame::IsWon() {
  return AllCardsHome(shape.firstFoundation, 4);
}

bool SolCellGame::FitsFoundation(SolCard* card) {
  if (!card) return false;
  for (int32_t f = 0; f < 4; ++f)
    if (Pile(shape.firstFoundation + f)->CanAccept(card)) return true;
  return false;
}

bool SolCellGame::ColumnFeeds(SolHand* from, SolHand* to) {
  SolCard* top = from->GetTopCard();
  return top && to->CanAccept(top);
}

bool SolCellGame::HasMovesLeft() {
  bool cellFree = false;
  for (int32_t c = 0; c < shape.cells; ++c) {
    SolCard* card = Pile(shape.firstCell + c)->GetTopCard();
    if (!card) {
      cellFree = true;
      continue;
    }
    if (FitsFoundation(card)) return true;
    for (int32_t i = 0; i < shape.columns; ++i)
      if (Pile(i)->CanAccept(card)) return true;
  }
  bool columnOccupied = false;
  for (int32_t i = 0; i < shape.columns; ++i) columnOccupied = columnOccupied || Pile(i)->Size();
  if (columnOccupied && cellFree) return true;
  for (int32_t i = 0; i < shape.columns; ++i)
    if (FitsFoundation(Pile(i)->GetTopCard())) return true;
  // Reached only with no free cell or no column card. An empty column is skipped as a source but
  // still counts as a target.
  for (int32_t i = 0; i < shape.columns; ++i)
    for (int32_t j = 0; j < shape.columns; ++j)
      if (i != j && Pile(i)->Size() > 0 && ColumnFeeds(Pile(i), Pile(j))) return true;
  return false;
}
