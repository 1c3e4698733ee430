/*
 * Steps a player through a series of setup pages whose contents come from the object behind
 * gWizardPages; the dialog itself supplies the frame, the navigation buttons and the current page
 * number. The controls and pages have to be created before Run shows the first page. After that
 * OnButton moves between pages and passes ids it does not know to the pages object. Done applies
 * the pages, saves the player and has the room close the wizard.
 */
#include "shell/setupwizard.h"

#include "gexlib/gexbutton.h"
#include "gexlib/gexevent.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "shell/util.h"

WizardPages* gWizardPages = nullptr;

int32_t GetNumSetupWizardPages() {
  return gWizardPages ? gWizardPages->GetNumPages() : 0;
}

SetupWizardDialog::SetupWizardDialog(Player* who)
    : gexDialogBox(true, nullptr),
      player(who ? who : (shell ? shell->GetSignedInPlayer() : nullptr)) {
  SetBackground(3600241, 0);
}

SetupWizardDialog::~SetupWizardDialog() {
  ForgetShellDialog(this);
}

void SetupWizardDialog::CreateControls() {
  AddTitleText(-1, GetShellString("SID_SHELL_SETUPWIZARD").c_str(), 73, 1);
  gexButton* back =
      AddButton(nullptr, BUTTON_BACK, 3300222, 178, 383, 2,
                GetShellString("SID_SHELL_BACK").c_str(), 72, 75, 74, -1, char(GEX_KEY_LEFT));
  if (back) back->Disable();
  AddButton(nullptr, BUTTON_NEXT, 3300222, 280, 383, 2, GetShellString("SID_SHELL_NEXT").c_str(),
            72, 75, 74, -1, char(GEX_KEY_RIGHT));
  AddButton(nullptr, BUTTON_DONE, 3300229, 382, 383, 2, GetShellString("SID_SHELL_DONE").c_str(),
            72, 75, 74, -1, 13);
  if (gWizardPages) gWizardPages->CreatePages(this, PAGE_KIND, player);
}

void SetupWizardDialog::ShowCurrentPage() {
  if (gWizardPages) gWizardPages->ShowPage(this, page, PAGE_KIND);
}

void SetupWizardDialog::Run() {
  Show();
  ShowCurrentPage();
}

void SetupWizardDialog::Finish() {
  // The music setting is read before ApplyPages, which may change it. Songs are started or stopped
  // only on a real change, and not while the sign-in dialog is open.
  const bool musicWasOn = player && player->GetGameSettings()->musicOn != 0;
  if (gWizardPages) gWizardPages->ApplyPages(this, PAGE_KIND, player);
  if (player && player->GetFileName()[0] != '\0') player->Save();
  const bool musicOn = player && player->GetGameSettings()->musicOn != 0;
  const bool signInOpen = sharedDialogs && sharedDialogs->IsLoginOpen();
  if (!signInOpen && musicOn != musicWasOn && shell) {
    if (musicOn)
      shell->PlayBackgroundMusic();
    else if (GEXshell)
      GEXshell->StopAllSongs();
  }
  if (room) room->CloseSetupWizard();
}

void SetupWizardDialog::OnButton(int32_t id) {
  const int32_t pages = GetNumSetupWizardPages();
  gexButton* back = GetButton(BUTTON_BACK);
  gexButton* next = GetButton(BUTTON_NEXT);
  switch (id) {
    case BUTTON_BACK:
      if (page == 0) return;
      --page;
      if (page == 0 && back) back->Disable();
      if (next && !next->IsEnabled()) next->Enable();
      ShowCurrentPage();
      break;
    case BUTTON_NEXT:
      // With 3 pages, a step from page 1 reaches 2, which equals 3 - 1, and Next is disabled.
      // Without a pages object the count is 0 and the button does nothing.
      if (page + 1 >= pages) return;
      ++page;
      if (page >= pages - 1 && next) next->Disable();
      if (back && !back->IsEnabled()) back->Enable();
      ShowCurrentPage();
      break;
    case BUTTON_DONE:
      Finish();
      break;
    default:
      if (gWizardPages) gWizardPages->OnControl(this, id);
      break;
  }
}
