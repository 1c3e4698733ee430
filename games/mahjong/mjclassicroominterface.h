// Redived Izivi's registration with the shell: game 5 of the game table, its players, its block
// of the player file, its statistics page and menus, and the dialog that asks for one or two
// players.
#pragma once

#include <cstdint>
#include <string>

#include "shell/gameselect.h"
#include "shell/shell.h"

class MJMahjongRoomInterface;

// Asks whether one player plays alone, two against each other, or the player makes a layout.
class MahjongGameSelectDialog : public GameSelectDialog {
 public:
  explicit MahjongGameSelectDialog(MJMahjongRoomInterface* owner) : owner_(owner) {}
  void CreateControls() override;
  void OnButton(int32_t id) override;

 private:
  MJMahjongRoomInterface* owner_;
};

class MJMahjongRoomInterface : public RoomInterface {
 public:
  Room* CreateRoom() override;
  std::string GetGameName() override;
  int32_t GetStringTable() override { return 3005000; }
  const char* GetShortName() override { return "mahj"; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 2; }
  // Exactly the variation's number of players (the stored choice for -1), all of them human.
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

  // The dialog has closed.
  void ForgetSelectDialog() { selectDialog_ = nullptr; }

 private:
  MahjongGameSelectDialog* selectDialog_ = nullptr;
  MenuBarEntry menuBarEntry_ = {-1, 0, 0};
  MenuBarEntry makerBarEntry_ = {-1, 0, 0};
};

// The streak's text on the statistics page: its length and the word for wins or losses.
std::string FormatMahjongStreak(int32_t streak);
