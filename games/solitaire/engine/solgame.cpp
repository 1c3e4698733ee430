/*
 * Builds and tears down the table that solGame points to and keeps its play time, statistics, pile
 * registry and links to the room script. A counted result passes through UpdateStatistics, which
 * remembers the figures it replaces so that RestoreStatistics can put them back once. Play time
 * depends on StampTime being called at the start and at the end before the elapsed values are
 * read. Calls that reach for the room, the shell or the main plane check for null, so the table
 * also works without them.
 */
#include "games/solitaire/engine/solgame.h"

#include <cstdio>
#include <initializer_list>

#include "games/solitaire/arcade/solarcade.h"
#include "games/solitaire/engine/solcard.h"
#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexrect.h"
#include "gexlib/gextext.h"
#include "gexlib/platform/debug.h"
#include "shell/shell.h"

Solitaire_Game* solGame = nullptr;

namespace {

gexPlane* MainPlane() {
  return shell ? shell->pMainPlane : nullptr;
}

}  // namespace

Solitaire_Game::Solitaire_Game() {
  // Set before the deck, text and display are made, so code they run already finds this table.
  solGame = this;
  deck = new Solitaire_Deck(GetSolitaireGameType() == SOL_ACESUP);
  if (gexPlane* main = MainPlane()) {
    // The text belongs to the main plane and is looked up by id first, so one that is already
    // there is reused and not added twice.
    redealText = main->GetText(SOL_REDEAL_TEXT_ID);
    if (!redealText)
      redealText = main->AddText(nullptr, SOL_REDEAL_TEXT_ID, "", 48, 118, 14, -1, -1, 100);
    redealText->SetAlignment(TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
    redealText->Hide();
  }
  endDisplay = new SolScoreDisplay();
  endDisplay->Setup();
  endDisplay->Hide();
}

Solitaire_Game::~Solitaire_Game() {
  delete deck;
  delete stock;
  for (gexButton* button :
       {static_cast<gexButton*>(undoButton), static_cast<gexButton*>(newGameButton)}) {
    if (button) button->Hide();
    delete button;
  }
  // Deleting an open new-game dialog calls ResumeButtons through solGame. By now the derived part
  // of the game is gone, so the call reaches the core's empty version and not a type's override.
  for (gexPlane* dialog :
       {static_cast<gexPlane*>(newGameDialog), static_cast<gexPlane*>(standingsDialog)}) {
    if (dialog) dialog->Hide();
    delete dialog;
  }
  delete endDisplay;
  delete roundView;
  delete tensDigit;
  delete unitsDigit;
  delete clock;
  for (gexProp* digit : scoreDigits) delete digit;
  delete minusSign;
  delete playerDisplay;
  for (gexView* mark : selectionMarks) delete mark;
  if (gexPlane* main = MainPlane()) {
    main->DeleteText(nullptr, SOL_REDEAL_TEXT_ID);
    // A marker's id is the base plus its index, so card 3 has hint marker 1001103. The plane frees
    // them by that id, which must match the one they were added with.
    for (int32_t i = 0; i < SOL_MAX_DECK_CARDS; ++i)
      if (hintMarkers[i]) main->DeleteView(hintMarkers[i], SOL_HINT_MARKER_ID + i);
    for (int32_t i = 0; i < SOL_MAX_PILES; ++i)
      if (dropMarkers[i]) main->DeleteRect(dropMarkers[i], SOL_DROP_MARKER_ID + i);
  }
  // If another table has already taken over solGame, its pointer is left alone.
  if (solGame == this) solGame = nullptr;
}

bool Solitaire_Game::IsArcadeGame() const {
  return IsArcadeType(GetSolitaireGameType());
}

bool Solitaire_Game::HasStock() const {
  return HasStockType(GetSolitaireGameType());
}

int32_t Solitaire_Game::GetHandCount(int32_t type) const {
  return GetTypePileCount(type == -1 ? GetSolitaireGameType() : type);
}

int32_t Solitaire_Game::GetAwardId() const {
  const int32_t type = GetSolitaireGameType();
  if (!IsSolitaireType(type)) {
    ReportAssertion("false", __FILE__, __LINE__);
    return -1;
  }
  return 97 + type;
}

int32_t Solitaire_Game::BlackjackTotal(SolHand* hand) const {
  int32_t ranks[SOL_MAX_DECK_CARDS];
  int32_t count = 0;
  // Reads from the last card down to index 0 and stops when the array is full. A null pile starts
  // at -1 and gives a count of 0.
  for (int32_t i = hand ? hand->Size() - 1 : -1; i >= 0 && count < SOL_MAX_DECK_CARDS; --i)
    ranks[count++] = hand->GetCard(i)->GetRank();
  // The sum is a 16-bit value.
  return int16_t(::BlackjackTotal(ranks, count, GetSolitaireGameType() == SOL_FUN));
}

bool Solitaire_Game::GetOption(int32_t bit) {
  return GetSolitaireOption(GetSolitaireGameType(), bit);
}

void Solitaire_Game::FormatScore(char* text, std::size_t capacity) {
  if (text && capacity > 0) std::snprintf(text, capacity, "%d", GetScore());
}

void Solitaire_Game::StampTime(bool start) {
  // Without a shell the stamp is 0, which GetElapsedTicks takes as a start never made.
  const int32_t now = shell ? shell->GetGameTick() : 0;
  if (start) {
    startTime = now;
  } else {
    endTime = now;
  }
}

int32_t Solitaire_Game::GetElapsedTicks() const {
  if (startTime == 0) return 0;
  // Right only once the end is stamped, as endTime does not run on by itself. With start 1000, end
  // 4000 and 500 carried over, the result is 3500.
  return endTime + carriedTime - startTime;
}

int32_t Solitaire_Game::GetElapsedMinutes() const {
  int32_t minutes = 0;
  SplitPlayTime(GetElapsedTicks(), &minutes, nullptr);
  return minutes;
}

int32_t Solitaire_Game::GetElapsedSeconds() const {
  int32_t seconds = 0;
  SplitPlayTime(GetElapsedTicks(), nullptr, &seconds);
  return seconds;
}

// Counts on every call; CountResult holds the guard against counting twice. With 4 played and 2
// won, a win in an unscored type stores 5 and 3 and keeps 4 and 2 for RestoreStatistics.
void Solitaire_Game::UpdateStatistics(int32_t type, bool won, int32_t finalScore) {
  const int32_t played = GetSolitaireGamesPlayed(type);
  SetSolitaireGamesPlayed(type, played + 1);
  const int32_t old = GetSolitaireGamesWon(type);
  if (IsArcadeType(type)) {
    if (shell) shell->UpdateHighScores();
    // Compares the arcade total, not finalScore. RestoreStatistics does not take a new best back.
    if (GetArcadeBest(type) < total) SetArcadeBest(type, total);
  }
  if (IsScoredType(type)) {
    // In scored types the games-won slot holds an average score, worked out with the number of
    // games played before this one.
    SetSolitaireGamesWon(type, RunningAverageScore(finalScore, played, old));
  } else {
    SetSolitaireGamesWon(type, won ? old + 1 : old);
  }
  previousPlayed = played;
  previousWon = old;
  SaveSolitairePlayer();
}

void Solitaire_Game::RestoreStatistics() {
  const int32_t type = GetSolitaireGameType();
  bool restored = false;
  if (previousPlayed >= 0) {
    SetSolitaireGamesPlayed(type, previousPlayed);
    previousPlayed = -1;
    restored = true;
  }
  if (previousWon >= 0) {
    SetSolitaireGamesWon(type, previousWon);
    previousWon = -1;
    restored = true;
  }
  // Cleared even when no statistics were kept, so every call reopens the game.
  gameOver = false;
  if (!restored) return;
  countedWon = false;
  countedLost = false;
  SaveSolitairePlayer();
}

bool Solitaire_Game::RegisterHand(SolHand* hand) {
  // Refusing duplicates keeps one slot per pile; slots fill in the order of registration.
  for (int32_t i = 0; i < numHands; ++i)
    if (hands[i] == hand) return false;
  if (!hand || numHands >= SOL_MAX_PILES) return false;
  hands[numHands++] = hand;
  return true;
}

void Solitaire_Game::SendRoomScript(int32_t state, int32_t ticks) {
  gexScript* script = roomSol ? roomSol->GetScript() : nullptr;
  if (script) script->SetNextStateAndWait(state, ticks);
}

int32_t Solitaire_Game::GetRoomScriptState() const {
  gexScript* script = roomSol ? roomSol->GetScript() : nullptr;
  // Without a room script the table reports the state in which the player has the turn.
  return script ? script->GetState() : SOL_STATE_AFTER_MOVE;
}

void Solitaire_Game::EnableUndo(bool on) {
  if (roomSol) roomSol->EnableCommand(SOL_CMD_UNDO, on);
  if (undoButton) undoButton->SetEnabled(on);
}

void Solitaire_Game::EnableSave(bool on) {
  if (roomSol) roomSol->EnableSaveCommand(on);
}

void Solitaire_Game::OptionsChanged() {
  for (int32_t i = 0; i < GetHandCount(-1); ++i)
    if (SolHand* hand = GetHand(i)) hand->Relayout(-1);
  // The options are read again only while there is nothing to undo, so the draw count cannot
  // change in the middle of a played deal.
  if (NothingToUndo() && !IsArcadeGame()) ReadOptions();
}

void Solitaire_Game::HideEndDisplay() {
  if (endDisplay) endDisplay->Hide();
}

// Leaves the score, the times and the counted-result flags alone. It clears sameDealRequested, so
// a caller that needs the request must read it first.
void Solitaire_Game::ResetMoveState() {
  moveInProgress = false;
  stockResetting = false;
  gameOver = false;
  undoing = false;
  undoAgain = false;
  stockResetSinceMove = false;
  sameDealRequested = false;
  claimOffered = false;
  endCheck = false;
  rememberedRedeals = INT32_MAX;
  autoMoveCard = nullptr;
  autoMoveTarget = nullptr;
}
