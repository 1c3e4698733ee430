/*
 * Turns the player's clicks on the table's buttons into calls on solGame and shows how a deal
 * ended. Each click handler first checks that a game is open and does nothing without one.
 * GameOver joins the parts: it settles the score, has CountResult enter it in the statistics,
 * fills the end display and, when asked, opens the new-game dialog. Undo on a finished game and
 * Cancel after a resignation both go back through RestoreStatistics, which relies on the values
 * kept when the result was counted.
 */
#include "games/solitaire/engine/soldisplays.h"

#include <initializer_list>
#include <string>

#include "games/solitaire/engine/solgame.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solrules.h"
#include "gexlib/gexplane.h"
#include "gexlib/gextext.h"
#include "shell/player.h"
#include "shell/seatcharacter.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kDisplayFont = 73;
constexpr int32_t kDisplayLineHeight = 18;

gexText* MakeDisplayText(int32_t width, int32_t height, int32_t x, int32_t y, int32_t alignment) {
  auto* text = new gexText();
  text->Setup("", kDisplayFont, width, height, x, y, 10001, alignment, -1);
  text->SetLineHeight(kDisplayLineHeight);
  text->Hide();
  return text;
}

std::string Filled(const char* key, std::initializer_list<int32_t> values) {
  // The array behind the braced list lives until this call returns, so passing its bare begin
  // pointer on is valid.
  return FillNumbers(GetShellString(key), values.begin(), int32_t(values.size()));
}

}  // namespace

void SolUndoButton::Click() {
  if (!solGame) return;
  solGame->Undo();
  if (shell) shell->PlayWav(SOL_SOUND_MOVE);
  // With 0 ticks the state is entered at the next tick, so the block below has already reopened a
  // finished game when the script goes on.
  solGame->SendRoomScript(SOL_STATE_AFTER_MOVE, 0);
  if (solGame->gameOver) {
    // Undoing the last move of a finished game reopens it and takes its result back.
    solGame->RestoreStatistics();
    solGame->gameOver = false;
  }
}

void SolNewGameButton::Click() {
  if (!solGame) return;
  if (solGame->IsArcadeGame()) {
    solGame->EndArcadeRound(false);
  } else {
    solGame->GameOver(true, true);
  }
}

void StockResetButton::Click() {
  if (!solGame || !solGame->stock) return;
  // Alhambra gets its hook while the waste still holds its cards; after ResetFromWaste they are
  // back in the stock.
  if (GetSolitaireGameType() == SOL_ALHAMBRA) solGame->BeforeStockReset();
  solGame->stock->ResetFromWaste();
  solGame->OnStockReset();
  solGame->AfterMove();
  // Set only after AfterMove, which therefore still runs with the flag's earlier value.
  solGame->stockResetSinceMove = true;
  if (roomSol)
    roomSol->ShowStockCount(solGame->stock->GetPositionX(), solGame->stock->GetPositionY(),
                            solGame->stock->GetCount());
  solGame->UpdateRedealText();
}

void ReDealButton::Click() {
  if (!solGame) return;
  // A click during a running deal starts no second one; it only refreshes the text and the hints.
  if (!solGame->dealing) solGame->ReDeal();
  solGame->UpdateRedealText();
  solGame->UpdateHints();
}

SolScoreDisplay::~SolScoreDisplay() {
  delete titleText;
  delete scoreText;
  delete timeText;
}

void SolScoreDisplay::Setup() {
  InitWithView(SOL_END_DISPLAY_PICTURE, 88, 44, 10000, -1);
  // The score box spans x 403 to 568 and the time box 246 to 546, so they overlap. The opposite
  // alignments keep the two texts apart.
  scoreText = MakeDisplayText(165, 48, 403, 455, TEXT_ALIGN_RIGHT | TEXT_ALIGN_TOP);
  timeText = MakeDisplayText(300, 48, 246, 455, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  titleText = new gexText();
  titleText->Setup("", kDisplayFont, 115, 16, 350, 444, 10001, TEXT_ALIGN_CENTER | TEXT_ALIGN_TOP,
                   -1);
  titleText->Hide();
}

// Setup must have run, because the three texts are used here without a null check. A null line is
// shown as empty text, and a null or empty title selects the plain banner.
void SolScoreDisplay::ShowLines(const char* title, const char* scoreLine, const char* timeLine) {
  const bool titled = title && *title;
  SetView(titled ? SOL_END_DISPLAY_PICTURE + 1 : SOL_END_DISPLAY_PICTURE);
  Show();
  titleText->SetText(titled ? title : "");
  scoreText->SetText(scoreLine ? scoreLine : "");
  timeText->SetText(timeLine ? timeLine : "");
  for (gexText* text : {titleText, scoreText, timeText}) text->Show();
}

void SolScoreDisplay::Hide() {
  gexView::Hide();
  // The texts are objects of their own, so hiding the banner does not hide them. The null check
  // lets Hide be called before Setup.
  for (gexText* text : {titleText, scoreText, timeText})
    if (text) text->Hide();
}

void Solitaire_Game::CreateButtons() {
  const int32_t type = GetSolitaireGameType();
  if (!undoButton) {
    undoButton = new SolUndoButton();
    undoButton->SetView(SOL_UNDO_PICTURE);
    undoButton->InitAt(SOL_BUTTON_X, SOL_BUTTON_Y, 1, -1);
    undoButton->Hide();
  }
  // Comes after the button is made, since EnableUndo skips a null undoButton and would then switch
  // only the room's command.
  if (NothingToUndo()) EnableUndo(false);
  // The button is made for every type but stays hidden in those without undo, so other code can
  // rely on undoButton being there.
  if (HasUndoType(type)) undoButton->Show();
  if (!newGameButton) {
    newGameButton = new SolNewGameButton();
    newGameButton->SetView(IsArcadeType(type) ? SOL_ARCADE_NEW_GAME_PICTURE : SOL_NEW_GAME_PICTURE);
    newGameButton->InitAt(SOL_BUTTON_X, SOL_BUTTON_Y, 3, -1);
    if (IsArcadeType(type)) newGameButton->Disable();
  }
  newGameButton->Show();
}

void Solitaire_Game::GameOver(bool endNow, bool askNewGame) {
  const int32_t type = GetSolitaireGameType();
  if (IsArcadeType(type)) {
    EndArcadeGameOrRound(endNow);
    return;
  }
  // Resigning Euchre ends it for good: with gameOver set, Cancel in the dialog takes nothing back.
  // It also skips the time stamp below, as Euchre shows the opponent's score in place of the time.
  if (type == SOL_EUCHRESOL && (endNow || gameOver)) gameOver = true;
  // Only a resignation stamps the end here; a game that is already over keeps the end time it has.
  if (endNow && !gameOver) StampTime(false);
  // Must come before CountResult, which passes the score field to the statistics.
  if (type == SOL_BOWLING) score = GetFinalScore();
  CountResult();
  if (type == SOL_CRIBSQUARE) ShowLineScores();
  const bool won = IsWon();
  const std::string title = GetShellString(won ? "SID_SOLITAIRE_WINNER" : "SID_GENERIC_GAMEOVER");
  const bool euchre = type == SOL_EUCHRESOL;
  const std::string scoreLine =
      Filled(euchre ? "SID_SOLITAIRE_YOU_FORMAT" : "SID_SOLITAIRE_SCORE_FORMAT", {GetScore()});
  const std::string timeLine =
      euchre ? Filled("SID_SOLITAIRE_NORTH_FORMAT", {GetOpponentScore()})
             : Filled("SID_SOLITAIRE_TIME_FORMAT", {GetElapsedMinutes(), GetElapsedSeconds()});
  if (shell) shell->PlayWav(SOL_SOUND_GAME_OVER);
  if (endDisplay) endDisplay->ShowLines(title.c_str(), scoreLine.c_str(), timeLine.c_str());
  // Without the question the end display stays up alone and no dialog is made.
  if (!askNewGame) return;
  newGameDialog = new SolNewGameDialog();
  newGameDialog->CreateControls();
  newGameDialog->Center(0, 0);
  newGameDialog->Show();
}

void Solitaire_Game::CountResult() {
  const int32_t type = GetSolitaireGameType();
  const bool won = IsWon();
  // Each result has its own flag, so a loss counted when the game ended is not counted again when
  // New Game is clicked afterwards. RestoreStatistics clears both flags, and the next end counts
  // afresh.
  if (won && !countedWon) {
    UpdateStatistics(type, true, score);
    countedWon = true;
  } else if (!won && !countedLost) {
    UpdateStatistics(type, false, score);
    countedLost = true;
  }
}

// Suspends the table's buttons while the dialog exists; the destructor resumes them, so the two
// calls must stay paired.
SolNewGameDialog::SolNewGameDialog() : gexDialogBox(true, nullptr) {
  if (solGame) solGame->SuspendButtons();
}

SolNewGameDialog::~SolNewGameDialog() {
  for (int32_t id : {TEXT_TITLE, TEXT_MESSAGE}) DeleteText(nullptr, id);
  for (int32_t id : {BUTTON_NEW_DEAL, BUTTON_SAME_DEAL, BUTTON_CANCEL}) DeleteButton(nullptr, id);
  if (solGame) solGame->ResumeButtons();
}

void SolNewGameDialog::CreateControls() {
  SetBackground(SOL_NEW_GAME_DIALOG_PICTURE, 0);
  AddTitleText(TEXT_TITLE, GetShellString("SID_GENERIC_NEWGAME").c_str(), 73, 1);
  AddText(nullptr, TEXT_MESSAGE, "", 31, 200, 30, 25, 44, 1, TEXT_ALIGN_LEFT | TEXT_ALIGN_TOP);
  AddButton(nullptr, BUTTON_NEW_DEAL, 3300230, 27, 43, 1, "New Deal", 72, 75, 74, -1, 13);
  AddButton(nullptr, BUTTON_SAME_DEAL, 3300223, 27, 83, 1, "Same Deal", 72, 75, 74, -1);
  AddButton(nullptr, BUTTON_CANCEL, 3300223, 27, 123, 1, "Cancel", 72, 75, 74, -1, 27);
}

void SolNewGameDialog::OnButton(int32_t id) {
  if (!solGame) return;
  switch (id) {
    case BUTTON_SAME_DEAL:
      // Must be set before StartNewDeal is called below; the rest of the work is the same as for a
      // new deal.
      solGame->sameDealRequested = true;
      [[fallthrough]];
    case BUTTON_NEW_DEAL:
      solGame->StartNewDeal();
      if (solGame->endDisplay) solGame->endDisplay->Hide();
      break;
    case BUTTON_CANCEL:
      // A resignation is taken back and play goes on; a finished game stays finished.
      if (!solGame->gameOver) {
        // GameOver counted the resignation before the dialog opened, so that count is undone here,
        // which also lets the deal be counted when it really ends.
        solGame->RestoreStatistics();
        if (solGame->endDisplay) solGame->endDisplay->Hide();
      }
      break;
    default:
      return;
  }
  Dispose();
  if (solGame->newGameDialog == this) solGame->newGameDialog = nullptr;
}

// Frees only what Refresh made; the character is obtained from the player and is not deleted here.
SolPlayerDisplay::~SolPlayerDisplay() {
  delete frame;
  delete name;
}

// Can be called again at any time: the frame and name are made on the first call and reused later.
// Without a signed-in player the frame still shows, with an empty name.
void SolPlayerDisplay::Refresh() {
  Player* player = shell ? shell->GetSignedInPlayer() : nullptr;
  Character* character = player ? player->GetCharacter() : nullptr;
  if (character) {
    character->SetPriority(1010);
    character->MoveTo(X, Y);
    character->Show(false, 0);
  }
  if (!frame) {
    frame = new gexView();
    frame->InitWithView(SOL_PLAYER_FRAME_PICTURE, X, Y, 1000, -1);
  }
  frame->Show();
  if (!name) {
    name = new gexText();
    name->Setup("", 73, 100, 20, X, 88, 1010, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE, -1);
  }
  name->SetTextToFit(player ? player->GetGameSettings()->name : "");
  name->Show();
}

void Solitaire_Game::ShowPlayerDisplay() {
  if (!playerDisplay) playerDisplay = new SolPlayerDisplay();
  playerDisplay->Refresh();
}
