// The solitaire engine's registration as game 12: its room, names, player limits and block, its
// statistics page, menus, arcade high-score tables and reward triggers.
#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexlistbox.h"
#include "shell/shell.h"

class StatisticsDialog;

constexpr int32_t SOL_STRING_TABLE = 3101000;
// The Games menu's entry opens the arcade games' menu; its items are the commands of their types.
constexpr int32_t SOL_MENU_ARCADE_GAMES = 3101000;
constexpr int32_t SOL_MENU_UNDO = 3101001;
constexpr int32_t SOL_MENU_STATISTICS_GROUPS = 3101056;
constexpr int32_t SOL_CMD_GROUP_ONE_DECK = 3101057;
constexpr int32_t SOL_CMD_GROUP_TWO_DECKS = 3101058;
constexpr int32_t SOL_CMD_GROUP_ARCADE = 3101059;
constexpr int32_t SOL_NUM_REWARD_TRIGGERS = 50;
constexpr int32_t SOL_FIRST_REWARD_ID = 97;
constexpr int32_t SOL_REWARD_VALUE = 200;
// The reward text is formatted into a buffer of this size.
constexpr int32_t SOL_REWARD_TEXT_BYTES = 68;

// A row of the statistics page's list: one game type.
class SolitaireStatsListBoxItem : public gexListBoxItem {
 public:
  explicit SolitaireStatsListBoxItem(int32_t gameType) : type(gameType) {}
  int32_t GetGameType() const { return type; }

 private:
  int32_t type;
};

// The page's list of game types: choosing one shows its figures.
class StatisticsSolitaireGamesListBox : public gexListBox {
 public:
  void NotifySelectionChanged() override;
};

class SolitaireRoomInterface : public RoomInterface {
 public:
  Room* CreateRoom() override;
  std::string GetGameName() override;
  int32_t GetStringTable() override { return SOL_STRING_TABLE; }
  const char* GetShortName() override { return "sol"; }
  const char* const* GetResourceArchives() override;
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 4; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  int32_t GetGameDataSize() override;
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override;
  bool ClearStatistics(uint8_t* block) override;
  bool SelectVariation() override;
  bool FillStatisticsPage(StatisticsDialog* dialog, Player* player) override;
  bool ClearStatisticsPage(StatisticsDialog* dialog) override;
  bool OnStatisticsGameSelect(int32_t command) override;
  const MenuItemDefinition* GetGamesMenuEntry() override;
  const MenuDefinition* GetMenuDefinitions() override;
  const MenuItemDefinition* GetMenuItemDefinitions() override;
  bool OnMenuCommand(int32_t command, int32_t menu) override;
  bool StartGame(int32_t game, int32_t type) override;
  bool HasHighScores() override { return true; }
  bool ShowsHighScoresOnce() override { return true; }
  std::string GetCurrentGameName() override;
  int32_t GetNumHighScoreTables() override { return 5; }
  int32_t GetDefaultHighScore(int32_t table, int32_t row) override;
  int32_t GetCurrentHighScoreTable() override;
  const char* GetHighScoreFileName() override { return "solarc"; }
  int32_t GetSeatScore(int32_t seat) override;
  int32_t GetScoreTagFont() override { return 144; }
  int32_t GetRewardValue(int32_t rewardId) override;
  std::string GetRewardTriggerText(int32_t rewardId, bool* found) override;
  int32_t GetNumRewardTriggers() override { return SOL_NUM_REWARD_TRIGGERS; }
  bool GetRewardTrigger(int32_t rewardId, uint8_t* record) override;

  // The page's list: the types of a group, the current type chosen when the room runs.
  static void FillGamesList(int32_t group, StatisticsDialog* dialog);
};

// The figures of a type for the statistics dialog's chosen player.
void ShowSolitaireGameStatistics(int32_t type, StatisticsDialog* dialog);
