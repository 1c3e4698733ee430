/*
 * Runs the play that the square games share: a card is turned onto the flip pile, then goes to an
 * empty cell or to the discard pile. The shape given at construction supplies the pile numbers, so
 * no count or index of a particular square is fixed here. The game ends when no cell is empty, and
 * a derived game adds its closing steps through FinishSquare.
 */
#include "games/solitaire/games/squaregame.h"

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "gexlib/gexview.h"

namespace {

constexpr int32_t kOptionNoWastePile = 0;

}  // namespace

SolVariantLimits GetSquareLimits(const SquareShape& shape) {
  SolVariantLimits limits;
  // The entries follow pile order: the cells with one card each, then the flip pile with one, then
  // the discard pile. A square of 16 cells gives 18 entries.
  limits.capacities.assign(std::size_t(shape.cells), 1);
  limits.capacities.push_back(1);
  limits.capacities.push_back(shape.wasteCapacity);
  return limits;
}

SquareGame::SquareGame(int32_t gameType, const SquareShape& squareShape,
                       const SolVariantLayout& blockLayout)
    : SolVariantGame(gameType), shape(squareShape), layout(blockLayout) {}

void SquareGame::ReadOptions() {
  noWastePile = GetOption(kOptionNoWastePile);
  drawCount = 1;
  stockSize = 52;
}

void SquareGame::CreateHands() {
  SolVariantGame::CreateHands();
  ApplyWasteOption();
}

void SquareGame::ApplyWasteOption() {
  SolHand* waste = GetHand(shape.waste);
  if (!waste) return;
  // The rule and the outline change together, so a pile that takes no card is not drawn either.
  waste->emptyRule = noWastePile ? EMPTY_NOTHING : EMPTY_ANY;
  if (waste->outline) waste->outline->SetVisible(!noWastePile);
}

SolHand* SquareGame::GetStockTargetHand() {
  return GetHand(shape.flip);
}

void SquareGame::BeginDeal() {
  dealing = false;
}

void SquareGame::LayCardOn(SolHand* pile, SolCard* card) {
  if (!pile || !card) return;
  card->MoveTo(pile->nextX, pile->nextY);
  card->ShowFace();
}

void SquareGame::EndDeal() {
  // The first card is the deal's: it records no undo and counts no move.
  dealing = true;
  if (stock) stock->DealCards();
  SolHand* flip = GetHand(shape.flip);
  // The stock may have turned no card, or the pile may be missing; LayCardOn does nothing in
  // either case.
  LayCardOn(flip, flip ? flip->GetTopCard() : nullptr);
  dealing = false;
  if (stock) stock->Refresh();
  StampTime(true);
}

bool SquareGame::AllowsDiscard(SolHand* from) {
  SolHand* waste = GetHand(shape.waste);
  // The discard pile takes cards from the flip pile alone, and only while it has room.
  return from == GetHand(shape.flip) && !noWastePile && waste && waste->Size() < waste->capacity;
}

int32_t SquareGame::FindFoundationFor(SolCard* card) {
  return card && AllowsDiscard(card->pile) ? shape.waste : -1;
}

int32_t SquareGame::FindTableauFor(SolCard* card) {
  if (!card || card->pile != GetHand(shape.flip)) return -1;
  // The discard pile is the first choice. Once it is full or switched off, the lowest-numbered
  // empty cell is used, and -1 means that no place is left.
  if (AllowsDiscard(card->pile)) return shape.waste;
  for (int32_t i = 0; i < shape.cells; ++i)
    if (GetHand(i)->Size() == 0) return i;
  return -1;
}

void SquareGame::AfterMove() {
  EnableSave(true);
  EnableUndo(!NothingToUndo() && deck->moveCounter >= 1);
  // Setting gameOver keeps this ending from running twice. FinishSquare comes before GetScore so
  // that whatever it changes is in the final score.
  if (!gameOver && !HasMovesLeft()) {
    StampTime(false);
    gameOver = true;
    FinishSquare();
    score = GetScore();
    SendRoomScript(IsWon() ? SOL_STATE_WON : SOL_STATE_GAME_OVER, 0);
  }
  UpdateHints();
}

bool SquareGame::HasMovesLeft() {
  for (int32_t i = 0; i < shape.cells; ++i)
    if (GetHand(i)->Size() == 0) return true;
  return false;
}

void SquareGame::SaveGame(uint8_t* buffer) {
  SaveVariantBlock(layout, {}, buffer);
}

void SquareGame::RestoreGame(const uint8_t* buffer) {
  ReadOptions();
  SolVariantState state;
  if (!ReadVariantBlock(layout, GetSquareLimits(shape), buffer, state)) {
    // Nothing of the block reached the table: a new deal takes its place.
    SendRoomScript(SOL_STATE_NEW_DEAL, 0);
    return;
  }
  RestoreVariantTable(buffer, state);
  StampTime(true);
  SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
}

void SquareGame::OptionsChanged() {
  // Taken before the base call, so it describes the game as it stood when the option changed.
  const bool untouchedGame = NothingToUndo();
  Solitaire_Game::OptionsChanged();
  if (untouchedGame) ApplyWasteOption();
}
