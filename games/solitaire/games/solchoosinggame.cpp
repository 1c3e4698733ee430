/*
 * Lets the player choose cards by clicking: one chosen card is remembered and framed, and a pair
 * or a lone card moves to the foundation. The frame is made on the first CreateExtras and then
 * reused; until it exists a choice is recorded without being drawn.
 */
#include "games/solitaire/games/solchoosinggame.h"

#include "games/solitaire/arcade/taketwo.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/solhand.h"
#include "gexlib/gexview.h"
#include "shell/shell.h"

void SolChoosingGame::CreateExtras() {
  if (!selectionMarks[0]) {
    selectionMarks[0] = new gexView();
    selectionMarks[0]->InitWithView(SOL_HIGHLIGHT_PICTURE, 0, 0, SOL_SELECTION_PRIORITY, -1);
  }
  ClearSelection();
}

void SolChoosingGame::ClearSelection() {
  selectedCards[0] = nullptr;
  if (selectionMarks[0]) selectionMarks[0]->Hide();
}

void SolChoosingGame::Select(SolCard* card) {
  selectedCards[0] = card;
  if (!selectionMarks[0]) return;
  selectionMarks[0]->MoveTo(card->GetOriginX(), card->GetOriginY());
  selectionMarks[0]->Show();
}

void SolChoosingGame::PickUp(SolCard* card, int32_t /*x*/, int32_t /*y*/) {
  card->dragging = true;
}

void SolChoosingGame::AutoMove(SolCard* /*card*/, int32_t /*x*/, int32_t /*y*/) {
  UpdateHints();
}

void SolChoosingGame::OnUndoCard(SolCard* card) {
  // The flag flips on a pair: undoing one card sets it, and undoing its partner finds it set and
  // clears it, so the chain stops after two.
  undoAgain = card->pile && card->pile->kind == PILE_FOUNDATION && !GoesAlone(card) && !undoAgain;
}

bool SolChoosingGame::IsKing(SolCard* card) {
  return card && card->GetRank() == SOL_RANK_KING;
}

void SolChoosingGame::TakeToFoundation(SolCard* first, SolCard* second, SolHand* foundation) {
  ClearSelection();
  for (SolCard* card : {first, second})
    if (card) card->pile->RemoveCards(card);
  if (shell) shell->PlayWav(SOL_SOUND_MOVE);
  for (SolCard* card : {first, second})
    if (card) foundation->AddCards(card);
}
