/*
 * Shows how a game ended and hands control back to the game when OK is pressed. GetMessage builds
 * the sentence from raysState at the moment CreateControls runs, so the result must be settled by
 * then.
 */
#include "games/rays/raysscoredialog.h"

#include "games/rays/raysgame.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kTitleBarHeight = 30;
constexpr int32_t kSeparatorY = 175;
constexpr int32_t kButtonY = 181;
constexpr int32_t kMessageX = 25;
constexpr int32_t kMessageY = 40;
constexpr int32_t kMessageHeight = 125;

}  // namespace

RaysScoreDialog::RaysScoreDialog() : gexDialogBox(true, nullptr) {
  SetBackground(BACKGROUND, 0);
}

std::string RaysScoreDialog::GetMessage() {
  if (!raysState) return "";
  RaysState& state = *raysState;
  const int32_t winner = state.GetWinner();
  // Alone, a player wins only as winner 0, and any other value is a loss. With two, -1 is a tie
  // and other values are the winner's seat.
  if (state.GetNumPlayersInGame() == 1) {
    if (winner == 0)
      return FormatShellText("SID_RAYS_WIN1PLAYER", {std::to_string(state.GetTurn())});
    return FormatShellText("SID_RAYS_LOSE", {});
  }
  if (winner == -1) return FormatShellText("SID_RAYS_TIE", {});
  return FormatShellText("SID_RAYS_WIN2PLAYERS", {shell ? shell->GetPlayerName(winner) : ""});
}

void RaysScoreDialog::CreateControls() {
  SetTitleBarHeight(kTitleBarHeight);
  AddTitleText(TEXT_TITLE, GetShellString("SID_GENERIC_GAMEOVER").c_str(), 73, 1);
  // Leaves 25 on both sides: a width of 410 gives 360. At 50 or less nothing would remain, so 300
  // is used.
  const int32_t width = GetWidth() > 2 * kMessageX ? GetWidth() - 2 * kMessageX : 300;
  gexText* message = AddText(nullptr, TEXT_MESSAGE, "", 31, width, kMessageHeight, kMessageX,
                             kMessageY, 2, TEXT_ALIGN_CENTER | TEXT_ALIGN_MIDDLE);
  message->SetText(GetMessage().c_str());
  AddHLine(3, kSeparatorY, GetWidth() > 6 ? GetWidth() - 6 : 353);
  gexButton* ok = AddButton(nullptr, BUTTON_OK, 3300229, 0, kButtonY, 2,
                            GetShellString("SID_GENERIC_OK").c_str(), 72, 75, 74, -1, 13);
  // Centred only now, because the button's width is known once it exists.
  ok->MoveTo((GetWidth() - ok->GetWidth()) / 2, kButtonY);
  ok->SetHotKey2(' ');
}

void RaysScoreDialog::OnButton(int32_t id) {
  if (id != BUTTON_OK) return;
  // The dialog is hidden before the game is told, so the game goes on with it out of the way.
  Hide();
  if (raysGame) raysGame->OnScoreDialogClosed();
}
