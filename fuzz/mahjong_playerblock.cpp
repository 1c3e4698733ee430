// The Redived Izivi block of a player file is outside input: whatever it holds, the options read
// within the ranges the game relies on, the counts never below zero, the average a number, and what
// is read writes back and reads again the same.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "games/mahjong/model/mjclassicsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < MJ_BLOCK_BYTES) return 0;
  uint8_t block[MJ_BLOCK_BYTES];
  std::memcpy(block, data, sizeof block);
  const MJMahjongBlock read = ReadMahjongBlock(block);
  const MJMahjongOptions& o = read.options;
  if (read.gameType != MJGAME_TILES && read.gameType != MJGAME_LAYOUT_MAKER) std::abort();
  if (std::find(std::begin(MJ_SECONDS_CHOICES), std::end(MJ_SECONDS_CHOICES), o.secondsPerTurn) ==
      std::end(MJ_SECONDS_CHOICES))
    std::abort();
  if (o.tileSet != 0 && o.tileSet != 1) std::abort();
  if (o.layoutName.size() >= MJ_BLOCK_LAYOUT_NAME_BYTES ||
      o.layoutName.find('\0') != std::string::npos)
    std::abort();
  const MJMahjongStatistics& s = read.statistics;
  if (s.soloGames < 0 || s.soloWon < 0 || s.soloWon > s.soloGames || s.challengeGames < 0 ||
      s.challengeWon < 0 || s.challengeTied < 0 || !std::isfinite(s.soloAverageMatches) ||
      s.soloAverageMatches < 0)
    std::abort();

  WriteMahjongBlock(read, block);
  const MJMahjongBlock again = ReadMahjongBlock(block);
  if (again.gameType != read.gameType || again.options.timer != o.timer ||
      again.options.secondsPerTurn != o.secondsPerTurn ||
      again.options.tilesFaceDown != o.tilesFaceDown || again.options.layoutName != o.layoutName ||
      again.options.tileSet != o.tileSet || again.statistics.soloGames != s.soloGames ||
      again.statistics.soloStreak != s.soloStreak ||
      again.statistics.soloAverageMatches != s.soloAverageMatches)
    std::abort();

  uint8_t other[MJ_BLOCK_BYTES] = {};
  CopyMahjongOptions(block, other);
  if (ReadMahjongBlock(other).options.layoutName != o.layoutName) std::abort();
  ClearMahjongStatistics(block);
  const MJMahjongStatistics cleared = ReadMahjongBlock(block).statistics;
  if (cleared.soloGames != 0 || cleared.soloStreak != 0 || cleared.challengeTied != 0 ||
      ReadMahjongBlock(block).options.layoutName != o.layoutName)
    std::abort();
  return 0;
}
