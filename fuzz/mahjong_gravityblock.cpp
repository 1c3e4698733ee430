// Rezorav Ezozedu's block of a player file is outside input: whatever it holds, the options read
// within the ranges the game relies on, the counts never below zero nor more boards cleared than
// games played, and what is read writes back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "games/mahjong/model/mjgravityblock.h"

namespace {

bool Sane(const MJGravityStatistics& s) {
  return s.gamesPlayed >= 0 && s.boardsCleared >= 0 && s.boardsCleared <= s.gamesPlayed &&
         s.bestScore >= 0 && s.largestGroup >= 0 && s.totalTilesLeft >= 0 && s.totalScore >= 0;
}

bool Same(const MJGravityStatistics& a, const MJGravityStatistics& b) {
  return a.gamesPlayed == b.gamesPlayed && a.boardsCleared == b.boardsCleared &&
         a.bestScore == b.bestScore && a.largestGroup == b.largestGroup &&
         a.totalTilesLeft == b.totalTilesLeft && a.totalScore == b.totalScore;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < MJG_BLOCK_BYTES) return 0;
  uint8_t block[MJG_BLOCK_BYTES];
  std::memcpy(block, data, sizeof block);
  const MJGravityBlock read = ReadGravityBlock(block);
  const MJGravityOptions& o = read.options;
  if (o.numColors < 3 || o.numColors > 5 || o.minimumTiles < 2 || o.minimumTiles > 4 ||
      (o.tileSet != 0 && o.tileSet != 1))
    std::abort();
  if (!Sane(read.regular) || !Sane(read.royale)) std::abort();

  WriteGravityBlock(read, block);
  const MJGravityBlock again = ReadGravityBlock(block);
  if (again.gameType != read.gameType || again.options.numColors != o.numColors ||
      again.options.minimumTiles != o.minimumTiles ||
      again.options.moveableTiles != o.moveableTiles || again.options.royale != o.royale ||
      again.options.tileSet != o.tileSet || !Same(again.regular, read.regular) ||
      !Same(again.royale, read.royale))
    std::abort();
  return 0;
}
