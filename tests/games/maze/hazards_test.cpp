/*
 * Checks the hazards of a Vessik maze: flame patterns, crushing walls, corridors, the Doctor's
 * drops, smashed and rotating walls, trap doors and teleporters. Cases about timing or generation
 * use a VessikGame; those that depend on walls and positions use a WalledMaze, whose inner walls
 * stand until a test opens them. The tests put the state in place by hand, call a single rule and
 * read back the cells and counters it changed, with no game loop running between.
 */
#include <gtest/gtest.h>

#include "tests/games/maze/furnish_fixture.h"
#include "tests/games/maze/maze_fixture.h"

namespace {

// In a pattern a star ends a step, O reads as 0 and a dash as 1. Step 2 of pattern 0 is "--O", so
// its flame 2 gives 0. Step 5 lies past the fifth and last row and gives 0, the same as step 0
// does for that flame.
TEST(GorlanHazards, FlamePatternsReadRowByRow) {
  struct Case {
    int32_t pattern;
    int32_t flame;
    int32_t step;
    int32_t state;
  };
  // Pattern 0 is "OO-*O--*--O*O-O*O--"; 23 has six steps of five flames.
  const Case cases[] = {{0, 0, 0, 0}, {0, 2, 0, 1}, {0, 1, 1, 1},  {0, 2, 2, 0},  {0, 1, 3, 1},
                        {0, 0, 4, 0}, {0, 0, 5, 0}, {23, 3, 0, 0}, {23, 4, 5, 1}, {11, 0, 4, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(GorlanState::GetFlameState(c.pattern, c.flame, c.step), c.state)
        << c.pattern << "/" << c.flame << "/" << c.step;
  }
  EXPECT_EQ(GorlanState::CountPatternsOfLength(3), 4);
  EXPECT_EQ(GorlanState::CountPatternsOfLength(5), 4);
  // A length without patterns counts as 0, so a caller must not choose among them unasked.
  EXPECT_EQ(GorlanState::CountPatternsOfLength(6), 0);
  EXPECT_EQ(GorlanState::GetPatternStepCount(23), 6);
}

// InitCrushingWall derives the phase from cycleCounter, and the counter runs downwards, so
// lowering it by one moves the wall to its next phase. Above skill 1 the phases last half as long:
// the longest, phase 4, takes 48 updates at skill 1 and 24 at skill 2.
TEST(GorlanHazards, CrushingWallPhasesAlternateSafeAndClosed) {
  for (int32_t skill : {1, 2}) {
    VessikGame game(1, 1, skill, MAZE_MT_HAUNTED);
    GorlanObject object;
    object.item = MAZE_I_CRUSHING_WALL;
    object.cycleCounter = 100000;
    const int32_t expectedState[9] = {1, 1, 0, 0, 1, 1, 0, 0, 1};
    const int32_t index0[9] = {12, 12, 24, 12, 48, 12, 24, 12, 12};
    for (int32_t phase = 0; phase < 9; ++phase) {
      game.state.InitCrushingWall(0, 0, 0, object);
      EXPECT_EQ(object.state, expectedState[phase]) << phase;
      EXPECT_EQ(object.updatesLeft, index0[phase] / (skill == 1 ? 1 : 2)) << phase;
      --object.cycleCounter;
    }
    EXPECT_EQ(game.state.GetCrushingPhaseLength(3, 0), 30 / (skill == 1 ? 1 : 2));
  }
}

TEST(GorlanHazards, CorridorsOfRandomLengthKeepToTheirRanges) {
  struct Case {
    int32_t theme;
    int32_t skill;
    int32_t item;
    int32_t shortest;
    int32_t longest;
  };
  const Case cases[] = {{MAZE_MT_GREEK, 2, MAZE_I_FIRE_CORRIDOR, 3, 5},
                        {MAZE_MT_HAUNTED, 2, MAZE_I_AXE_CORRIDOR, 3, 4},
                        {MAZE_MT_HAUNTED, 2, MAZE_I_CRUSHING_WALL, 3, 4},
                        {MAZE_MT_HAUNTED, 1, MAZE_I_CRUSHING_WALL, 3, 3}};
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
      VessikGame game(seed, 1, c.skill, c.theme);
      // Furnishes the maze with no objects, so that the cells counted below belong to the one
      // corridor this test makes.
      game.host.ints["MazeNumObjects"] = 0;
      game.StartFirstRound();
      GorlanState& state = game.state;
      if (c.item == MAZE_I_CRUSHING_WALL) {
        state.MakeCrushingWallCorridor(0, 0);
      } else {
        // The same call serves both themes: the Greek case then looks for fire and the Haunted one
        // for axes.
        state.MakeFireCorridor(0, 0, -1);
      }
      int32_t cells = state.CountItemsOfType(c.item);
      if (cells == 0) continue;  // no straight passage long enough
      // The search must return the corridor's head, its leftmost or topmost cell, because the loop
      // below walks right or down from it and expects corridorIndex to count up from 0.
      GorlanPoint first = state.FindItemOfType(c.item);
      const GorlanObject& head = state.GetCell(first.x, first.y)->object;
      EXPECT_EQ(cells, head.corridorLength);
      EXPECT_GE(head.corridorLength, c.shortest) << "seed " << seed;
      EXPECT_LE(head.corridorLength, c.longest) << "seed " << seed;
      bool vertical = head.orientation == MAZE_CORRIDOR_VERTICAL;
      for (int32_t i = 0; i < head.corridorLength; ++i) {
        const GorlanCell* cell =
            vertical ? state.GetCell(first.x, first.y + i) : state.GetCell(first.x + i, first.y);
        // An assertion that stops the test, since the next lines read through the pointer and a
        // cell off the grid would have none.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->object.item, c.item);
        EXPECT_EQ(cell->object.corridorIndex, i);
        // Two walls, one on each side, leave both ends open, so the corridor can be walked
        // through.
        EXPECT_EQ(state.CountBlockingWalls(cell), 2);
      }
    }
  }
}

// A drop needs a pick-up at least 900 ticks old: at tick 2000 one made at 1101 is 899 old and
// refused, one made at 1100 is allowed. A last pick-up tick of 0 means none so far.
TEST(GorlanHazards, DoctorDropsOnlyLongAfterAPickUp) {
  VessikGame game(1, 1, 2, MAZE_MT_HAUNTED);
  GorlanState& state = game.state;
  state.StartRound();
  state.ResetGrid(false);
  state.GetCell(5, 5)->object.item = MAZE_I_ITEM;  // the exit stays shut
  state.SetStage(MAZE_GS_PLAY);
  state.SetMonsterType(0, MAZE_I_DOCTOR);
  state.SetDoctorDropsLeft(2);
  state.SetTickCount(2000);
  EXPECT_FALSE(state.CanDoctorDrop(0, 1, 1));  // nothing picked up yet
  state.SetLastPickupTick(1101);
  EXPECT_FALSE(state.CanDoctorDrop(0, 1, 1));
  state.SetLastPickupTick(1100);
  EXPECT_TRUE(state.CanDoctorDrop(0, 1, 1));
  EXPECT_FALSE(state.CanDoctorDrop(0, 5, 5));  // the cell holds an item
  state.DoctorDrop(0, 1, 1);
  EXPECT_NE(state.GetMazeGridCellItem(1, 1), MAZE_I_NONE);
  EXPECT_EQ(state.GetDoctorDropsLeft(), 1);
  EXPECT_EQ(state.GetLastPickupTick(), 0);
  // This cell is empty and one drop is left, but the drop set the pick-up tick back to 0, so the
  // Doctor must wait for another pick-up.
  EXPECT_FALSE(state.CanDoctorDrop(0, 2, 1));
}

TEST(GorlanHazards, SmashedWallsOpenButTheBorderHolds) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  state.SetMonsterType(0, MAZE_I_MINOTAUR);
  state.SetMonsterPosition(0, state.GetMonsterScreenPoint(MAZE_I_MINOTAUR, 3, 3));
  state.SetMonsterDirection(0, MAZE_DIR_RIGHT);
  state.FinishMonsterWallSmash(0);
  // A cell keeps just its left and top walls, so the wall to the right of (3, 3) is found as the
  // left wall of (4, 3).
  EXPECT_EQ(state.GetCell(4, 3)->leftWall, MAZE_WT_OPENED);
  EXPECT_EQ(state.GetWallsSmashed(), 1);
  EXPECT_EQ(state.GetMonsterCooldownTicks(0), 300);
  // A monster at the top row smashing upward meets the border.
  state.SetMonsterPosition(0, state.GetMonsterScreenPoint(MAZE_I_MINOTAUR, 3, 0));
  state.SetMonsterDirection(0, MAZE_DIR_UP);
  state.FinishMonsterWallSmash(0);
  EXPECT_EQ(state.GetCell(3, 0)->topWall, MAZE_WT_BORDER);
  // The border neither opens nor adds to the count of smashed walls.
  EXPECT_EQ(state.GetWallsSmashed(), 1);
  // A Strong player's smash does not count as the monsters'.
  maze.PutPlayer(0, 6, 6);
  state.SetPlayerPower(0, MAZE_POWER_STRONG);
  state.PlayerSmashWall(0, 6, 6, MAZE_WALL_TOP);
  EXPECT_EQ(state.GetCell(6, 6)->topWall, MAZE_WT_OPENED);
  EXPECT_EQ(state.GetWallsSmashed(), 1);
  // The smash costs the player 30 knock-out ticks, whereas the monster was given a cooldown of
  // 300.
  EXPECT_EQ(state.GetPlayerKOTicks(0), 30);
}

// The corridor runs horizontally, so its blades belong to the top and bottom walls. Breaking the
// left wall of the middle cell leaves the item; breaking the top one clears that cell, and its
// neighbours keep theirs. The orientation has to be set for the two cases to differ.
TEST(GorlanHazards, SmashingACrushingCorridorsWallRemovesThatCellOnly) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  state.SetMazeTheme(MAZE_MT_HAUNTED);
  for (int32_t i = 0; i < 3; ++i) {
    GorlanCell* cell = state.GetCell(4 + i, 4);
    cell->object.item = MAZE_I_CRUSHING_WALL;
    cell->object.orientation = MAZE_CORRIDOR_HORIZONTAL;
    cell->object.corridorIndex = i;
  }
  maze.PutPlayer(0, 5, 4);
  state.SetPlayerPower(0, MAZE_POWER_STRONG);
  state.PlayerSmashWall(0, 5, 4, MAZE_WALL_LEFT);  // along the corridor: the blade stays
  EXPECT_EQ(state.GetMazeGridCellItem(5, 4), MAZE_I_CRUSHING_WALL);
  state.PlayerSmashWall(0, 5, 4, MAZE_WALL_TOP);
  EXPECT_EQ(state.GetMazeGridCellItem(5, 4), MAZE_I_NONE);
  EXPECT_EQ(state.GetMazeGridCellItem(4, 4), MAZE_I_CRUSHING_WALL);
  EXPECT_EQ(state.GetMazeGridCellItem(6, 4), MAZE_I_CRUSHING_WALL);
}

// At skill 1 the reach is 4 cells, so a player 3 cells away is the last one sensed. At skill 3 the
// floor of 3 applies and the limit is 2 cells away.
TEST(GorlanHazards, TrapDoorSensesPlayersWithinItsReach) {
  struct Case {
    int32_t skill;
    int32_t distance;
    bool near;
  };
  // The reach is max(3, 5 - skill) cells along the corridors, the trap door's own included.
  const Case cases[] = {{1, 3, true}, {1, 4, false}, {3, 2, true}, {3, 3, false}, {3, 0, true}};
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1, c.skill);
    // Opens the row on both sides of the trap door, so that distance alone decides and no wall
    // cuts the reach short.
    maze.Corridor(0, 2, 10, 2);
    GorlanState& state = maze.state;
    state.SetMazeGridCellItem(2, 2, MAZE_I_TRAP_DOOR);
    maze.PutPlayer(0, 2 + c.distance, 2);
    EXPECT_EQ(state.IsPlayerNearTrapDoor(2, 2, false), c.near)
        << "skill " << c.skill << " distance " << c.distance;
  }
}

TEST(GorlanHazards, LandingTrapDoorClosesAndLeavesTheFloor) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  state.GetCell(3, 3)->object.dark = 1;
  state.MakeLandingTrapDoor(3, 3);
  GorlanObject& object = state.GetCell(3, 3)->object;
  EXPECT_EQ(object.item, MAZE_I_TRAP_DOOR);
  EXPECT_EQ(object.state, MAZE_OS_LANDING);
  EXPECT_EQ(object.cycleCounter, 2);
  EXPECT_EQ(object.updatesLeft, 12);
  // Darkness is kept in the same record as the item, so clearing must spare it; wiping the whole
  // record would light the cell.
  state.ClearObjectRecord(object);
  EXPECT_EQ(object.item, MAZE_I_NONE);
  EXPECT_TRUE(state.IsCellDark(3, 3));
}

TEST(GorlanHazards, TrapDoorLandingFindsAnEmptyCellEvenInACrowdedMaze) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  // Every cell but one holds an item: the drift is bounded and the free cell is found.
  for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < state.GetMazeGridWidth(); ++x) {
      state.SetMazeGridCellItem(x, y, MAZE_I_ITEM);
    }
  }
  state.SetMazeGridCellItem(0, 0, MAZE_I_NONE);
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    // Another seed changes the random draws, yet the answer must stay the only empty cell, far
    // from the start at (7, 4).
    maze.host.Reseed(seed);
    EXPECT_EQ(state.ChooseTrapDoorLanding(7, 4), (GorlanPoint{0, 0}));
  }
  state.SetMazeGridCellItem(0, 0, MAZE_I_ITEM);
  // Moving the gap to another place shows that the landing is really searched for and does not
  // fall back on the corner.
  state.SetMazeGridCellItem(9, 6, MAZE_I_NONE);
  EXPECT_EQ(state.ChooseTrapDoorLanding(2, 2), (GorlanPoint{9, 6}));
}

TEST(GorlanHazards, TeleportGlowsBothEndsAndHoldsThePlayer) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  state.SetMazeGridCellItem(6, 1, MAZE_I_TELEPORT);
  state.SetMazeGridCellItem(2, 7, MAZE_I_TELEPORT);
  GorlanPoint first;
  GorlanPoint second;
  ASSERT_EQ(state.FindTeleporters(first, second), 2);
  // Column 2 comes before column 6, although the other teleporter stands in a higher row.
  EXPECT_EQ(first, (GorlanPoint{2, 7}));  // column by column
  maze.PutPlayer(0, 2, 7);
  state.StartTeleport(0);
  EXPECT_EQ(state.GetTeleportUser(), 0);
  // The two glowing ends count as one animation, so whatever ends the teleport must take off one,
  // not two.
  EXPECT_EQ(state.GetAnimatingObjectCount(), 1);
  for (const GorlanPoint& end : {first, second}) {
    EXPECT_EQ(state.GetCell(end.x, end.y)->object.state, MAZE_OS_GLOWING);
    // Both ends glow for as many updates as the player is held, so the two waits have to be set
    // from the same number.
    EXPECT_EQ(state.GetCell(end.x, end.y)->object.updatesLeft, state.GetPlayerKOTicks(0));
  }
  EXPECT_GT(state.GetPlayerKOTicks(0), 0);
  // The hold borrows the knock-out ticks but must not show as a knock-out.
  EXPECT_FALSE(state.IsPlayerKOShown(0));
}

// The cell's left and top walls trade types, so one opening moves from side to side and a second
// turn restores the start.
TEST(GorlanHazards, RotatingWallSwapsItsPair) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  GorlanCell* cell = state.GetCell(4, 4);
  cell->leftWall = MAZE_WT_OPEN;
  state.RotateWall(4, 4);
  EXPECT_EQ(cell->topWall, MAZE_WT_OPEN);
  EXPECT_EQ(cell->leftWall, MAZE_WT_INNER);
  state.RotateWall(4, 4);
  EXPECT_EQ(cell->topWall, MAZE_WT_INNER);
  EXPECT_EQ(cell->leftWall, MAZE_WT_OPEN);
}

}  // namespace
