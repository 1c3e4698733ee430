/*
 * Converts the player's options and statistics, and the state of a running game, to and from fixed
 * byte blocks. Each Store function writes its fields in the same order as the matching Parse
 * function reads them, padding included, so a change to one side needs the same change in the
 * other. The parsers fill a local copy, check it, and assign it to the caller's object only when
 * everything passed. Two helpers decide whether changed options call for a new puzzle and turn
 * seconds into clock text.
 */
#include "games/wordsearch/model/wsdata.h"

#include <algorithm>
#include <cstdio>

#include "games/wordsearch/model/wspuzzle.h"
#include "gexlib/platform/littleendian.h"

namespace {

// A stored flag must be exactly 0 or 1; another value marks the whole block as bad.
bool IsFlag(uint8_t value) {
  return value <= 1;
}

// Both ends are included.
bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

// Nobody plays a puzzle for more than this long; a larger stored clock is a damaged block.
constexpr int32_t kMaxClockSeconds = 100 * 3600;

}  // namespace

// Returns false and leaves *data untouched for a null pointer, a short block or a value out of
// range. A longer block is accepted and its extra bytes are ignored.
bool ParseWordSearchPlayerData(const uint8_t* block, std::size_t size, WordSearchPlayerData* data) {
  if (!block || !data || size < WS_PLAYER_DATA_SIZE) return false;
  WordSearchPlayerData read;
  // The order of these pointers is the layout: flag i is byte i of the block.
  uint8_t* flags[] = {&read.showWordList,   &read.showFirstLetter, &read.allowBackwards,
                      &read.allowDiagonals, &read.useTimer,        &read.useSquareGrid};
  for (int i = 0; i < 6; ++i) {
    if (!IsFlag(block[i])) return false;
    *flags[i] = block[i];
  }
  // The numbers start at byte 8; bytes 6 and 7 are padding and are not checked.
  ByteReader in(block + 8, WS_PLAYER_DATA_SIZE - 8);
  // Four bytes each in this order, so bestTime, the tenth, lies at 8 + 9 * 4 = 44.
  int32_t* numbers[] = {&read.gridWidth,     &read.gridHeight,  &read.wordAmount,
                        &read.timeLimit,     &read.environment, &read.puzzlesPlayed,
                        &read.puzzlesSolved, &read.timedSolved, &read.averageTime,
                        &read.bestTime,      &read.gamesPlayed, &read.gamesWon,
                        &read.gamesTied};
  for (int32_t* number : numbers) in.ReadInt32(*number);
  const bool optionsSound = InRange(read.gridWidth, WS_MIN_GRID_SIZE, MAX_PLAYGRID_WIDTH) &&
                            InRange(read.gridHeight, WS_MIN_GRID_SIZE, MAX_PLAYGRID_HEIGHT) &&
                            InRange(read.wordAmount, 1, WS_MAX_WORD_AMOUNT) &&
                            std::find(std::begin(WS_TIME_LIMITS), std::end(WS_TIME_LIMITS),
                                      read.timeLimit) != std::end(WS_TIME_LIMITS) &&
                            InRange(read.environment, 0, 1);
  // No count runs below zero and the clocks stay within what a puzzle can take. Counts are not
  // weighed against each other: a restored game may finish a puzzle another file started.
  bool statisticsSound =
      InRange(read.averageTime, 0, kMaxClockSeconds) && InRange(read.bestTime, 0, kMaxClockSeconds);
  for (int32_t count : {read.puzzlesPlayed, read.puzzlesSolved, read.timedSolved, read.gamesPlayed,
                        read.gamesWon, read.gamesTied})
    statisticsSound = statisticsSound && count >= 0;
  if (!optionsSound || !statisticsSound) return false;
  *data = read;
  return true;
}

// Does not check the values: data outside the ranges is written as it stands, and
// ParseWordSearchPlayerData then refuses the block.
void StoreWordSearchPlayerData(const WordSearchPlayerData& data,
                               uint8_t block[WS_PLAYER_DATA_SIZE]) {
  std::vector<uint8_t> bytes;
  ByteWriter out(bytes);
  for (uint8_t flag : {data.showWordList, data.showFirstLetter, data.allowBackwards,
                       data.allowDiagonals, data.useTimer, data.useSquareGrid})
    out.WriteUInt8(flag);
  // Pads the six flags to eight bytes, where the parser starts reading numbers.
  out.WriteZeros(2);
  for (int32_t number :
       {data.gridWidth, data.gridHeight, data.wordAmount, data.timeLimit, data.environment,
        data.puzzlesPlayed, data.puzzlesSolved, data.timedSolved, data.averageTime, data.bestTime,
        data.gamesPlayed, data.gamesWon, data.gamesTied})
    out.WriteInt32(number);
  // Copies 6 + 2 + 13 * 4 = 60 bytes; a field added above lengthens this, and WS_PLAYER_DATA_SIZE
  // must grow with it.
  std::copy(bytes.begin(), bytes.end(), block);
}

// Compares only the options listed here. A change of, say, showWordList or environment alone gives
// false and the running puzzle can stay.
bool OptionsNeedNewPuzzle(const WordSearchPlayerData& chosen, const WordSearchPlayerData& stored,
                          bool twoPlayer) {
  if (chosen.wordAmount != stored.wordAmount || chosen.gridWidth != stored.gridWidth ||
      chosen.gridHeight != stored.gridHeight || chosen.allowBackwards != stored.allowBackwards ||
      chosen.allowDiagonals != stored.allowDiagonals)
    return true;
  // Two players are timed by timeLimit and one by useTimer, so a change to the setting the current
  // mode does not use is ignored.
  return twoPlayer ? chosen.timeLimit != stored.timeLimit : chosen.useTimer != stored.useTimer;
}

// Zero and negative times give an empty text.
std::string FormatWordSearchTime(int32_t seconds) {
  if (seconds <= 0) return "";
  char text[32];
  // 3725 seconds give "01:02:05". The 02 is a least width, so 360000 seconds give "100:00:00".
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60,
                seconds % 60);
  return text;
}

std::vector<uint8_t> StoreWordSearchState(const WordSearchStateRecord& record) {
  std::vector<uint8_t> bytes;
  bytes.reserve(WS_STATE_RECORD_SIZE);
  ByteWriter out(bytes);
  out.WriteUInt8(record.fresh ? 1 : 0);
  out.WriteZeros(3);
  out.WriteInt32(record.currentPlayer);
  out.WriteInt32(record.listIndex);
  // The place the puzzle had in memory, which no reader needs.
  out.WriteInt32(0);
  for (bool flag : {record.dragging, record.leftGrid, record.pressedNewCell, record.startMarked})
    out.WriteUInt8(flag ? 1 : 0);
  for (int32_t cell : {record.markRow, record.markColumn, record.dragStartRow,
                       record.dragStartColumn, record.dragRow, record.dragColumn})
    out.WriteInt32(cell);
  out.WriteUInt8(record.bySolve ? 1 : 0);
  const WordSearchGameFlags& flags = record.gameFlags;
  for (bool flag : {flags.started, flags.gettingStartedOpen, flags.clockStarted,
                    flags.onePlayerDone, flags.twoPlayerDone, flags.turnAnnounced, flags.idle})
    out.WriteUInt8(flag ? 1 : 0);
  // Each player takes 12 bytes: score, three flags, one byte of padding and the clock.
  for (const WordSearchPlayerState& player : record.players) {
    out.WriteInt32(player.score);
    for (bool flag : {player.turnPassed, player.clockInactive, player.clockStopped})
      out.WriteUInt8(flag ? 1 : 0);
    out.WriteZeros(1);
    out.WriteInt32(player.clockSeconds);
  }
  return bytes;
}

// Reads the whole record before judging it: the checks gather in valid, and *record changes only
// when all of them pass.
bool ParseWordSearchState(const uint8_t* block, std::size_t size, WordSearchStateRecord* record) {
  if (!block || !record || size < WS_STATE_RECORD_SIZE) return false;
  ByteReader in(block, WS_STATE_RECORD_SIZE);
  WordSearchStateRecord read;
  uint8_t byte = 0;
  bool valid = true;
  // Reads one byte into a bool and clears valid unless it was 0 or 1. It shares the reader, so
  // calls must follow the stored order.
  auto flag = [&](bool& value) {
    in.ReadUInt8(byte);
    valid = valid && IsFlag(byte);
    value = byte == 1;
  };
  int32_t unused = 0;
  flag(read.fresh);
  in.Take(3);
  in.ReadInt32(read.currentPlayer);
  in.ReadInt32(read.listIndex);
  // Read only to step over the four bytes the writer fills with zero.
  in.ReadInt32(unused);
  for (bool* value : {&read.dragging, &read.leftGrid, &read.pressedNewCell, &read.startMarked})
    flag(*value);
  for (int32_t* cell : {&read.markRow, &read.markColumn, &read.dragStartRow, &read.dragStartColumn,
                        &read.dragRow, &read.dragColumn}) {
    in.ReadInt32(*cell);
    valid = valid && *cell >= 0 && *cell < MAX_PLAYGRID_WIDTH;
  }
  flag(read.bySolve);
  WordSearchGameFlags& flags = read.gameFlags;
  for (bool* value :
       {&flags.started, &flags.gettingStartedOpen, &flags.clockStarted, &flags.onePlayerDone,
        &flags.twoPlayerDone, &flags.turnAnnounced, &flags.idle})
    flag(*value);
  for (WordSearchPlayerState& player : read.players) {
    in.ReadInt32(player.score);
    for (bool* value : {&player.turnPassed, &player.clockInactive, &player.clockStopped})
      flag(*value);
    in.Take(1);
    in.ReadInt32(player.clockSeconds);
    // A score may equal WS_MAX_LIST_WORDS, and a clock may equal kMaxClockSeconds.
    valid = valid && player.score >= 0 && player.score <= WS_MAX_LIST_WORDS &&
            player.clockSeconds >= 0 && player.clockSeconds <= kMaxClockSeconds;
  }
  // Both currentPlayer and listIndex may be -1; currentPlayer is otherwise 0 or 1.
  if (!valid || read.currentPlayer < -1 || read.currentPlayer > 1 || read.listIndex < -1)
    return false;
  *record = read;
  return true;
}
