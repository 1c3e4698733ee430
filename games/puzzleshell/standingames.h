// The registration and room that play a game of the table until the game itself is built.
#pragma once

#include <cstdint>
#include <string>

#include "games/puzzleshell/gametable.h"
#include "shell/room.h"
#include "shell/shell.h"

// The registration of a game that is not playable yet. It answers with its row's values (saved-game
// names and the player file's layout depend on them, so they are the game's real values) and makes
// an empty game room under the game's name.
class StandInRoomInterface : public RoomInterface {
 public:
  explicit StandInRoomInterface(const GameRow& row);

  Room* CreateRoom() override;
  std::string GetGameName() override;
  int32_t GetStringTable() override { return row_.stringTable; }
  const char* GetShortName() override { return row_.shortName; }
  const char* const* GetResourceArchives() override { return row_.archives; }
  int32_t GetMinPlayers() override { return row_.minPlayers; }
  int32_t GetMaxPlayers() override { return row_.maxPlayers; }
  // Its empty room seats only the fewest players the game takes.
  bool GetPlayerLimits(PlayerCounts* counts, int32_t variation) override;
  int32_t GetGameDataSize() override { return row_.blockSize; }
  bool HasStatistics() override { return false; }
  const MenuItemDefinition* GetGamesMenuEntry() override { return menuEntry_; }

  const GameRow& GetRow() const { return row_; }

 private:
  const GameRow& row_;
  // The entry (the game's number under its name), ended by the empty one.
  MenuItemDefinition menuEntry_[2];
};

// The room of a game that is not playable yet: the game rooms' table with the seated players'
// faces and plaques, the game's name in the window's title, and the game's getting-started dialog
// when the game starts. No game is dealt here, so leaving it loses nothing.
class StandInGameRoom : public PuzzleRoom {
 public:
  explicit StandInGameRoom(std::string name) : name_(std::move(name)) {}
  void Init() override;
  bool IsGameOver() override { return true; }
  // The seated players' faces stand in a row at the foot of the table, each on its plaque.
  int32_t GetCharacterX(int32_t seat) override { return 24 + 116 * seat; }
  int32_t GetCharacterY(int32_t /*seat*/) override { return 440; }
  int32_t GetPlaqueView(bool lit) override { return lit ? 2300101 : 2300100; }
  // No game runs yet, so a saved game keeps no state of the room.
  int32_t GetSaveStateSize() override { return 0; }

 private:
  std::string name_;
};
