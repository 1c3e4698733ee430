/*
 * Checks the monster rules of GorlanState: pace, position, choice of target, the killer plant's
 * turning, habits, walking pictures and sight. Monsters are addressed by their slot in the record.
 * Tests for which theme and skill are enough use a VessikGame, while those that depend on cells
 * use a WalledMaze and place the pieces by hand. Position rounding, habits and cels depend on the
 * monster's type, so the type is set before they are used.
 */
#include <gtest/gtest.h>

#include "tests/games/maze/furnish_fixture.h"
#include "tests/games/maze/maze_fixture.h"

namespace {

TEST(GorlanMonsters, MovePeriodFollowsTheSkill) {
  struct Case {
    int32_t type;
    int32_t periods[3];
  };
  // Periods are listed for skills 1 to 3. The Cyclops quickens once, from 6 to 4, and then stays
  // there; the Spider and the killer plant ignore the skill. MAZE_I_ITEM is no monster and gets 0.
  const Case cases[] = {{MAZE_I_MINOTAUR, {7, 6, 5}},       {MAZE_I_CYCLOPS, {6, 4, 4}},
                        {MAZE_I_DOCTOR, {7, 6, 5}},         {MAZE_I_SPIDER, {4, 4, 4}},
                        {MAZE_I_KILLERPLANT, {30, 30, 30}}, {MAZE_I_ITEM, {0, 0, 0}}};
  for (const Case& c : cases) {
    for (int32_t skill = 1; skill <= 3; ++skill) {
      VessikGame game(1, 1, skill, MAZE_MT_GREEK);
      EXPECT_EQ(game.state.GetMonsterMovePeriod(c.type), c.periods[skill - 1])
          << c.type << " skill " << skill;
    }
  }
  EXPECT_EQ(GorlanState::GetMonsterStep(MAZE_I_CREATURE), 50);
  EXPECT_FALSE(GorlanState::IsMonster(MAZE_I_FLEECE));
}

TEST(GorlanMonsters, ResetClearsItsOwnRecordOnly) {
  VessikGame game(1, 1, 2, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  // Both slots are filled alike, so a reset of slot 1 that reached too far would show in slot 0.
  for (int32_t which = 0; which < 2; ++which) {
    state.SetMonsterType(which, MAZE_I_MINOTAUR);
    state.SetMonsterWalkCycle(which, 7);
    state.SetMonsterChasePlayer(which, 0);
  }
  state.ResetMonster(1);
  EXPECT_EQ(state.GetMonsterType(1), 0);
  EXPECT_EQ(state.Record().monsters[1].walkCycle, 0);
  // No player is chased. The value has to be -1, because 0 is a player.
  EXPECT_EQ(state.GetMonsterChasePlayer(1), -1);
  EXPECT_EQ(state.GetMonsterTrackPoint(1), GorlanPoint());
  // The plant timer goes back to the full duration of plant state 0 rather than to zero.
  EXPECT_EQ(state.GetMonsterPlantStateTicks(1), GorlanState::GetPlantStateDuration(0));
  EXPECT_EQ(state.Record().monsters[0].walkCycle, 7);
  EXPECT_EQ(state.GetMonsterType(0), MAZE_I_MINOTAUR);
}

TEST(GorlanMonsters, PositionsKeepToTheMonsterLines) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  state.SetMonsterType(0, MAZE_I_MINOTAUR);
  GorlanPoint line = state.GetMonsterScreenPoint(MAZE_I_MINOTAUR, 3, 3);
  struct Case {
    int32_t dx;
    int32_t dy;
    int32_t ex;
    int32_t ey;
  };
  // Offsets from the line drop to whole tens, toward the line: 13 becomes 10, 20 stays, and -7
  // becomes 0 rather than -10.
  const Case cases[] = {{13, 0, 10, 0}, {20, 0, 20, 0}, {0, -7, 0, 0}, {4, 4, 0, 0}};
  for (const Case& c : cases) {
    state.SetMonsterPosition(0, {line.x + c.dx, line.y + c.dy});
    EXPECT_EQ(state.GetMonsterPosition(0), (GorlanPoint{line.x + c.ex, line.y + c.ey}))
        << c.dx << "," << c.dy;
  }
  // The Hydra stands still: its point is kept as given.
  state.SetMonsterType(1, MAZE_I_HYDRA);
  state.SetMonsterPosition(1, {line.x + 3, line.y + 4});
  EXPECT_EQ(state.GetMonsterPosition(1), (GorlanPoint{line.x + 3, line.y + 4}));
}

TEST(GorlanMonsters, TrackTargetAvoidsTheHoundedPlayer) {
  struct Case {
    int32_t attacks0;
    int32_t attacks1;
    int32_t type;
    int32_t target;
  };
  // What counts is how far one player's attacks lead the other's. A lead of 3 (1 against 4) turns
  // the Minotaur to the less attacked player, and a lead of 2 leaves the choice open. The Doctor
  // needs a lead of 4 (5 against 1), as 3 is not enough for him.
  const Case cases[] = {{5, 1, MAZE_I_MINOTAUR, MAZE_FP_PLAYER1 + 1},
                        {1, 4, MAZE_I_MINOTAUR, MAZE_FP_PLAYER1},
                        {3, 1, MAZE_I_MINOTAUR, MAZE_FP_ANY_PLAYER},
                        {5, 1, MAZE_I_DOCTOR, MAZE_FP_PLAYER1 + 1},
                        {4, 1, MAZE_I_DOCTOR, MAZE_FP_ANY_PLAYER}};
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 2, 2);
    maze.PutPlayer(0, 1, 1);
    maze.PutPlayer(1, 8, 5);
    maze.state.SetMonsterType(0, c.type);
    maze.state.SetMonsterAttacksOn(0, 0, c.attacks0);
    maze.state.SetMonsterAttacksOn(0, 1, c.attacks1);
    EXPECT_EQ(maze.state.ChooseTrackTarget(0), c.target) << c.attacks0 << ":" << c.attacks1;
  }
  // A player who cannot be hurt leaves the other as the target.
  WalledMaze maze(MAZE_ROOM_VESSIK, 2, 2);
  maze.PutPlayer(0, 1, 1);
  maze.PutPlayer(1, 8, 5);
  maze.state.SetPlayerSafeTicks(0, 10);
  EXPECT_EQ(maze.state.ChooseTrackTarget(0), MAZE_FP_PLAYER1 + 1);
}

TEST(GorlanMonsters, LonePlayerHoundedSendsTheMonsterElsewhere) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  maze.PutPlayer(0, 1, 1);
  GorlanState& state = maze.state;
  state.SetMonsterType(0, MAZE_I_MINOTAUR);
  state.SetMonsterPosition(0, state.GetMonsterScreenPoint(MAZE_I_MINOTAUR, 4, 4));
  // Six attacks on player 0 would send the monster to the other player, but there is none.
  // ChooseTrackTarget must then answer with a cell index instead.
  state.SetMonsterAttacksOn(0, 0, 6);
  int32_t target = state.ChooseTrackTarget(0);
  ASSERT_GE(target, 0);
  ASSERT_LT(target, state.GetMazeGridWidth() * state.GetMazeGridHeight());
  // Its own cell, index 4 + 4 * 15 = 64, would leave the monster standing where it is.
  EXPECT_NE(target, maze.Index(4, 4));
  // The second counter grows although nobody plays there, which narrows the lead that sent the
  // monster away.
  EXPECT_GT(state.GetMonsterAttacksOn(0, 1), 0);
}

TEST(GorlanMonsters, KillerPlantTurnsTowardItsFood) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  state.SetMazeTheme(MAZE_MT_HAUNTED);
  state.PlaceKillerPlant(0, 4, 4);
  state.SetMonsterDirection(0, MAZE_DIR_UP);
  // Same row as the plant at (4, 4) and three cells to the right, so the direction to the food is
  // plainly right.
  state.PutPlantFood(7, 4);
  state.SetMonsterPlantState(0, 1);
  state.SetMonsterPlantStateTicks(0, 1);
  EXPECT_EQ(state.GetPlantFoodDirection(0), MAZE_DIR_RIGHT);
  EXPECT_EQ(state.GetKillerPlantCel(0), 21);
  // The first food is taken away so that the grid holds one piece at a time.
  state.SetMazeGridCellItem(7, 4, MAZE_I_NONE);
  state.PutPlantFood(4, 7);
  // The food is now below while the plant still faces up. It turns a quarter at a time, so right
  // comes first on the way down. From the left, down is a single quarter and is reached at once.
  EXPECT_EQ(state.GetPlantFacingForFood(0), MAZE_DIR_RIGHT);
  state.SetMonsterDirection(0, MAZE_DIR_LEFT);
  EXPECT_EQ(state.GetPlantFacingForFood(0), MAZE_DIR_DOWN);
}

TEST(GorlanMonsters, HabitsByTypeAndMode) {
  struct Case {
    int32_t type;
    int32_t mode;
    int32_t first;
    int32_t last;
    bool attack;
  };
  // The Creature uses cels 4 to 9 in modes 1 and 3, but attacks in mode 1 alone. The Doctor's mode
  // 11 is mode 10 run backwards, from 15 to 13. Cels of -1 mean that the type has no habit in that
  // mode.
  const Case cases[] = {{MAZE_I_CREATURE, 1, 4, 9, true},   {MAZE_I_CREATURE, 3, 4, 9, false},
                        {MAZE_I_DOCTOR, 10, 13, 15, false}, {MAZE_I_DOCTOR, 11, 15, 13, false},
                        {MAZE_I_DOCTOR, 12, 9, 10, true},   {MAZE_I_CYCLOPS, 1, 3, 6, true},
                        {MAZE_I_HYDRA, 1, -1, -1, false},   {MAZE_I_CREATURE, 0, -1, -1, false}};
  for (const Case& c : cases) {
    VessikGame game(1, 1, 2, MAZE_MT_HAUNTED);
    game.state.SetMonsterType(0, c.type);
    game.state.SetMonsterMode(0, c.mode);
    GorlanHabit habit;
    game.state.ChooseMonsterHabit(0, habit);
    EXPECT_EQ(habit.firstCel, c.first) << c.type << " mode " << c.mode;
    EXPECT_EQ(habit.lastCel, c.last) << c.type << " mode " << c.mode;
    EXPECT_EQ(habit.attackFlag != 0, c.attack) << c.type << " mode " << c.mode;
  }
}

TEST(GorlanMonsters, HabitRunsDownToItsEndThenClears) {
  VessikGame game(1, 1, 2, MAZE_MT_HAUNTED);
  GorlanState& state = game.state;
  state.SetMonsterType(0, MAZE_I_DOCTOR);
  state.SetMonsterMode(0, 11);
  GorlanHabit habit;
  // ChooseMonsterHabit just fills in habit. The monster takes it up with SetMonsterCurrentHabit on
  // the next line.
  state.ChooseMonsterHabit(0, habit);
  state.SetMonsterCurrentHabit(0, habit);
  EXPECT_EQ(state.GetMonsterCel(0), 15);
  EXPECT_FALSE(state.AdvanceHabit(0));
  EXPECT_EQ(state.GetMonsterCel(0), 14);
  EXPECT_FALSE(state.AdvanceHabit(0));
  // Cels 15, 14 and 13 have been shown, so the third advance steps past the last one, reports the
  // end and clears the habit. Later advances find no habit and return false, so the end is
  // reported once.
  EXPECT_TRUE(state.AdvanceHabit(0));
  EXPECT_FALSE(state.GetMonsterCurrentHabit(0, habit));
  EXPECT_FALSE(state.AdvanceHabit(0));
}

TEST(GorlanMonsters, WalkingPictureAdvancesWithEachCel) {
  VessikGame game(1, 1, 2, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  state.SetMonsterType(0, MAZE_I_MINOTAUR);
  state.SetMonsterDirection(0, MAZE_DIR_LEFT);
  state.SetMonsterWalkCycle(0, 5);
  // Asking a walking monster for its cel also steps its walk counter. The same question asked
  // twice therefore gives 1 and then 2, and an extra call would change the picture.
  EXPECT_EQ(state.GetMonsterCel(0), 1);
  EXPECT_EQ(state.GetMonsterCel(0), 2);  // the counter reached 6
  state.SetMonsterWalkCycle(0, 11);
  // Called for its side effect: the counter wraps from 11 to 0.
  state.GetMonsterCel(0);
  EXPECT_EQ(state.Record().monsters[0].walkCycle, 0);
  // Mode 2 overrides the walk cycle, whatever the counter says.
  state.SetMonsterMode(0, 2);
  EXPECT_EQ(state.GetMonsterCel(0), 9);  // knocked out
}

TEST(GorlanMonsters, SightExtentStopsAtTheEdge) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  state.SetMonsterType(0, MAZE_I_CYCLOPS);
  state.SetMonsterPosition(0, state.GetMonsterScreenPoint(MAZE_I_CYCLOPS, 1, 2));
  state.SetMonsterSightExtent(0, MAZE_DIR_RIGHT, 3);
  // A negative extent is kept as 0, so the sight end cannot fall behind the monster.
  state.SetMonsterSightExtent(0, MAZE_DIR_UP, -2);
  EXPECT_EQ(state.GetMonsterSightExtent(0, MAZE_DIR_RIGHT), 3);
  EXPECT_EQ(state.GetMonsterSightExtent(0, MAZE_DIR_UP), 0);
  // Three cells to the right of the monster's cell (1, 2).
  EXPECT_EQ(state.GetMonsterSightEnd(0, MAZE_DIR_RIGHT), (GorlanPoint{4, 2}));
}

}  // namespace
