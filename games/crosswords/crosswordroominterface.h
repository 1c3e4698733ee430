// Crosswords' registration with the shell: game 1 of the game table, its one- or two-player
// start, its block of the player file, its statistics page and menus.
#pragma once

#include <cstdint>
#include <string>

#include "shell/shell.h"

class CrossWordRoomInterface : public RoomInterface {
 public:
  Room* CreateRoom() override;
  std::string GetGameName() override;
  bool CopyGameName(char* buffer, std::size_t capacity) override;
  int32_t GetStringTable() override { return 3302000; }
  const char* GetShortName() override { return "crsw"; }
  const char* const* GetResourceArchives() override;
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 2; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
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

  // -1 until a game is started, then 1 or 2.
  int32_t GetPlayerCount() const { return playerCount_; }
  void SetPlayerCount(int32_t count) { playerCount_ = count; }

 private:
  int32_t playerCount_ = -1;
  MenuBarEntry menuBarEntry_ = {0, 0, 0};
  bool menuBarEntryMade_ = false;
};
