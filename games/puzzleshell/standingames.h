#pragma once

#include <cstdint>
#include <string>

#include "shell/room.h"
#include "shell/shell.h"

// What the shell must know of a game before the game itself is built: the values its registration
// answers. Saved-game names and the player file's layout depend on them, so they are the game's
// real values.
struct StandInGame {
  const char* nameKey;
  const char* shortName;
  int32_t stringTable;
  int32_t minPlayers;
  int32_t maxPlayers;
  int32_t gameDataSize;
  // Ended by an empty text.
  const char* const* resourceArchives;
};

// One bulleted hint of a game's getting-started dialog: the key of its text and its height in
// lines (0: as many as the text wraps to).
struct GettingStartedItem {
  const char* key;
  int32_t lines;
};

// The hints a game's getting-started dialog gives, as the game's own room gives them, ended by an
// item without a key; an empty list for a string table that is no game's.
const GettingStartedItem* GettingStartedItemsOf(int32_t stringTable);

// The registration of a game that is not playable yet. It answers with the game's values and makes
// an empty game room under the game's name; each game's own registration replaces it in the game
// table.
class StandInRoomInterface : public RoomInterface {
 public:
  // The game's place in the game table and its number, the command of its Games-menu entry.
  StandInRoomInterface(const StandInGame& game, int32_t index, int32_t number);

  Room* CreateRoom() override;
  std::string GetGameName() override;
  bool CopyGameName(char* buffer, std::size_t capacity) override;
  int32_t GetStringTable() override { return game_.stringTable; }
  const char* GetShortName() override { return game_.shortName; }
  const char* const* GetResourceFolders() override;
  const char* const* GetResourceArchives() override { return game_.resourceArchives; }
  int32_t GetMinPlayers() override { return game_.minPlayers; }
  int32_t GetMaxPlayers() override { return game_.maxPlayers; }
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  int32_t GetGameDataSize() override { return game_.gameDataSize; }
  bool SetDefaultGameData(uint8_t* block) override;
  bool RestoreGameData(const uint8_t* block) override { return block != nullptr; }
  bool ClearStatistics(uint8_t* block) override { return block != nullptr; }
  bool SelectVariation() override { return false; }
  bool HasStatistics() override { return false; }
  bool FillStatisticsPage(StatisticsDialog*, Player*) override { return true; }
  bool ClearStatisticsPage(StatisticsDialog*) override { return true; }
  bool OnStatisticsGameSelect(int32_t) override { return false; }
  bool OnStatisticsCheckBox(int32_t) override { return false; }
  bool OnStatisticsSpinBox(int32_t) override { return false; }
  const MenuItemDefinition* GetGamesMenuEntry() override { return menuEntry_; }
  const MenuBarEntry* GetMenuBarEntry(int32_t) override { return nullptr; }
  const MenuDefinition* GetMenuDefinitions() override { return nullptr; }
  const MenuItemDefinition* GetMenuItemDefinitions() override { return nullptr; }
  // The game's own Games-menu entry starts it.
  bool OnMenuCommand(int32_t command, int32_t menu) override;

  const StandInGame& GetStandInGame() const { return game_; }

 private:
  StandInGame game_;
  int32_t index_;
  // The entry, ended by the empty one.
  MenuItemDefinition menuEntry_[2];
};

// The room of a game that is not playable yet: the game rooms' table, the game's name in the
// window's title, and the game's getting-started dialog when the game starts. No game is dealt
// here, so leaving it loses nothing.
class StandInGameRoom : public PuzzleRoom {
 public:
  StandInGameRoom(std::string name, const GettingStartedItem* items)
      : name_(std::move(name)), items_(items) {}
  void Init() override;
  bool IsGameOver() override { return true; }
  void FillGettingStarted(GettingStartedDialog* dialog) override;

 private:
  std::string name_;
  const GettingStartedItem* items_;
};
