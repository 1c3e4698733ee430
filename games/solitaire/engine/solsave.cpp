// Saved games: the common block every type writes after its own part, and the rebuilding of an
// empty table that a restore fills again.

#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "gexlib/platform/debug.h"

void Solitaire_Game::SaveCommonState(uint8_t* block) {
  if (!block) return;
  StampTime(false);
  SolCommonState state;
  state.elapsedTicks = endTime + carriedTime - startTime;
  state.nothingToUndo = NothingToUndo() ? 1 : 0;
  state.score = score;
  state.deckTop = deck->GetTopIndex();
  state.stockCount = stock ? stock->GetCount() : 0;
  for (int32_t i = 0; i < deck->Size() && i < SOL_MAX_DECK_CARDS; ++i) {
    SolCard* card = deck->GetCard(i);
    state.packed[i] = card->GetPackedCode();
    state.visible[i] = card->IsVisible() ? 1 : 0;
    state.faceUp[i] = card->IsFaceUp() ? 1 : 0;
    state.x[i] = card->GetOriginX();
    state.y[i] = card->GetOriginY();
    state.inPlay[i] = card->IsInPlay() ? 1 : 0;
    state.dealOrder[i] = dealOrder[i];
  }
  state.countedWon = countedWon ? 1 : 0;
  state.countedLost = countedLost ? 1 : 0;
  WriteCommonState(state, block);
}

void Solitaire_Game::RestoreCommonState(const uint8_t* block) {
  ReadOptions();
  SolCommonState state;
  ReadCommonState(block, state);
  const int32_t type = GetSolitaireGameType();
  if (!block || !IsCommonStateValid(state, type)) {
    // The room refuses such a block before anything changes; this is the last guard.
    ReportAssertion("false", __FILE__, __LINE__);
    return;
  }
  untouched = state.nothingToUndo != 0;
  carriedTime = state.elapsedTicks;
  score = state.score;
  deck->moveCounter = 0;
  deck->SetTopIndex(state.deckTop);
  if (stock) {
    stock->SetCount(state.stockCount);
    stock->Refresh();
  }
  for (int32_t i = 0; i < deck->Size() && i < SOL_MAX_DECK_CARDS; ++i) {
    SolCard* card = deck->GetCard(i);
    card->SetFromPackedCode(state.packed[i]);
    card->MoveTo(state.x[i], state.y[i]);
    card->SetInPlay(state.inPlay[i] != 0);
    if (state.visible[i]) {
      if (state.faceUp[i]) {
        card->ShowFace();
      } else {
        card->ShowBack();
      }
    } else if (state.faceUp[i]) {
      // A card taken off the table keeps its face for the next save.
      card->ShowFace();
      card->Hide();
    }
    card->ClearUndoHistory();
    dealOrder[i] = state.dealOrder[i];
  }
  countedWon = state.countedWon != 0;
  countedLost = state.countedLost != 0;
  if (countedWon || countedLost) {
    // A finished game keeps its result; undoing its last move puts these same figures back.
    previousPlayed = GetSolitaireGamesPlayed(type);
    previousWon = GetSolitaireGamesWon(type);
  } else {
    previousPlayed = previousWon = -1;
  }
}

void Solitaire_Game::RestoreGame(const uint8_t* /*buffer*/) {
  if (gexScript* script = roomSol ? roomSol->GetScript() : nullptr) script->SetScript(nullptr);
  ReadOptions();
  PrepareDeck(true);
  CreateStock();
  CreateHands();
  CreateExtras();
  ShowPlayerDisplay();
  CreateButtons();
  for (int32_t i = 0; i < deck->Size(); ++i) deck->GetCard(i)->Reset();
  ResetMoveState();
  if (IsArcadeGame()) {
    CreateArcadeDisplay();
    if (newGameButton) newGameButton->Enable();
  }
  UpdateDropMarkers(nullptr);
}
