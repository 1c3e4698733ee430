// Flindle's block of the player file, 44 bytes of little-endian int32: the seven options and the
// four statistics, read back within what the game offers.
#pragma once

#include <cstdint>

// A player's Flindle block of the player file: seven options, then four statistics.
struct FlindlePlayerData {
  int32_t twoPlayerGame = 1;  // 0 sudden death, 1 two of three
  int32_t soloStartLevel = 0;
  int32_t reserved = 1;
  int32_t control[2] = {0, 2};  // 0 keys 1, 1 keys 2, 2 the mouse
  int32_t pieceSet = 0;
  int32_t boardStyle = 0;
  int32_t soloGames = 0;
  int32_t highestLevel = 0;
  int32_t twoPlayerGames = 0;
  int32_t twoPlayerWins = 0;
};
constexpr int32_t FLINDLE_PLAYER_DATA_BYTES = 44;
constexpr int32_t FLINDLE_STATISTICS_OFFSET = 28;
// A stored block is the user's file: every option is brought back within what the game offers.
FlindlePlayerData ReadFlindlePlayerData(const uint8_t* block);
void WriteFlindlePlayerData(const FlindlePlayerData& data, uint8_t* block);
// A saved game's options taken into the player's block, whose statistics stay: false, the block
// unchanged, when any saved option is outside what the game offers (a damaged save).
bool TakeSavedFlindleOptions(const uint8_t* saved, uint8_t* block);
// A finished game counted: a one-player game with the level reached, or a two-player game and
// whether this player won it. Counts stop at their largest value instead of overflowing.
void CountFlindleSoloGame(FlindlePlayerData& data, int32_t levelReached);
void CountFlindleTwoPlayerGame(FlindlePlayerData& data, bool won);
