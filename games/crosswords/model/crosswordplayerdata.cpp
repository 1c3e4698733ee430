// The Crosswords block of a player file: the options, the statistics and the completed marks.
#include "games/crosswords/model/crosswordplayerdata.h"

#include <cstring>
#include <vector>

#include "gexlib/platform/littleendian.h"

// Converts a player's options, statistics and completed marks between memory and a fixed
// little-endian block, and keeps the marks as single bits. Reader and writer walk the same field
// order, so a change to one needs the same change in the other. The 52 bytes ahead of the marks
// are five flag bytes, three bytes of padding and eleven 4-byte fields; 157 words of marks bring
// the block to 680.
static_assert(52 + CROSSWORD_COMPLETED_WORDS * 4 == CROSSWORD_PLAYER_DATA_SIZE);

// Index 13 is bit 5 of word 1. Just eight bits of each word are used, so the last index accepted
// is 1255.
bool CrossWordPlayerData::IsCompleted(int32_t index) const {
  if (index < 0 || index >= CROSSWORD_MAX_COMPLETED) return false;
  return (completed[index / 8] >> (index % 8)) & 1;
}

void CrossWordPlayerData::SetCompleted(int32_t index) {
  if (index < 0 || index >= CROSSWORD_MAX_COMPLETED) return;
  completed[index / 8] |= 1 << (index % 8);
}

bool CrossWordPlayerData::HasCompletedMarks() const {
  for (int32_t word : completed)
    if (word != 0) return true;
  return false;
}

void CrossWordPlayerData::ClearCompletedMarks() {
  for (int32_t& word : completed) word = 0;
}

void CrossWordPlayerData::SetDefaultOptions() {
  // A freshly built object carries the initial values from the struct, so they are kept in one
  // place. Statistics and marks are left as they are.
  const CrossWordPlayerData defaults;
  showCorrectLetters = defaults.showCorrectLetters;
  lockCorrectLetters = defaults.lockCorrectLetters;
  showHelpGiven = defaults.showHelpGiven;
  markFilledClues = defaults.markFilledClues;
  useTimer = defaults.useTimer;
  level = defaults.level;
  environment = defaults.environment;
  timeLimitSeconds = defaults.timeLimitSeconds;
}

void CrossWordPlayerData::ClearStatistics() {
  puzzlesPlayed = puzzlesSolved = timedSolves = averageSeconds = bestSeconds = 0;
  gamesPlayed = gamesWon = gamesTied = 0;
  ClearCompletedMarks();
}

bool ReadCrossWordPlayerData(const uint8_t* bytes, std::size_t size, CrossWordPlayerData* data) {
  if (!bytes || size < CROSSWORD_PLAYER_DATA_SIZE) return false;
  // Everything is read into a local copy first, so a refusal halfway through leaves the caller's
  // data untouched.
  CrossWordPlayerData read;
  ByteReader reader(bytes, size);
  uint8_t flags[5] = {};
  reader.ReadBytes(flags, sizeof flags);
  for (uint8_t flag : flags)
    if (flag > 1) return false;
  read.showCorrectLetters = flags[0];
  read.lockCorrectLetters = flags[1];
  read.showHelpGiven = flags[2];
  read.markFilledClues = flags[3];
  read.useTimer = flags[4];
  reader.Take(3);
  reader.ReadInt32(read.level);
  reader.ReadInt32(read.environment);
  reader.ReadInt32(read.timeLimitSeconds);
  if (read.level < 0 || read.level > 5 || read.environment < 0 || read.environment > 2 ||
      (read.timeLimitSeconds != 30 && read.timeLimitSeconds != 45 && read.timeLimitSeconds != 60))
    return false;
  // The order here is the order on disk and must match the list in the writer.
  for (int32_t* field :
       {&read.puzzlesPlayed, &read.puzzlesSolved, &read.timedSolves, &read.averageSeconds,
        &read.bestSeconds, &read.gamesPlayed, &read.gamesWon, &read.gamesTied}) {
    reader.ReadInt32(*field);
    if (*field < 0) return false;
  }
  // Each word of the completed marks holds eight of them.
  for (int32_t& word : read.completed) {
    reader.ReadInt32(word);
    // A higher bit could never be reached by an index, yet HasCompletedMarks would count it.
    if (word < 0 || word > 0xFF) return false;
  }
  *data = read;
  return true;
}

// The caller must provide room for all 680 bytes, as no size is passed. Values are not checked
// here, so one out of range is written and then refused on reading.
void WriteCrossWordPlayerData(const CrossWordPlayerData& data, uint8_t* bytes) {
  std::vector<uint8_t> out;
  ByteWriter writer(out);
  for (uint8_t flag : {data.showCorrectLetters, data.lockCorrectLetters, data.showHelpGiven,
                       data.markFilledClues, data.useTimer})
    writer.WriteUInt8(flag);
  // Padding that brings the options to eight bytes, which the reader skips.
  for (int i = 0; i < 3; ++i) writer.WriteUInt8(0);
  for (int32_t field : {data.level, data.environment, data.timeLimitSeconds, data.puzzlesPlayed,
                        data.puzzlesSolved, data.timedSolves, data.averageSeconds, data.bestSeconds,
                        data.gamesPlayed, data.gamesWon, data.gamesTied})
    writer.WriteInt32(field);
  for (int32_t word : data.completed) writer.WriteInt32(word);
  std::memcpy(bytes, out.data(), out.size());
}
