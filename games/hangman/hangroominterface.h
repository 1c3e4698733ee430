// Hangman's registration with the shell: game 4 of the game table, its player block, variation
// dialog, menus and statistics page.
#pragma once

#include <cstdint>
#include <string>

#include "shell/shell.h"

// One object answers the shell's questions about the game through its RoomInterface overrides and
// keeps the few values that must outlast a single call: the variation, two statistics numbers and
// a menu bar entry.
class HangmanRoomInterface : public RoomInterface {
 public:
  HangmanRoomInterface() = default;

  Room* CreateRoom() override;
  std::string GetGameName() override;
  bool CopyGameName(char* buffer, std::size_t capacity) override;
  // This literal is written again in GetRoomNumber, and neither is derived from the other, so
  // changing one leaves the other behind.
  int32_t GetStringTable() override { return 3304000; }
  int32_t GetRoomNumber() const { return 3304000; }
  const char* GetShortName() override { return "hang"; }
  const char* const* GetResourceFolders() override;
  const char* const* GetResourceArchives() override;
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override;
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
  bool OnStatisticsSpinBox(int32_t id) override;
  const MenuItemDefinition* GetGamesMenuEntry() override;
  const MenuBarEntry* GetMenuBarEntry(int32_t menu) override;
  const MenuDefinition* GetMenuDefinitions() override;
  const MenuItemDefinition* GetMenuItemDefinitions() override;
  bool OnMenuCommand(int32_t command, int32_t menu) override;
  bool StartGame(int32_t game, int32_t variation) override;

  int32_t GetVariation() const { return variation_; }
  int32_t GetStatsPuzzles() const { return statsPuzzles_; }

 private:
  // Refills the page's values from the shown player's block.
  void FillValues(StatisticsDialog* dialog);

  int32_t variation_ = 0;
  // This and statsRounds_ start at -1, which stays distinct from a real 0. GetStatsPuzzles passes
  // the -1 on unchanged, so its callers have to be ready for it.
  int32_t statsPuzzles_ = -1;
  int32_t statsRounds_ = -1;
  // GetMenuBarEntry returns a pointer, so an entry kept in the object stays valid after the call,
  // as a local one would not.
  MenuBarEntry menuBarEntry_ = {0, 0, 0};
  bool menuBarEntryMade_ = false;
};
