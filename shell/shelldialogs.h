// The shared dialogs this product has (sign-in and face editor), installed as the rooms' door.
#pragma once

#include "shell/room.h"

class BackgroundsDialog;
class CardsDialog;
class EnvironmentDialog;
class HighScoresDialog;
class LoginDialog;
class SaveRestoreDialog;
class SettingsDialog;
class gexPlane;
class SetupWizardDialog;

// The dialogs of the shell's second share that this product has: the sign-in, settings,
// statistics, environment, save and restore, card and background dialogs and the high-score board,
// each in its one shared slot. The open settings dialog's seats are what the sign-in fills, and its
// face dialog is the one the face editor updates.
// The slots live in a static that outlasts the shell: each empties itself as its dialog goes, so
// nothing is ended twice at exit.
class ShellDialogs : public SharedDialogs {
 public:
  int32_t RunLogin(bool atStart, bool signIn, int32_t game, int32_t variation,
                   bool forSeat) override;
  bool IsLoginOpen() override { return login != nullptr; }
  void CloseLogin() override;
  void ShowEnvironment() override;
  void CloseEnvironment() override;
  // Only a game room has settings to show.
  void ShowSettings(int32_t page) override;
  bool IsSettingsOpen() override { return settings != nullptr || settingsSeats != nullptr; }
  void CloseSettings() override;
  void ShowStatistics() override;
  void CloseStatistics() override;
  bool HasFaceParts() override;
  void RunFaceEditor(const char* faceFile) override;
  void CloseFaceEditor() override;
  // Only a shell with wizard pages opens the wizard.
  int32_t RunSetupWizard(Player* player) override;
  void CloseSetupWizard() override;
  void ShowBackgrounds() override;
  void CloseBackgrounds() override;
  void ShowCards() override;
  void CloseCards() override;
  int32_t RunSaveRestore(bool save) override;
  void CloseSaveRestore() override;
  // Makes the board on the main plane once (when its table can be read), then shows it as the
  // animated flag and step say.
  void ShowHighScores(bool animated, int32_t step) override;
  bool IsHighScoresOpen() override { return highScores != nullptr; }
  bool HoldsTheGame() override;
  void CloseHighScores() override;
  void OnHighScoresClick(gexEvent* event) override;

  SettingsSeats* GetSettingsSeats() override { return settingsSeats; }
  FaceChoiceDialog* GetHumanSettings() override;
  // Stands another seats' door in for the settings dialog's (the sign-in's tests).
  void SetSettingsSeats(SettingsSeats* seats) { settingsSeats = seats; }

  // A dialog that goes (the room deletes its planes as it goes) leaves its slot empty.
  void Forget(const gexPlane* dialog);

  LoginDialog* GetLogin() const { return login; }
  SettingsDialog* GetSettings() const { return settings; }
  SetupWizardDialog* GetWizard() const { return wizard; }
  HighScoresDialog* GetHighScores() const { return highScores; }
  EnvironmentDialog* GetEnvironment() const { return environment; }
  SaveRestoreDialog* GetSaveRestore() const { return saveRestore; }
  CardsDialog* GetCards() const { return cards; }
  BackgroundsDialog* GetBackgrounds() const { return backgrounds; }

 private:
  // Disposes of the dialog in the slot and empties it.
  template <typename Dialog>
  static void CloseSlot(Dialog*& slot);

  LoginDialog* login = nullptr;
  EnvironmentDialog* environment = nullptr;
  SaveRestoreDialog* saveRestore = nullptr;
  CardsDialog* cards = nullptr;
  BackgroundsDialog* backgrounds = nullptr;
  SetupWizardDialog* wizard = nullptr;
  HighScoresDialog* highScores = nullptr;
  SettingsDialog* settings = nullptr;
  SettingsSeats* settingsSeats = nullptr;
};

// Empties the product's slot that holds the dialog, when the product's dialogs are the room's door.
void ForgetShellDialog(const gexPlane* dialog);

// Makes the product's dialogs the room's door to them (once, for the program's life).
void InstallShellDialogs();
