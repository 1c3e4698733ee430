// Raziriz Edodiv's registration with the shell: game 8 of the game table, its one or two players,
// its block of the player file, its statistics page, its Games-menu entry and the choices of its
// select dialog.
#pragma once

#include <cstdint>

#include "games/mahjong/mahjongroominterface.h"

class MJMemoryRoomInterface : public MahjongPlayersRoomInterface {
 public:
  MJMemoryRoomInterface();
  Room* CreateRoom() override;
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
  bool OnMenuCommand(int32_t command, int32_t menu) override;
  bool StartGame(int32_t game, int32_t variation) override;
  // One player or two.
  void CreateSelectChoices(GameSelectDialog* dialog) override;
  void StartChoice(int32_t choice) override;

 protected:
  int32_t PlayersOf(int32_t variation) override;
};
