/*
 * Reads and writes single fields of a player's solitaire block in place, in memory the caller
 * owns. Every access first checks for a null block and, where a slot is picked by type, for a type
 * in range; otherwise getters answer 0 or false and setters do nothing. Games played and games won
 * share one 32-bit word, so their setters read the word, replace one half and store it whole.
 */
#include "games/solitaire/model/engine/solplayerdata.h"

#include <algorithm>
#include <cstring>

#include "gexlib/platform/littleendian.h"

namespace {

constexpr int32_t kArcadeTypes = SOL_NUM_GAME_TYPES - SOL_FIRST_ARCADE;
constexpr int32_t kOptionBits = 8;

// Checks nothing, so callers test the block and type first. Type 3 has its word at 52 + 4 * 3 =
// 64.
uint8_t* StatisticsAt(uint8_t* block, int32_t type) {
  return block + SOL_STATISTICS_OFFSET + 4 * type;
}

bool IsOption(const uint8_t* block, int32_t type, int32_t bit) {
  return block && IsSolitaireType(type) && bit >= 0 && bit < kOptionBits;
}

void SetStatisticsWord(uint8_t* block, int32_t type, uint32_t word) {
  if (block && IsSolitaireType(type)) StoreLE32(StatisticsAt(block, type), word);
}

// Keeps a count inside its 16 bits: 70000 is stored as 65535 and -1 as 0, so it can't spill into
// the other half of the word.
uint32_t ClampToWord(int32_t value) {
  return uint32_t(std::clamp(value, 0, 0xFFFF));
}

}  // namespace

bool TestOptionBit(const uint8_t* block, int32_t type, int32_t bit) {
  // IsOption must come first: it keeps a null block or a type out of range from being read.
  return IsOption(block, type, bit) && (block[SOL_OPTIONS_OFFSET + type] >> bit & 1) != 0;
}

void ChangeOptionBit(uint8_t* block, int32_t type, int32_t bit, bool on) {
  if (!IsOption(block, type, bit)) return;
  uint8_t& bits = block[SOL_OPTIONS_OFFSET + type];
  bits = on ? uint8_t(bits | 1 << bit) : uint8_t(bits & ~(1 << bit));
}

uint8_t GetOptionByte(const uint8_t* block, int32_t type) {
  return block && IsSolitaireType(type) ? block[SOL_OPTIONS_OFFSET + type] : 0;
}

void SetOptionByte(uint8_t* block, int32_t type, uint8_t bits) {
  if (block && IsSolitaireType(type)) block[SOL_OPTIONS_OFFSET + type] = bits;
}

int32_t GetHighWord(uint32_t word) {
  return int32_t(word >> 16);
}

int32_t GetLowWord(uint32_t word) {
  return int32_t(word & 0xFFFF);
}

uint32_t GetStatisticsWord(const uint8_t* block, int32_t type) {
  if (!block || !IsSolitaireType(type)) return 0;
  return LoadLE32(block + SOL_STATISTICS_OFFSET + 4 * type);
}

int32_t GetGamesPlayedIn(const uint8_t* block, int32_t type) {
  return GetHighWord(GetStatisticsWord(block, type));
}

int32_t GetGamesWonIn(const uint8_t* block, int32_t type) {
  return GetLowWord(GetStatisticsWord(block, type));
}

void SetGamesPlayedIn(uint8_t* block, int32_t type, int32_t played) {
  const uint32_t word = GetStatisticsWord(block, type);
  // The low half is carried over, so the games won survive. A type out of range reads as 0 here
  // and is then refused by the store.
  SetStatisticsWord(block, type, ClampToWord(played) << 16 | (word & 0xFFFF));
}

void SetGamesWonIn(uint8_t* block, int32_t type, int32_t won) {
  const uint32_t word = GetStatisticsWord(block, type);
  SetStatisticsWord(block, type, (word & 0xFFFF0000u) | ClampToWord(won));
}

int32_t GetArcadeBestIn(const uint8_t* block, int32_t type) {
  if (!block || !IsArcadeType(type)) return 0;
  return LoadLEInt32(block + SOL_ARCADE_BEST_OFFSET + 4 * (type - SOL_FIRST_ARCADE));
}

void SetArcadeBestIn(uint8_t* block, int32_t type, int32_t score) {
  // The arcade types' slots count from SOL_FIRST_ARCADE, so the first one lies right at
  // SOL_ARCADE_BEST_OFFSET.
  if (block && IsArcadeType(type))
    StoreLEInt32(block + SOL_ARCADE_BEST_OFFSET + 4 * (type - SOL_FIRST_ARCADE), score);
}

int32_t GetStoredGameType(const uint8_t* block) {
  return block ? LoadLEInt32(block + SOL_GAME_TYPE_OFFSET) : 0;
}

// Unlike the other setters this stores any number, so a reader has to check the range before using
// it as a type.
void SetStoredGameType(uint8_t* block, int32_t type) {
  if (block) StoreLEInt32(block + SOL_GAME_TYPE_OFFSET, type);
}

void SetDefaultSolitaireOptions(uint8_t* block) {
  if (!block) return;
  // Clearing comes before the Klondike bit is set below; the other way round would wipe that bit.
  std::memset(block + SOL_OPTIONS_OFFSET, 0, SOL_NUM_GAME_TYPES);
  SetStoredGameType(block, SOL_KLONDIKE);
  ChangeOptionBit(block, SOL_KLONDIKE, 0, true);
}

void ClearSolitaireStatistics(uint8_t* block) {
  if (!block) return;
  // One fill does for both tables because the arcade bests directly follow the statistics: 50
  // words from offset 52 end at 252. The options and the current type stay untouched.
  std::memset(block + SOL_STATISTICS_OFFSET, 0, 4 * SOL_NUM_GAME_TYPES + 4 * kArcadeTypes);
}

void CopySolitaireOptions(uint8_t* destination, const uint8_t* source) {
  if (destination && source)
    std::memcpy(destination + SOL_OPTIONS_OFFSET, source + SOL_OPTIONS_OFFSET, SOL_NUM_GAME_TYPES);
}
