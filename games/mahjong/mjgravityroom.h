// Rezorav Ezozedu's room: it owns the game's objects, runs the game's steps through its script,
// stands for the game's host (the shell's sounds, dialogs, statistics and high scores), turns keys
// and the undo command into moves, and builds the game's page of the settings dialog.
#pragma once

#include <cstdint>

#include "games/mahjong/mahjongroombase.h"
#include "games/mahjong/model/mjgravityblock.h"
#include "games/mahjong/model/mjgravitygame.h"

class MJGravityDisplay;
class MJGravityRoom;

// Rezorav Ezozedu is game 3 of the game table.
constexpr int32_t MJG_GAME_INDEX = 3;
constexpr int32_t MJG_GAME_NUMBER = 3005003;
// The Games-menu entry's command. It is not the game's number: that number is Redived Izivi's
// Remove Pair, and the shell takes an item's text from the first game that defines its command.
constexpr int32_t MJG_CMD_GAMES_MENU = 3005014;
constexpr int32_t MJG_MENU_GAME = 3005005;

// The room's objects while the room exists; the room sets and clears them.
extern MJGravityRoom* mjGravityRoom;
extern MJGravityState* mjGravityState;
extern MJGravityGame* mjGravityGame;
extern MJGravityDisplay* mjGravityDisplay;

// The signed-in player's block, read (the defaults without one) and written back with the player.
MJGravityBlock ReadSignedInGravityBlock();
void WriteSignedInGravityBlock(const MJGravityBlock& block);

// The options of the settings dialog's game page.
enum MJGravityOption : int32_t {
  MJGOPTION_TYPE = 0,
  MJGOPTION_COLORS = 1,
  MJGOPTION_MINIMUM = 2,
  MJGOPTION_TILE_SET = 3,
  MJGOPTION_GENERAL = 4,
  MJGOPTION_HELP = 5,
};

class MJGravityRoom : public MahjongRoomBase, public MJGravityHost {
 public:
  MJGravityRoom();
  ~MJGravityRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
  void Doit() override;
  bool GetMenuBar(int32_t* x, int32_t* y, const gexRoom::MenuBarEntry** entries) override;
  bool OnMenuBarBuilt() override;
  void OnMenuCommand(int32_t command, int32_t menu) override;
  void UpdateMenuItems() override;
  void RefreshDisplay() override;
  bool IsGameOver() override;
  void StartNewGame(bool confirmed) override;
  int32_t GetSaveStateSize() override { return int32_t(MJ_GRAVITY_SAVE_BYTES); }
  void SaveState(uint8_t* buffer) override;
  void RestoreState(const uint8_t* buffer) override;
  bool HandlesRestartConfirmation() override { return false; }
  void CreateSettingsControls(gexTab* gamePage, gexTab* playersPage, SettingsDialog* dialog,
                              int32_t baseId) override;
  void OnSettingsButton(SettingsDialog* dialog, int32_t baseId, int32_t id) override;
  void ApplySettings(SettingsDialog* dialog, int32_t baseId) override;
  bool SettingsNeedNewGame(SettingsDialog* dialog, int32_t baseId) override;
  void UpdateSettingsRollover(gexEvent* event, gexText* helpText) override;
  void CloseSettingsDialog(int32_t result) override;
  void FillGettingStarted(GettingStartedDialog* dialog) override;
  void OnGameStep() override;
  void OnPlayersChanged(bool flag, int32_t characterId) override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;

  // The room picture of the tile set.
  void UpdateRoomPicture();
  // Runs the script as the room script's sub-script; the game's step follows when it ends.
  void RunStepScript(gexScript* stepScript);
  gexScript* GetRoomScript() const { return script; }

  // MJGravityHost
  void CueGameStep() override;
  void RunRemoveTilesScript() override;
  void RunDropDraggedTileScript() override;
  void EnableCommand(int32_t command, bool enabled) override {
    MahjongRoomBase::EnableCommand(command, enabled);
  }
  void PlayWav(int32_t sound) override { MahjongRoomBase::PlayWav(sound); }
  void Refresh() override;
  void StopAnimations() override;
  void PlayWinAnimation() override { MahjongRoomBase::PlayWinAnimation(); }
  void ShowFinalScore() override;
  void ShowReplayDialog() override;
  bool HasHighScores() override;
  void ShowHighScores() override;
  MJGravityStatistics* GetStatistics(bool royale) override;
  void SaveStatistics() override;

 private:
  void CreateGameObjects();
  void DestroyGameObjects();
  MJGravityOptions ReadSettingsControls(SettingsDialog* dialog) const;
  void EnableRegularOptions(SettingsDialog* dialog, bool enabled);

  MJGravityBlock statsBlock_;
  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
};
