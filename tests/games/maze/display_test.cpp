// The maze screen on the engine without a room: the fixed view arrays used only as far as the
// maze reaches, the darkness left alone by the border bands, and pause shown only in play.
#include <gtest/gtest.h>

#include <vector>

#include "tests/games/maze/screen_fixture.h"

namespace {

using GorlanDisplayTest = GorlanScreenTest;

TEST_F(GorlanDisplayTest, MazesUseTheGridArraysOnlyAsFarAsTheyReach) {
  struct Case {
    const char* name;
    int32_t room, skill, gridPoints, darkCells;
  };
  const Case cases[] = {
      {"Gorlan, largest maze", MAZE_ROOM_GORLAN, 3, 25 * 16, 0},
      {"Gorlan, smallest maze", MAZE_ROOM_GORLAN, 1, 15 * 13, 0},
      {"Vessik", MAZE_ROOM_VESSIK, 1, 16 * 10, 135},
  };
  for (const Case& c : cases) {
    WalledMaze maze(c.room, 1, c.skill);
    maze.state.SetStage(MAZE_GS_PLAY_START);
    for (int32_t y = 0; y < maze.state.GetMazeGridHeight(); ++y)
      for (int32_t x = 0; x < maze.state.GetMazeGridWidth(); ++x)
        maze.state.GetCell(x, y)->object.dark = 1;
    GorlanDisplay& display = Build(maze);
    display.DrawMaze();
    EXPECT_EQ(display.UsedGridPoints(), c.gridPoints) << c.name;
    EXPECT_EQ(display.UsedDarkCells(), c.darkCells) << c.name;
    int32_t drawn = 0;
    for (int32_t i = 0; i < GORLAN_GRID_VIEWS; ++i) {
      const bool shown = display.GridView(i)->IsVisible() || display.FloorView(i)->IsVisible();
      if (i >= c.gridPoints) {
        EXPECT_FALSE(shown) << c.name << ": grid point " << i;
      } else if (shown) {
        ++drawn;
      }
    }
    EXPECT_GT(drawn, c.gridPoints / 2) << c.name;
    if (c.darkCells > 0) {
      for (int32_t i = 0; i < GORLAN_DARK_CELLS; ++i)
        EXPECT_TRUE(display.DarkView(i)->IsVisible()) << c.name << ": dark cell " << i;
    }
  }
}

TEST_F(GorlanDisplayTest, BandsOnTheRightAndBottomBorderLeaveTheDarknessAlone) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1);
  maze.state.SetStage(MAZE_GS_PLAY_START);
  for (int32_t y = 0; y < maze.state.GetMazeGridHeight(); ++y)
    for (int32_t x = 0; x < maze.state.GetMazeGridWidth(); ++x)
      maze.state.GetCell(x, y)->object.dark = 1;
  GorlanDisplay& display = Build(maze);
  const int32_t width = maze.state.GetMazeGridWidth();
  const int32_t height = maze.state.GetMazeGridHeight();
  display.DrawMazeBand(width, false);
  display.DrawMazeBand(height, true);
  for (int32_t i = 0; i < GORLAN_DARK_CELLS; ++i)
    EXPECT_FALSE(display.DarkView(i)->IsVisible()) << "dark cell " << i;
  // The border's own walls are drawn: the right border's column and the bottom border's row.
  EXPECT_TRUE(display.GridView(width + 2 * (width + 1))->IsVisible());
  EXPECT_TRUE(display.GridView(3 + height * (width + 1))->IsVisible());
}

TEST_F(GorlanDisplayTest, ATrapDoorShowsOnlyOnceSprungOrMoving) {
  struct Case {
    const char* name;
    bool sprung;
    int32_t cel, state, shown;
  };
  const Case cases[] = {
      {"lying in wait", false, -1, MAZE_OS_ACTIVE, 0},
      {"sprung by a walker", true, -1, MAZE_OS_ACTIVE, 1},
      {"opening", false, 2, MAZE_OS_ACTIVE, 1},
      {"landing a piece", false, -1, MAZE_OS_LANDING, 1},
  };
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1);
    maze.state.SetStage(MAZE_GS_PLAY_START);
    GorlanObject& door = maze.state.GetCell(3, 2)->object;
    door.item = MAZE_I_TRAP_DOOR;
    door.displayFlag = c.sprung ? 1 : 0;
    door.animation.currentCel = c.cel;
    door.state = c.state;
    maze.state.GetCell(5, 5)->object.item = MAZE_I_SMALL_BONUS;
    GorlanDisplay& display = Build(maze);
    display.DrawMaze();
    EXPECT_EQ(display.ShownObjects(), 1 + c.shown) << c.name;
  }
}

TEST_F(GorlanDisplayTest, KnockOutStarsAreFourAtMostAndOnePerFigure) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 2);
  GorlanDisplay& display = Build(maze);
  display.StartKODisplay(0);
  display.StartKODisplay(0);
  EXPECT_EQ(display.ShownKODisplays(), 1) << "one piece, one set of stars";
  display.StartKODisplay(1);
  display.ShowMonsterKO(0);
  display.ShowMonsterKO(1);
  EXPECT_EQ(display.ShownKODisplays(), 4);
  display.EndKODisplay(1);
  EXPECT_EQ(display.ShownKODisplays(), 3);
  display.StartKODisplay(1);
  EXPECT_EQ(display.ShownKODisplays(), 4) << "a freed display serves again";
  display.StartKODisplay(2);
  display.ShowMonsterKO(-1);
  EXPECT_EQ(display.ShownKODisplays(), 4) << "no seat or monster beyond the round's";
}

TEST_F(GorlanDisplayTest, PauseShowsOnlyInPlay) {
  const struct {
    int32_t stage;
    bool shown;
  } cases[] = {{MAZE_GS_PREGAME, false},
               {MAZE_GS_COUNTDOWN, false},
               {MAZE_GS_PLAY_START, true},
               {MAZE_GS_PLAY, true},
               {MAZE_GS_MAZE_DONE, false},
               {5, false},
               {6, false},
               {MAZE_GS_GAME_OVER, false}};
  WalledMaze maze(MAZE_ROOM_GORLAN, 1);
  GorlanDisplay& display = Build(maze);
  for (const auto& c : cases) {
    maze.state.SetStage(c.stage);
    maze.state.SetPaused(true);
    display.ShowPaused(true);
    EXPECT_EQ(display.IsPaused(), c.shown) << "stage " << c.stage;
    EXPECT_EQ(display.IsPauseShown(), c.shown) << "stage " << c.stage;
  }
  maze.state.SetStage(MAZE_GS_PLAY);
  maze.state.SetPaused(false);
  display.ShowPaused(false);
  EXPECT_FALSE(display.IsPauseShown());
}

TEST_F(GorlanDisplayTest, ALonePlayerIsToldWhatTheRoundAsksAndWhereTheExitOpened) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1);
  GorlanState& state = maze.state;
  maze.MakeGate(0, 4);
  maze.MakeGate(14, 2);
  state.SetStage(MAZE_GS_PLAY_START);
  for (int32_t x : {3, 7}) {
    state.SetMazeGridCellItem(x, 1, MAZE_I_ITEM);
    state.SetObjectState(x, 1, MAZE_OS_ACTIVE);
  }
  GorlanDisplay& display = Build(maze);
  display.Refresh();
  ASSERT_EQ(state.CountItemsLeft(), 2);
  EXPECT_TRUE(display.RoundAskText().IsVisible());
  EXPECT_STREQ(display.RoundAskText().GetText(), "SID_MAZE_STARSLEFT_FORMAT");
  EXPECT_FALSE(display.ExitMarker(0).IsVisible());
  // The last star taken: the exit is open, the plate says where, and the marker stands by it.
  for (int32_t x : {3, 7}) state.SetObjectState(x, 1, MAZE_OS_SPENT);
  display.ShowExitOpen();
  EXPECT_STREQ(display.RoundAskText().GetText(), "SID_MAZE_EXITOPEN");
  EXPECT_TRUE(display.ExitMarker(0).IsVisible());
  // In a game for two the plate is the second seat's: no line there.
  WalledMaze two(MAZE_ROOM_VESSIK, 2);
  two.state.SetStage(MAZE_GS_PLAY_START);
  GorlanDisplay& race = Build(two);
  race.Refresh();
  EXPECT_FALSE(race.RoundAskText().IsVisible());
}

TEST_F(GorlanDisplayTest, ARaceLeaderIsTheOneFewerCellsFromTheirExitAsThePiecesWalk) {
  WalledMaze maze(MAZE_ROOM_GORLAN, 2, 3);
  GorlanState& state = maze.state;
  const int32_t right = state.GetMazeGridWidth() - 1;
  maze.MakeGate(0, 5);
  maze.MakeGate(right, 5);
  maze.Corridor(0, 5, right, 5);
  state.SetStage(MAZE_GS_PLAY_START);
  // Each on its start, as far from its own exit as the other: nobody leads.
  maze.PutPlayer(0, right, 5);
  maze.PutPlayer(1, 0, 5);
  GorlanDisplay& display = Build(maze);
  display.Refresh();
  EXPECT_STREQ(display.WhoseWinningText().GetText(), "SID_MAZE_NOONELEADS");
  // Player one walks to a cell beside the exit; the other has not moved.
  maze.PutPlayer(0, 1, 5);
  display.StepPieces();
  EXPECT_STRNE(display.WhoseWinningText().GetText(), "SID_MAZE_NOONELEADS");
  EXPECT_TRUE(display.WhoseWinningText().IsVisible());
}

TEST_F(GorlanDisplayTest, AWalkingGorlanPieceGlidesEveryFrame) {
  WalledMaze maze(MAZE_ROOM_GORLAN, 1);
  GorlanState& state = maze.state;
  maze.Corridor(0, 5, 5, 5);
  state.SetStage(MAZE_GS_PLAY_START);
  maze.PutPlayer(0, 1, 5);
  GorlanDisplay& display = Build(maze);
  display.Refresh();
  // The rules took a step to the right and left the piece between two spots.
  const GorlanPoint from = state.GetPlayerPosition(0);
  state.SetPlayerPosition(0, {from.x + 10, from.y});
  state.SetPlayerMotion(0, MAZE_DIR_RIGHT, true);
  state.SetPlayerMoving(0, true);
  std::vector<int32_t> xs;
  for (int32_t tick = 0; tick < 4; ++tick) {
    display.StepPieces();
    xs.push_back(display.PieceView(0).GetX());
  }
  // A step of ten pixels every four ticks, drawn a quarter at a time.
  EXPECT_EQ(xs, (std::vector<int32_t>{xs[0], xs[0] + 2, xs[0] + 5, xs[0] + 7}));
  // Standing at a spot it stays put.
  state.SetPlayerMoving(0, false);
  display.StepPieces();
  EXPECT_EQ(display.PieceView(0).GetX(), xs[0]);
}

// The motions of a Vessik piece: thrown by the Hydra it flies a whole step (25 pixels) every tick
// above the walls to its landing cell; pushed back out of a trap it slides ten pixels every five
// ticks. The strike's sparkles stand on its cell and, above the lowest skill, the two across it.
TEST_F(GorlanDisplayTest, ThrownAndPushedPiecesMoveToWhereTheyLandAndStrikesSparkle) {
  struct Case {
    const char* name;
    bool thrown;
    int32_t cells;  // how far the piece lands, in cells to the right
    int32_t ticksPerStep, pixelsPerStep;
  };
  const Case cases[] = {{"thrown", true, 4, 1, 25}, {"pushed back", false, 1, 5, 10}};
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1);
    GorlanState& state = maze.state;
    state.SetStage(MAZE_GS_PLAY_START);
    maze.PutPlayer(0, 2, 4);
    GorlanDisplay& display = Build(maze);
    display.Refresh();
    display.ShowPiece(0);
    const int32_t startX = display.PieceView(0).GetX();
    maze.PutPlayer(0, 2 + c.cells, 4);
    if (c.thrown)
      display.ShowFlung(false, 0, {2 + c.cells, 4});
    else
      display.ShuntPiece(0, {2 + c.cells, 4});
    const int32_t targetX = state.GetPlayerDrawPosition(0).x;
    ASSERT_EQ(targetX - startX, 50 * c.cells) << c.name;
    EXPECT_TRUE(display.IsFlying()) << c.name;
    EXPECT_EQ(display.PieceView(0).GetX(), startX) << c.name;
    int32_t ticks = 0;
    while (display.IsFlying() && ticks < 200) {
      display.StepPieces();
      ++ticks;
      if (ticks == c.ticksPerStep) {
        EXPECT_EQ(display.PieceView(0).GetX(), startX + c.pixelsPerStep) << c.name;
      }
    }
    EXPECT_EQ(ticks, 50 * c.cells / c.pixelsPerStep * c.ticksPerStep) << c.name;
    EXPECT_EQ(display.PieceView(0).GetX(), targetX) << c.name;
  }
  for (int32_t skill : {1, 2}) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1, skill);
    maze.state.SetStage(MAZE_GS_PLAY_START);
    GorlanDisplay& display = Build(maze);
    display.ShowSparkles({6, 4}, MAZE_DIR_RIGHT);
    EXPECT_EQ(display.ShownSparkles(), skill == 1 ? 1 : 3) << skill;
    EXPECT_EQ(display.Sparkle(0).GetX(), maze.state.GetGridLeft() + 6 * 50);
    if (skill == 2) {
      EXPECT_EQ(display.Sparkle(1).GetY(), maze.state.GetGridTop() + 3 * 50);
    }
    for (int32_t tick = 0; tick < 60; ++tick) display.StepPieces();
    EXPECT_EQ(display.ShownSparkles(), 0) << skill;
  }
}

}  // namespace
