/*
 * Checks the player rules of the maze state without running a game. Each test builds a small
 * walled maze, sets one player's fields through the state's setters and reads back what the state
 * derives from them: a direction, a speed, a time, a draw position or whether a hit counts. Where
 * a rule depends on several fields, a table of cases builds a new maze for each row, so nothing
 * carries over from one row to the next.
 */
#include <gtest/gtest.h>

#include "tests/games/maze/maze_fixture.h"

namespace {

TEST(GorlanPlayers, DirectionHelpers) {
  // Indexed by direction, with 0 for unmoving, which is its own opposite. Directions 1 and 3 form
  // one pair, 2 and 4 the other.
  const int32_t opposite[5] = {0, 3, 4, 1, 2};
  for (int32_t dir = 0; dir <= 4; ++dir) {
    EXPECT_EQ(GorlanState::GetOppositeDirection(dir), opposite[dir]) << dir;
  }
  struct Case {
    int32_t x1, y1, x2, y2, dir;
  };
  // The first two cases differ from the target on both axes and expect the horizontal answer; up
  // and down come out only when the columns are equal. From (0, 0) to (1, 5) the answer is right,
  // not down.
  const Case cases[] = {{0, 0, 1, 5, MAZE_DIR_RIGHT},
                        {3, 0, 1, 5, MAZE_DIR_LEFT},
                        {1, 0, 1, 5, MAZE_DIR_DOWN},
                        {1, 6, 1, 5, MAZE_DIR_UP},
                        {1, 5, 1, 5, MAZE_DIR_UNMOVING}};
  for (const Case& c : cases) {
    EXPECT_EQ(GorlanState::GetDirectionTowards(c.x1, c.y1, c.x2, c.y2), c.dir);
  }
  EXPECT_STREQ(GorlanState::GetDirectionName(2), "Left");
  EXPECT_STREQ(GorlanState::GetNoticeName(1), "hears through wall");
}

TEST(GorlanPlayers, GroundDecidesTheSpeed) {
  struct Case {
    bool water;
    bool web;
    bool walkOnWater;
    int32_t power;
    int32_t speed;
    int32_t effective;
  };
  // Water or a web costs one step of speed: fast becomes normal and normal becomes slow, while a
  // stopped player stays stopped. Walking on water cancels the water but not the web; the ghost
  // power cancels the web.
  const Case cases[] = {
      {false, false, false, MAZE_POWER_NONE, MAZE_SPEED_FAST, MAZE_SPEED_FAST},
      {true, false, false, MAZE_POWER_NONE, MAZE_SPEED_NORMAL, MAZE_SPEED_SLOW},
      {true, false, false, MAZE_POWER_NONE, MAZE_SPEED_FAST, MAZE_SPEED_NORMAL},
      {true, false, false, MAZE_POWER_NONE, MAZE_SPEED_STOPPED, MAZE_SPEED_STOPPED},
      {true, false, true, MAZE_POWER_NONE, MAZE_SPEED_NORMAL, MAZE_SPEED_NORMAL},
      {false, true, true, MAZE_POWER_NONE, MAZE_SPEED_NORMAL, MAZE_SPEED_SLOW},
      {false, true, false, MAZE_POWER_GHOST, MAZE_SPEED_NORMAL, MAZE_SPEED_NORMAL},
  };
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
    GorlanState& state = maze.state;
    maze.PutPlayer(0, 3, 3);
    state.SetCellWater(3, 3, c.water);
    state.SetCellWeb(3, 3, c.web);
    state.SetPlayerWalkOnWater(0, c.walkOnWater);
    state.SetPlayerPower(0, c.power);
    state.SetPlayerSpeed(0, c.speed);
    EXPECT_EQ(state.GetPlayerEffectiveSpeed(0), c.effective)
        << c.water << c.web << c.walkOnWater << " power " << c.power << " speed " << c.speed;
  }
}

TEST(GorlanPlayers, SecondOracleKeepsThePathAndRenewsTheTime) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  state.StartOracle(0, false);
  ASSERT_TRUE(state.SetHintPathSquare(0, 0, 2, 3, 1, true));
  ASSERT_TRUE(state.SetHintPathSquare(0, 1, 2, 4, 1, true));
  EXPECT_FALSE(state.SetHintPathSquare(0, 2, 2, 3, 1, true));  // already on the path
  // Runs the time down first, so that the 3600 read below can only come from the second start.
  state.SetPlayerOracleTicks(0, 10);
  state.StartOracle(0, false);
  EXPECT_EQ(state.GetPlayerOracleTicks(0), 3600);
  EXPECT_EQ(state.GetHintPathLength(0), 2);
  // With true as its second argument the same call ends the oracle: the time drops to 0 and the
  // path is emptied.
  state.StartOracle(0, true);
  EXPECT_EQ(state.GetPlayerOracleTicks(0), 0);
  EXPECT_EQ(state.GetHintPathLength(0), 0);
}

TEST(GorlanPlayers, NobodyHurtsTheProtected) {
  struct Case {
    int32_t koTicks;
    int32_t safeTicks;
    int32_t power;
    bool finished;
    bool hurt;
  };
  // The first row is the plain player who can be hurt; the others change one field each. Of the
  // two powers listed, only ghost protects, while strong does not.
  const Case cases[] = {
      {0, 0, MAZE_POWER_NONE, false, true},   {5, 0, MAZE_POWER_NONE, false, false},
      {0, 5, MAZE_POWER_NONE, false, false},  {0, 0, MAZE_POWER_GHOST, false, false},
      {0, 0, MAZE_POWER_STRONG, false, true}, {0, 0, MAZE_POWER_NONE, true, false}};
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
    GorlanState& state = maze.state;
    maze.PutPlayer(0, 3, 3);
    state.SetPlayerKOTicks(0, c.koTicks, false);
    state.SetPlayerSafeTicks(0, c.safeTicks);
    state.SetPlayerPower(0, c.power);
    state.SetPlayerFinished(0, c.finished);
    EXPECT_EQ(state.CanPlayerBeHurt(0, -1), c.hurt) << c.koTicks << c.safeTicks << c.power;
  }
}

TEST(GorlanPlayers, AirbornePieceIsDrawnHigher) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  maze.PutPlayer(0, 3, 3);
  // Taken before the power is set, as the reference for the height of 10 checked below.
  GorlanPoint ground = state.GetPlayerDrawPosition(0);
  state.SetPlayerPower(0, MAZE_POWER_FLY);
  // The power alone does not lift the piece; a move must be in progress too.
  state.SetPlayerMotion(0, MAZE_DIR_LEFT, true);
  ASSERT_TRUE(state.IsPlayerFlying(0));
  EXPECT_EQ(state.GetPlayerDrawPosition(0), (GorlanPoint{ground.x, ground.y - 10}));
  EXPECT_FALSE(state.CanPlayerBeHurt(0, -1));
  // Only the drawing is shifted. The stored position stays on its anchor.
  EXPECT_TRUE(state.IsPlayerAtAnchor(0));
}

TEST(GorlanPlayers, ObjectTimingsInUpdates) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 3);
  GorlanState& state = maze.state;
  state.SetRound(3);
  // This timing is a range and not a fixed number, so it is sampled 50 times against both ends.
  for (int32_t i = 0; i < 50; ++i) {
    int32_t cycle = state.GetObjectTiming(0);
    EXPECT_GE(cycle, 6);
    EXPECT_LE(cycle, 12);
  }
  EXPECT_EQ(state.GetObjectTiming(1), 36);
  EXPECT_EQ(state.GetObjectTiming(2), 10);
  EXPECT_EQ(state.GetObjectTiming(3), 2);
  EXPECT_EQ(state.GetObjectTiming(4), 24);
  EXPECT_EQ(state.GetObjectTiming(7), 2);
  EXPECT_EQ(state.GetObjectTiming(8), 3);
  EXPECT_GT(state.GetObjectTiming(5), 0);
}

}  // namespace
