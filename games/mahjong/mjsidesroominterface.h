// Zozeviv Orudi's registration with the shell: game 2 of the game table, one player, its 32-byte
// block of the player file with the options and statistics (a block of zeros is the defaults), its
// statistics page and its menu.
#pragma once

#include <cstdint>
#include <string>

#include "shell/shell.h"

class MJSidesRoomInterface : public RoomInterface {
 public:
  Room* CreateRoom() override;
  std::string GetGameName() override;
  int32_t GetStringTable() override { return 3604000; }
  const char* GetShortName() override { return "mjs"; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  int32_t GetGameDataSize() override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
  bool OnStatisticsGameSelect(int32_t itemId) override;
  const MenuItemDefinition* GetGamesMenuEntry() override;
  const MenuBarEntry* GetMenuBarEntry(int32_t menu) override;
  const MenuDefinition* GetMenuDefinitions() override;
  const MenuItemDefinition* GetMenuItemDefinitions() override;
  bool StartGame(int32_t game, int32_t variation) override;

 private:
  MenuBarEntry menuBarEntry_ = {-1, 0, 0};
};
