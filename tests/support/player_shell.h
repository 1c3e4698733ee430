// A player shell with the product's sixteen block sizes, for tests of players and player files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "shell/playershell.h"

namespace testsupport {

// The data-block sizes of the product's sixteen games in game-table order, which make a player
// file of 2945 bytes.
inline const std::vector<int32_t> kProductGameBlockSizes = {60, 680, 32, 64, 228, 64,  80, 80,
                                                            40, 44,  36, 32, 276, 168, 28, 60};

// A shell with a fixed game table: each game's defaults fill its block with the game's index + 1
// (so a test can see whose defaults a block holds) and its statistics count the resets.
class FixedPlayerShell : public PlayerShell {
 public:
  explicit FixedPlayerShell(std::vector<int32_t> gameSizes = kProductGameBlockSizes)
      : sizes(std::move(gameSizes)), previous_(playerShell) {
    playerShell = this;
  }
  ~FixedPlayerShell() override { playerShell = previous_; }

  int32_t GetNumGameRooms() override { return static_cast<int32_t>(sizes.size()); }
  int32_t GetSizeOfGameSpecificSettings(int32_t game) override { return sizes[game]; }
  int32_t GetMinPlayers(int32_t game) override { return game % 2 + 1; }
  void ResetGameSettings(int32_t game, uint8_t* block) override {
    std::memset(block, game + 1, sizes[game]);
    ++resets;
  }
  void ClearGameStatistics(int32_t, uint8_t* block) override { block[0] = 0; }
  int32_t GetSizeOfProductSpecificSettings() override { return productSize; }
  int32_t GetNumCharacters() override { return 0; }
  void CopyCharacterName(int32_t id, char* buffer) override {
    std::snprintf(buffer, 52, "Character %d", id);
  }
  int32_t GetNumMusicTracks() override { return static_cast<int32_t>(music.size()); }
  int32_t GetMusicTrackAt(int32_t i) override {
    return i >= 0 && i < GetNumMusicTracks() ? music[i] : 0;
  }
  int32_t GetDefaultCardBack() override { return 3150659; }
  int32_t GetDefaultCardFront() override { return 3150140; }
  bool IsBackgroundNoiseOnByDefault() override { return false; }
  bool HasRewards() override { return false; }
  int32_t GetCurrentRoomNum() override { return currentRoom; }

  std::vector<int32_t> sizes;
  int32_t productSize = 1;
  // The product's music list.
  std::vector<int32_t> music = {2405510, 2405018, 2405019, 2405550, 2405560,
                                2405001, 2405500, 2405540, 2405011};
  int32_t currentRoom = -1;
  int resets = 0;

 private:
  PlayerShell* previous_;
};

}  // namespace testsupport
