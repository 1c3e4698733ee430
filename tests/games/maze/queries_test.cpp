/*
 * Checks the questions the maze state answers about walls, exits, neighbours and dark cells. The
 * tests lay out a maze by hand, with corridors, gates, an Item or a monster in known cells, then
 * ask the state and compare. Nothing is advanced in time: changes are written into the state or
 * its record, and the next query has to reflect them at once.
 */
#include <gtest/gtest.h>

#include "games/maze/model/gorlanstate.h"
#include "tests/games/maze/maze_fixture.h"

namespace {

// A two-player Vessik round in play: the left gate at (0, 3), the right one at (14, 5), an Item
// still lying at (7, 7) so that the exit is shut until it is taken.
struct RoundInPlay : WalledMaze {
  RoundInPlay() : WalledMaze(MAZE_ROOM_VESSIK, 2) {
    MakeGate(0, 3);
    MakeGate(14, 5);
    state.SetStage(MAZE_GS_PLAY);
    state.SetMazeGridCellItem(7, 7, MAZE_I_ITEM);
  }
  // Empties the cell directly, without the steps of a pick-up, so only the exit's condition
  // changes.
  void TakeTheItem() { state.SetMazeGridCellItem(7, 7, MAZE_I_NONE); }
  // The motion goes straight into the record beside the power, because a flying player crosses
  // walls only while moving.
  void GivePower(int32_t p, int32_t power, int32_t motion) {
    state.SetPlayerPower(p, power);
    state.Record().players[p].motion = motion;
  }
};

TEST(GorlanQueries, WhoCrossesWhichWall) {
  struct Case {
    const char* name;
    int32_t power;  // with a move in progress, so that the flying power is airborne
    int32_t x, y, dir;
    bool exitOpen;
    bool crosses[MAZE_MAX_PLAYERS];
  };
  // Strong, ghost and flying pass inner walls, but at the border the ghost is stopped and only the
  // flyer gets over, even with the exit open. An open exit serves one player per side: the left
  // one player 0, the right one player 1.
  const Case cases[] = {
      {"open wall", MAZE_POWER_NONE, 5, 4, MAZE_DIR_LEFT, false, {true, true}},
      {"inner wall", MAZE_POWER_NONE, 5, 4, MAZE_DIR_UP, false, {false, false}},
      {"inner wall, strong", MAZE_POWER_STRONG, 5, 4, MAZE_DIR_UP, false, {true, true}},
      {"inner wall, ghost", MAZE_POWER_GHOST, 5, 4, MAZE_DIR_DOWN, false, {true, true}},
      {"inner wall, flying", MAZE_POWER_FLY, 5, 4, MAZE_DIR_RIGHT, false, {true, true}},
      {"border", MAZE_POWER_GHOST, 5, 0, MAZE_DIR_UP, true, {false, false}},
      {"border, flying", MAZE_POWER_FLY, 5, 8, MAZE_DIR_DOWN, true, {true, true}},
      {"shut exit door", MAZE_POWER_NONE, 0, 3, MAZE_DIR_LEFT, false, {false, false}},
      {"open left exit", MAZE_POWER_NONE, 0, 3, MAZE_DIR_LEFT, true, {true, false}},
      {"open right exit", MAZE_POWER_NONE, 14, 5, MAZE_DIR_RIGHT, true, {false, true}},
      {"right gate while shut", MAZE_POWER_NONE, 14, 5, MAZE_DIR_RIGHT, false, {false, false}},
  };
  for (const Case& c : cases) {
    // A new round for each row, since a taken Item or a given power would otherwise reach the rows
    // after it.
    RoundInPlay round;
    // Opens only the wall between (4, 4) and (5, 4), so from (5, 4) the left side is free and the
    // other three are inner walls.
    round.Corridor(4, 4, 5, 4);
    if (c.exitOpen) round.TakeTheItem();
    for (int32_t p = 0; p < MAZE_MAX_PLAYERS; ++p) {
      round.GivePower(p, c.power, c.dir);
      EXPECT_EQ(round.state.CanPlayerCrossWall(p, round.state.GetCell(c.x, c.y), c.dir),
                c.crosses[p])
          << c.name << ", player " << p;
    }
  }
}

TEST(GorlanQueries, NobodyStepsOntoTheHydra) {
  RoundInPlay round;
  // Both sides of (5, 4) are opened, so the refusal to the left can come only from the monster in
  // (4, 4).
  round.Corridor(4, 4, 6, 4);
  GorlanMonster& hydra = round.state.Record().monsters[0];
  hydra.type = MAZE_I_HYDRA;
  // Monsters are placed by screen point and not by cell, hence the conversion.
  hydra.position = round.state.GetMonsterScreenPoint(MAZE_I_HYDRA, 4, 4);
  EXPECT_FALSE(round.state.CanPlayerCrossWall(0, round.state.GetCell(5, 4), MAZE_DIR_LEFT));
  EXPECT_TRUE(round.state.CanPlayerCrossWall(0, round.state.GetCell(5, 4), MAZE_DIR_RIGHT));
}

TEST(GorlanQueries, TheExitOpensOnceTheItemsAreTaken) {
  RoundInPlay round;
  GorlanState& state = round.state;
  // The same cell is asked before and after the Item is taken. Its wall type is worked out from
  // the state of the round, so it changes from border to exit door with no write to the cell.
  const GorlanCell* right = state.GetCell(14, 5);
  EXPECT_TRUE(state.AreItemsLeft());
  EXPECT_FALSE(state.IsExitOpen());
  EXPECT_EQ(state.GetWallType(right, MAZE_WALL_RIGHT), MAZE_WT_BORDER);
  round.TakeTheItem();
  EXPECT_TRUE(state.IsExitOpen());
  EXPECT_EQ(state.GetWallType(right, MAZE_WALL_RIGHT), MAZE_WT_EXIT_DOOR);
  // Border cells without a gate stay border when the exit opens.
  EXPECT_EQ(state.GetWallType(state.GetCell(14, 4), MAZE_WALL_RIGHT), MAZE_WT_BORDER);
  EXPECT_EQ(state.GetWallType(state.GetCell(3, 8), MAZE_WALL_BOTTOM), MAZE_WT_BORDER);
  // Player 0 starts at the right gate and leaves by the left one, so the way out leads across the
  // maze.
  EXPECT_EQ(state.GetPlayerStartGate(0), right);
  EXPECT_EQ(state.GetPlayerExitGate(0), state.GetCell(0, 3));
  EXPECT_EQ(state.GetPlayerExitGate(1), right);
  // Alone, a raider leaves only through the left gate.
  round.host.SetPlayers(1);
  // The state follows the host's new player count at once, with no new round needed.
  EXPECT_TRUE(state.IsExitOpenForSide(0));
  EXPECT_FALSE(state.IsExitOpenForSide(1));
}

TEST(GorlanQueries, WallTypesAndCornerPosts) {
  WalledMaze maze;
  GorlanState& state = maze.state;
  maze.Corridor(2, 2, 3, 2);
  maze.Corridor(3, 1, 3, 2);
  // Opened from the lower cell upwards and read below from (3, 2) downwards: two neighbours share
  // one wall, so both must give the same answer.
  state.SetWallOpen(state.GetCell(3, 3), MAZE_DIR_UP, true);
  state.GetCell(6, 6)->topWall = 6;
  // Opened and special walls read as open; the counts of walls that block a step.
  EXPECT_EQ(state.GetWallType(state.GetCell(3, 2), MAZE_WALL_BOTTOM), MAZE_WT_OPEN);
  EXPECT_TRUE(state.IsWallOpened(state.GetCell(3, 2), MAZE_DIR_DOWN));
  EXPECT_EQ(state.GetWallType(state.GetCell(6, 6), MAZE_WALL_TOP), MAZE_WT_OPEN);
  // Cell (3, 2) is open to the left, above and below, which leaves only its right wall. Cell (6,
  // 6) has its special top wall and three plain ones, so it counts 3.
  EXPECT_EQ(state.CountBlockingWalls(state.GetCell(3, 2)), 1);
  EXPECT_EQ(state.CountBlockingWalls(state.GetCell(6, 6)), 3);
  EXPECT_EQ(state.CountBlockingWalls(nullptr), -1);
  // With both flags set, the special wall that reads as open above is reported as a wall.
  EXPECT_TRUE(state.IsThereWallInDirection(state.GetCell(6, 6), MAZE_DIR_UP, true, true));
  // The corner of (3, 2) is open on its own sides, walled on its neighbours'.
  EXPECT_TRUE(state.HasCornerPost(state.GetCell(3, 2)));
  EXPECT_FALSE(state.HasCornerPost(state.GetCell(2, 2)));
  // Column 14 is the last one, and a step past it gives -1 and not 15. A point off the grid is
  // thus recognised by a negative coordinate on either side.
  EXPECT_EQ(state.GetNeighbourPoint(14, 0, MAZE_DIR_RIGHT), (GorlanPoint{-1, 0}));
  EXPECT_EQ(state.GetNeighbourPoint(2, 0, MAZE_DIR_UP), (GorlanPoint{2, -1}));
  EXPECT_EQ(state.GetCell(14, 8, MAZE_DIR_DOWN), nullptr);
  EXPECT_EQ(state.GetCell(3, 3, MAZE_DIR_LEFT), state.GetCell(2, 3));
}

TEST(GorlanQueries, DarkCellsShowTheLightOfNearPlayers) {
  // The expected light follows where the player stands from the dark cell: 6 - dx - 3 * dy.
  // Up-left has dx = -1 and dy = -1 and gives 10; down-right gives 2. Two players near at once
  // give 6, as if one stood inside. With no player near, a hydra or an Item gives 1, while a
  // walking monster gives 0 even over an Item.
  struct Case {
    const char* name;
    GorlanPoint player;  // player 0's cell; player 1 stays far off unless it is placed too
    GorlanPoint other;
    int32_t monster;
    int32_t item;
    int32_t light;
  };
  // Out of reach of the dark cell, so a player put here adds no light.
  const GorlanPoint far{12, 0};
  const Case cases[] = {
      {"player inside", {5, 4}, far, 0, 0, 6},
      {"both players near", {4, 4}, {6, 5}, 0, 0, 6},
      {"player up-left", {4, 3}, far, 0, 0, 10},
      {"player above", {5, 3}, far, 0, 0, 9},
      {"player up-right", {6, 3}, far, 0, 0, 8},
      {"player left", {4, 4}, far, 0, 0, 7},
      {"player right", {6, 4}, far, 0, 0, 5},
      {"player down-left", {4, 5}, far, 0, 0, 4},
      {"player below", {5, 5}, far, 0, 0, 3},
      {"player down-right", {6, 5}, far, 0, 0, 2},
      {"walking monster", far, far, MAZE_I_CYCLOPS, MAZE_I_ITEM, 0},
      {"hydra", far, far, MAZE_I_HYDRA, 0, 1},
      {"an item", far, far, 0, MAZE_I_ITEM, 1},
      {"a trap door", far, far, 0, MAZE_I_TRAP_DOOR, 0},
      {"nothing", far, far, 0, 0, 0},
  };
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 2);
    GorlanState& state = maze.state;
    // The record is indexed by row and then column, so this is the cell (5, 4) asked about below.
    state.Record().cells[4][5].object.dark = 1;
    maze.PutPlayer(0, c.player.x, c.player.y);
    maze.PutPlayer(1, c.other.x, c.other.y);
    if (c.monster) {
      state.Record().monsters[0].type = c.monster;
      state.Record().monsters[0].position = state.GetMonsterScreenPoint(c.monster, 5, 4);
    }
    if (c.item) state.SetMazeGridCellItem(5, 4, c.item);
    EXPECT_EQ(state.GetDarkCellLight(5, 4), c.light) << c.name;
    // A cell that is not dark answers -1, even in the case where a player stands on it.
    EXPECT_EQ(state.GetDarkCellLight(5, 5), -1) << c.name;
  }
}

}  // namespace
