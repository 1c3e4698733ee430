/*
 * Turns a player's stored 80 bytes into twenty words and back, and supplies the words a new player
 * starts with. ReadMazeBlock checks the settings and the counts before it hands anything over,
 * while WriteMazeBlock stores whatever words it is given. The caller owns every buffer, and each
 * must hold the full block.
 */
#include "games/maze/model/gorlanblock.h"

#include <algorithm>

#include "games/maze/model/gorlanhost.h"
#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/littleendian.h"

namespace {

// Skill, theme, the two colours and the two genders.
constexpr int32_t kDefaultsGorlan[MAZE_SETTING_WORDS] = {2, 0, 0, 3, 0, 1};
constexpr int32_t kDefaultsVessik[MAZE_SETTING_WORDS] = {2, 0, 0, 1, 0, 1};

// The counts of games; the times and scores beside them may be any number.
constexpr int32_t kCounts[] = {MAZE_STAT_GORLAN_SOLO_PLAYED, MAZE_STAT_GORLAN_SOLO_WON,
                               MAZE_STAT_GORLAN_DUO_PLAYED,  MAZE_STAT_GORLAN_DUO_WON,
                               MAZE_STAT_VESSIK_SOLO_PLAYED, MAZE_STAT_VESSIK_SOLO_WON,
                               MAZE_STAT_VESSIK_DUO_PLAYED,  MAZE_STAT_VESSIK_DUO_WON};

bool Within(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

}  // namespace

void DefaultMazeBlock(int32_t gameRoom, int32_t words[MAZE_DATA_WORDS]) {
  // A room other than Vessik's gets Gorlan's defaults, which differ only in the second colour, 3
  // instead of 1.
  const int32_t* defaults = gameRoom == MAZE_ROOM_VESSIK ? kDefaultsVessik : kDefaultsGorlan;
  std::fill(words, words + MAZE_DATA_WORDS, 0);
  std::copy(defaults, defaults + MAZE_SETTING_WORDS, words);
}

bool ReadMazeBlock(const uint8_t* block, int32_t words[MAZE_DATA_WORDS]) {
  if (!block) return false;
  // The words are gathered in a local copy, so a refusal after the reading leaves the caller's
  // words as they were.
  int32_t read[MAZE_DATA_WORDS];
  // Word 19, the last, starts at byte 76.
  for (int32_t word = 0; word < MAZE_DATA_WORDS; ++word) read[word] = LoadLEInt32(block + 4 * word);
  bool sound = Within(read[MAZE_SETTING_SKILL], SKILL_POOR, SKILL_EXPERT) &&
               Within(read[MAZE_SETTING_THEME], MAZE_MT_GREEK, MAZE_MT_HAUNTED);
  for (int32_t player = 0; player < 2; ++player)
    sound = sound && Within(read[MAZE_SETTING_COLOR + player], MAZE_RED, MAZE_YELLOW) &&
            Within(read[MAZE_SETTING_GENDER + player], MAZE_GIRL, MAZE_BOY);
  for (int32_t count : kCounts) sound = sound && read[count] >= 0;
  if (!sound) return false;
  std::copy(read, read + MAZE_DATA_WORDS, words);
  return true;
}

void WriteMazeBlock(const int32_t words[MAZE_DATA_WORDS], uint8_t* block) {
  for (int32_t word = 0; word < MAZE_DATA_WORDS; ++word)
    StoreLEInt32(block + 4 * word, words[word]);
}
