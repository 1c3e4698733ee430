// Rezorav Ezozedu's registration with the shell: game 3 of the game table, one player, its block
// of the player file, its statistics page of Regular and Royale games, its menu and its two
// high-score tables.
#pragma once

#include <cstdint>
#include <string>

#include "games/mahjong/mahjongroominterface.h"

class MJGravityRoomInterface : public MahjongRoomInterface {
 public:
  MJGravityRoomInterface();
  Room* CreateRoom() override;
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
  bool OnMenuCommand(int32_t command, int32_t menu) override;
  bool StartGame(int32_t game, int32_t variation) override;

  bool HasHighScores() override { return true; }
  bool ShowsHighScoresOnce() override { return true; }
  int32_t GetNumHighScoreTables() override { return 2; }
  int32_t GetCurrentHighScoreTable() override;
  const char* GetHighScoreTableName() override;
  int32_t GetDefaultHighScore(int32_t table, int32_t row) override;
  const char* GetHighScoreFileName() override { return "grav"; }
  int32_t GetSeatScore(int32_t seat) override;
  int32_t GetScoreTagFont() override { return 140; }

 private:
  std::string tableName_;
};
