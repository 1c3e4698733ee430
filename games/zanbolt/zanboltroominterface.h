// Zanbolt's registration with the shell: game 14 of the game table, its one player, its block of
// the player file with the statistics page, its menu with the pause command, and its high scores.
#pragma once

#include <cstdint>
#include <string>

#include "games/zanbolt/model/zanboltpictures.h"
#include "shell/shell.h"

class ZanboltRoomInterface : public RoomInterface {
 public:
  Room* CreateRoom() override;
  std::string GetGameName() override;
  int32_t GetStringTable() override { return 3601000; }
  const char* GetShortName() override { return "zanbolt"; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  int32_t GetGameDataSize() override;
  bool SetDefaultGameData(uint8_t* block) override;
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

  bool HasHighScores() override { return true; }
  int32_t GetNumHighScoreTables() override { return 1; }
  // The default table's rows 0 (best) to 9; -1 for any other row.
  int32_t GetDefaultHighScore(int32_t table, int32_t row) override;
  int32_t GetCurrentHighScoreTable() override { return 0; }
  const char* GetHighScoreFileName() override { return "zbolt"; }
  int32_t GetSeatScore(int32_t seat) override;
  int32_t GetScoreTagX() override { return 346; }
  int32_t GetScoreTagY() override { return 582; }
  // Two pages: the controls and pills, then what flies and walks in the field.
  int32_t GetLegend() override { return ZANBOLT_PICTURE_LEGEND; }
  const int32_t* GetLegendPictures() override { return kLegend; }

 private:
  static constexpr int32_t kLegend[3] = {ZANBOLT_PICTURE_LEGEND, ZANBOLT_PICTURE_LEGEND + 1, 0};
  MenuBarEntry menuBarEntry_ = {-1, 0, 0};
};
