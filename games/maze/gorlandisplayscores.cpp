/*
 * Shows one of two score dialogs built on the game state, first disposing of whichever is open and
 * clearing both pointers, so that no old dialog stays behind the new one.
 */
#include "games/maze/gorlandisplay.h"

void GorlanDisplay::ShowRoundResult() {
  CloseScoreDialogs();
  scoreDialog_ = new GorlanScoreDialog(state_);
  scoreDialog_->CreateControls();
  scoreDialog_->ShowResult();
}

void GorlanDisplay::ShowGorlanResult() {
  CloseScoreDialogs();
  simpleScoreDialog_ = new GorlanSimpleScoreDialog(state_);
  simpleScoreDialog_->CreateControls();
  simpleScoreDialog_->ShowResult();
}

void GorlanDisplay::CloseScoreDialogs() {
  if (scoreDialog_) scoreDialog_->Dispose();
  if (simpleScoreDialog_) simpleScoreDialog_->Dispose();
  scoreDialog_ = nullptr;
  simpleScoreDialog_ = nullptr;
}
