// The narrow interface by which the player code reaches the game shell, and nothing more.
#pragma once

#include <cstdint>

// What players, their preferences, the stock faces and the reward services ask of the game shell.
// The shell answers these from its game table, its registrations and the product's choices; the
// player code never reaches further into the shell than this. `playerShell` is set by the shell
// while it exists (and by tests to a shell of their own).
class PlayerShell {
 public:
  virtual ~PlayerShell() = default;

  // The games of the table, each with its data-block size and its smallest number of players.
  virtual int32_t GetNumGameRooms() = 0;
  virtual int32_t GetSizeOfGameSpecificSettings(int32_t game) = 0;
  virtual int32_t GetMinPlayers(int32_t game) = 0;
  // Has the game write its defaults into its block and clear its statistics.
  virtual void ResetGameSettings(int32_t game, uint8_t* block) = 0;
  virtual void ClearGameStatistics(int32_t game, uint8_t* block) = 0;
  // The size of the product's own block of the player file.
  virtual int32_t GetSizeOfProductSpecificSettings() = 0;

  virtual int32_t GetNumCharacters() = 0;
  // Copies a computer character's name (at most 51 characters and the terminator).
  virtual void CopyCharacterName(int32_t characterId, char* buffer) = 0;

  // The product's music list; the first track is a new player's choice.
  virtual int32_t GetNumMusicTracks() = 0;
  virtual int32_t GetMusicTrackAt(int32_t index) = 0;
  virtual int32_t GetDefaultCardBack() = 0;
  virtual int32_t GetDefaultCardFront() = 0;
  virtual bool IsBackgroundNoiseOnByDefault() = 0;
  virtual bool HasRewards() = 0;

  // The current room's number (a game's index while a game runs), -1 between rooms.
  virtual int32_t GetCurrentRoomNum() = 0;
};

extern PlayerShell* playerShell;
