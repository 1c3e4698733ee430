// Word Search's registration with the shell: game 15 of the game table, its player block, the
// one- or two-player choice, its menus and its statistics page.
#pragma once

#include <cstdint>
#include <string>

#include "shell/gameselect.h"
#include "shell/shell.h"

// Word Search's place in the game table and its menus.
constexpr int32_t WS_GAME_INDEX = 15;
constexpr int32_t WS_ROOM_NUMBER = 3307000;
constexpr int32_t WS_MENU_GAMES_ENTRY = 3307000;
constexpr int32_t WS_MENU_GAME = 3307006;

// The one- or two-player choice before a game.
class WordSearchesPuzzleGamesDialog : public GameSelectDialog {
 public:
  WordSearchesPuzzleGamesDialog();
  ~WordSearchesPuzzleGamesDialog() override;
  void CreateControls() override;
  void OnButton(int32_t id) override;
};
extern WordSearchesPuzzleGamesDialog* gWordSearchGamesDialog;

class WordSearchRoomInterface : public RoomInterface {
 public:
  Room* CreateRoom() override;
  std::string GetGameName() override;
  bool CopyGameName(char* buffer, std::size_t capacity) override;
  int32_t GetStringTable() override { return WS_ROOM_NUMBER; }
  int32_t GetRoomNumber() const { return WS_ROOM_NUMBER; }
  const char* GetShortName() override { return "wsrch"; }
  const char* const* GetResourceFolders() override;
  const char* const* GetResourceArchives() override;
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 2; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t count) override;
  int32_t GetGameDataSize() override;
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool SelectVariation() override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
  bool OnStatisticsGameSelect(int32_t itemId) override;
  bool OnStatisticsCheckBox(int32_t /*id*/) override { return false; }
  bool OnStatisticsSpinBox(int32_t /*id*/) override { return false; }
  const MenuItemDefinition* GetGamesMenuEntry() override;
  const MenuBarEntry* GetMenuBarEntry(int32_t menu) override;
  const MenuDefinition* GetMenuDefinitions() override;
  const MenuItemDefinition* GetMenuItemDefinitions() override;
  bool OnMenuCommand(int32_t command, int32_t menu) override;
  bool StartGame(int32_t game, int32_t variation) override;

  // 1 or 2: the variation of the last start.
  int32_t GetPlayerCount() const { return playerCount_; }
  void SetPlayerCount(int32_t count) { playerCount_ = count == 2 ? 2 : 1; }

 private:
  int32_t playerCount_ = 1;
  MenuBarEntry menuBarEntry_ = {0, 0, 0};
  bool menuBarEntryMade_ = false;
};

// The registration of the shell's game table; null when the shell has none.
WordSearchRoomInterface* WordSearchRegistration();
