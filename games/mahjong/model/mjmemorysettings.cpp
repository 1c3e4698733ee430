/*
 * Turns the memory game's settings between a 40-byte block and MJMemorySettings, with fixed
 * offsets shared by the reader and the writer. Reading fills a local value and hands it over after
 * the last check, so a refusal halfway leaves no mixed result. The options lie before the solo
 * game count and the statistics from there to the end, which lets the copy and clear helpers work
 * on byte ranges without decoding.
 */
#include "games/mahjong/model/mjmemorysettings.h"

#include <algorithm>
#include <cstring>

#include "games/mahjong/model/mjclassicsettings.h"
#include "gexlib/platform/littleendian.h"

namespace {

// Offsets of the block.
constexpr std::size_t kGameType = 0;
constexpr std::size_t kTileSet = 4;
constexpr std::size_t kPeek = 8;
constexpr std::size_t kPairsToWin = 10;
constexpr std::size_t kColumns = 12;
constexpr std::size_t kRows = 14;
constexpr std::size_t kSoloGames = 16;
constexpr std::size_t kSoloBestScore = 20;
constexpr std::size_t kSoloLongestRun = 24;
constexpr std::size_t kSoloTotalScore = 28;
constexpr std::size_t kChallengeGames = 32;
constexpr std::size_t kChallengeWon = 36;
// The last field ends at 36 + 4 = 40; a field added or widened without a new block size stops the
// build here.
static_assert(kChallengeWon + 4 == MJ_MEMORY_SETTINGS_BYTES);

bool IsPairsChoice(int32_t pairs) {
  return std::find(std::begin(MJ_MEMORY_PAIRS_CHOICES), std::end(MJ_MEMORY_PAIRS_CHOICES), pairs) !=
         std::end(MJ_MEMORY_PAIRS_CHOICES);
}

}  // namespace

bool ReadMemorySettings(const uint8_t* block, MJMemorySettings* value) {
  MJMemorySettings read;
  MJMemoryOptions& options = read.options;
  const int32_t tileSet = LoadLEInt32(block + kTileSet);
  // The peek byte is checked raw, because the conversion to bool below would take a 7 for true.
  if ((tileSet != 0 && tileSet != 1) || block[kPeek] > 1) return false;
  options.tileSet = tileSet;
  options.peek = block[kPeek] != 0;
  options.pairsToWin = int16_t(LoadLE16(block + kPairsToWin));
  if (!IsPairsChoice(options.pairsToWin)) return false;
  const int32_t columns = int16_t(LoadLE16(block + kColumns));
  const int32_t rows = int16_t(LoadLE16(block + kRows));
  // Columns and rows have to come from the same grid entry; two numbers that occur in different
  // grids do not pass together.
  bool knownGrid = false;
  for (int32_t kind = MJM_GRID_4X4; kind <= MJM_GRID_6X6; ++kind)
    knownGrid = knownGrid || (columns == MJM_GRID_COLUMNS[kind] && rows == MJM_GRID_ROWS[kind]);
  if (!knownGrid) return false;
  options.columns = columns;
  options.rows = rows;
  MJMemoryStatistics& stats = read.statistics;
  stats.soloGames = LoadLEInt32(block + kSoloGames);
  stats.soloBestScore = LoadLEInt32(block + kSoloBestScore);
  stats.soloLongestRun = LoadLEInt32(block + kSoloLongestRun);
  stats.soloTotalScore = LoadLEInt32(block + kSoloTotalScore);
  stats.challengeGames = LoadLEInt32(block + kChallengeGames);
  stats.challengeWon = LoadLEInt32(block + kChallengeWon);
  if (stats.soloGames < 0 || stats.soloLongestRun < 0 || stats.challengeGames < 0 ||
      stats.challengeWon < 0 || stats.challengeWon > stats.challengeGames)
    return false;
  *value = read;
  return true;
}

MJMemorySettings ReadMemorySettings(const uint8_t* block) {
  // Relies on the other overload not touching the value on a refusal, which keeps the defaults set
  // here.
  MJMemorySettings value;
  ReadMemorySettings(block, &value);
  return value;
}

void WriteMemorySettings(const MJMemorySettings& value, uint8_t* block) {
  const MJMemoryOptions& options = value.options;
  StoreLEInt32(block + kGameType, MJGAME_MEMORY);
  StoreLEInt32(block + kTileSet, options.tileSet);
  block[kPeek] = options.peek ? 1 : 0;
  StoreLE16(block + kPairsToWin, uint16_t(options.pairsToWin));
  StoreLE16(block + kColumns, uint16_t(options.columns));
  StoreLE16(block + kRows, uint16_t(options.rows));
  const MJMemoryStatistics& stats = value.statistics;
  StoreLEInt32(block + kSoloGames, stats.soloGames);
  StoreLEInt32(block + kSoloBestScore, stats.soloBestScore);
  StoreLEInt32(block + kSoloLongestRun, stats.soloLongestRun);
  StoreLEInt32(block + kSoloTotalScore, stats.soloTotalScore);
  StoreLEInt32(block + kChallengeGames, stats.challengeGames);
  StoreLEInt32(block + kChallengeWon, stats.challengeWon);
}

void WriteDefaultMemorySettings(uint8_t* block) {
  WriteMemorySettings(MJMemorySettings{}, block);
}

void CopyMemoryOptions(const uint8_t* from, uint8_t* to) {
  // Takes the 16 bytes before the first statistic, the unused byte 9 included. The two blocks must
  // not overlap, as memcpy requires.
  std::memcpy(to, from, kSoloGames);
}

void ClearMemoryStatistics(uint8_t* block) {
  std::memset(block + kSoloGames, 0, MJ_MEMORY_SETTINGS_BYTES - kSoloGames);
}

int32_t MemoryAverageScore(const MJMemoryStatistics& statistics) {
  // Integer division drops the fraction towards zero: a total of -7 over 2 games averages -3.
  return statistics.soloGames > 0 ? statistics.soloTotalScore / statistics.soloGames : 0;
}
