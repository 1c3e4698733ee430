// The Flindle block of a player file is outside input: whatever it holds, the options read within
// their ranges, the two seats never share a control, the counts never go below zero or past
// their largest value, and a block written back reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "games/flindle/model/flindlelevel.h"
#include "games/flindle/model/flindleplayerdata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < FLINDLE_PLAYER_DATA_BYTES) return 0;
  uint8_t block[FLINDLE_PLAYER_DATA_BYTES];
  std::memcpy(block, data, sizeof block);
  FlindlePlayerData read = ReadFlindlePlayerData(block);
  if (read.twoPlayerGame < 0 || read.twoPlayerGame > 1) std::abort();
  if (read.soloStartLevel < 0 || read.soloStartLevel > 2) std::abort();
  for (int32_t control : read.control)
    if (control < 0 || control > 2) std::abort();
  if (read.control[0] == read.control[1]) std::abort();
  if (read.pieceSet < 0 || read.pieceSet > 1 || read.boardStyle < 0 || read.boardStyle > 1)
    std::abort();
  if (read.soloGames < 0 || read.highestLevel < 0 || read.highestLevel > FLINDLE_MAX_LEVEL_NUMBER ||
      read.twoPlayerGames < 0 || read.twoPlayerWins < 0 || read.twoPlayerWins > read.twoPlayerGames)
    std::abort();
  for (size_t i = FLINDLE_PLAYER_DATA_BYTES; i < size && i < FLINDLE_PLAYER_DATA_BYTES + 8; ++i) {
    if (data[i] & 1)
      CountFlindleTwoPlayerGame(read, data[i] & 2);
    else
      CountFlindleSoloGame(read, int32_t(data[i]) - 100);
  }
  if (read.soloGames < 0 || read.twoPlayerGames < 0 || read.twoPlayerWins > read.twoPlayerGames)
    std::abort();
  WriteFlindlePlayerData(read, block);
  const FlindlePlayerData again = ReadFlindlePlayerData(block);
  if (std::memcmp(&again, &read, sizeof read) != 0) std::abort();
  return 0;
}
