// Flindle's registration with the shell: game 9 of the game table, its players, its block of the
// player file, its statistics page and menus, and the dialog that asks for one or two players.
#pragma once

#include <cstdint>
#include <string>

#include "shell/gameselect.h"
#include "shell/shell.h"

class FlindleRoomInterface;

// Asks whether one player plays or two against each other.
class FlindleGameSelectDialog : public GameSelectDialog {
 public:
  explicit FlindleGameSelectDialog(FlindleRoomInterface* owner) : owner_(owner) {}
  void CreateControls() override;
  void OnButton(int32_t id) override;

 private:
  FlindleRoomInterface* owner_;
};

class FlindleRoomInterface : public RoomInterface {
 public:
  Room* CreateRoom() override;
  std::string GetGameName() override;
  int32_t GetStringTable() override { return 3014000; }
  const char* GetShortName() override { return "flndl"; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 2; }
  // Exactly the variation's number of players, all of them human.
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
  int32_t GetLegend() override { return 3014009; }
  const MenuItemDefinition* GetGamesMenuEntry() override;
  const MenuBarEntry* GetMenuBarEntry(int32_t menu) override;
  const MenuDefinition* GetMenuDefinitions() override;
  const MenuItemDefinition* GetMenuItemDefinitions() override;
  bool OnMenuCommand(int32_t command, int32_t menu) override;
  bool StartGame(int32_t game, int32_t variation) override;

  FlindleGameSelectDialog* GetSelectDialog() const { return selectDialog_; }
  void ForgetSelectDialog() { selectDialog_ = nullptr; }

 private:
  FlindleGameSelectDialog* selectDialog_ = nullptr;
  MenuBarEntry menuBarEntry_ = {-1, 0, 0};
};
