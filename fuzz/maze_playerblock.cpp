// Gorlan's and Vessik's block of a player file is outside input (zero-padded to its 80 bytes).
// What the reader takes lies within the settings' choices with no count below zero and writes
// back to the same bytes; a refused block reads as a new player's in both rooms, and a word the
// game writes into it leaves a block the reader takes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/maze/gorlanroominterface.h"
#include "games/maze/model/gorlanblock.h"
#include "games/maze/model/gorlanhost.h"
#include "games/maze/model/gorlanstate.h"

namespace {

bool Within(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

void CheckTaken(const int32_t words[MAZE_DATA_WORDS]) {
  bool sound = Within(words[MAZE_SETTING_SKILL], SKILL_POOR, SKILL_EXPERT) &&
               Within(words[MAZE_SETTING_THEME], MAZE_MT_GREEK, MAZE_MT_HAUNTED);
  for (int32_t player = 0; player < 2; ++player)
    sound = sound && Within(words[MAZE_SETTING_COLOR + player], MAZE_RED, MAZE_YELLOW) &&
            Within(words[MAZE_SETTING_GENDER + player], MAZE_GIRL, MAZE_BOY);
  for (int32_t count :
       {MAZE_STAT_GORLAN_SOLO_PLAYED, MAZE_STAT_GORLAN_SOLO_WON, MAZE_STAT_GORLAN_DUO_PLAYED,
        MAZE_STAT_GORLAN_DUO_WON, MAZE_STAT_VESSIK_SOLO_PLAYED, MAZE_STAT_VESSIK_SOLO_WON,
        MAZE_STAT_VESSIK_DUO_PLAYED, MAZE_STAT_VESSIK_DUO_WON})
    sound = sound && words[count] >= 0;
  if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact copy of the block's size, so that the sanitizers see any touch beyond it.
  std::vector<uint8_t> block(MAZE_DATA_BYTES, 0);
  std::memcpy(block.data(), data, std::min<std::size_t>(size, MAZE_DATA_BYTES));
  int32_t words[MAZE_DATA_WORDS];
  if (ReadMazeBlock(block.data(), words)) {
    CheckTaken(words);
    std::vector<uint8_t> back(MAZE_DATA_BYTES, 0);
    WriteMazeBlock(words, back.data());
    if (back != block) std::abort();
    return 0;
  }
  for (int32_t room : {MAZE_ROOM_GORLAN, MAZE_ROOM_VESSIK}) {
    int32_t defaults[MAZE_DATA_WORDS];
    DefaultMazeBlock(room, defaults);
    for (int32_t word = 0; word < MAZE_DATA_WORDS; ++word)
      if (ReadMazeWord(block.data(), word, room) != defaults[word]) std::abort();
    std::vector<uint8_t> written = block;
    WriteMazeWord(written.data(), MAZE_STAT_VESSIK_SOLO_PLAYED, 1, room);
    if (!ReadMazeBlock(written.data(), words)) std::abort();
    CheckTaken(words);
  }
  return 0;
}
