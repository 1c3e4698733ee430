/*
 * Converts the 64-byte block of settings and statistics to and from a struct by fixed offsets, so
 * the struct's own memory layout never reaches the stored form. Reading replaces values outside
 * the accepted ranges, while writing makes no such checks and only cuts the layout name. Copying
 * options and clearing statistics work on the raw bytes and rely on the options lying together
 * before the first statistic.
 */
#include "games/mahjong/model/mjclassicsettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gexlib/platform/littleendian.h"

namespace {

// Offsets of the block.
constexpr std::size_t kGameType = 0;
constexpr std::size_t kTimer = 4;
constexpr std::size_t kSeconds = 5;
constexpr std::size_t kFaceDown = 6;
constexpr std::size_t kLayoutName = 7;
constexpr std::size_t kTileSet = 24;
constexpr std::size_t kSoloGames = 28;
constexpr std::size_t kSoloWon = 32;
// Bytes 36 to 39 belong to no field, which puts the eight-byte average on a multiple of eight.
constexpr std::size_t kSoloAverage = 40;
constexpr std::size_t kSoloStreak = 48;
constexpr std::size_t kChallengeGames = 52;
constexpr std::size_t kChallengeWon = 56;
constexpr std::size_t kChallengeTied = 60;
static_assert(kLayoutName + MJ_BLOCK_LAYOUT_NAME_BYTES == kTileSet);
static_assert(kChallengeTied + 4 == MJ_BLOCK_BYTES);

int32_t Count(const uint8_t* block, std::size_t offset) {
  return std::max(0, LoadLEInt32(block + offset));
}

// The low half comes first. The bits are copied rather than converted, and StoreDouble mirrors the
// order.
double LoadDouble(const uint8_t* p) {
  const uint64_t bits = uint64_t(LoadLE32(p)) | uint64_t(LoadLE32(p + 4)) << 32;
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

void StoreDouble(uint8_t* p, double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  StoreLE32(p, uint32_t(bits));
  StoreLE32(p + 4, uint32_t(bits >> 32));
}

bool IsSecondsChoice(int32_t seconds) {
  return std::find(std::begin(MJ_SECONDS_CHOICES), std::end(MJ_SECONDS_CHOICES), seconds) !=
         std::end(MJ_SECONDS_CHOICES);
}

}  // namespace

MJMahjongBlock DefaultMahjongBlock(const std::string& classicName) {
  MJMahjongBlock block;
  block.options.layoutName = classicName.substr(0, MJ_BLOCK_LAYOUT_NAME_BYTES - 1);
  return block;
}

MJMahjongBlock ReadMahjongBlock(const uint8_t* block) {
  MJMahjongBlock value;
  const int32_t type = LoadLEInt32(block + kGameType);
  // The memory and gravity types, 4 and 6, also fall back to the tile game here.
  value.gameType = type == MJGAME_LAYOUT_MAKER ? MJGAME_LAYOUT_MAKER : MJGAME_TILES;
  MJMahjongOptions& options = value.options;
  options.timer = block[kTimer] != 0;
  options.secondsPerTurn =
      IsSecondsChoice(block[kSeconds]) ? block[kSeconds] : MJ_DEFAULT_SECONDS_PER_TURN;
  options.tilesFaceDown = block[kFaceDown] != 0;
  const char* name = reinterpret_cast<const char*>(block + kLayoutName);
  // The length stops at 16, so a name without a zero cannot run on into the tile set at offset 24.
  options.layoutName.assign(name, strnlen(name, MJ_BLOCK_LAYOUT_NAME_BYTES - 1));
  options.tileSet = LoadLEInt32(block + kTileSet) == 1 ? 1 : 0;
  MJMahjongStatistics& stats = value.statistics;
  stats.soloGames = Count(block, kSoloGames);
  // Needs soloGames read first: 12 won out of 10 games reads as 10.
  stats.soloWon = std::min(Count(block, kSoloWon), stats.soloGames);
  const double average = LoadDouble(block + kSoloAverage);
  stats.soloAverageMatches = std::isfinite(average) && average > 0 ? average : 0;
  // Unlike the counts, the streak keeps a negative value.
  stats.soloStreak = LoadLEInt32(block + kSoloStreak);
  stats.challengeGames = Count(block, kChallengeGames);
  stats.challengeWon = Count(block, kChallengeWon);
  stats.challengeTied = Count(block, kChallengeTied);
  return value;
}

void WriteMahjongBlock(const MJMahjongBlock& value, uint8_t* block) {
  StoreLEInt32(block + kGameType, value.gameType);
  const MJMahjongOptions& options = value.options;
  block[kTimer] = options.timer ? 1 : 0;
  block[kSeconds] = uint8_t(options.secondsPerTurn);
  block[kFaceDown] = options.tilesFaceDown ? 1 : 0;
  // Clears all 17 bytes first, so a shorter name leaves no tail of a longer one and the last byte
  // stays zero.
  std::memset(block + kLayoutName, 0, MJ_BLOCK_LAYOUT_NAME_BYTES);
  std::memcpy(block + kLayoutName, options.layoutName.data(),
              std::min(options.layoutName.size(), MJ_BLOCK_LAYOUT_NAME_BYTES - 1));
  StoreLEInt32(block + kTileSet, options.tileSet);
  const MJMahjongStatistics& stats = value.statistics;
  StoreLEInt32(block + kSoloGames, stats.soloGames);
  StoreLEInt32(block + kSoloWon, stats.soloWon);
  StoreDouble(block + kSoloAverage, stats.soloAverageMatches);
  StoreLEInt32(block + kSoloStreak, stats.soloStreak);
  StoreLEInt32(block + kChallengeGames, stats.challengeGames);
  StoreLEInt32(block + kChallengeWon, stats.challengeWon);
  StoreLEInt32(block + kChallengeTied, stats.challengeTied);
}

void CopyMahjongOptions(const uint8_t* from, uint8_t* to) {
  // Copies bytes 0 to 27, all that precedes the first statistic. The two blocks must not overlap.
  std::memcpy(to, from, kSoloGames);
}

void ClearMahjongStatistics(uint8_t* block) {
  // Clears bytes 28 to 35 here and 40 to 63 next; the four bytes between them keep their contents.
  std::memset(block + kSoloGames, 0, kSoloWon + 4 - kSoloGames);
  std::memset(block + kSoloAverage, 0, MJ_BLOCK_BYTES - kSoloAverage);
}
