#include <gtest/gtest.h>

#include <set>

#include "games/maze/model/gorlanwalkers.h"
#include "tests/games/maze/maze_fixture.h"

namespace {

class HeldKeys : public GorlanPieceEvents {
 public:
  bool IsKeyDown(int32_t virtualKey) override { return held.count(virtualKey) > 0; }
  void Trace(const std::string& line) override { lines += line; }
  void PlayerLeftMaze(int32_t seat) override { left.push_back(seat); }

  std::set<int32_t> held;
  std::string lines;
  std::vector<int32_t> left;
};

struct PieceMaze {
  explicit PieceMaze(int32_t room, int32_t players = 1)
      : maze(room, players, 1), pieces(maze.state, keys) {
    maze.state.SetStage(MAZE_GS_PLAY);
  }
  void Ticks(int32_t seat, int32_t n) {
    for (int32_t i = 0; i < n; ++i) pieces.MovePiece(seat);
  }
  GorlanPoint Cell(int32_t seat) const { return maze.state.GetPlayerCellCoords(seat); }
  bool AtSpotOf(int32_t seat, int32_t x, int32_t y) const {
    return maze.state.GetPlayerPosition(seat) == maze.state.CellToScreen(x, y);
  }

  WalledMaze maze;
  HeldKeys keys;
  GorlanPieces pieces;
};

TEST(GorlanPieces, APieceStopsAtASpotOnlyWhenNoKeyIsHeld) {
  for (int32_t room : {MAZE_ROOM_GORLAN, MAZE_ROOM_VESSIK}) {
    PieceMaze m(room);
    m.maze.Corridor(0, 0, 3, 0);
    m.maze.PutPlayer(0, 0, 0);
    m.keys.held = {39};
    m.Ticks(0, 4);
    EXPECT_TRUE(m.maze.state.IsPlayerMoving(0)) << room;
    m.keys.held.clear();  // let go between spots: the step runs on to the next spot
    m.Ticks(0, 60);
    EXPECT_TRUE(m.AtSpotOf(0, 1, 0)) << room;
    EXPECT_FALSE(m.maze.state.IsPlayerMoving(0)) << room;
    EXPECT_EQ(m.maze.state.GetPlayerMotion(0), MAZE_DIR_UNMOVING) << room;
  }
}

TEST(GorlanPieces, WallsHoldUnlessAStrongPlayerBreaksAnInnerOne) {
  struct Case {
    int32_t room;
    bool strong;
    int32_t direction;  // from cell (1, 1): Right an inner wall, Up the outer one at row 0
    bool broken;
  };
  const Case cases[] = {
      {MAZE_ROOM_VESSIK, true, MAZE_DIR_RIGHT, true},
      {MAZE_ROOM_GORLAN, true, MAZE_DIR_RIGHT, true},
      {MAZE_ROOM_VESSIK, false, MAZE_DIR_RIGHT, false},
      {MAZE_ROOM_VESSIK, true, MAZE_DIR_UP, false},
  };
  for (const Case& c : cases) {
    PieceMaze m(c.room);
    GorlanState& s = m.maze.state;
    const int32_t y = c.direction == MAZE_DIR_UP ? 0 : 1;
    m.maze.PutPlayer(0, 1, y);
    s.SetPlayerPower(0, c.strong ? MAZE_POWER_STRONG : MAZE_POWER_NONE);
    m.keys.held = {kGorlanSeatKeys[0][c.direction - 1]};
    m.Ticks(0, 40);
    m.keys.held.clear();
    const bool open = !s.IsThereWallInDirection(s.GetCell(1, y), c.direction, true, false);
    EXPECT_EQ(open, c.broken) << c.room << " " << c.strong << " " << c.direction;
    EXPECT_EQ(m.keys.lines.find("Smashed Left wall at 2, 1") != std::string::npos, c.broken);
    EXPECT_EQ(m.Cell(0), (GorlanPoint{1, y})) << "the smash stuns before the piece goes on";
  }
}

TEST(GorlanPieces, VessikBouncesOffAWallWhereGorlanStops) {
  for (int32_t room : {MAZE_ROOM_VESSIK, MAZE_ROOM_GORLAN}) {
    PieceMaze m(room);
    GorlanState& s = m.maze.state;
    m.maze.PutPlayer(0, 1, 1);
    s.SetPlayerPower(0, MAZE_POWER_STRONG);
    s.SetPlayerMotion(0, MAZE_DIR_RIGHT, true);
    s.SetPlayerMoving(0, true);
    m.Ticks(0, 4);
    EXPECT_TRUE(m.AtSpotOf(0, 1, 1)) << room;
    EXPECT_FALSE(s.IsPlayerMoving(0)) << room;
    EXPECT_EQ(s.GetPlayerMotion(0), room == MAZE_ROOM_VESSIK ? MAZE_DIR_LEFT : MAZE_DIR_RIGHT)
        << room;
  }
}

TEST(GorlanPieces, EachPlayerLeavesOnlyThroughHisOwnDoor) {
  struct Case {
    int32_t seat;
    int32_t x;
    int32_t key;
    bool leaves;
  };
  const Case cases[] = {
      {0, 0, 37, true},   // seat 0 out to the left
      {1, 0, 65, false},  // seat 1 may not use the left door
      {1, 1, 68, true},   // seat 1 out to the right
      {0, 1, 39, false},  // seat 0 may not use the right door
  };
  for (const Case& c : cases) {
    PieceMaze m(MAZE_ROOM_GORLAN, 2);
    GorlanState& s = m.maze.state;
    const int32_t w = s.GetMazeGridWidth();
    const int32_t x = c.x == 0 ? 0 : w - 1;
    m.maze.MakeGate(0, 2);
    m.maze.MakeGate(w - 1, 2);
    m.maze.PutPlayer(c.seat, x, 2);
    m.maze.PutPlayer(1 - c.seat, 3, 3);
    m.keys.held = {c.key};
    m.Ticks(c.seat, 40);
    EXPECT_EQ(s.HasPlayerFinished(c.seat), c.leaves) << c.seat << " " << c.x;
    EXPECT_EQ(m.keys.left.size(), c.leaves ? 1u : 0u);
    if (!c.leaves) {
      EXPECT_TRUE(m.AtSpotOf(c.seat, x, 2));
    }
  }
}

// A racer's action key lays her own mark on the open side her piece faces, moving her earlier
// mark there; a closed side (a wall, the exit door, a mark) takes none. The mark does not block.
TEST(GorlanPieces, TheActionKeyLaysTheSeatsOwnMarkOnAnOpenSide) {
  struct Case {
    const char* name;
    int32_t facing;
    bool earlierMark;
    int32_t wallAfter;  // the faced side's wall once the key was used (6 + seat: the mark)
    bool earlierKept;
  };
  // The piece stands in (0, 4): the exit door on its left, a corridor to the right, a wall above.
  const Case cases[] = {
      {"an open side", MAZE_DIR_RIGHT, false, 6, false},
      {"an open side, the earlier mark moves", MAZE_DIR_RIGHT, true, 6, false},
      {"a wall", MAZE_DIR_UP, true, MAZE_WT_INNER, true},
      {"the exit door", MAZE_DIR_LEFT, false, MAZE_WT_EXIT_DOOR, false},
  };
  for (int32_t room : {MAZE_ROOM_GORLAN, MAZE_ROOM_VESSIK}) {
    for (int32_t seat = 0; seat < MAZE_MAX_PLAYERS; ++seat) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << room << " seat " << seat << ": " << c.name);
        PieceMaze m(room, 2);
        GorlanState& s = m.maze.state;
        m.maze.MakeGate(0, 4);
        m.maze.Corridor(0, 4, 3, 4);
        m.maze.Corridor(2, 1, 2, 3);
        const uint8_t mark = uint8_t(6 + seat);
        if (c.earlierMark) s.GetCell(2, 2)->topWall = mark;
        // The other seat's mark is never touched.
        s.GetCell(2, 3)->topWall = uint8_t(7 - seat);
        m.maze.PutPlayer(seat, 0, 4);
        s.SetPlayerDirection(seat, c.facing);
        m.pieces.MarkPlayerExit(seat);
        const GorlanCell* cell = s.GetCell(0, 4);
        const uint8_t faced = c.facing == MAZE_DIR_RIGHT ? s.GetCell(1, 4)->leftWall
                              : c.facing == MAZE_DIR_UP  ? cell->topWall
                                                         : cell->leftWall;
        EXPECT_EQ(faced, c.wallAfter == 6 ? mark : c.wallAfter);
        EXPECT_EQ(s.GetCell(2, 2)->topWall, c.earlierKept ? mark : MAZE_WT_OPEN);
        EXPECT_EQ(s.GetCell(2, 3)->topWall, 7 - seat);
      }
      // With nothing faced yet the mark goes below.
      PieceMaze m(room, 2);
      m.maze.Corridor(5, 5, 5, 6);
      m.maze.PutPlayer(seat, 5, 5);
      m.pieces.MarkPlayerExit(seat);
      EXPECT_EQ(m.maze.state.GetCell(5, 6)->topWall, 6 + seat);
      // A mark passes like an open wall.
      EXPECT_TRUE(m.maze.state.CanPlayerCrossWall(seat, m.maze.state.GetCell(5, 5), MAZE_DIR_DOWN));
    }
  }
}

}  // namespace
