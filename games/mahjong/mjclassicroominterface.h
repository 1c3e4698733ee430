// Redived Izivi's registration with the shell: game 5 of the game table, its one or two players
// or the layout maker, its block of the player file, its statistics page and menus.
#pragma once

#include <cstdint>

#include "games/mahjong/mahjongroominterface.h"

class MJMahjongRoomInterface : public MahjongPlayersRoomInterface {
 public:
  MJMahjongRoomInterface();
  Room* CreateRoom() override;
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
  // The game's menu and, in the layout maker, the maker's menu in the File menu's place.
  const MenuBarEntry* GetMenuBarEntry(int32_t menu) override;
  bool OnMenuCommand(int32_t command, int32_t menu) override;
  bool StartGame(int32_t game, int32_t variation) override;
  // One player, two players or the layout maker.
  void CreateSelectChoices(GameSelectDialog* dialog) override;
  void StartChoice(int32_t choice) override;

 protected:
  int32_t PlayersOf(int32_t variation) override;
  // The layout maker seats one player whatever the stored count.
  bool StoredCountSeatsTwo() override;

 private:
  MenuBarEntry menuBarEntry_ = {-1, 0, 0};
  MenuBarEntry makerBarEntry_ = {-1, 0, 0};
};
