// What the mahjong games' registrations with the shell share: the game's row of the game table,
// its name, its Games-menu entry, its menus and the title of its own menu, the statistics page's
// choice of the game, and for the games of one or two players the dialog that asks how many play.
#pragma once

#include <cstdint>
#include <string>

#include "shell/gameselect.h"
#include "shell/shell.h"

class MahjongPlayersRoomInterface;

// What tells one mahjong game's registration from another's, in the order each game's entry
// lists it.
struct MahjongGameEntry {
  int32_t gameIndex;
  int32_t stringTable;
  const char* shortName;
  // The size of the game's block of the player file.
  int32_t blockBytes;
  // The Games-menu item the statistics page's choice of the game sends.
  int32_t statisticsItem;
  // The string naming the game.
  const char* nameKey;
  // The game's own menu on the menu bar; -1 for a game without one.
  int32_t gameMenu;
  const MenuItemDefinition* gamesMenuEntry;
  const MenuItemDefinition* menuItems;
  const MenuDefinition* menus;
};

// A game of one human player; a game of more players or more menus overrides what differs.
class MahjongRoomInterface : public RoomInterface {
 public:
  explicit MahjongRoomInterface(const MahjongGameEntry& entry) : entry_(entry) {}

  std::string GetGameName() override;
  int32_t GetStringTable() override { return entry_.stringTable; }
  const char* GetShortName() override { return entry_.shortName; }
  int32_t GetGameDataSize() override { return entry_.blockBytes; }
  int32_t GetMinPlayers() override { return 1; }
  int32_t GetMaxPlayers() override { return 1; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  bool OnStatisticsGameSelect(int32_t itemId) override;
  const MenuItemDefinition* GetGamesMenuEntry() override { return entry_.gamesMenuEntry; }
  const MenuBarEntry* GetMenuBarEntry(int32_t menu) override;
  const MenuDefinition* GetMenuDefinitions() override { return entry_.menus; }
  const MenuItemDefinition* GetMenuItemDefinitions() override { return entry_.menuItems; }
  // Stores the one seat as the player's count of players for the game.
  bool StartGame(int32_t game, int32_t variation) override;

 protected:
  // The width of a statistics page's rows.
  static constexpr int32_t kStatisticsRowWidth = 170;
  // The menu bar's title of a game's own menu.
  static constexpr int32_t kGameMenuTitleView = 3300003;

  int32_t GameIndex() const { return entry_.gameIndex; }
  // The game's block of the signed-in player's file; null without a player.
  uint8_t* SignedInBlock() const;
  // The menu bar's entry for the menu under this title, built once the shell can measure it.
  const MenuBarEntry* MenuBarEntryFor(MenuBarEntry& entry, int32_t menu, int32_t titleView);

 private:
  MahjongGameEntry entry_;
  MenuBarEntry menuBarEntry_ = {-1, 0, 0};
};

// Asks how many play (and, with a third choice, what else the game offers).
class MahjongGameSelectDialog : public GameSelectDialog {
 public:
  explicit MahjongGameSelectDialog(MahjongPlayersRoomInterface* owner) : owner_(owner) {}
  void CreateControls() override;
  void OnButton(int32_t id) override;

 private:
  MahjongPlayersRoomInterface* owner_;
};

// A game of one or two human players, chosen in the select dialog or the game's submenu.
class MahjongPlayersRoomInterface : public MahjongRoomInterface {
 public:
  using MahjongRoomInterface::MahjongRoomInterface;

  int32_t GetMaxPlayers() override { return 2; }
  // Exactly the variation's number of players (the stored choice for -1), all of them human.
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  bool SelectVariation() override;

  // The select dialog's title and choices.
  virtual void CreateSelectChoices(GameSelectDialog* dialog) = 0;
  // The select dialog's choice (1, 2 or 3) was confirmed.
  virtual void StartChoice(int32_t choice) = 0;
  // The dialog has closed.
  void ForgetSelectDialog() { selectDialog_ = nullptr; }

 protected:
  // The number of players of a variation; 0 for one the game does not have.
  virtual int32_t PlayersOf(int32_t variation) = 0;
  // Whether the player's stored count of two players seats two now.
  virtual bool StoredCountSeatsTwo() { return true; }

 private:
  MahjongGameSelectDialog* selectDialog_ = nullptr;
};

// The streak's text on the statistics page: its length and the word for wins or losses.
std::string FormatMahjongStreak(int32_t streak);
