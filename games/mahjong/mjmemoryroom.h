// Raziriz Edodiv's room: it owns the game's objects, runs the game's steps through its script,
// stands for the game's host (the player's options, the seats, chance and sounds), blinks the
// plaque of the player on turn and builds the game's page of the settings dialog.
#pragma once

#include <cstdint>

#include "games/mahjong/mahjongroombase.h"
#include "games/mahjong/model/mjmemorysettings.h"
#include "games/mahjong/model/mjmemorystate.h"

class MJMemoryDisplay;
class MJMemoryGame;
class MJMemoryRoom;

// Raziriz Edodiv is game 8 of the game table.
constexpr int32_t MJM_GAME_INDEX = 8;
constexpr int32_t MJM_GAME_NUMBER = 3005002;
// The commands of the Games menu's entry: its submenu's one and two players.
constexpr int32_t MJMCMD_MENU = 3005013;
constexpr int32_t MJMMENU_SUBMENU = 3005016;
constexpr int32_t MJMCMD_ONE_PLAYER = 3005019;
constexpr int32_t MJMCMD_TWO_PLAYERS = 3005020;
// The other mahjong games' commands, which the room enables.
constexpr int32_t MJMCMD_GRAVITY = 3005014;
// The variations the room interface starts.
constexpr int32_t MJM_VARIATION_ONE_PLAYER = 4;
constexpr int32_t MJM_VARIATION_TWO_PLAYERS = 5;

// The room's objects while the room exists; the room sets and clears them.
extern MJMemoryRoom* mjMemoryRoom;
extern MJMemoryState* mjMemoryState;
extern MJMemoryGame* mjMemoryGame;
extern MJMemoryDisplay* mjMemoryDisplay;

// The options of the settings dialog's game page.
enum MJMemoryOption : int32_t {
  MJMOPTION_PEEK = 0,
  MJMOPTION_TILE_SET = 1,
  MJMOPTION_PAIRS = 2,
  MJMOPTION_GRID = 3,
  MJMOPTION_HELP = 4,
};

class MJMemoryRoom : public MahjongRoomBase, public MJMemoryHost {
 public:
  MJMemoryRoom();
  ~MJMemoryRoom() override;

  void Init() override;
  void Doit() override;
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
  void OnGameStep() override;
  int32_t GetPlaqueView(bool /*lit*/) override { return 0; }
  bool AcceptsSavedSeat(int32_t /*seat*/) override { return true; }
  Character* GetActiveCharacter() override;
  int32_t GetCharacterX(int32_t seat) override;
  int32_t GetCharacterY(int32_t seat) override;

  // The room picture of the tile set.
  void UpdateRoomPicture();
  // Runs the game's step after that many ticks.
  void CueGameStep(int32_t ticks);
  // Runs a timed part of a step in the room script's place; the step follows when it ends.
  void RunStepScript(gexScript* sub);
  // Ends a running step script and the room script's wait.
  void StopStepScript();
  // The signed-in player's block, read whole, and written back with the player file saved.
  MJMemorySettings ReadSettings();
  void WriteSettings(const MJMemorySettings& settings);

  // MJMemoryHost
  int32_t GetNumPlayersInGame() override;
  bool IsSeatOccupied(int32_t seat) override;
  MJMemoryOptions GetOptions() override;
  int32_t RandomInt(int32_t n) override { return MahjongRoomBase::RandomInt(n); }
  void PlayWav(int32_t sound) override { MahjongRoomBase::PlayWav(sound); }

 private:
  void CreateGameObjects();
  void DestroyGameObjects();
  bool IsSolo() { return GetNumPlayersInGame() < 2; }
  void BlinkPlaques();

  SettingsDialog* settings_ = nullptr;
  gexText* settingsHelp_ = nullptr;
  bool blinkOn_ = false;
  uint32_t lastBlink_ = 0;
};
