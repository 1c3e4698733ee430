// Orbelle's registration with the shell: its room, names, player block, statistics page, menus and
// three high-score tables (one per skill).
#pragma once

#include <cstdint>
#include <string>

#include "shell/shell.h"

// The shell's table holds one object of this class for the game, and GameIndex finds its row by
// the object's address. It keeps no game progress of its own: scores and skill are read from the
// room's state or the player's block on request.
class OrbelleRoomInterface : public RoomInterface {
 public:
  // Serves as string table number and as the item id that OnStatisticsGameSelect accepts; it
  // equals the number in the game's row of kGameRows.
  static constexpr int32_t NUMBER = 3603000;
  static constexpr int32_t LEGEND = 3603026;
  static constexpr int32_t SCORE_TAG_FONT = 141;
  static constexpr int32_t SCORE_TAG_BACKGROUND = 3603520;

  Room* CreateRoom() override;
  std::string GetGameName() override;
  int32_t GetStringTable() override { return NUMBER; }
  // Must agree with the shortName of the game's row, since saved games are named after it.
  const char* GetShortName() override { return "orbel"; }
  const char* const* GetResourceFolders() override;
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  // Must agree with the row's blockSize, 168, because player files place their blocks by that
  // size.
  int32_t GetGameDataSize() override;
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
  bool OnStatisticsGameSelect(int32_t itemId) override;
  bool OnStatisticsCheckBox(int32_t id) override;
  bool OnStatisticsSpinBox(int32_t /*id*/) override { return false; }
  int32_t GetLegend() override { return LEGEND; }
  const MenuItemDefinition* GetGamesMenuEntry() override;
  const MenuBarEntry* GetMenuBarEntry(int32_t id) override;
  const MenuDefinition* GetMenuDefinitions() override;
  const MenuItemDefinition* GetMenuItemDefinitions() override;
  bool OnMenuCommand(int32_t command, int32_t menu) override;
  bool HasHighScores() override { return true; }
  const char* GetHighScoreTableName() override;
  // Has to match the number of rows in kDefaultScores.
  int32_t GetNumHighScoreTables() override { return 3; }
  int32_t GetDefaultHighScore(int32_t table, int32_t row) override;
  int32_t GetCurrentHighScoreTable() override;
  const char* GetHighScoreFileName() override { return "orbel"; }
  int32_t GetSeatScore(int32_t seat) override;
  int32_t GetScoreTagFont() override { return SCORE_TAG_FONT; }
  int32_t GetScoreTagBackground() override { return SCORE_TAG_BACKGROUND; }

 private:
  // The game's index in the shell's table; -1 when the shell does not list it.
  int32_t GameIndex() const;
  void FillStatisticsValues(StatisticsDialog* dialog, const uint8_t* block, int32_t skill);

  MenuBarEntry menuBar_ = {-1, 0, 0};
  // Owns the characters that GetHighScoreTableName hands out, so its pointer lasts only until the
  // next call replaces the text.
  std::string tableName_;
};
