/*
 * Opens, reuses and closes the shell's dialogs through pointers that are null while no dialog is
 * there. The first request builds a dialog, creates its controls and centres it; a later request
 * shows or runs the same object until it is closed. Closing empties the pointer, and Forget
 * empties it for a dialog that is deleted elsewhere. The statistics dialog and the face editor are
 * reached through globals instead of members. The rooms reach these methods through sharedDialogs,
 * which InstallShellDialogs sets.
 */
#include "shell/shelldialogs.h"

#include "shell/choicedialogs.h"
#include "shell/environmentdialog.h"
#include "shell/facechoicedialog.h"
#include "shell/highscoresdialog.h"
#include "shell/logindialog.h"
#include "shell/mienwrightdialog.h"
#include "shell/mienwrightresource.h"
#include "shell/saverestoredialog.h"
#include "shell/seatdialogs.h"
#include "shell/settingsdialog.h"
#include "shell/setupwizard.h"
#include "shell/shell.h"
#include "shell/statisticsdialog.h"

// The plane is only compared with the slots, so one that is in none of them changes nothing.
void ShellDialogs::Forget(const gexPlane* dialog) {
  if (login == dialog) login = nullptr;
  if (wizard == dialog) wizard = nullptr;
  if (environment == dialog) environment = nullptr;
  if (saveRestore == dialog) saveRestore = nullptr;
  if (cards == dialog) cards = nullptr;
  if (backgrounds == dialog) backgrounds = nullptr;
}

// Takes the slot by reference so that the caller's own member is emptied; closing an empty slot
// does nothing.
template <typename Dialog>
void ShellDialogs::CloseSlot(Dialog*& slot) {
  if (!slot) return;
  slot->Dispose();
  slot = nullptr;
}

void ShellDialogs::ShowEnvironment() {
  if (!environment) {
    environment = new EnvironmentDialog();
    environment->CreateControls();
    environment->Center(0, 0);
  }
  environment->Show();
}

void ShellDialogs::CloseEnvironment() {
  CloseSlot(environment);
}

// The save flag reaches only the constructor: a dialog still in the slot runs again in the mode it
// was built with.
int32_t ShellDialogs::RunSaveRestore(bool save) {
  if (!saveRestore) {
    saveRestore = new SaveRestoreDialog(save);
    saveRestore->CreateControls();
    saveRestore->Center(0, 0);
  }
  return saveRestore->Run();
}

void ShellDialogs::CloseSaveRestore() {
  CloseSlot(saveRestore);
}

void ShellDialogs::ShowCards() {
  if (!cards) {
    cards = new CardsDialog();
    cards->CreateControls();
    cards->Center(0, 0);
  }
  cards->Show();
}

void ShellDialogs::CloseCards() {
  CloseSlot(cards);
}

void ShellDialogs::ShowBackgrounds() {
  if (!backgrounds) {
    backgrounds = new BackgroundsDialog();
    backgrounds->CreateControls();
    backgrounds->Center(0, 0);
  }
  backgrounds->Show();
}

void ShellDialogs::CloseBackgrounds() {
  CloseSlot(backgrounds);
}

// As with save and restore, the arguments count only when a new dialog is built.
int32_t ShellDialogs::RunLogin(bool atStart, bool signIn, int32_t game, int32_t variation,
                               bool forSeat) {
  if (!login) {
    login = new LoginDialog(atStart, signIn, game, variation, forSeat);
    login->CreateControls();
    login->Center(0, 0);
  }
  return login->Run();
}

void ShellDialogs::CloseLogin() {
  if (!login) return;
  login->Dispose();
  login = nullptr;
}

void ShellDialogs::ShowStatistics() {
  if (!gStatisticsDialog) {
    // The constructor stores the new dialog in gStatisticsDialog, which is why the global can be
    // shown below without an assignment here.
    auto* dialog = new StatisticsDialog();
    dialog->CreateControls();
    dialog->Center(0, 0);
  }
  gStatisticsDialog->Show();
}

// The sign-in, the wizard, save and restore and the face editor do not count here.
bool ShellDialogs::HoldsTheGame() {
  return settings || settingsSeats || gStatisticsDialog || environment || cards || backgrounds ||
         highScores;
}

void ShellDialogs::CloseStatistics() {
  if (!gStatisticsDialog) return;
  gStatisticsDialog->Dispose();
  gStatisticsDialog = nullptr;
}

void ShellDialogs::ShowSettings(int32_t page) {
  if (!settings) {
    // A room with an interface is needed only to build the dialog; one already open just changes
    // its page.
    if (!shell || !room || !shell->GetCurrentRoomInterface()) return;
    settings = new SettingsDialog();
    settingsSeats = settings;
    settings->CreateControls();
    settings->Center(0, 0);
  }
  settings->ShowPage(page);
}

// Empties the seats pointer even without a dialog, so seats set through SetSettingsSeats go too.
void ShellDialogs::CloseSettings() {
  if (settings) settings->Close();
  settings = nullptr;
  settingsSeats = nullptr;
}

FaceChoiceDialog* ShellDialogs::GetHumanSettings() {
  return settings ? settings->GetFaceDialog() : nullptr;
}

bool ShellDialogs::HasFaceParts() {
  MWResourceManager parts;
  return parts.HasFaceParts();
}

void ShellDialogs::RunFaceEditor(const char* faceFile) {
  if (gFaceEditor) return;
  auto* editor = new MienwrightDialog(new ResourcePartLists(new MWResourceManager()), faceFile);
  editor->CreateControls();
  editor->Open();
}

// The editor goes first, then the sign-in and the settings' face dialog reread the made faces
// before they come up again.
void ShellDialogs::CloseFaceEditor() {
  if (gFaceEditor) {
    gFaceEditor->Dispose();
    gFaceEditor = nullptr;
  }
  if (login) {
    login->RefreshMadeFaces();
    login->Run();
  }
  if (FaceChoiceDialog* face = GetHumanSettings()) {
    face->RefreshMadeFaces();
    face->Open();
  }
}

// Returns 0 whether or not the wizard ran.
int32_t ShellDialogs::RunSetupWizard(Player* player) {
  if (GetNumSetupWizardPages() <= 0) return 0;
  if (!wizard) {
    wizard = new SetupWizardDialog(player);
    wizard->CreateControls();
    wizard->Center(0, 0);
  }
  wizard->Run();
  return 0;
}

void ShellDialogs::CloseSetupWizard() {
  if (!wizard) return;
  wizard->Dispose();
  wizard = nullptr;
}

void ShellDialogs::ShowHighScores(bool animated, int32_t step) {
  if (!highScores) {
    if (!shell || !shell->pMainPlane) return;
    highScores = new HighScoresDialog();
    if (!highScores->Build(shell->pMainPlane)) {
      // A board that could not be built is deleted at once, so the next request starts afresh.
      CloseHighScores();
      return;
    }
  }
  highScores->ShowStep(animated, step);
}

void ShellDialogs::CloseHighScores() {
  delete highScores;
  highScores = nullptr;
}

void ShellDialogs::OnHighScoresClick(gexEvent* event) {
  // The board must handle the click before it is deleted below.
  if (highScores) highScores->OnClick(event);
  CloseHighScores();
}

void ForgetShellDialog(const gexPlane* dialog) {
  // The cast gives null when another kind of door, or none, is installed, and then nothing is
  // forgotten.
  if (auto* dialogs = dynamic_cast<ShellDialogs*>(sharedDialogs)) dialogs->Forget(dialog);
}

void InstallShellDialogs() {
  static ShellDialogs dialogs;
  sharedDialogs = &dialogs;
}
