/*
 * Checks how GorlanState holds values within bounds, both when they are set through its own
 * setters and when they come from the host's settings words. A seeded host supplies the room, the
 * player count and the settings, so it has to be prepared before the state reads from it.
 */
#include <gtest/gtest.h>

#include "games/maze/model/gorlanstate.h"

namespace {

TEST(GorlanAccessors, ScoresNeverGoBelowZero) {
  GorlanSeededHost host(1);
  GorlanState state(host);
  state.SetPlayerScore(0, -5);
  state.SetPlayerRoundStartScore(1, -1);
  state.SetMonsterWebCount(0, -3);
  EXPECT_EQ(state.GetPlayerScore(0), 0);
  EXPECT_EQ(state.GetPlayerRoundStartScore(1), 0);
  EXPECT_EQ(state.GetMonsterWebCount(0), 0);
}

// Round 0 has no goal of its own: setting it stores the bonus, and reading it back gives 0. Round
// 2 shows that other rounds keep their goal.
TEST(GorlanAccessors, RoundZeroGoalIsTheRoundBonus) {
  GorlanSeededHost host(1, MAZE_ROOM_VESSIK);
  GorlanState state(host);
  state.SetRoundGoal(2, 700);
  state.SetRoundGoal(0, 1500);
  EXPECT_EQ(state.GetRoundGoal(0), 0);
  EXPECT_EQ(state.GetRoundBonus(), 1500);
  EXPECT_EQ(state.GetRoundGoal(2), 700);
}

// The settings words come from the player's file: each is held within its choices when read.
TEST(GorlanAccessors, SettingsWordsAreClampedWhenRead) {
  struct Case {
    int32_t room, word, stored, read;
  };
  const Case cases[] = {
      {MAZE_ROOM_GORLAN, MAZE_SETTING_SKILL, 9, SKILL_EXPERT},
      {MAZE_ROOM_GORLAN, MAZE_SETTING_SKILL, 0, SKILL_POOR},
      {MAZE_ROOM_VESSIK, MAZE_SETTING_THEME, -4, MAZE_MT_GREEK},
      {MAZE_ROOM_VESSIK, MAZE_SETTING_THEME, 2, MAZE_MT_HAUNTED},
      {MAZE_ROOM_GORLAN, MAZE_SETTING_COLOR + 1, 7, MAZE_YELLOW},
      {MAZE_ROOM_VESSIK, MAZE_SETTING_COLOR, 4, MAZE_BLUE},
      {MAZE_ROOM_GORLAN, MAZE_SETTING_GENDER + 1, 5, MAZE_BOY},
  };
  for (const Case& c : cases) {
    // Two players, because the words with + 1 belong to the second one.
    GorlanSeededHost host(1, c.room, 2);
    host.SetSettingWord(c.word, c.stored);
    GorlanState state(host);
    int32_t read = 0;
    // The colour and gender words come in runs with one entry per player, so the offset from the
    // run's start is the player's index. Colours lie below MAZE_SETTING_GENDER, which is why that
    // test comes before the gender branch.
    if (c.word == MAZE_SETTING_SKILL) {
      read = state.GetSkillLevel();
    } else if (c.word == MAZE_SETTING_THEME) {
      read = state.GetMazeTheme();
    } else if (c.word < MAZE_SETTING_GENDER) {
      read = state.GetPieceColor(c.word - MAZE_SETTING_COLOR);
    } else {
      read = state.GetPieceGender(c.word - MAZE_SETTING_GENDER);
    }
    EXPECT_EQ(read, c.read) << c.word << " " << c.stored;
  }
  // A bad skill still gives a maze of a known size.
  GorlanSeededHost host(1, MAZE_ROOM_GORLAN);
  host.SetSettingWord(MAZE_SETTING_SKILL, -3);
  GorlanState state(host);
  EXPECT_EQ(state.GetMazeGridWidth(), 14);
}

}  // namespace
