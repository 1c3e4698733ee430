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

TEST(GorlanAccessors, RoundZeroGoalIsTheRoundBonus) {
  GorlanSeededHost host(1, MAZE_ROOM_VESSIK);
  GorlanState state(host);
  state.SetRoundGoal(2, 700);
  state.SetRoundGoal(0, 1500);
  EXPECT_EQ(state.GetRoundGoal(0), 0);
  EXPECT_EQ(state.GetRoundBonus(), 1500);
  EXPECT_EQ(state.GetRoundGoal(2), 700);
}

}  // namespace
