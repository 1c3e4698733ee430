// The Rays block of a player file is outside input: whatever it holds, the options read within
// their ranges, the counts never below zero, and counting games never overflows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "games/rays/model/raysrecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < RAYS_PLAYER_DATA_BYTES) return 0;
  uint8_t block[RAYS_PLAYER_DATA_BYTES];
  std::memcpy(block, data, sizeof block);
  RaysPlayerData read = ReadRaysPlayerData(block);
  const RaysOptions& o = read.options;
  if (o.difficulty < RAYS_PD_EASY || o.difficulty > RAYS_PD_CHALLENGING) std::abort();
  if (o.numNodes < RAYS_MINNODES || o.numNodes > RAYS_MAXNODES) std::abort();
  if (o.guessType < RAYS_GT_ALLATONCE || o.guessType > RAYS_GT_ONEATATIME) std::abort();
  if (o.rayLimit > 1) std::abort();
  if (read.soloPlayed < 0 || read.soloWon < 0 || read.duoPlayed < 0 || read.duoWon < 0 ||
      read.quickest < 0)
    std::abort();
  for (size_t i = RAYS_PLAYER_DATA_BYTES; i < size && i < RAYS_PLAYER_DATA_BYTES + 8; ++i)
    CountRaysGame(read, data[i] & 1, data[i] & 2, int32_t(data[i]) - 100);
  WriteRaysPlayerData(read, block);
  const RaysPlayerData again = ReadRaysPlayerData(block);
  if (again.options.difficulty != o.difficulty || again.options.numNodes != o.numNodes ||
      again.options.guessType != o.guessType || again.options.rayLimit != o.rayLimit ||
      again.soloPlayed != read.soloPlayed || again.quickest != read.quickest)
    std::abort();
  ClearRaysStatistics(block);
  if (ReadRaysPlayerData(block).duoWon != 0) std::abort();
  return 0;
}
