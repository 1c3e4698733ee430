/*
 * Converts a 64-byte little-endian block to typed values and back, with one set of offsets serving
 * both directions. Reading brings the options and counts into range, while writing stores what it
 * is given, so the checks sit only on the way in. The two groups of counts share one layout and
 * one pair of helpers, which step through the counters by index. Copying the options and clearing
 * the counts work on the raw bytes without building the typed value.
 */
#include "games/mahjong/model/mjgravityblock.h"

#include <algorithm>
#include <cstring>

#include "gexlib/platform/littleendian.h"

namespace {

constexpr std::size_t kGameType = 0;
constexpr std::size_t kNumColors = 4;
constexpr std::size_t kMoveable = 6;
constexpr std::size_t kMinimumTiles = 8;
constexpr std::size_t kRoyale = 10;
constexpr std::size_t kTileSet = 12;
constexpr std::size_t kRegular = 16;
constexpr std::size_t kRoyaleStats = 40;
constexpr std::size_t kCounters = 6;
static_assert(kRegular + 4 * kCounters == kRoyaleStats);
static_assert(kRoyaleStats + 4 * kCounters == MJG_BLOCK_BYTES);

// The order of this array is the order of the counters in the block, so reordering it would change
// which count each stored number becomes.
int32_t* Counter(MJGravityStatistics& stats, std::size_t i) {
  int32_t* fields[kCounters] = {&stats.gamesPlayed,  &stats.boardsCleared,  &stats.bestScore,
                                &stats.largestGroup, &stats.totalTilesLeft, &stats.totalScore};
  return fields[i];
}

MJGravityStatistics ReadStatistics(const uint8_t* p) {
  MJGravityStatistics stats;
  for (std::size_t i = 0; i < kCounters; ++i)
    *Counter(stats, i) = std::max(0, LoadLEInt32(p + 4 * i));
  // More boards cleared than games played cannot be true, so 12 cleared of 10 played reads as 10.
  stats.boardsCleared = std::min(stats.boardsCleared, stats.gamesPlayed);
  return stats;
}

void WriteStatistics(MJGravityStatistics stats, uint8_t* p) {
  for (std::size_t i = 0; i < kCounters; ++i) StoreLEInt32(p + 4 * i, *Counter(stats, i));
}

}  // namespace

MJGravityBlock ReadGravityBlock(const uint8_t* block) {
  MJGravityBlock value;
  value.gameType = LoadLEInt32(block + kGameType);
  MJGravityOptions& options = value.options;
  // The cast makes the value signed before the range test, so stored bytes FF FF become -1 and
  // give 4.
  const int16_t colors = int16_t(LoadLE16(block + kNumColors));
  options.numColors = colors >= 3 && colors <= 5 ? colors : 4;
  options.moveableTiles = block[kMoveable] != 0;
  const int16_t minimum = int16_t(LoadLE16(block + kMinimumTiles));
  options.minimumTiles = minimum >= 2 && minimum <= 4 ? minimum : 2;
  options.royale = block[kRoyale] != 0;
  options.tileSet = LoadLEInt32(block + kTileSet) == 1 ? 1 : 0;
  value.regular = ReadStatistics(block + kRegular);
  value.royale = ReadStatistics(block + kRoyaleStats);
  return value;
}

void WriteGravityBlock(const MJGravityBlock& value, uint8_t* block) {
  StoreLEInt32(block + kGameType, value.gameType);
  const MJGravityOptions& options = value.options;
  StoreLE16(block + kNumColors, uint16_t(options.numColors));
  block[kMoveable] = options.moveableTiles ? 1 : 0;
  StoreLE16(block + kMinimumTiles, uint16_t(options.minimumTiles));
  block[kRoyale] = options.royale ? 1 : 0;
  StoreLEInt32(block + kTileSet, options.tileSet);
  WriteStatistics(value.regular, block + kRegular);
  WriteStatistics(value.royale, block + kRoyaleStats);
}

void WriteDefaultGravityBlock(uint8_t* block) {
  WriteGravityBlock(MJGravityBlock{}, block);
}

// Bytes 4 to 15 move as one run, so the target keeps its own game type before them and its own
// counts after them.
void CopyGravityOptions(const uint8_t* from, uint8_t* to) {
  std::memcpy(to + kNumColors, from + kNumColors, kRegular - kNumColors);
}

void ClearGravityStatistics(uint8_t* block) {
  std::memset(block + kRegular, 0, MJG_BLOCK_BYTES - kRegular);
}
