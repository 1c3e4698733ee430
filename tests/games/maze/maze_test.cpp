/*
 * Checks the maze generator and the wall edits in both rooms. A maze is made by giving a seeded
 * host its room, player count and skill, building a GorlanState on it and calling MazeGenerate.
 * The results are then compared with sources that do not rely on the state's own searches: wall
 * counts read from the record, and step distances from the fixture's FloodDistances. Further tests
 * pin down that a seed reproduces its maze, that gates can be kept through a new generation, and
 * that edits leave the border standing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "games/maze/model/gorlanstate.h"
#include "tests/games/maze/maze_fixture.h"

namespace {

// One setup for the generator and the grid size it must lead to.
struct Game {
  int32_t room;
  int32_t skill;
  int32_t players;
  int32_t width;
  int32_t height;
};

// The Gorlan grid grows with the skill, from 14 by 12 to 24 by 15, while Vessik stays at 15 by 9.
// Skill 3 in Gorlan is listed for both player counts, which must give the same size.
const Game kGames[] = {
    {MAZE_ROOM_GORLAN, 1, 1, 14, 12}, {MAZE_ROOM_GORLAN, 2, 2, 20, 14},
    {MAZE_ROOM_GORLAN, 3, 1, 24, 15}, {MAZE_ROOM_GORLAN, 3, 2, 24, 15},
    {MAZE_ROOM_VESSIK, 1, 1, 15, 9},  {MAZE_ROOM_VESSIK, 2, 2, 15, 9},
    {MAZE_ROOM_VESSIK, 3, 1, 15, 9},
};
// With the seven games above this makes 175 mazes.
constexpr uint32_t kSeeds = 25;

// The two kinds of open wall are kept apart because the spanning tree's count holds for the carved
// ones alone.
struct WallCounts {
  int32_t carved = 0;
  int32_t opened = 0;
};

// A cell stores just its top and left walls. The wall on its right is the left wall of its
// neighbour, so going through these two per cell meets every stored wall once.
WallCounts CountInnerWalls(const GorlanState& state) {
  WallCounts counts;
  for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y)
    for (int32_t x = 0; x < state.GetMazeGridWidth(); ++x) {
      const GorlanCell& cell = state.Record().cells[y][x];
      for (const uint8_t wall : {cell.topWall, cell.leftWall}) {
        if (wall == MAZE_WT_OPEN) ++counts.carved;
        if (wall == MAZE_WT_OPENED) ++counts.opened;
      }
    }
  return counts;
}

// A column's gate rows.
std::vector<int32_t> Gates(const GorlanState& state, int32_t column) {
  std::vector<int32_t> rows;
  for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y)
    if (state.IsGateAt(column, y)) rows.push_back(y);
  return rows;
}

TEST(GorlanMaze, EveryMazeIsASpanningTreeWithItsBorderAndGates) {
  for (const Game& game : kGames) {
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
      GorlanSeededHost host(seed, game.room, game.players);
      host.SetSettingWord(MAZE_SETTING_SKILL, game.skill);
      GorlanState state(host);
      state.MazeGenerate(false);
      SCOPED_TRACE(testing::Message() << "room " << game.room << " skill " << game.skill
                                      << " players " << game.players << " seed " << seed);
      ASSERT_EQ(state.GetMazeGridWidth(), game.width);
      ASSERT_EQ(state.GetMazeGridHeight(), game.height);
      const int32_t cells = game.width * game.height;

      // Carved walls join every cell once; Vessik opens a few inner walls after.
      const WallCounts counts = CountInnerWalls(state);
      // A tree over n cells has n - 1 links, so 14 by 12 cells need 167 carved walls. In Gorlan,
      // where no wall is opened afterwards, this count and the flood below, which must reach every
      // cell, together rule out loops.
      EXPECT_EQ(counts.carved, cells - 1);
      const bool vessik = game.room == MAZE_ROOM_VESSIK;
      // Whole-number division: a width of 15 gives 7 opened walls at skill 1, 3 at skill 2 and 2
      // at skill 3.
      EXPECT_EQ(counts.opened, vessik ? game.width / (2 * game.skill) : 0);
      const std::vector<int32_t> distance = FloodDistances(state, 0, 0);
      for (int32_t i = 0; i < cells; ++i) ASSERT_GE(distance[i], 0) << "cell " << i;

      const std::vector<int32_t> left = Gates(state, 0);
      const std::vector<int32_t> right = Gates(state, game.width - 1);
      // Asserted, because left[0] and right[0] are read from here on.
      ASSERT_EQ(left.size(), 1u);
      ASSERT_EQ(right.size(), 1u);
      for (int32_t y = 0; y < game.height; ++y) {
        // Only the left gate shows up as a door in the walls. The right gate lies on the far side
        // of the last column, where no cell stores a wall.
        EXPECT_EQ(state.GetCell(0, y)->leftWall, y == left[0] ? MAZE_WT_EXIT_DOOR : MAZE_WT_BORDER);
      }
      for (int32_t x = 0; x < game.width; ++x) {
        EXPECT_EQ(state.GetCell(x, 0)->topWall, MAZE_WT_BORDER);
      }
      // Gorlan's gates lie on dead ends of their column whenever the column has one.
      if (!vessik) {
        // A dead end has three blocking walls out of four. The left gate's exit door must count as
        // blocking too, or a gate on a dead end would come to 2 here.
        for (const int32_t column : {0, game.width - 1}) {
          bool deadEnd = false;
          for (int32_t y = 0; y < game.height; ++y)
            deadEnd = deadEnd || state.CountBlockingWalls(state.GetCell(column, y)) == 3;
          const int32_t gate = column == 0 ? left[0] : right[0];
          if (deadEnd) {
            EXPECT_EQ(state.CountBlockingWalls(state.GetCell(column, gate)), 3);
          }
        }
      }

      // The solution path runs from the right gate to the left one by the shortest way.
      const int32_t length = state.GetSolutionPathLength();
      const std::vector<int32_t> fromRight = FloodDistances(state, game.width - 1, right[0]);
      // The flood counts steps and the path counts cells, hence the one more.
      EXPECT_EQ(length, fromRight[left[0] * game.width] + 1);
      EXPECT_EQ(state.GetSolutionPathCell(0), (GorlanPoint{game.width - 1, right[0]}));
      EXPECT_EQ(state.GetSolutionPathCell(length - 1), (GorlanPoint{0, left[0]}));
      for (int32_t step = 1; step < length; ++step) {
        const GorlanPoint a = state.GetSolutionPathCell(step - 1);
        const GorlanPoint b = state.GetSolutionPathCell(step);
        // Neighbouring path cells must share a side, so their column and row differences add up to
        // exactly 1.
        EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1);
      }
      // The entry after the path must be a default point. A path that fills all MAZE_MAX_CELLS has
      // no such entry to read.
      if (length < MAZE_MAX_CELLS) {
        EXPECT_EQ(state.GetSolutionPathCell(length), GorlanPoint{});
      }
    }
  }
}

// Builds host and state afresh on each call, so nothing carries over between mazes. The saved
// record holds more than the walls, so comparing two of them compares the whole saved state.
std::vector<uint8_t> GeneratedRecord(const Game& game, uint32_t seed) {
  GorlanSeededHost host(seed, game.room, game.players);
  host.SetSettingWord(MAZE_SETTING_SKILL, game.skill);
  GorlanState state(host);
  state.MazeGenerate(false);
  return state.SaveRecord();
}

// The generator's one sequence restarts with each seeded host: a seed is a maze.
TEST(GorlanMaze, TheSameSeedMakesTheSameMaze) {
  for (const Game& game : kGames) {
    const std::vector<uint8_t> first = GeneratedRecord(game, 9);
    EXPECT_EQ(GeneratedRecord(game, 9), first) << game.room << " " << game.skill;
    // Without this a generator that ignored its seed would pass the check above.
    EXPECT_NE(GeneratedRecord(game, 10), first) << game.room << " " << game.skill;
  }
}

// A seed is a maze for good: saved games, the tool's printouts and players' memories rely on the
// generator drawing in the same order. Per Gorlan skill, seed and player count: the solution
// path's length, the depth kept, and the rows of the left and right gates.
TEST(GorlanMaze, SeedsKeepTheirMazes) {
  struct Case {
    int32_t skill;
    uint32_t seed;
    int32_t players, length, depth, leftGate, rightGate;
  };
  // The first row reads: skill 1, seed 1, one player, a path of 96 cells, depth 6, left gate in
  // row 11, right gate in row 1. With two players the same seed gives a path of 88, so the player
  // count affects the maze as well.
  const Case cases[] = {
      {1, 1, 1, 96, 6, 11, 1},   {1, 1, 2, 88, 0, 0, 0},   {1, 2, 1, 55, 9, 6, 1},
      {1, 2, 2, 67, 13, 7, 10},  {2, 1, 1, 102, 14, 6, 2}, {2, 1, 2, 150, 8, 13, 9},
      {2, 2, 1, 90, 16, 10, 0},  {2, 2, 2, 130, 16, 6, 2}, {3, 1, 1, 96, 17, 7, 11},
      {3, 1, 2, 168, 17, 0, 10}, {3, 2, 1, 147, 16, 3, 8}, {3, 2, 2, 153, 19, 3, 4},
  };
  for (const Case& c : cases) {
    GorlanSeededHost host(c.seed, MAZE_ROOM_GORLAN, c.players);
    host.SetSettingWord(MAZE_SETTING_SKILL, c.skill);
    GorlanState state(host);
    state.MazeGenerate(false);
    const int32_t right = state.GetMazeGridWidth() - 1;
    EXPECT_EQ(state.GetSolutionPathLength(), c.length)
        << c.skill << " " << c.seed << " " << c.players;
    EXPECT_EQ(state.GetPathDepth(), c.depth) << c.skill << " " << c.seed << " " << c.players;
    EXPECT_TRUE(state.IsGateAt(0, c.leftGate)) << c.skill << " " << c.seed << " " << c.players;
    EXPECT_TRUE(state.IsGateAt(right, c.rightGate)) << c.skill << " " << c.seed << " " << c.players;
  }
}

TEST(GorlanMaze, KeepingTheGatesKeepsThemWhereTheyWere) {
  GorlanSeededHost host(4, MAZE_ROOM_VESSIK, 2);
  GorlanState state(host);
  state.MazeGenerate(false);
  const std::vector<int32_t> left = Gates(state, 0);
  // Column 14 is the last one of Vessik's 15.
  const std::vector<int32_t> right = Gates(state, 14);
  state.MazeGenerate(true);
  EXPECT_EQ(Gates(state, 0), left);
  EXPECT_EQ(Gates(state, 14), right);
  EXPECT_EQ(state.GetCell(0, left[0])->leftWall, MAZE_WT_EXIT_DOOR);
  // The second generation must start from standing walls. Passages left over from the first would
  // push the count past 134.
  EXPECT_EQ(CountInnerWalls(state).carved, 15 * 9 - 1);
}

TEST(GorlanMaze, WallEditsKeepTheBorder) {
  WalledMaze maze;
  GorlanState& state = maze.state;
  state.SetWallOpen(state.GetCell(0, 0), MAZE_DIR_UP, false);
  state.SetWallOpen(state.GetCell(0, 3), MAZE_DIR_LEFT, true);
  // Opening to the right of (4, 3) changes the left wall of (5, 3), the cell that stores it, which
  // is why (5, 3) is checked below.
  state.SetWallOpen(state.GetCell(4, 3), MAZE_DIR_RIGHT, true);
  state.SetWallOpen(state.GetCell(4, 8), MAZE_DIR_DOWN, false);
  EXPECT_EQ(state.GetCell(0, 0)->topWall, MAZE_WT_BORDER);
  EXPECT_EQ(state.GetCell(0, 3)->leftWall, MAZE_WT_BORDER);
  EXPECT_EQ(state.GetCell(5, 3)->leftWall, MAZE_WT_OPENED);
  EXPECT_FALSE(state.IsInnerWall(state.GetCell(4, 3), MAZE_WALL_RIGHT));
  EXPECT_TRUE(state.IsInnerWall(state.GetCell(4, 3), MAZE_WALL_BOTTOM));
  // The last row and column have no inner wall below and to the right, only the grid's edge.
  EXPECT_FALSE(state.IsInnerWall(state.GetCell(14, 8), MAZE_WALL_RIGHT));
  EXPECT_FALSE(state.IsInnerWall(state.GetCell(14, 8), MAZE_WALL_BOTTOM));
  EXPECT_TRUE(state.IsThereWallInDirection(state.GetCell(14, 8), MAZE_DIR_RIGHT, false, false));
  EXPECT_TRUE(state.IsThereWallInDirection(state.GetCell(14, 8), MAZE_DIR_DOWN, false, false));
  state.SetWallClosed(state.GetCell(4, 3), MAZE_DIR_RIGHT);
  EXPECT_TRUE(state.IsInnerWall(state.GetCell(4, 3), MAZE_WALL_RIGHT));
}

}  // namespace
