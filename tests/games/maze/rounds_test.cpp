/*
 * Checks how a maze round is timed, started, won and ended by driving the state object directly,
 * without the rules object. A test builds a seeded host with a state on it, or takes a ready
 * VessikGame, arranges a position through setters and reads the outcome back through getters.
 * Settings such as the skill go into the host, and the result is asked for once the inputs are in
 * place. The one-player race tests share SetSolution, which lays a path of known length and depth
 * so that the goal time can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "tests/games/maze/furnish_fixture.h"

namespace {

// A one-player Gorlan state whose solution path is `length` cells from the start gate to the
// first gate after it, with the given depth.
void SetSolution(GorlanState& state, int32_t length, int32_t depth) {
  state.ResetGrid(false);
  GorlanRecord& record = state.Record();
  // Cells are laid row by row from (0, 0), so entry number width is (0, 1) and need not touch the
  // entry before it. The length must be at least 1, because the last entry is read below to place
  // the gate.
  for (int32_t i = 0; i < length; ++i) {
    record.solutionPath[i] = {i % state.GetMazeGridWidth(), i / state.GetMazeGridWidth()};
  }
  GorlanPoint last = record.solutionPath[length - 1];
  state.GetCell(last.x, last.y)->isGate = 1;
  state.SetPathDepth(depth);
}

TEST(GorlanRounds, GoalTimeIsWholeSeconds) {
  struct Case {
    int32_t skill;
    int32_t length;
    int32_t depth;
    int32_t ticks;
  };
  // The skill 3 rows work out at 15 ticks a cell and 30 a level of depth: 40 * 15 + 10 * 30 = 900.
  // The sum is then cut to a multiple of 60, not rounded: 885 is nearer to 900 but gives 840.
  const Case cases[] = {
      {3, 40, 10, 900},  // 600 + 300
      {3, 41, 9, 840},   // 615 + 270 = 885, down to a whole second
      {1, 41, 9, 1500},  // 1045 + 459 = 1504
      {2, 30, 0, 540},   // 540 + 0
  };
  for (const Case& c : cases) {
    GorlanSeededHost host(1, MAZE_ROOM_GORLAN, 1);
    host.SetSettingWord(MAZE_SETTING_SKILL, c.skill);
    GorlanState state(host);
    SetSolution(state, c.length, c.depth);
    EXPECT_EQ(state.GetGoalTime(), c.ticks) << c.length << " cells, depth " << c.depth;
    EXPECT_EQ(state.GetGoalTimeSeconds(), c.ticks / 60);
  }
}

TEST(GorlanRounds, FinishingOnTheGoalTimeStillWins) {
  GorlanSeededHost host(1, MAZE_ROOM_GORLAN, 1);
  host.SetSettingWord(MAZE_SETTING_SKILL, 3);
  GorlanState state(host);
  SetSolution(state, 40, 10);
  state.SetPlayerFinished(0, true);
  // The goal is 900 ticks here, so the times lie just under, on and just over it. At 901 even a
  // finished player gets -1, no winner.
  for (int32_t time : {899, 900, 901}) {
    state.SetRoundTime(time);
    EXPECT_EQ(state.GetWinner(), time <= 900 ? 0 : -1) << time;
  }
  GorlanSeededHost duoHost(1, MAZE_ROOM_GORLAN, 2);
  GorlanState duo(duoHost);
  // Two players have no goal time to beat; the first finisher decides the race.
  duo.SetFirstFinisher(1);
  EXPECT_EQ(duo.GetGoalTime(), 0);
  EXPECT_EQ(duo.GetWinner(), 1);
}

TEST(GorlanRounds, RaidWinnerHasTheHigherScore) {
  VessikGame game(1, 2, 2, MAZE_MT_GREEK);
  game.state.SetPlayerScore(0, 300);
  game.state.SetPlayerScore(1, 300);
  EXPECT_EQ(game.state.GetWinner(), -1);
  game.state.SetPlayerScore(1, 301);
  EXPECT_EQ(game.state.GetWinner(), 1);
}

TEST(GorlanRounds, SecondFinisherEndsATwoPlayerRaid) {
  VessikGame game(1, 2, 2, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  state.StartRound();
  state.SetStage(MAZE_GS_PLAY);
  state.SetMonsterType(0, MAZE_I_MINOTAUR);
  state.SetMonsterCharmedBy(0, 1);
  state.SetMonsterCharmTicks(0, 1800);
  // Monster 0 is charmed by player 1 but chases player 0, so the chase must be dropped along with
  // the charm.
  state.SetMonsterChasePlayer(0, 0);
  state.PlayerFinished(1);
  EXPECT_EQ(state.GetStage(), MAZE_GS_PLAY);
  EXPECT_EQ(state.GetFirstFinisher(), 1);
  // The charm of the player who left ends.
  EXPECT_EQ(state.GetMonsterCharmedBy(0), -1);
  EXPECT_EQ(state.GetMonsterCharmTicks(0), 0);
  EXPECT_EQ(state.GetMonsterChasePlayer(0), -1);
  state.PlayerFinished(0);
  EXPECT_EQ(state.GetStage(), MAZE_GS_MAZE_DONE);
  EXPECT_EQ(state.GetFirstFinisher(), 1);
}

TEST(GorlanRounds, RoundBonusStartsAtTwiceTheBase) {
  VessikGame game(1, 1, 2, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  state.NewGame();
  state.NewMaze();
  const int32_t expected[3] = {1000, 1500, 2000};
  for (int32_t round = 1; round <= MAZE_NUM_ROUNDS; ++round) {
    // NewMaze already leaves the game in round 1, so StartRound is skipped on the first pass. The
    // bonus follows (round + 1) * 500, which gives 1000, 1500 and 2000.
    if (round > 1) state.StartRound();
    EXPECT_EQ(state.GetRound(), round);
    EXPECT_EQ(state.GetRoundBonus(), expected[round - 1]);
  }
  state.SetStage(MAZE_GS_MAZE_DONE);
  EXPECT_TRUE(state.IsGameOver());
}

TEST(GorlanRounds, RoundStartClearsThePlayersEffects) {
  VessikGame game(1, 2, 2, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  state.SetPlayerScore(1, 400);
  state.SetPlayerSpeed(1, MAZE_SPEED_STOPPED);
  state.SetPlayerPower(1, MAZE_POWER_FLY);
  state.SetPlayerShields(1, 3);
  state.SetPlayerOracleTicks(1, 100);
  state.SetPlayerIndicator(1, 5, 7);
  state.StartRound();
  EXPECT_EQ(state.GetPlayerRoundStartScore(1), 400);
  EXPECT_EQ(state.GetPlayerSpeed(1), MAZE_SPEED_NORMAL);
  EXPECT_EQ(state.GetPlayerPower(1), MAZE_POWER_NONE);
  EXPECT_EQ(state.GetPlayerShields(1), 0);
  EXPECT_EQ(state.GetPlayerOracleTicks(1), 0);
  EXPECT_EQ(state.GetPlayerIndicator(1, 5), 0);
  EXPECT_EQ(state.GetStage(), MAZE_GS_COUNTDOWN);
}

TEST(GorlanRounds, RespiteEndsWithASound) {
  VessikGame game(1, 1, 3, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  state.StartRound();
  state.ResetGrid(false);
  // While this Item stands, the clock chooses between 0 and 1. Once it is gone the result is 2,
  // even at time 10, well inside the respite.
  state.GetCell(1, 1)->object.item = MAZE_I_ITEM;
  state.SetStage(MAZE_GS_PLAY);
  state.SetRoundTime(600);  // the respite at skill 3
  EXPECT_EQ(state.CheckRoundTime(), 0);
  EXPECT_EQ(game.host.lastSound, 3602034);
  state.SetRoundTime(601);
  EXPECT_EQ(state.CheckRoundTime(), 1);
  state.SetRoundTime(10);
  state.GetCell(1, 1)->object.item = MAZE_I_NONE;
  EXPECT_EQ(state.CheckRoundTime(), 2);
}

TEST(GorlanRounds, LeaderIsAFinishedPlayerOrNobodyOnATie) {
  struct NamedHost : GorlanSeededHost {
    NamedHost() : GorlanSeededHost(1, MAZE_ROOM_GORLAN, 2) {}
    std::string GetPlayerName(int32_t p) override { return p == 0 ? "Ana" : "Ben"; }
  };
  NamedHost host;
  GorlanState state(host);
  state.ResetGrid(false);
  // A straight corridor along row 0 with both gates at its ends; the players stand one cell from
  // their own exits.
  int32_t width = state.GetMazeGridWidth();
  for (int32_t x = 0; x + 1 < width; ++x) {
    state.LinkCells(state.GetCell(x + 1, 0), state.GetCell(x, 0));
  }
  state.GetCell(0, 0)->isGate = 1;
  state.GetCell(0, 0)->leftWall = MAZE_WT_EXIT_DOOR;
  state.GetCell(width - 1, 0)->isGate = 1;
  state.SetPlayerPosition(0, state.CellToScreen(1, 0));
  state.SetPlayerPosition(1, state.CellToScreen(width - 2, 0));
  // Both players are one step from an exit, so the tie yields the text id and no name. Moving Ben
  // back to width - 3 makes it two steps against one.
  EXPECT_EQ(state.GetLeaderName(), "SID_MAZE_NOONELEADS");
  state.SetPlayerPosition(1, state.CellToScreen(width - 3, 0));
  EXPECT_EQ(state.GetLeaderName(), "Ana");
  state.SetPlayerFinished(1, true);
  state.SetPlayerFinished(0, true);
  EXPECT_EQ(state.GetLeaderName(), "Ana");
}

}  // namespace
