// Anagrams' registration with the shell: game 0 of the game table, its player, its block of the
// player file, its statistics page and menus.
#pragma once

#include <cstdint>
#include <string>

#include "shell/shell.h"

class AnagramsRoomInterface : public RoomInterface {
 public:
  Room* CreateRoom() override;
  std::string GetGameName() override;
  int32_t GetStringTable() override { return 3305000; }
  const char* GetShortName() override { return "anag"; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  int32_t GetGameDataSize() override;
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool SelectVariation() override { return false; }
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
  bool OnStatisticsGameSelect(int32_t itemId) override;
  bool OnStatisticsCheckBox(int32_t id) override;
  bool OnStatisticsSpinBox(int32_t /*id*/) override { return false; }
  const MenuItemDefinition* GetGamesMenuEntry() override;
  const MenuBarEntry* GetMenuBarEntry(int32_t menu) override;
  const MenuDefinition* GetMenuDefinitions() override;
  const MenuItemDefinition* GetMenuItemDefinitions() override;

 private:
  // Writes the four figures of the shown difficulty for the page's player.
  void WriteStatisticsValues(StatisticsDialog* dialog);

  // The difficulty the statistics page shows, kept for the whole run; -1 until first needed.
  int32_t statisticsDifficulty_ = -1;
  MenuBarEntry menuBarEntry_ = {-1, 0, 0};
};
