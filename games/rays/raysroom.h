// Rays' room: it owns the game's objects, runs the rules through its script, turns keys, buttons
// and commands into the game's moves, and builds the game's page of the settings dialog.
#pragma once

#include <cstdint>

#include "games/rays/raysgame.h"
#include "gexlib/gexscript.h"
#include "shell/room.h"

class SettingsDialog;

// The options of the settings dialog's game page.
enum RaysOption : int32_t {
  RAYS_OPTION_DIFFICULTY = 0,
  RAYS_OPTION_NODES = 1,
  RAYS_OPTION_GUESS_TYPE = 2,
  RAYS_OPTION_RAY_LIMIT = 3,
  RAYS_OPTION_HELP = 4,
};

// State 0 shows the board; state 1 runs the game's stage, and the game sets it again whenever
// it should go on.
class RaysRoomScript : public gexScript {
 public:
  void ChangeState() override;
};

class RaysRoom : public PuzzleRoom {
 public:
  RaysRoom();
  ~RaysRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  void OnButton(int32_t id) override;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  void UpdateMenuItems() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override;
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  bool ShowsCharacters() override { return true; }
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void OnPlayersChanged(bool flag, int32_t characterId) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;
  Character* GetActiveCharacter() override;

  void ResetSecondCounter() { ticks_ = 0; }
  RaysShellHost& GetHost() { return host_; }

 private:
  // The options the page's controls hold.
  RaysOptions ReadSettingsControls(SettingsDialog* dialog) const;
  void BlinkFaceFrames();
  // Whether a point of the main plane lies on the board of a player in the game, edges included.
  bool IsOnABoard(int32_t x, int32_t y) const;

  RaysShellHost host_;
  int32_t ticks_ = 0;
  // The open settings dialog and its help box, while the dialog shows the game page.
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
};
