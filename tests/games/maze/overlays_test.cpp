// The maze screen's overlays and items on the product's pictures: ambient life keeps away from
// players, items and itself; a monster's eyes leave the darkness with it; an item display on an
// empty cell goes with its glow; a dazed Haunted piece looks the way it is pushed; the Oracle's
// hint paths show and go.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/maze/gorlandisplay.h"
#include "tests/games/maze/screen_fixture.h"

namespace {

// Every chance taken: each dark cell that may stir does.
class EagerHost : public GorlanSeededHost {
 public:
  EagerHost() : GorlanSeededHost(1, MAZE_ROOM_VESSIK, 1) {}
  // Returns a fixed answer that still lies in the range 0 to n - 1: with n at 1 or less, 0 is the
  // one value left. Nothing is drawn from the seed here, so the cells that stir can be named in
  // advance.
  int32_t RandomInt(int32_t n) override { return n > 1 ? 1 : 0; }
};

class GorlanOverlaysTest : public GorlanScreenTest {
 protected:
  bool UsesProgramData() const override { return true; }

  // Sets the flag straight in the cells. The tests call it before the first DrawMaze, so the
  // display draws the maze dark from the start.
  static void DarkenAll(GorlanState& state) {
    for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y)
      for (int32_t x = 0; x < state.GetMazeGridWidth(); ++x) state.GetCell(x, y)->object.dark = 1;
  }
};

TEST_F(GorlanOverlaysTest, AmbientLifeKeepsAwayFromPlayersItemsAndItself) {
  // The state is built by hand because WalledMaze brings its own seeded host, whose draws would
  // decide which cells stir.
  EagerHost host;
  host.SetSettingWord(MAZE_SETTING_SKILL, 1);
  GorlanState state(host);
  state.ResetGrid(false);
  state.SetStage(MAZE_GS_PLAY_START);
  DarkenAll(state);
  state.SetPlayerPosition(0, state.CellToScreen(1, 0));
  state.SetMazeGridCellItem(3, 0, MAZE_I_SMALL_BONUS);
  GorlanDisplay& display = Build(state);
  display.DrawMaze();
  display.UpdateAmbientAnimations();
  // Cells next to the player at (1, 0) and the item's cell are passed over; three at most stir.
  EXPECT_EQ(display.AmbientCellsShown(), (std::vector<GorlanPoint>{{4, 0}, {5, 0}, {6, 0}}));
  // The player walks up to two of them: they go, and new life starts in the first free cells
  // away from him, none where life already stirs.
  state.SetPlayerPosition(0, state.CellToScreen(6, 1));
  display.UpdateAmbientAnimations();
  // From (6, 1) the player touches (5, 0) and (6, 0) but not (4, 0), which stays. The total
  // remains three. The list comes in grid order rather than by age, so the oldest cell stands last
  // here.
  EXPECT_EQ(display.AmbientCellsShown(), (std::vector<GorlanPoint>{{0, 0}, {1, 0}, {4, 0}}));
  // The first to start runs out of cels and goes; the free cell after the two that still stir
  // takes the next.
  for (int32_t update = 0; update < 5; ++update) display.UpdateAmbientAnimations();
  EXPECT_EQ(display.AmbientCellsShown(), (std::vector<GorlanPoint>{{0, 0}, {1, 0}, {2, 0}}));
  // Ambient life belongs to play, so drawing the maze at another stage must take down what is
  // still showing.
  state.SetStage(MAZE_GS_MAZE_DONE);
  display.DrawMaze();
  EXPECT_TRUE(display.AmbientCellsShown().empty()) << "no life outside play";
}

TEST_F(GorlanOverlaysTest, AMonsterLeavingTheDarkTakesItsEyesAlong) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1);
  GorlanState& state = maze.state;
  state.SetStage(MAZE_GS_PLAY_START);
  DarkenAll(state);
  // The one lit cell. The monster starts in the dark at (4, 3) and steps right into it.
  state.GetCell(5, 3)->object.dark = 0;
  // Far from both cells under test, so that the player is not the one who changes how they look.
  maze.PutPlayer(0, 12, 8);
  state.SetMonsterType(0, MAZE_I_MINOTAUR);
  state.SetMonsterPosition(0, state.GetMonsterScreenPoint(MAZE_I_MINOTAUR, 4, 3));
  GorlanDisplay& display = Build(state);
  display.DrawMaze();
  display.UpdateMonster(0);
  // Dark views are numbered in rows of the grid's width, unlike floor views, whose rows are one
  // longer. The reference is kept through the move and read again afterwards, so the checks follow
  // one and the same view.
  const gexView& left = *display.DarkView(4 + 3 * state.GetMazeGridWidth());
  EXPECT_EQ(left.GetView(), 3602264) << "eyes in the dark";
  state.SetMonsterPosition(0, state.GetMonsterScreenPoint(MAZE_I_MINOTAUR, 5, 3));
  // Moving the monster in the state changes no picture by itself. UpdateMonster must refresh both
  // the cell entered and the cell left.
  display.UpdateMonster(0);
  EXPECT_TRUE(left.IsVisible()) << "the cell left stays dark";
  EXPECT_EQ(left.GetView(), 3602050) << "without the eyes";
  EXPECT_FALSE(display.DarkView(5 + 3 * state.GetMazeGridWidth())->IsVisible());
}

TEST_F(GorlanOverlaysTest, TheLightGoesAlongWithAWalkingPiece) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1);
  GorlanState& state = maze.state;
  state.SetStage(MAZE_GS_PLAY_START);
  DarkenAll(state);
  maze.PutPlayer(0, 2, 2);
  GorlanDisplay& display = Build(state);
  display.DrawMaze();
  const int32_t width = state.GetMazeGridWidth();
  // Both are live views whose cels change with the step, which is why the cels are copied below
  // before the piece moves.
  const gexView& start = *display.DarkView(2 + 2 * width);
  const gexView& ahead = *display.DarkView(3 + 2 * width);
  const int32_t litStart = start.GetCel();
  const int32_t darkAhead = ahead.GetCel();
  maze.PutPlayer(0, 3, 2);
  display.StepPieces();
  EXPECT_EQ(ahead.GetCel(), litStart) << "the cell entered is lit as the one left was";
  // Guards the check above: if lit and dark cells shared one cel, it would pass without any light
  // having moved.
  EXPECT_NE(ahead.GetCel(), darkAhead);
  EXPECT_EQ(start.GetCel(), state.GetDarkCellLight(2, 2)) << "the cell left dims";
  // A cell two columns ahead of the piece is neither entered nor left, and must still match the
  // state's own light value after the step.
  EXPECT_EQ(display.DarkView(5 + 2 * width)->GetCel(), state.GetDarkCellLight(5, 2));
}

TEST_F(GorlanOverlaysTest, AnItemDisplayDrawsTheCellAsItIs) {
  struct Case {
    const char* name;
    int32_t theme, item, objectState;
    bool shown, glow;
    int32_t rise;
  };
  // The glow needs both an item and the glowing state, so an empty cell marked as glowing shows
  // nothing. The Oracle is drawn 15 higher in the Haunted theme and level with its cell in the
  // Greek one.
  const Case cases[] = {
      {"empty cell", MAZE_MT_GREEK, MAZE_I_NONE, MAZE_OS_GLOWING, false, false, 0},
      {"waiting item", MAZE_MT_GREEK, MAZE_I_SHIELD, MAZE_OS_ACTIVE, true, false, 0},
      {"taken item", MAZE_MT_GREEK, MAZE_I_SHIELD, MAZE_OS_GLOWING, true, true, 0},
      {"Greek Oracle", MAZE_MT_GREEK, MAZE_I_ORACLE, MAZE_OS_ACTIVE, true, false, 0},
      {"Haunted Oracle", MAZE_MT_HAUNTED, MAZE_I_ORACLE, MAZE_OS_ACTIVE, true, false, 15},
  };
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1);
    GorlanState& state = maze.state;
    state.SetMazeTheme(c.theme);
    // The item display is tested by itself, without a GorlanDisplay around it. Init ties it to the
    // state before the first Draw.
    GorlanObjectDisplay item;
    item.Init(state, 0);
    // Drawn first with a glowing item, so that an empty cell has something to take down.
    state.SetMazeGridCellItem(2, 2, MAZE_I_WEAPON);
    state.GetCell(2, 2)->object.state = MAZE_OS_GLOWING;
    item.Draw(state, 2, 2, {500, 600, nullptr});
    // Makes sure that the first drawing did light the glow. Otherwise the cases that expect none
    // would prove nothing.
    ASSERT_TRUE(item.Glow().IsVisible()) << c.name;
    state.SetMazeGridCellItem(2, 2, c.item);
    state.GetCell(2, 2)->object.state = c.objectState;
    item.Draw(state, 2, 2, {500, 600, nullptr});
    EXPECT_EQ(item.IsVisible(), c.shown) << c.name;
    EXPECT_EQ(item.Glow().IsVisible(), c.glow) << c.name;
    // A hidden display has no meaningful place or picture to compare.
    if (!c.shown) continue;
    // Screen y grows downward, so the rise is subtracted.
    EXPECT_EQ(item.GetOriginY(), state.CellToScreenCorner(2, 2).y - c.rise) << c.name;
    EXPECT_EQ(item.GetView(), state.GetItemView(c.item)) << c.name;
  }
}

TEST_F(GorlanOverlaysTest, ADazedHauntedPieceLooksTheWayItIsPushed) {
  struct Case {
    int32_t gender, motion, picture;
  };
  // Each gender has three pictures in a row: unmoving or up, left, right. Gender 1 pushed left is
  // 3602386 + 3 + 1 = 3602390.
  const Case cases[] = {
      {0, MAZE_DIR_UNMOVING, 3602386}, {0, MAZE_DIR_LEFT, 3602387}, {0, MAZE_DIR_RIGHT, 3602388},
      {1, MAZE_DIR_UP, 3602389},       {1, MAZE_DIR_LEFT, 3602390}, {1, MAZE_DIR_RIGHT, 3602391},
  };
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1);
    GorlanState& state = maze.state;
    state.SetMazeTheme(MAZE_MT_HAUNTED);
    state.SetPieceGender(0, c.gender);
    maze.PutPlayer(0, 3, 3);
    GorlanDisplay& display = Build(state);
    display.StartKODisplay(0);
    // The display starts with the first of the gender's three pictures. The push is set after
    // that, and AnimatePieces has to pick it up.
    EXPECT_EQ(display.KODisplay(0)->GetView(), 3602386 + 3 * c.gender) << "at the knock-out";
    state.SetPlayerMotion(0, c.motion, true);
    display.AnimatePieces();
    EXPECT_EQ(display.KODisplay(0)->GetView(), c.picture)
        << "gender " << c.gender << ", motion " << c.motion;
    display.Reset();
    EXPECT_EQ(display.ShownKODisplays(), 0) << "a new round starts without them";
  }
}

TEST_F(GorlanOverlaysTest, TheOracleShowsTheWayAndTakesItBack) {
  struct Case {
    const char* name;
    int32_t theme;
    bool item;
    std::vector<GorlanPoint> squares;
    // Compared with the square's value less one, so a cel of 3 is stored as 4. The ways here are
    // straight, hence one cel for all squares of a case.
    int32_t arrowCel;
    // The Oracle ends with the start of a new round, rather than by running out.
    bool newRound;
  };
  const Case cases[] = {
      // Greek floors are marked from the player's own cell on; Haunted arrows start beyond it.
      {"Greek, to the Item", MAZE_MT_GREEK, true, {{1, 0}, {2, 0}, {3, 0}}, 3, false},
      {"Haunted, to the Item", MAZE_MT_HAUNTED, true, {{2, 0}, {3, 0}, {4, 0}}, 3, false},
      {"Haunted, to the exit", MAZE_MT_HAUNTED, false, {{0, 0}}, 1, true},
      {"Greek, to the exit", MAZE_MT_GREEK, false, {{0, 0}}, 1, true},
  };
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1);
    GorlanState& state = maze.state;
    state.SetMazeTheme(c.theme);
    state.SetStage(MAZE_GS_PLAY_START);
    // One straight passage with the exit at its left end and, in some cases, the Item at its right
    // end. From (1, 0) the way to the Item leads right and the way out leads left, over a single
    // cell. Though the Item is six steps off, three squares are expected.
    maze.Corridor(0, 0, 7, 0);
    maze.MakeGate(0, 0);
    if (c.item) state.SetMazeGridCellItem(7, 0, MAZE_I_ITEM);
    maze.PutPlayer(0, 1, 0);
    GorlanDisplay& display = Build(state);
    display.DrawMaze();
    state.StartOracle(0, false);
    display.UpdateAfterMove();
    // Asserted, because the loop below uses the path's length to index c.squares.
    ASSERT_EQ(state.GetHintPathLength(0), int32_t(c.squares.size())) << c.name;
    for (int32_t i = 0; i < state.GetHintPathLength(0); ++i) {
      const GorlanHintSquare square = state.GetHintPathSquare(0, i);
      EXPECT_EQ(GorlanPoint({square.x, square.y}), c.squares[i]) << c.name << ", square " << i;
      EXPECT_EQ(square.value - 1, c.arrowCel) << c.name << ", square " << i;
    }
    EXPECT_EQ(display.ShownHintSquares(0), int32_t(c.squares.size())) << c.name;
    const GorlanPoint first = c.squares.front();
    const gexView& floor = *display.FloorView(first.x + first.y * (state.GetMazeGridWidth() + 1));
    if (c.theme == MAZE_MT_GREEK) {
      EXPECT_EQ(floor.GetView(), 3602206) << c.name;
      // Drawing the maze sets the floor pictures again, which must not wipe out the marks while
      // the Oracle is still running.
      display.DrawMaze();
      EXPECT_EQ(floor.GetView(), 3602206) << c.name << ": a redrawn maze keeps the marks";
    }
    if (c.item) {
      maze.PutPlayer(0, 2, 0);
      // After one step to the right the first square moves on by one: from (1, 0) to (2, 0) on
      // Greek floors, from (2, 0) to (3, 0) in the Haunted theme.
      display.StepPieces();
      EXPECT_EQ(state.GetHintPathSquare(0, 0).x, c.squares.front().x + 1)
          << c.name << ": the way follows the piece";
    }
    state.SetPlayerOracleTicks(0, 0);
    // For a new round the path is not cleared here, so Refresh alone has to take the squares down.
    // In the other case the path is emptied first, and the next update must notice that.
    if (c.newRound) {
      display.Refresh();
    } else {
      state.ClearHintPath(0);
      display.UpdateAfterMove();
    }
    EXPECT_EQ(display.ShownHintSquares(0), 0) << c.name;
    if (c.theme == MAZE_MT_GREEK) {
      // The marked floor 3602206 has gone back to the plain 3602205.
      EXPECT_EQ(floor.GetView(), 3602205) << c.name;
    }
  }
}

TEST_F(GorlanOverlaysTest, GorlanShowsTheLosersTheWayToTheSolution) {
  struct Case {
    const char* name;
    int32_t winner;
    bool painted;
  };
  const Case cases[] = {
      {"the other player won", 1, true},
      {"the player won himself", 0, false},
  };
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_GORLAN, 2);
    GorlanState& state = maze.state;
    const int32_t last = state.GetMazeGridWidth() - 1;
    maze.MakeGate(0, 2);
    maze.MakeGate(last, 2);
    // The solution runs straight along row 2 from gate to gate. The next corridor is a side branch
    // down column 5, with player 0 at its far end in (5, 5).
    maze.Corridor(0, 2, last, 2);
    maze.Corridor(5, 2, 5, 5);
    // These passages were opened by hand, not by MazeGenerate, so the solution has to be searched
    // for before it can be shown.
    state.FindSolutionPath(nullptr);
    maze.PutPlayer(0, 5, 5);
    maze.PutPlayer(1, last, 2);
    state.SetFirstFinisher(c.winner);
    state.SetStage(5);
    state.SetSolutionShown(true);
    GorlanDisplay& display = Build(state);
    display.Refresh();
    const auto painted = [&](int32_t x, int32_t y) {
      // last + 2 is the grid's width plus one, the row length of the floor views.
      const gexView& floor = *display.FloorView(x + y * (last + 2));
      return floor.IsVisible() && floor.GetView() == 3602106;
    };
    EXPECT_TRUE(painted(3, 2)) << c.name << ": the solution";
    // Rows 3 to 5 link the player to the solution. They are painted if the other player finished
    // first and left bare if he won himself.
    for (int32_t y = 3; y <= 5; ++y) EXPECT_EQ(painted(5, y), c.painted) << c.name << ", row " << y;
    // The cell beside the player is walled off and lies on neither way, so it stays bare in both
    // cases.
    EXPECT_FALSE(painted(6, 5)) << c.name;
  }
}

TEST_F(GorlanOverlaysTest, AGreekMazeWavesOnItsFirstWaterCellsOnly) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1);
  GorlanState& state = maze.state;
  const int32_t width = state.GetMazeGridWidth();
  // Water in every cell offers more places than there are wave views, which shows which cells are
  // served first.
  for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y)
    for (int32_t x = 0; x < width; ++x) state.GetCell(x, y)->object.water = 1;
  state.SetStage(MAZE_GS_PLAY_START);
  GorlanDisplay& display = Build(state);
  display.StartMaze();
  const std::vector<GorlanPoint> waves = display.WaveCellsShown();
  // Asserted before waves is indexed up to GORLAN_WAVE_VIEWS.
  ASSERT_EQ(int32_t(waves.size()), GORLAN_WAVE_VIEWS);
  // Waves go to the cells in reading order: with a width of 15, wave 16 would lie at (1, 1).
  for (int32_t i = 0; i < GORLAN_WAVE_VIEWS; ++i)
    EXPECT_EQ(waves[i], GorlanPoint({i % width, i / width})) << "wave " << i;
  state.SetMazeTheme(MAZE_MT_HAUNTED);
  // The waves of the Greek start are still showing, so a second start has to take them down as
  // well as add none.
  display.StartMaze();
  EXPECT_TRUE(display.WaveCellsShown().empty()) << "no waves in the Haunted theme";
}

TEST_F(GorlanOverlaysTest, GorlanPaintsItsSolutionAndNothingElse) {
  for (const int32_t skill : {1, 2, 3}) {
    WalledMaze maze(MAZE_ROOM_GORLAN, 1, skill);
    GorlanState& state = maze.state;
    // This replaces the walled grid with a generated maze, whose solution is already found, so no
    // separate search is needed.
    state.MazeGenerate(false);
    state.SetStage(MAZE_GS_GAME_OVER);
    state.SetSolutionShown(true);
    GorlanDisplay& display = Build(state);
    display.Refresh();
    const int32_t width = state.GetMazeGridWidth();
    int32_t painted = 0;
    for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y)
      for (int32_t x = 0; x < width; ++x) {
        // Counts grid cells alone. A floor row has one more view than the grid has columns, and
        // that extra one is left out by x < width.
        const gexView& floor = *display.FloorView(x + y * (width + 1));
        painted += floor.IsVisible() && floor.GetView() == 3602106 ? 1 : 0;
      }
    // The piece stands on the solution at the start gate: no way of its own is added.
    EXPECT_EQ(painted, state.GetSolutionPathLength()) << "skill " << skill;
  }
}

TEST_F(GorlanOverlaysTest, AFigureBetweenCellsPassesUnderTheWallsAhead) {
  struct Case {
    const char* name;
    int32_t direction, dx, dy;
    GorlanPoint drawnIn;
  };
  // Between two cells a figure belongs to the right or lower one, whichever way it walks along
  // that line: 6 to the right of (4, 3) gives (5, 3), and 6 to the left gives (4, 3). An offset
  // across the direction of travel does not count, so 6 below while going right stays in (4, 3).
  const Case cases[] = {
      {"standing", MAZE_DIR_UNMOVING, 0, 0, {4, 3}},
      {"right of its spot, going right", MAZE_DIR_RIGHT, 6, 0, {5, 3}},
      {"right of its spot, going left", MAZE_DIR_LEFT, 6, 0, {5, 3}},
      {"left of its spot, going left", MAZE_DIR_LEFT, -6, 0, {4, 3}},
      {"below its spot, going down", MAZE_DIR_DOWN, 0, 6, {4, 4}},
      {"below its spot, going right", MAZE_DIR_RIGHT, 0, 6, {4, 3}},
  };
  for (const Case& c : cases) {
    WalledMaze maze(MAZE_ROOM_VESSIK, 1);
    GorlanState& state = maze.state;
    state.SetStage(MAZE_GS_PLAY_START);
    maze.PutPlayer(0, 12, 8);
    state.SetMonsterType(0, MAZE_I_MINOTAUR);
    const GorlanPoint spot = state.GetMonsterScreenPoint(MAZE_I_MINOTAUR, 4, 3);
    // Written straight into the record, because SetMonsterPosition would move the point back onto
    // the monster's lines and lose the offset of 6.
    state.Record().monsters[0].position = {spot.x + c.dx, spot.y + c.dy};
    state.Record().monsters[0].direction = c.direction;
    GorlanDisplay& display = Build(state);
    const int32_t gridPoint = c.drawnIn.x + c.drawnIn.y * (state.GetMazeGridWidth() + 1);
    // Priorities rise by 2 per grid point, in rows of width + 1. With 15 columns, (4, 3) is point
    // 52 and (5, 3) is point 53, which gives 106 and 108 above GORLAN_WALL_PRIORITY.
    EXPECT_EQ(display.GetMonsterPriority(0, false), GORLAN_WALL_PRIORITY + 2 * gridPoint + 2)
        << c.name;
  }
  WalledMaze maze(MAZE_ROOM_VESSIK, 1);
  maze.PutPlayer(0, 2, 2);
  maze.state.SetPlayerPower(0, MAZE_POWER_FLY);
  maze.state.SetPlayerMotion(0, MAZE_DIR_RIGHT, true);
  GorlanDisplay& display = Build(maze.state);
  // With the second argument true, index 0 means the player's piece. Flying takes it out of the
  // cell order altogether, to one below the cover, although it is moving right like some of the
  // figures above.
  EXPECT_EQ(display.GetMonsterPriority(0, true), GORLAN_COVER_PRIORITY - 1) << "over every wall";
}

}  // namespace
