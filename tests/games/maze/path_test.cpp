/*
 * Carves corridors into fully walled mazes, or generates seeded ones, and checks what
 * FindPathInMaze returns: the cell count, the cells in order from the start, and the junction
 * count. The Path helper turns that count into a vector, so most checks compare sizes. The tests
 * that care whether a failure is 0 or -1 call the state directly. Walls, gates and players have to
 * be in place before the search, and the solution path must be found before it can serve as an
 * end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/maze/model/gorlanstate.h"
#include "tests/games/maze/maze_fixture.h"

namespace {

// The length counts both the start and the end cell. A count of 0 and a negative one both come
// back as an empty vector, so a caller that must tell them apart cannot use this helper. The
// buffer holds MAZE_MAX_CELLS whatever max is.
std::vector<GorlanPoint> Path(GorlanState& state, int32_t start, int32_t end, int32_t max,
                              int32_t* junctions = nullptr) {
  std::vector<GorlanPoint> path(MAZE_MAX_CELLS);
  const int32_t length = state.FindPathInMaze(path.data(), max, start, end, junctions);
  path.resize(length > 0 ? length : 0);
  return path;
}

TEST(GorlanPath, FollowsACorridorFromStartToEnd) {
  WalledMaze maze;
  maze.Corridor(1, 1, 5, 1);
  maze.Corridor(5, 1, 5, 4);
  const std::vector<GorlanPoint> path =
      Path(maze.state, maze.Index(1, 1), maze.Index(5, 4), MAZE_MAX_CELLS);
  // Five cells across (x 1 to 5) and three more down (y 2 to 4) make 8; the corner at index 4 is
  // counted once.
  ASSERT_EQ(path.size(), 8u);
  EXPECT_EQ(path.front(), (GorlanPoint{1, 1}));
  EXPECT_EQ(path[4], (GorlanPoint{5, 1}));
  EXPECT_EQ(path.back(), (GorlanPoint{5, 4}));
}

TEST(GorlanPath, ALongPathIsCutToItsFirstCells) {
  WalledMaze maze;
  maze.Corridor(0, 2, 9, 2);
  // Ten cells lead to the end but max is 3, so (0, 2), (1, 2) and (2, 2) remain: the cut drops the
  // goal's side, not the start's.
  const std::vector<GorlanPoint> path = Path(maze.state, maze.Index(0, 2), maze.Index(9, 2), 3);
  ASSERT_EQ(path.size(), 3u);
  EXPECT_EQ(path[2], (GorlanPoint{2, 2}));
}

TEST(GorlanPath, NoPathIsZero) {
  WalledMaze maze;
  maze.Corridor(0, 0, 3, 0);
  maze.Corridor(6, 0, 9, 0);
  // The same cell, and a cell walled off from the start.
  EXPECT_EQ(Path(maze.state, maze.Index(2, 0), maze.Index(2, 0), 360).size(), 0u);
  std::vector<GorlanPoint> path(MAZE_MAX_CELLS);
  // Called directly, because Path would also hide a negative result behind an empty vector.
  EXPECT_EQ(
      maze.state.FindPathInMaze(path.data(), 360, maze.Index(0, 0), maze.Index(9, 0), nullptr), 0);
}

// Which walls the search steps through: it asks with doors as walls and special walls open.
TEST(GorlanPath, PassesOpenedAndSpecialWallsButNeverADoor) {
  struct Case {
    uint8_t wall;
    bool passes;
  };
  const Case cases[] = {
      {MAZE_WT_OPEN, true},         {MAZE_WT_OPENED, true}, {5, true},
      {MAZE_WT_SPECIAL_LAST, true}, {MAZE_WT_INNER, false}, {MAZE_WT_BORDER, false},
      {MAZE_WT_EXIT_DOOR, false}};
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_GORLAN);  // Gorlan's exit is always open
    maze.Corridor(0, 3, 2, 3);
    // The corridor stops at (2, 3), so this wall stands between it and the goal. Passing gives the
    // four cells x 0 to 3, and a blocked way gives 0.
    maze.state.GetCell(3, 3)->leftWall = c.wall;
    std::vector<GorlanPoint> path(MAZE_MAX_CELLS);
    const int32_t length =
        maze.state.FindPathInMaze(path.data(), 360, maze.Index(0, 3), maze.Index(3, 3), nullptr);
    EXPECT_EQ(length, c.passes ? 4 : 0) << int(c.wall);
  }
}

TEST(GorlanPath, GatesPlayersAndTheSolutionPathAsEnds) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 2);
  const int32_t right = maze.state.GetMazeGridWidth() - 1;
  maze.Corridor(0, 4, right, 4);
  maze.Corridor(6, 4, 6, 8);
  maze.MakeGate(0, 4);
  maze.MakeGate(right, 4);
  // This stores the path that the GetSolutionPath calls and the MAZE_FP_SOLUTION_PATH searches
  // below rely on. It is stored from the right gate to the left, so cell 0 has x = right.
  ASSERT_EQ(maze.state.FindSolutionPath(nullptr), right + 1);
  EXPECT_EQ(maze.state.GetSolutionPathLength(), right + 1);
  EXPECT_EQ(maze.state.GetSolutionPathCell(0), (GorlanPoint{right, 4}));
  EXPECT_EQ(maze.state.GetSolutionPathCell(right), (GorlanPoint{0, 4}));
  // A gate start that is already the goal, and a cell beside the solution path.
  EXPECT_EQ(Path(maze.state, MAZE_FP_LEFT_GATE, MAZE_FP_LEFT_GATE, 360).size(), 0u);
  // With the solution path as the end, its own cell is not counted, unlike an ordinary goal. From
  // (6, 8) the cells are y 8, 7, 6 and 5, which makes 4, and y 4 is left out.
  EXPECT_EQ(Path(maze.state, maze.Index(6, 5), MAZE_FP_SOLUTION_PATH, 50).size(), 1u);
  EXPECT_EQ(Path(maze.state, maze.Index(6, 8), MAZE_FP_SOLUTION_PATH, 50).size(), 4u);

  maze.PutPlayer(0, 6, 8);
  maze.PutPlayer(1, 2, 4);
  // Five cells along row 4 (x 2 to 6) and four down to y 8 make 9.
  EXPECT_EQ(Path(maze.state, MAZE_FP_PLAYER1 + 1, MAZE_FP_PLAYER1, 360).size(), 9u);
  // Player 0 is 3 cells away and player 1 is 7, so the nearer one is the end.
  const std::vector<GorlanPoint> toAny = Path(maze.state, maze.Index(6, 6), MAZE_FP_ANY_PLAYER, 75);
  ASSERT_EQ(toAny.size(), 3u);
  EXPECT_EQ(toAny.back(), (GorlanPoint{6, 8}));
  // A knocked-out player is no target; with none left the search for any player says so.
  maze.state.SetPlayerKOTicks(0, 100, true);
  EXPECT_EQ(Path(maze.state, maze.Index(6, 6), MAZE_FP_PLAYER1, 75).size(), 0u);
  maze.state.SetPlayerFinished(1, true);
  std::vector<GorlanPoint> path(MAZE_MAX_CELLS);
  EXPECT_EQ(
      maze.state.FindPathInMaze(path.data(), 75, maze.Index(6, 6), MAZE_FP_ANY_PLAYER, nullptr),
      -1);
}

TEST(GorlanPath, GorlanCountsTheJunctionsOnThePath) {
  WalledMaze maze(MAZE_ROOM_GORLAN);
  maze.Corridor(0, 5, 8, 5);
  maze.Corridor(3, 5, 3, 2);  // a side branch at (3, 5)
  maze.Corridor(6, 5, 6, 9);  // and one at (6, 5)
  maze.Corridor(8, 5, 8, 7);  // a turn, not a junction
  int32_t junctions = -1;
  // Nine cells along row 5 and two down column 8 make 11.
  EXPECT_EQ(Path(maze.state, maze.Index(0, 5), maze.Index(8, 7), 360, &junctions).size(), 11u);
  EXPECT_EQ(junctions, 2);
}

TEST(GorlanPath, LengthsMatchAFloodFillOfGeneratedMazes) {
  for (const int32_t room : {MAZE_ROOM_GORLAN, MAZE_ROOM_VESSIK}) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      GorlanSeededHost host(seed, room, 2);
      host.SetSettingWord(MAZE_SETTING_SKILL, 3);
      GorlanState state(host);
      state.MazeGenerate(false);
      const int32_t width = state.GetMazeGridWidth();
      const int32_t cells = width * state.GetMazeGridHeight();
      const int32_t start = int32_t(seed * 37) % cells;
      const std::vector<int32_t> distance = FloodDistances(state, start % width, start / width);
      for (int32_t end = 0; end < cells; end += 7) {
        std::vector<GorlanPoint> path(MAZE_MAX_CELLS);
        const int32_t length = state.FindPathInMaze(path.data(), 360, start, end, nullptr);
        // The flood fill counts steps while a path counts cells, hence the 1 added. A search from
        // a cell to itself gives 0, not 1.
        EXPECT_EQ(length, end == start ? 0 : distance[end] + 1)
            << room << " " << seed << " " << end;
      }
    }
  }
}

}  // namespace
