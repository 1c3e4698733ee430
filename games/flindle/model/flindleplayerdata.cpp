/*
 * Turns the 44 stored bytes into a FlindlePlayerData and back, and counts finished games in it. An
 * option outside its range is replaced, while a statistic is pulled to the nearer bound.
 * TakeSavedFlindleOptions runs the reader and then the writer and compares bytes, so the reader's
 * ranges also decide which saved options are accepted.
 */
#include "games/flindle/model/flindleplayerdata.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "games/flindle/model/flindlelevel.h"
#include "gexlib/platform/littleendian.h"

namespace {

// Unlike std::clamp, a value out of range becomes `otherwise`, not the nearer bound.
int32_t Clamp(int32_t value, int32_t low, int32_t high, int32_t otherwise) {
  return value >= low && value <= high ? value : otherwise;
}

void CountUp(int32_t& count) {
  if (count < INT32_MAX) ++count;
}

}  // namespace

FlindlePlayerData ReadFlindlePlayerData(const uint8_t* block) {
  FlindlePlayerData data;
  if (!block) return data;
  auto at = [block](int32_t offset) { return LoadLEInt32(block + offset); };
  data.twoPlayerGame = Clamp(at(0), 0, 1, 1);
  data.soloStartLevel = Clamp(at(4), 0, 2, 0);
  data.reserved = at(8);
  // The joystick values of other builds play on the keyboard here: this build offers none.
  for (int32_t seat = 0; seat < 2; ++seat) data.control[seat] = Clamp(at(12 + 4 * seat), 0, 2, -1);
  // The seats must end up with different controls. Seat 0 is settled first and keeps a valid
  // value, so seat 1 gives way: 2, 2 reads as 2, 0, and two unusable values become 0, 1.
  if (data.control[0] < 0) data.control[0] = data.control[1] == 0 ? 1 : 0;
  if (data.control[1] < 0 || data.control[1] == data.control[0])
    data.control[1] = data.control[0] == 0 ? 1 : 0;
  data.pieceSet = Clamp(at(20), 0, 1, 0);
  data.boardStyle = Clamp(at(24), 0, 1, 0);
  data.soloGames = std::max(0, at(28));
  data.highestLevel = std::clamp(at(32), 0, FLINDLE_MAX_LEVEL_NUMBER);
  data.twoPlayerGames = std::max(0, at(36));
  // The games must be read before this, as they bound the wins.
  data.twoPlayerWins = std::clamp(at(40), 0, data.twoPlayerGames);
  return data;
}

void WriteFlindlePlayerData(const FlindlePlayerData& data, uint8_t* block) {
  if (!block) return;
  // The order here is the stored layout and must match the reader's offsets.
  const int32_t fields[11] = {data.twoPlayerGame,  data.soloStartLevel, data.reserved,
                              data.control[0],     data.control[1],     data.pieceSet,
                              data.boardStyle,     data.soloGames,      data.highestLevel,
                              data.twoPlayerGames, data.twoPlayerWins};
  static_assert(sizeof fields == FLINDLE_PLAYER_DATA_BYTES);
  for (int32_t i = 0; i < 11; ++i) StoreLE32(block + 4 * i, uint32_t(fields[i]));
}

bool TakeSavedFlindleOptions(const uint8_t* saved, uint8_t* block) {
  if (!saved || !block) return false;
  // The options as the reader brings them back: any that it had to change was not the game's.
  uint8_t read[FLINDLE_PLAYER_DATA_BYTES];
  // The reader needs all 44 bytes of `saved`, though only the first 28 are compared and copied.
  WriteFlindlePlayerData(ReadFlindlePlayerData(saved), read);
  if (std::memcmp(read, saved, FLINDLE_STATISTICS_OFFSET) != 0) return false;
  std::memcpy(block, read, FLINDLE_STATISTICS_OFFSET);
  return true;
}

void CountFlindleSoloGame(FlindlePlayerData& data, int32_t levelReached) {
  CountUp(data.soloGames);
  data.highestLevel =
      std::clamp(std::max(data.highestLevel, levelReached), 0, FLINDLE_MAX_LEVEL_NUMBER);
}

void CountFlindleTwoPlayerGame(FlindlePlayerData& data, bool won) {
  CountUp(data.twoPlayerGames);
  // The game is counted first, so 3 wins of 3 become 4 of 4.
  if (won && data.twoPlayerWins < data.twoPlayerGames) CountUp(data.twoPlayerWins);
}
