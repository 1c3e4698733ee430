/*
 * Pins down how GorlanState turns screen points into cells and the state of a maze into view and
 * cel numbers. The picture rules are tested by two routes: hand-built GorlanCorner values go
 * straight to the static ChooseWallCel and ChooseFloorCel, while WalledMaze fixtures go through
 * the grid with GetCorner, GetWallCel and GetFloorView. Settings such as theme and colour are
 * written through the fixture's host, the rest through its state or record. Several tests reuse
 * one maze, so an expectation can depend on settings made earlier in the same test.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "games/maze/model/gorlanstate.h"
#include "tests/games/maze/maze_fixture.h"

namespace {

// The rounding matters left of and above the grid, where plain integer division would round
// towards zero and pull outside points into row or column 0.
TEST(GorlanBoard, ScreenPointsMapToCellsRoundingDown) {
  struct Case {
    int32_t room, skill, px, py;
    GorlanPoint cell;
  };
  // Vessik's grid at skill 1 starts at (17, 100) with cells of 50 pixels. So x 66 gives 49 / 50 =
  // 0 and x 67 gives 1, while x -33 gives -50 / 50 = -1 and x -34 gives -51 / 50, rounded down to
  // -2.
  const Case cases[] = {
      {MAZE_ROOM_VESSIK, 1, 16, 100, {-1, 0}},
      {MAZE_ROOM_VESSIK, 1, 17, 100, {0, 0}},
      {MAZE_ROOM_VESSIK, 1, 66, 149, {0, 0}},
      {MAZE_ROOM_VESSIK, 1, 67, 150, {1, 1}},
      // A whole cell or more outside the grid stays outside it.
      {MAZE_ROOM_VESSIK, 1, -33, 50, {-1, -1}},
      {MAZE_ROOM_VESSIK, 1, -34, 49, {-2, -2}},
      {MAZE_ROOM_VESSIK, 1, -150, 0, {-4, -2}},
      {MAZE_ROOM_GORLAN, 3, 31, 93, {0, 0}},
      {MAZE_ROOM_GORLAN, 3, 30, 92, {-1, -1}},
      {MAZE_ROOM_GORLAN, 1, 211, 150, {1, 1}},
  };
  for (const Case& c : cases) {
    // Room and skill are fixed when the fixture is built and both change the grid, so each case
    // needs its own maze.
    WalledMaze maze(c.room, 1, c.skill);
    EXPECT_EQ(maze.state.ScreenToCell(c.px, c.py), c.cell) << c.px << ", " << c.py;
  }
}

TEST(GorlanBoard, CellPointsFollowTheGridOfEachGame) {
  WalledMaze vessik;
  // Corner of column 2, row 1: 17 + 2 * 50 = 117 and 100 + 1 * 50 = 150.
  EXPECT_EQ(vessik.state.CellToScreenCorner(2, 1), (GorlanPoint{117, 150}));
  // The piece's point lies 25 right of and 31 below the cell's corner at (17, 100), so it is not
  // the middle of the cell vertically.
  EXPECT_EQ(vessik.state.CellToScreen(0, 0), (GorlanPoint{42, 131}));
  // The offset from the cell's corner depends on the monster type: 20 pixels each way for the
  // cyclops, 10 for the hydra, none for the plain item.
  EXPECT_EQ(vessik.state.GetMonsterScreenPoint(MAZE_I_CYCLOPS, 0, 0), (GorlanPoint{37, 120}));
  EXPECT_EQ(vessik.state.GetMonsterScreenPoint(MAZE_I_HYDRA, 0, 0), (GorlanPoint{27, 110}));
  EXPECT_EQ(vessik.state.GetMonsterScreenPoint(MAZE_I_ITEM, 0, 0), (GorlanPoint{17, 100}));
  // The theme changes on a maze already in use, and the next query must follow it: the Haunted
  // grid starts at x 15 instead of 17. A grid origin cached in the state would break this.
  vessik.host.SetSettingWord(MAZE_SETTING_THEME, MAZE_MT_HAUNTED);
  EXPECT_EQ(vessik.state.CellToScreenCorner(0, 0), (GorlanPoint{15, 100}));
  WalledMaze gorlan(MAZE_ROOM_GORLAN, 1, 2);
  EXPECT_EQ(gorlan.state.CellToScreen(1, 0), (GorlanPoint{96 + 30 + 22, 110 + 22}));
}

// Builds the corner at the top left of a cell inside the grid. Besides the cell's own top and left
// walls it takes the two neighbouring walls that end at the same point, since these decide whether
// a post stands there. Fields not set here keep GorlanCorner's defaults.
GorlanCorner Inside(int32_t top, int32_t left, int32_t leftCellTop, int32_t aboveCellLeft) {
  GorlanCorner c;
  c.gameType = MAZE_GT_REGULAR;
  c.top = top;
  c.left = left;
  c.leftCellTop = leftCellTop;
  c.aboveCellLeft = aboveCellLeft;
  return c;
}

TEST(GorlanBoard, WallCelsOfCornerConfigurations) {
  struct Case {
    const char* name;
    GorlanCorner corner;
    int32_t cel;
  };
  // Differs from the Greek "no post on an opened wall" case by theme alone, yet expects the post,
  // cel 3, where Greek expects -1.
  GorlanCorner haunted = Inside(MAZE_WT_OPENED, 0, 1, 0);
  haunted.theme = MAZE_MT_HAUNTED;
  // The -1 for leftCellTop is what GetCorner reports in column 0, where there is no cell to the
  // left.
  GorlanCorner openDoor = Inside(0, MAZE_WT_EXIT_DOOR, -1, 2);
  openDoor.leftExitOpen = true;
  // Copied after leftExitOpen is set, so the door is open here too and only the top wall remains
  // to be drawn, cel 0. With both walls counted it would be cel 2.
  GorlanCorner openDoorTop = openDoor;
  openDoorTop.top = MAZE_WT_INNER;
  GorlanCorner closedDoor = Inside(0, MAZE_WT_EXIT_DOOR, -1, 2);
  GorlanCorner rightGate;
  rightGate.rightBorder = true;
  rightGate.borderCellGate = true;
  rightGate.rightExitOpen = true;
  // The copy keeps the border and gate flags, so the shut exit alone turns the post, cel 3, back
  // into a left wall, cel 1.
  GorlanCorner rightGateShut = rightGate;
  rightGateShut.rightExitOpen = false;
  GorlanCorner bottom;
  bottom.bottomBorder = true;
  GorlanCorner last;
  last.rightBorder = last.bottomBorder = true;
  GorlanCorner hauntedBottom = bottom;
  hauntedBottom.theme = MAZE_MT_HAUNTED;
  hauntedBottom.borderFloorStyle = 2;
  // Has the same dark floor style 2 as hauntedBottom, but on the right border at the open gate the
  // style must not change the cel: 3 stays 3, while the bottom border goes from 0 to 4.
  GorlanCorner hauntedGateRow = rightGate;
  hauntedGateRow.theme = MAZE_MT_HAUNTED;
  hauntedGateRow.borderFloorStyle = 2;
  // Inside the grid, cel 0 is a top wall, 1 a left wall, 2 both, 3 a lone post and -1 nothing to
  // draw. An aboveCellLeft of -1, at the grid's top edge, still gives a post.
  const Case cases[] = {
      {"top and left", Inside(1, 1, 1, 1), 2},
      {"left only", Inside(0, 1, 0, 1), 1},
      {"top only, special wall", Inside(5, 0, 1, 0), 0},
      {"opened walls are gaps", Inside(MAZE_WT_OPENED, MAZE_WT_OPENED, 0, 0), -1},
      {"post where neighbours meet", Inside(0, 0, 1, 0), 3},
      {"post at the grid's top edge", Inside(0, 0, 0, -1), 3},
      {"no post beside opened walls", Inside(0, 0, MAZE_WT_OPENED, MAZE_WT_OPENED), -1},
      {"Greek: no post on an opened wall", Inside(MAZE_WT_OPENED, 0, 1, 0), -1},
      {"Haunted: a post on an opened wall", haunted, 3},
      {"open exit door", openDoor, 3},
      {"open exit door under a wall", openDoorTop, 0},
      {"closed exit door", closedDoor, 1},
      {"right border at the open gate", rightGate, 3},
      {"right border at a shut gate", rightGateShut, 1},
      {"bottom border", bottom, 0},
      {"last corner", last, 3},
      {"Haunted bottom by the dark floor", hauntedBottom, 4},
      {"Haunted gate row keeps its cel", hauntedGateRow, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(GorlanState::ChooseWallCel(c.corner), c.cel) << c.name;
}

// Takes the corner by value and turns it into one of the simple game with both exits open. That is
// why the exit door case expects 0, the same cel as a top wall alone.
GorlanCorner Gorlan(GorlanCorner c) {
  c.gameType = MAZE_GT_SIMPLE;
  c.leftExitOpen = c.rightExitOpen = true;
  return c;
}

// Describes a corner on the right or bottom border, one step past the last cell. The gate flag
// only says that the bordering cell is a gate; whether the exit is open stays at its default until
// a case sets it.
GorlanCorner Border(bool right, bool bottom, bool gate, bool firstRow, bool firstColumn) {
  GorlanCorner c;
  c.gameType = MAZE_GT_REGULAR;
  c.rightBorder = right;
  c.bottomBorder = bottom;
  c.borderCellGate = gate;
  c.firstRow = firstRow;
  c.firstColumn = firstColumn;
  return c;
}

// Greek Vessik inside the grid: the four walls of the cell and the walls meeting at its corner.
GorlanCorner Greek(int32_t top, int32_t left, int32_t bottom, int32_t right, int32_t leftCellTop,
                   int32_t aboveCellLeft) {
  GorlanCorner c = Inside(top, left, leftCellTop, aboveCellLeft);
  c.bottom = bottom;
  c.right = right;
  return c;
}

TEST(GorlanBoard, FloorCelsOfCornerConfigurations) {
  struct Case {
    const char* name;
    GorlanCorner corner;
    int32_t cel;
  };
  // The gate variants below are copied from one another, so each differs from its source by one
  // field: no top wall gives 111, a wall 113, and the one-player game 110.
  GorlanCorner openRightGate = Border(true, false, true, false, false);
  openRightGate.rightExitOpen = openRightGate.twoPlayers = true;
  openRightGate.borderCellTop = 0;
  GorlanCorner walledRightGate = openRightGate;
  walledRightGate.borderCellTop = MAZE_WT_INNER;
  // Keeps the inner top wall of its source, so the expected 112 rather than 113 shows that the top
  // row takes precedence over the wall.
  GorlanCorner topRightGate = walledRightGate;
  topRightGate.firstRow = true;
  GorlanCorner soloRightGate = openRightGate;
  soloRightGate.twoPlayers = false;
  GorlanCorner openLast = Border(true, true, true, false, false);
  openLast.rightExitOpen = true;
  GorlanCorner hauntedInside = Inside(1, 0, 0, 1);
  hauntedInside.theme = MAZE_MT_HAUNTED;
  GorlanCorner hauntedBorder = Border(true, false, false, false, false);
  hauntedBorder.theme = MAZE_MT_HAUNTED;
  // A left gate as in column 0, with no cell to its left, its door open and its top wall opened.
  GorlanCorner doorGate = Greek(MAZE_WT_OPENED, MAZE_WT_EXIT_DOOR, 1, 0, -1, 2);
  doorGate.isGate = doorGate.firstColumn = doorGate.leftExitOpen = true;
  // In the simple game a wall's floor depends on whether a neighbouring wall joins it: top alone
  // 0, joined 1; left alone 2, joined 3. Without walls of its own the cell gets 5, 6 or 7 for the
  // neighbours and 8 for none. A leftCellTop of -1 does not count as a joining wall.
  const Case cases[] = {
      {"Gorlan last corner by the gate", Gorlan(Border(true, true, true, false, false)), 17},
      {"Gorlan last corner", Gorlan(Border(true, true, false, false, false)), 18},
      {"Gorlan right border, top row", Gorlan(Border(true, false, false, true, false)), 10},
      {"Gorlan right border", Gorlan(Border(true, false, false, false, false)), 11},
      {"Gorlan right border by the gate", Gorlan(Border(true, false, true, false, false)), 13},
      {"Gorlan bottom border, first column", Gorlan(Border(false, true, false, false, true)), 12},
      {"Gorlan bottom border", Gorlan(Border(false, true, false, false, false)), 9},
      {"Gorlan top and left", Gorlan(Inside(1, 1, 1, 1)), 4},
      {"Gorlan top, wall to the left", Gorlan(Inside(1, 0, 1, 0)), 1},
      {"Gorlan top alone", Gorlan(Inside(2, 0, -1, 0)), 0},
      {"Gorlan left, wall above", Gorlan(Inside(0, 1, 0, 1)), 3},
      {"Gorlan left alone", Gorlan(Inside(0, 1, 0, 0)), 2},
      {"Gorlan both neighbours", Gorlan(Inside(0, 0, 1, 1)), 7},
      {"Gorlan wall to the left", Gorlan(Inside(0, 0, 1, 0)), 5},
      {"Gorlan wall above", Gorlan(Inside(0, 0, 0, 1)), 6},
      {"Gorlan open corner", Gorlan(Inside(0, 0, 0, 0)), 8},
      {"Gorlan open exit door is no wall", Gorlan(Inside(1, MAZE_WT_EXIT_DOOR, -1, 2)), 0},
      {"Haunted inside", hauntedInside, 0},
      {"Haunted border", hauntedBorder, 0},
      {"Greek last corner by the open gate", openLast, 114},
      {"Greek last corner", Border(true, true, true, false, false), 115},
      {"Greek bottom border, first column", Border(false, true, false, false, true), 107},
      {"Greek bottom border", Border(false, true, false, false, false), 108},
      {"Greek open gate without a top wall", openRightGate, 111},
      {"Greek open gate under a wall", walledRightGate, 113},
      {"Greek open gate in the top row", topRightGate, 112},
      {"Greek gate of a one-player game", soloRightGate, 110},
      {"Greek right border, top row", Border(true, false, false, true, false), 109},
      {"Greek walled corner, both sides free", Greek(1, 1, 0, 0, 1, 1), 66},
      {"Greek top wall, closed cell", Greek(1, 0, 1, 1, 1, 0), 1},
      {"Greek left wall, bottom free", Greek(0, 1, 0, 1, 0, 1), 31},
      {"Greek opened top", Greek(MAZE_WT_OPENED, 0, 0, 0, 1, 0), 21},
      {"Greek both opened", Greek(MAZE_WT_OPENED, MAZE_WT_OPENED, 1, 1, 1, 1), 56},
      {"Greek opened top beside a left wall", Greek(MAZE_WT_OPENED, 1, 0, 1, 0, 1), 61},
      {"Greek lone post", Greek(0, 0, 1, 1, 1, 0), 76},
      {"Greek opened wall to the left", Greek(0, 0, 0, 0, MAZE_WT_OPENED, 0), 103},
      {"Greek left gate with its top opened", doorGate, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(GorlanState::ChooseFloorCel(c.corner), c.cel) << c.name;
}

// Checks that GetCorner fills in the fields the hand-built corners above assume. The grid here has
// columns 0 to 14 and rows 0 to 8, so x 15 and y 9 are the border corners.
TEST(GorlanBoard, CornersReadTheGrid) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 2);
  maze.host.SetSettingWord(MAZE_SETTING_THEME, MAZE_MT_HAUNTED);
  GorlanState& state = maze.state;
  maze.MakeGate(0, 3);
  maze.MakeGate(14, 5);
  state.SetFloorStyle(14, 0, 2);
  state.SetFloorStyle(14, 8, 1);
  // The right border's wall pictures follow the floor beside them.
  EXPECT_EQ(state.GetWallView(15, 0), 3602442);
  // The last corner lies outside both ways and takes the floor of cell (14, 8), whose style 1
  // gives 3602440 + 1.
  EXPECT_EQ(state.GetWallView(15, 9), 3602441);
  EXPECT_EQ(state.GetWallView(3, 9), 3602440);
  const GorlanCorner gate = state.GetCorner(15, 5);
  EXPECT_TRUE(gate.rightBorder);
  EXPECT_TRUE(gate.borderCellGate);
  const GorlanCorner cell = state.GetCorner(14, 8);
  EXPECT_EQ(cell.bottom, MAZE_WT_BORDER);
  EXPECT_EQ(cell.right, MAZE_WT_BORDER);
  EXPECT_EQ(cell.leftCellTop, MAZE_WT_INNER);
  EXPECT_EQ(state.GetCorner(0, 3).left, MAZE_WT_EXIT_DOOR);
  EXPECT_EQ(state.GetCorner(0, 3).leftCellTop, -1);
  // Outside play (no Items counted) both exits are open.
  EXPECT_EQ(state.GetWallCel(15, 5), 3);
  // Only the gate row continues the floor past the right border: corner (15, 4), beside an
  // ordinary cell, has view 0.
  EXPECT_EQ(state.GetFloorView(15, 5), 3602431);
  EXPECT_EQ(state.GetFloorView(15, 4), 0);
  state.SetFloorStyle(3, 4, 1);
  state.SetFloorPattern(3, 4, 2);
  state.SetFloorStyle(2, 4, 2);
  state.SetFloorPattern(2, 4, 3);
  EXPECT_EQ(state.GetFloorView(3, 4), 3602414);
  EXPECT_EQ(state.GetFloorView(2, 4), 3602421);
  // Water takes precedence over the style and pattern set just before: the same cell goes from
  // 3602421 to 3602355.
  state.SetCellWater(2, 4, true);
  EXPECT_EQ(state.GetFloorView(2, 4), 3602355);
}

TEST(GorlanBoard, OpenedWallsLookLikeTheOpenFloor) {
  // A wall taken away after the carving, or broken by a monster, is drawn as the gap it is: the
  // same walls and floors as a maze carved with that wall open, in every game.
  struct Case {
    int32_t room;
    int32_t theme;
  };
  const Case cases[] = {{MAZE_ROOM_VESSIK, MAZE_MT_GREEK},
                        {MAZE_ROOM_VESSIK, MAZE_MT_HAUNTED},
                        {MAZE_ROOM_GORLAN, MAZE_MT_GREEK}};
  for (const Case& c : cases) {
    // Both mazes get the same theme, gate and corridor, and then the same four walls. Only the
    // last argument of SetWallOpen differs, so a mismatch can come from nothing else.
    WalledMaze opened(c.room), open(c.room);
    for (WalledMaze* maze : {&opened, &open}) {
      maze->host.SetSettingWord(MAZE_SETTING_THEME, c.theme);
      maze->MakeGate(0, 2);
      maze->Corridor(0, 2, 4, 2);
    }
    // The walls cover different surroundings: two along the corridor, one away from it and one at
    // the gate cell itself.
    for (const auto& [x, y, dir] :
         {std::tuple{1, 1, MAZE_DIR_DOWN}, std::tuple{2, 2, MAZE_DIR_UP},
          std::tuple{3, 3, MAZE_DIR_RIGHT}, std::tuple{0, 2, MAZE_DIR_UP}}) {
      opened.state.SetWallOpen(opened.state.GetCell(x, y), dir, true);
      open.state.SetWallOpen(open.state.GetCell(x, y), dir, false);
    }
    // The altered walls touch corners up to column 4 and row 4, so going up to 5 also covers those
    // whose neighbours changed.
    for (int32_t y = 0; y <= 5; ++y) {
      for (int32_t x = 0; x <= 5; ++x) {
        SCOPED_TRACE(testing::Message()
                     << "room " << c.room << " theme " << c.theme << " at " << x << ", " << y);
        EXPECT_EQ(opened.state.GetWallCel(x, y), open.state.GetWallCel(x, y));
        EXPECT_EQ(opened.state.GetFloorCel(x, y), open.state.GetFloorCel(x, y));
      }
    }
    if (c.room == MAZE_ROOM_VESSIK && c.theme == MAZE_MT_GREEK)
      EXPECT_EQ(opened.state.GetExitDoorCel(0, 2), open.state.GetExitDoorCel(0, 2));
  }
}

TEST(GorlanBoard, PiecePictures) {
  WalledMaze gorlan(MAZE_ROOM_GORLAN, 2);
  gorlan.host.SetSettingWord(MAZE_SETTING_COLOR, 1);
  gorlan.host.SetSettingWord(MAZE_SETTING_COLOR + 1, 4);
  // Every colour its own piece and exit mark, the seats' marks apart.
  EXPECT_EQ(gorlan.state.GetPieceView(0), 3602110);
  // A piece's view is 3602109 plus its colour in either seat: colours 1, 4 and 0 give 3602110,
  // 3602113 and 3602109.
  EXPECT_EQ(gorlan.state.GetPieceView(1), 3602113);
  gorlan.host.SetSettingWord(MAZE_SETTING_COLOR + 1, 0);
  EXPECT_EQ(gorlan.state.GetPieceView(1), 3602109);
  EXPECT_EQ(gorlan.state.GetExitMarkerView(0), 3602155);
  EXPECT_EQ(gorlan.state.GetExitMarkerView(1), 3602149);
  // Indexed by the motion value; motions 0 and 1 share cel 0.
  const int32_t celByMotion[5] = {0, 0, 3, 2, 1};
  for (int32_t motion = 0; motion <= 4; ++motion) {
    gorlan.state.Record().players[0].motion = motion;
    EXPECT_EQ(gorlan.state.GetPieceCel(0), celByMotion[motion]) << motion;
  }

  WalledMaze vessik(MAZE_ROOM_VESSIK, 2);
  vessik.host.SetSettingWord(MAZE_SETTING_GENDER + 1, MAZE_BOY);
  vessik.host.SetSettingWord(MAZE_SETTING_COLOR + 1, 1);
  vessik.host.SetSettingWord(MAZE_SETTING_GENDER, MAZE_GIRL);
  GorlanState& state = vessik.state;
  state.SetPlayerDirection(0, MAZE_DIR_RIGHT);
  EXPECT_EQ(state.GetPieceView(0), 3602233);
  EXPECT_EQ(state.GetPieceView(1), 3602240 + 4 + 2);  // standing shows the down picture
  vessik.host.SetSettingWord(MAZE_SETTING_THEME, MAZE_MT_HAUNTED);
  EXPECT_EQ(state.GetPieceView(1), 3602346);
  vessik.host.SetSettingWord(MAZE_SETTING_THEME, MAZE_MT_GREEK);
  // A walking piece steps its picture; a knock-out and the flying power have their own.
  state.Record().players[0].motion = MAZE_DIR_RIGHT;
  // GetPieceCel is not a pure query: while the piece walks, each call advances walkCel, here to 1,
  // and returns the cel one above it. From 3 the step wraps round, so the next call gives cel 1.
  // An extra call would shift the animation.
  EXPECT_EQ(state.GetPieceCel(0), 2);
  EXPECT_EQ(state.Record().players[0].walkCel, 1);
  state.Record().players[0].walkCel = 3;
  EXPECT_EQ(state.GetPieceCel(0), 1);
  // The motion is still to the right, so cel 8 shows that a knock-out takes precedence over
  // walking.
  state.SetPlayerKOTicks(0, 20, true);
  EXPECT_EQ(state.GetPieceCel(0), 8);
  // The knock-out ticks are not cleared first, yet the flying power's cel 5 is expected.
  state.SetPlayerPower(0, MAZE_POWER_FLY);
  state.Record().players[0].motion = MAZE_DIR_UNMOVING;
  EXPECT_EQ(state.GetPieceCel(0), 5);
}

TEST(GorlanBoard, ItemMonsterAndIndicatorPictures) {
  struct ItemCase {
    int32_t theme, code, view;
  };
  const ItemCase items[] = {
      {MAZE_MT_GREEK, MAZE_I_ITEM, 3602209},
      {MAZE_MT_GREEK, MAZE_I_SPEEDUP_YOU, 3602213},
      {MAZE_MT_GREEK, MAZE_I_APHRODITE_YOU, 3602250},
      {MAZE_MT_GREEK, MAZE_I_MINOTAUR, 3602247},
      {MAZE_MT_HAUNTED, MAZE_I_STOP_YOU, 3602315},
      {MAZE_MT_HAUNTED, MAZE_I_BLACK_CAT_YOU, 3602353},
      {MAZE_MT_HAUNTED, MAZE_I_PLANT_FOOD, 3602356},
      {MAZE_MT_HAUNTED, MAZE_I_CRUSHING_WALL, 3602357},
      {MAZE_MT_HAUNTED, MAZE_I_AXE_CORRIDOR, 3602326},
      {MAZE_MT_HAUNTED, MAZE_I_GHOST, 3602350},
  };
  WalledMaze maze;
  GorlanState& state = maze.state;
  for (const ItemCase& c : items) {
    maze.host.SetSettingWord(MAZE_SETTING_THEME, c.theme);
    EXPECT_EQ(state.GetItemView(c.code), c.view) << c.code;
  }

  struct MonsterCase {
    int32_t type, direction, mode, view;
  };
  const MonsterCase monsters[] = {
      {MAZE_I_MINOTAUR, 0, 0, 3602262}, {MAZE_I_MINOTAUR, 2, 0, 3602261},
      {MAZE_I_CYCLOPS, 1, 2, 3602267},  {MAZE_I_HYDRA, 4, 0, 3602270},
      {MAZE_I_DOCTOR, 2, 0, 3602366},   {MAZE_I_KILLERPLANT, 4, 0, 3602378},
  };
  // The theme is still Haunted from the last item case, but the minotaur, cyclops and hydra keep
  // their own views: the monster's type picks the picture. Slot 0 of the record is written
  // directly, as the view needs no monster placed in the grid.
  for (const MonsterCase& c : monsters) {
    GorlanMonster& monster = state.Record().monsters[0];
    monster.type = c.type;
    monster.direction = c.direction;
    monster.mode = c.mode;
    EXPECT_EQ(state.GetMonsterView(0), c.view) << c.type;
  }

  struct IndicatorCase {
    int32_t theme, kind, view;
  };
  // Kinds mix item codes and event codes. A kind without a picture in the theme gives 0, as the
  // ghost does in Greek. The themes are not a fixed distance apart: the speed-up goes from 3602280
  // to 3602380, but the Haunted shield is 3602286.
  const IndicatorCase indicators[] = {
      {MAZE_MT_GREEK, MAZE_I_SPEEDUP_ME, 3602280},
      {MAZE_MT_GREEK, MAZE_EVENT_PENALTY, 3602283},
      {MAZE_MT_GREEK, MAZE_I_STRONG, 3602290},
      {MAZE_MT_GREEK, MAZE_I_GHOST, 0},
      {MAZE_MT_HAUNTED, MAZE_I_SPEEDUP_ME, 3602380},
      {MAZE_MT_HAUNTED, MAZE_I_GHOST, 3602383},
      {MAZE_MT_HAUNTED, MAZE_I_SHIELD, 3602286},
      {MAZE_MT_HAUNTED, MAZE_EVENT_CREATURE_MAD, 3602385},
  };
  for (const IndicatorCase& c : indicators) {
    maze.host.SetSettingWord(MAZE_SETTING_THEME, c.theme);
    EXPECT_EQ(state.GetIndicatorView(c.kind), c.view) << c.kind;
  }
}

}  // namespace
