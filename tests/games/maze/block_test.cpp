// Gorlan's and Vessik's block of a player file comes from outside: a sound block is taken as it is,
// a block with any one word damaged is refused whole and reads as a new player's, and the first
// word the game writes into it sets it whole to the defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/maze/gorlanroominterface.h"
#include "games/maze/model/gorlanblock.h"
#include "games/maze/model/gorlanhost.h"
#include "gexlib/platform/littleendian.h"

namespace {

std::vector<uint8_t> BlockOf(const std::vector<int32_t>& words) {
  std::vector<uint8_t> block(MAZE_DATA_BYTES);
  WriteMazeBlock(words.data(), block.data());
  return block;
}

TEST(MazeBlockTest, SoundBlocksAreTakenAndDamagedOnesRefusedWhole) {
  // Expert skill, haunted, yellow and blue, boy and girl; a negative time under the goal is a
  // number like another.
  const std::vector<int32_t> sound = {3, 1, 4, 1, 1,    0,    5, 2, -40,  900,
                                      1, 0, 6, 3, 3700, 9000, 2, 1, 3400, 5000};
  const std::vector<uint8_t> soundBlock = BlockOf(sound);
  for (int32_t room : {MAZE_ROOM_GORLAN, MAZE_ROOM_VESSIK}) {
    int32_t words[MAZE_DATA_WORDS] = {};
    ASSERT_TRUE(ReadMazeBlock(soundBlock.data(), words));
    EXPECT_EQ(std::vector<int32_t>(words, words + MAZE_DATA_WORDS), sound);
    for (int32_t word = 0; word < MAZE_DATA_WORDS; ++word)
      EXPECT_EQ(ReadMazeWord(soundBlock.data(), word, room), sound[word]) << word;
  }

  struct Damage {
    int32_t word, value;
  } const damages[] = {
      {MAZE_SETTING_SKILL, 0},
      {MAZE_SETTING_SKILL, 4},
      {MAZE_SETTING_THEME, 2},
      {MAZE_SETTING_THEME, -1},
      {MAZE_SETTING_COLOR, 5},
      {MAZE_SETTING_COLOR + 1, -1},
      {MAZE_SETTING_GENDER, 2},
      {MAZE_SETTING_GENDER + 1, INT32_MIN},
      {MAZE_STAT_GORLAN_SOLO_PLAYED, -1},
      {MAZE_STAT_GORLAN_DUO_WON, -1},
      {MAZE_STAT_VESSIK_SOLO_WON, -1},
      {MAZE_STAT_VESSIK_DUO_PLAYED, -7},
  };
  for (const Damage& d : damages) {
    std::vector<int32_t> damagedWords = sound;
    damagedWords[std::size_t(d.word)] = d.value;
    std::vector<uint8_t> block = BlockOf(damagedWords);
    int32_t words[MAZE_DATA_WORDS] = {};
    EXPECT_FALSE(ReadMazeBlock(block.data(), words)) << d.word << " = " << d.value;
    EXPECT_EQ(words[MAZE_SETTING_SKILL], 0) << "untouched";
    for (int32_t room : {MAZE_ROOM_GORLAN, MAZE_ROOM_VESSIK}) {
      int32_t defaults[MAZE_DATA_WORDS];
      DefaultMazeBlock(room, defaults);
      for (int32_t word = 0; word < MAZE_DATA_WORDS; ++word)
        EXPECT_EQ(ReadMazeWord(block.data(), word, room), defaults[word]) << d.word << " " << word;
    }
    // A game counted on it starts from the defaults and leaves a sound block.
    WriteMazeWord(block.data(), MAZE_STAT_GORLAN_SOLO_PLAYED, 1, MAZE_ROOM_GORLAN);
    ASSERT_TRUE(ReadMazeBlock(block.data(), words)) << d.word;
    EXPECT_EQ(words[MAZE_SETTING_SKILL], 2);
    EXPECT_EQ(words[MAZE_SETTING_COLOR + 1], 3);
    EXPECT_EQ(words[MAZE_STAT_GORLAN_SOLO_PLAYED], 1);
    EXPECT_EQ(words[MAZE_STAT_VESSIK_SOLO_PLAYED], 0);
  }
}

}  // namespace
