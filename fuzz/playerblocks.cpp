// The games' blocks of a player file are outside input. The first byte of the input picks a
// reader, the rest is its block (zero-padded to the block's size). Whatever the block holds, the
// reader answers within the ranges the game relies on, a game counted on what it read stays a
// number (no counter wraps round), and what is read writes back and reads again the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/crosswords/model/crosswordplayerdata.h"
#include "games/flindle/model/flindleplayerdata.h"
#include "games/mahjong/mjrowsroom.h"
#include "games/mahjong/model/mjmemorysettings.h"
#include "games/mahjong/model/mjsidesgame.h"
#include "games/wordsearch/model/wsdata.h"
#include "games/wordsearch/model/wspuzzle.h"
#include "games/zanbolt/zanboltgame.h"

namespace {

// The highest score one game of each kind can bring, far above any played.
constexpr int32_t kGameScore = 1 << 20;

using Block = std::vector<uint8_t>;

// Reads the block and writes what was read; false when the reader refused the block.
struct Reader {
  const char* name;
  std::size_t size;
  bool (*readAndWrite)(const Block& in, Block& out);
};

bool WordSearch(const Block& in, Block& out) {
  WordSearchPlayerData data;
  if (!ParseWordSearchPlayerData(in.data(), in.size(), &data)) return false;
  if (data.gridWidth < WS_MIN_GRID_SIZE || data.gridWidth > MAX_PLAYGRID_WIDTH ||
      data.gridHeight < WS_MIN_GRID_SIZE || data.gridHeight > MAX_PLAYGRID_HEIGHT ||
      data.wordAmount < 1 || data.wordAmount > WS_MAX_WORD_AMOUNT)
    std::abort();
  StoreWordSearchPlayerData(data, out.data());
  return true;
}

bool Crosswords(const Block& in, Block& out) {
  CrossWordPlayerData data;
  if (!ReadCrossWordPlayerData(in.data(), in.size(), &data)) return false;
  if (data.level < 0 || data.level > 5 || data.environment < 0 || data.environment > 2)
    std::abort();
  WriteCrossWordPlayerData(data, out.data());
  return true;
}

bool Zanbolt(const Block& in, Block& out) {
  ZanboltPlayerData data = ReadZanboltPlayerData(in.data());
  WriteZanboltPlayerData(data, out.data());
  // A game counted on what was read (UBSan reports a counter that wraps).
  CountZanboltGame(data, kGameScore);
  if (data.gamesPlayed < 1 || data.totalScore < kGameScore || data.averageScore < 0) std::abort();
  return true;
}

bool Memory(const Block& in, Block& out) {
  MJMemorySettings settings;
  if (!ReadMemorySettings(in.data(), &settings)) return false;
  const MJMemoryStatistics& s = settings.statistics;
  if (s.soloGames < 0 || s.soloLongestRun < 0 || s.challengeGames < 0 || s.challengeWon < 0 ||
      s.challengeWon > s.challengeGames)
    std::abort();
  WriteMemorySettings(settings, out.data());
  return true;
}

bool Sides(const Block& in, Block& out) {
  MJSidesBlock block;
  if (!ReadSidesPlayerBlock(in.data(), &block)) return false;
  const MJSidesStatistics& s = block.statistics;
  if (block.options.matchRule < MJS_MR_OPPONLY || block.options.matchRule > MJS_MR_WHENFREE ||
      s.gamesPlayed < 0 || s.gamesWon < 0 || s.totalMatches < 0)
    std::abort();
  WriteSidesPlayerBlock(block, out.data());
  return true;
}

bool Rows(const Block& in, Block& out) {
  MJRowsBlock block;
  if (!ReadRowsBlock(in.data(), &block)) return false;
  const MJRowsStatistics& s = block.statistics;
  if (block.skill < SKILL_CHILD || block.skill > SKILL_EXPERT || s.gamesPlayed < 0 ||
      s.gamesWon < 0 || s.gamesWon > s.gamesPlayed || s.totalMatches < 0 || s.bestScore < 0)
    std::abort();
  WriteRowsBlock(block, out.data());
  return true;
}

// A saved game's options taken into a player's block of default figures.
bool FlindleSaved(const Block& in, Block& out) {
  WriteFlindlePlayerData(FlindlePlayerData{}, out.data());
  if (!TakeSavedFlindleOptions(in.data(), out.data())) return false;
  if (std::memcmp(out.data(), in.data(), FLINDLE_STATISTICS_OFFSET) != 0) std::abort();
  return true;
}

const Reader kReaders[] = {
    {"Word Search", WS_PLAYER_DATA_SIZE, WordSearch},
    {"Crosswords", CROSSWORD_PLAYER_DATA_SIZE, Crosswords},
    {"Zanbolt", ZANBOLT_PLAYER_BLOCK_BYTES, Zanbolt},
    {"Raziriz Edodiv", MJ_MEMORY_SETTINGS_BYTES, Memory},
    {"Zozeviv Orudi", MJSIDES_BLOCK_BYTES, Sides},
    {"Deruvaz Izad", MJR_BLOCK_BYTES, Rows},
    {"Flindle's saved options", FLINDLE_PLAYER_DATA_BYTES, FlindleSaved},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Reader& reader = kReaders[data[0] % (sizeof kReaders / sizeof kReaders[0])];
  // An exact copy of the block's size, so that the sanitizers see any touch beyond it.
  Block in(reader.size, 0);
  std::memcpy(in.data(), data + 1, std::min(size - 1, reader.size));
  Block once(reader.size, 0);
  if (!reader.readAndWrite(in, once)) return 0;
  Block twice(reader.size, 0);
  if (!reader.readAndWrite(once, twice) || twice != once) std::abort();
  return 0;
}
