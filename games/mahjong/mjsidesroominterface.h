// Zozeviv Orudi's registration with the shell: game 2 of the game table, one player, its 32-byte
// block of the player file with the options and statistics (a block of zeros is the defaults), its
// statistics page and its menu.
#pragma once

#include <cstdint>
#include <string>

#include "games/mahjong/mahjongroominterface.h"

class MJSidesRoomInterface : public MahjongRoomInterface {
 public:
  MJSidesRoomInterface();
  Room* CreateRoom() override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
};
