/*
 * Lays out the dialog that greets a game's start and turns its buttons into calls on the current
 * room and the shell. CreateControls builds the page from the signed-in player's stored choice and
 * from what the room and the shared dialogs offer, then hands the dialog to the room, which can
 * add hints through AddHeading and AddBulletItem. OnButton answers to the ids given out there.
 * Play, Leave and Tutorial store the check box before the dialog is closed, because StoreChoice
 * reads the live control.
 */
#include "shell/gettingstarted.h"

#include "gexlib/gexbutton.h"
#include "gexlib/gexgroupbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int32_t kLeftTop = 0x01 | 0x04;

// Without a shell this answers -1, a number ValidGame refuses.
int32_t CurrentGame() {
  return shell ? shell->GetCurrentRoomNum() : -1;
}

// Guards the index into showGettingStarted, which CreateControls reads and StoreChoice writes.
bool ValidGame(int32_t game) {
  return game >= 0 && game < MAX_PLAYER_GAMES;
}

}  // namespace

GettingStartedDialog::GettingStartedDialog(bool fromStart)
    : gexDialogBox(true, nullptr), fromGameStart(fromStart ? 1 : 0) {}

void GettingStartedDialog::CreateControls() {
  SetBackground(BACKGROUND, 0);
  std::string title = FormatWithText(GetShellString("SID_SHELL_GETTINGSTARTED_FORMAT"),
                                     NameOfPlayedGame(CurrentGame()));
  AddTitleText(-1, title.c_str(), 73, 1);

  // Play alone is centred; with Leave the two are one centred row with a gap between them.
  AddButton(nullptr, 0, 3300229, fromGameStart ? 123 : 174, 345, 1,
            GetShellString("SID_SHELL_PLAY").c_str(), 72, 75, 74, -1, 13);
  if (fromGameStart) {
    AddButton(nullptr, 1, 3300222, 225, 345, 1, GetShellString("SID_SHELL_LEAVE").c_str(), 72, 75,
              74, -1, 27);
  }
  gexButton* tutorial = AddButton(nullptr, 2, 3300222, 10, 345, 1,
                                  GetShellString("SID_SHELL_TUTORIAL").c_str(), 72, 75, 74, -1);

  // Each pair is a brown line with a white one a pixel further right and down, which looks like a
  // groove: an upright one at x 219 between panels and hints, and a level one at y 337 above the
  // buttons.
  AddRect(nullptr, -1, 1, 270, 219, 33, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 1, 270, 220, 34, 1, 255, 255, 255, 0, 0, 0);
  AddRect(nullptr, -1, 433, 1, 3, 337, 1, 191, 157, 139, 0, 0, 0);
  AddRect(nullptr, -1, 433, 1, 4, 338, 1, 255, 255, 255, 0, 0, 0);

  gexCheckBox* always =
      AddCheckBox(nullptr, CHECK_ALWAYS, 3300201, 50, 307, 1,
                  GetShellString("SID_SHELL_ALWAYSGETSTARTED").c_str(), 31, 69, 66, -1, 20, 0);
  Player* signedIn = shell ? shell->GetSignedInPlayer() : nullptr;
  int32_t game = CurrentGame();
  // Without a signed-in player or a game in range the box comes up unchecked.
  bool shows =
      signedIn && ValidGame(game) && signedIn->GetGameSettings()->showGettingStarted[game] != 0;
  if (always && shows) always->Check();
  if (always && !shows) always->Uncheck();

  struct Panel {
    int32_t y;
    int32_t viewId;
    int32_t picture;
    const char* text;
    int32_t button;
    const char* label;
  };
  // Button ids 3 to 5 are the cases of OnButton; 3 and 4 are also looked up below to be greyed, so
  // that has to follow the loop.
  const Panel panels[3] = {
      {36, 0, shell ? shell->GetGettingStartedPlayersPicture() : 3600247,
       "SID_SHELL_CHANGEPLAYERSETTINGS", 3, "SID_GENERIC_PLAYERS"},
      {126, 1, shell ? shell->GetGettingStartedSettingsPicture() : 3600248,
       "SID_SHELL_CHANGEGAMESETTINGS", 4, "SID_GENERIC_SETTINGS"},
      {216, 1, 3300249, "SID_SHELL_LEARNRULES", 5, "SID_SHELL_RULES"},
  };
  for (int32_t i = 0; i < 3; ++i) {
    // All parts of a panel hang from its y: with y 126 the text starts at 135 and the button at
    // 175.
    const Panel& panel = panels[i];
    AddView(nullptr, panel.viewId, panel.picture, 9, panel.y, 1);
    AddGroupBox(nullptr, i, "", 72, 203, 82, 9, panel.y, 1, 191, 157, 139, 255, 255, 255, false);
    AddText(nullptr, -1, GetShellString(panel.text).c_str(), 31, 105, 40, 103, panel.y + 9, 1,
            kLeftTop);
    AddButton(nullptr, panel.button, 3300222, 108, panel.y + 49, 2,
              GetShellString(panel.label).c_str(), 72, 75, 74, -1);
  }
  // The players and settings pages open in the settings dialog; without it they stay greyed.
  const bool settings = !sharedDialogs || sharedDialogs->Offers(CMD_GAMESETTINGS);
  const bool players = !sharedDialogs || sharedDialogs->Offers(CMD_GAMEPLAYERS);
  // Either reason greys a button. With no sharedDialogs the pages count as offered, and the room
  // alone decides.
  if ((room && room->HasNoGameSettings()) || !settings) GetButton(4)->Disable();
  if ((room && room->HasNoPlayerSettings()) || !players) GetButton(3)->Disable();
  if (room) room->FillGettingStarted(this);
  // Done after the room's turn, so the button ends up hidden even if FillGettingStarted showed it.
  if (tutorial) tutorial->Hide();
}

void GettingStartedDialog::StoreChoice() {
  Player* signedIn = shell ? shell->GetSignedInPlayer() : nullptr;
  int32_t game = CurrentGame();
  gexCheckBox* always = GetCheckBox(CHECK_ALWAYS);
  if (!signedIn || !ValidGame(game) || !always) return;
  signedIn->GetGameSettings()->showGettingStarted[game] = always->IsChecked() ? 1 : 0;
  shell->SavePlayer(signedIn);
}

void GettingStartedDialog::OnButton(int32_t id) {
  Room* current = room;
  switch (id) {
    case 0: {
      // Read before the close, so nothing of the dialog is needed once CloseGettingStarted has
      // run.
      bool fromStart = fromGameStart != 0;
      StoreChoice();
      if (current) current->CloseGettingStarted();
      if (fromStart && current) current->OnGettingStartedPlay();
      break;
    }
    case 1:
      StoreChoice();
      if (current) current->CloseGettingStarted();
      if (shell) shell->NewRoom(shell->GetMainScreenRoom());
      break;
    case 2:
      // If the room starts no tutorial, the dialog stays open and the choice is not stored.
      if (current && current->StartTutorial()) {
        StoreChoice();
        current->CloseGettingStarted();
      }
      break;
    case 3:
      Hide();
      // The page numbers are not the button ids: button 3 asks for page 4, and button 4 for page
      // 3.
      if (current) current->ShowSettingsDialog(4);
      break;
    case 4:
      Hide();
      if (current) current->ShowSettingsDialog(3);
      break;
    case 5:
      if (shell) shell->ShowHelpTopic(shell->GetGameRoomNumber(-1));
      break;
    default:
      break;
  }
}

void GettingStartedDialog::AddHeading(const char* text) {
  AddText(nullptr, -1, text ? text : "", 72, 186, 25, 227, 36, 1, kLeftTop);
}

// Items stack downwards, so they must be added in order from index 0: each looks up the one before
// it by id. A previous item 32 high at y 63 puts the next at 63 + 32 - 2 = 93, one pixel less for
// each 16-pixel line.
void GettingStartedDialog::AddBulletItem(const char* text, int32_t index, int32_t lines) {
  int32_t height = lines > 0 ? lines * 16 : 16;
  int32_t y = 63;
  if (index > 0) {
    if (gexText* previous = GetText(index - 1)) {
      int32_t previousHeight = previous->GetHeight();
      y = previous->GetY() + previousHeight - previousHeight / 16;
    }
  }
  AddText(nullptr, -1, "\xB7", 31, 5, 16, 227, y, 1, kLeftTop);
  gexText* item = AddText(nullptr, index, text ? text : "", 31, 186, height, 235, y, 1, kLeftTop);
  // With no line count given, the item takes its height from its wrapped text; the next item's
  // position depends on it.
  if (item && lines <= 0) item->SetHeight(16 * item->GetNumLines());
}
