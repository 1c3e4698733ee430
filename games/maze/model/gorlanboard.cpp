/*
 * Works out where the maze lies on the screen and which numbered picture and cel show each wall,
 * floor, piece, item and monster in the current game and theme. For walls and floors, GetCorner
 * gathers what the state knows about a grid corner and its neighbours, and the static
 * ChooseWallCel and ChooseFloorCel turn that into a cel without asking the state again. There is
 * one corner more than there are cells in each direction, so x may equal the grid's width and y
 * its height. The state is only read here, except by GetPieceCel, which steps the walk animation.
 */
#include <algorithm>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kVessikCellSize = 50;
constexpr int32_t kGorlanCellSize = 30;
constexpr int32_t kVessikGridTop = 100;
constexpr int32_t kVessikGridLeft[2] = {17, 15};  // Greek, Haunted
constexpr int32_t kGorlanGridLeft[3] = {181, 96, 31};
constexpr int32_t kGorlanGridTop[3] = {120, 110, 93};

// Integer division rounding toward minus infinity, so that points left of or above the grid map
// to negative cells however far out they lie.
int32_t FloorDivide(int32_t value, int32_t divisor) {
  // C++ division cuts toward zero, so -1 / 30 would be 0 and a point just left of the grid would
  // count as its first column. With a remainder, one is taken off: -1 gives -1, while -30 divides
  // evenly and also gives -1.
  const int32_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// A wall is drawn unless the wall is open or was opened after the carving.
bool IsDrawnWall(int32_t type) {
  // Also false for the negative value that stands for a neighbour cell outside the grid.
  return type > 0 && type != MAZE_WT_OPENED;
}

// The floor counts walls as the wall layer does, except that an open exit door is a gap.
bool IsFloorWall(int32_t type, bool exitOpen) {
  if (type == MAZE_WT_EXIT_DOOR) return !exitOpen;
  return IsDrawnWall(type);
}

// Pictures by game: Gorlan, Vessik Greek, Vessik Haunted.
int32_t ByGame(const GorlanState& state, int32_t gorlan, int32_t greek, int32_t haunted) {
  if (state.GetGameType() == MAZE_GT_SIMPLE) return gorlan;
  // Only Vessik looks at the theme, so whatever theme Gorlan's settings hold changes nothing.
  return state.GetMazeTheme() == MAZE_MT_HAUNTED ? haunted : greek;
}

bool IsSkillGeometry(int32_t skill) {
  return skill >= SKILL_POOR && skill <= SKILL_EXPERT;
}

}  // namespace

// --- Geometry ---

int32_t GorlanState::GetCellSize() const {
  return GetGameType() == MAZE_GT_REGULAR ? kVessikCellSize : kGorlanCellSize;
}

int32_t GorlanState::GetGridLeft() const {
  // The theme is the index, with no range check, so Vessik must hold theme 0 or 1.
  if (GetGameType() == MAZE_GT_REGULAR) return kVessikGridLeft[GetMazeTheme()];
  const int32_t skill = GetSkillLevel();
  // The tables start with skill 1. A skill outside the known range takes the first entry instead
  // of reading beyond the table.
  return IsSkillGeometry(skill) ? kGorlanGridLeft[skill - 1] : kGorlanGridLeft[0];
}

int32_t GorlanState::GetGridTop() const {
  if (GetGameType() == MAZE_GT_REGULAR) return kVessikGridTop;
  const int32_t skill = GetSkillLevel();
  return IsSkillGeometry(skill) ? kGorlanGridTop[skill - 1] : kGorlanGridTop[0];
}

GorlanPoint GorlanState::ScreenToCell(int32_t px, int32_t py) const {
  const int32_t size = GetCellSize();
  // In Greek Vessik the point (120, 180) gives 103 / 50 and 80 / 50, the cell (2, 1). The result
  // is not limited to the grid, so it may lie outside on any side.
  return {FloorDivide(px - GetGridLeft(), size), FloorDivide(py - GetGridTop(), size)};
}

// --- Fixed pictures ---

int32_t GorlanState::GetBackgroundView() const {
  return ByGame(*this, 3602100, 3602200, 3602300);
}

int32_t GorlanState::GetBoardView() const {
  return ByGame(*this, 3602101, 3602201, 3602301);
}

int32_t GorlanState::GetBoardUnderlayView() const {
  return ByGame(*this, 3602103, 3602203, 3602303);
}

int32_t GorlanState::GetObjectDefaultView() const {
  return 3602209;
}

int32_t GorlanState::GetItemViewBase() const {
  return ByGame(*this, 0, 3602210, 3602310);
}

// --- Grid corners ---

GorlanCorner GorlanState::GetCorner(int32_t x, int32_t y) const {
  const int32_t width = GetMazeGridWidth();
  const int32_t height = GetMazeGridHeight();
  GorlanCorner corner;
  corner.gameType = GetGameType();
  // Gorlan is given the Greek theme so that the Haunted exceptions in the cel choosers cannot
  // apply to it.
  corner.theme = corner.gameType == MAZE_GT_REGULAR ? GetMazeTheme() : MAZE_MT_GREEK;
  corner.twoPlayers = GetNumPlayersInGame() == 2;
  corner.rightBorder = x >= width;
  corner.bottomBorder = y >= height;
  corner.firstColumn = x == 0;
  corner.firstRow = y == 0;
  corner.leftExitOpen = IsExitOpenForSide(0);
  corner.rightExitOpen = IsExitOpenForSide(1);
  // A wall opened after the carving, or broken by a monster or a strong player, is drawn as the
  // open floor it now is: rubble on the floor read as a gate or as footprints. A player's mark
  // lies on an open side too; the display draws it over the floor.
  const auto seen = [](uint8_t wall) -> uint8_t {
    return wall >= MAZE_WT_OPENED ? MAZE_WT_OPEN : wall;
  };
  // A border corner has no cell of its own, so its sides and gate keep their defaults and the
  // border fields below describe it instead.
  if (const GorlanCell* cell = GetCell(x, y)) {
    corner.top = seen(cell->topWall);
    corner.left = seen(cell->leftWall);
    const GorlanCell* below = GetCell(x, y, MAZE_DIR_DOWN);
    const GorlanCell* right = GetCell(x, y, MAZE_DIR_RIGHT);
    corner.bottom = below ? seen(below->topWall) : MAZE_WT_BORDER;
    corner.right = right ? seen(right->leftWall) : MAZE_WT_BORDER;
    corner.isGate = cell->isGate != 0;
  }
  // These two stand outside the test above because a border corner has neighbours too. Without a
  // neighbour the field keeps its default, and the choosers read a negative value as the grid's
  // edge.
  if (const GorlanCell* left = GetCell(x - 1, y)) corner.leftCellTop = seen(left->topWall);
  if (const GorlanCell* above = GetCell(x, y - 1)) corner.aboveCellLeft = seen(above->leftWall);
  if (corner.rightBorder || corner.bottomBorder) {
    // The nearest cell inside speaks for a border corner: in a grid ten wide, x = 10 looks at
    // column 9.
    const GorlanCell* inside =
        GetCell(corner.rightBorder ? width - 1 : x, corner.bottomBorder ? height - 1 : y);
    if (inside) {
      corner.borderCellGate = inside->isGate != 0;
      corner.borderCellTop = seen(inside->topWall);
      corner.borderFloorStyle = inside->floorStyle;
    }
  }
  return corner;
}

namespace {

// The cel is 0 along the bottom, 1 along the right side, and 3 where the two meet or where the
// right exit stands open. Haunted floor style 2 adds four, so 1 becomes 5, but the gate row on the
// right keeps its plain cels.
int32_t BorderWallCel(const GorlanCorner& c) {
  int32_t cel = 0;
  bool gateRow = false;
  if (c.rightBorder && c.bottomBorder) {
    cel = 3;
  } else if (c.rightBorder) {
    gateRow = c.borderCellGate;
    cel = (c.borderCellGate && c.rightExitOpen) ? 3 : 1;
  }
  // The Haunted border beside the darkest floor has its own wall pictures.
  if (c.theme == MAZE_MT_HAUNTED && c.borderFloorStyle == 2 && !gateRow) cel += 4;
  return cel;
}

}  // namespace

// Answers 0 for a wall along the top, 1 along the left, 2 for both, 3 for a post and -1 for
// nothing to draw. GreekInsideFloorCel calculates with these numbers, so they cannot be changed
// here alone.
int32_t GorlanState::ChooseWallCel(const GorlanCorner& c) {
  if (c.rightBorder || c.bottomBorder) return BorderWallCel(c);
  // An open exit door has to be settled before the wall tests, which would count it as a wall on
  // the left.
  if (c.left == MAZE_WT_EXIT_DOOR && c.leftExitOpen)
    return (c.top == MAZE_WT_OPEN || c.top == MAZE_WT_OPENED) ? 3 : 0;
  const bool top = IsDrawnWall(c.top);
  const bool left = IsDrawnWall(c.left);
  if (top && left) return 2;
  if (left) return 1;
  if (top) return 0;
  // A lone post where walls of the neighbours meet at this corner.
  const bool post = c.leftCellTop < 0 || c.aboveCellLeft < 0 || IsDrawnWall(c.aboveCellLeft) ||
                    IsDrawnWall(c.leftCellTop);
  const bool ownOpened = c.top == MAZE_WT_OPENED || c.left == MAZE_WT_OPENED;
  // A neighbour missing at the grid's edge counts as a wall here, so edge corners get a post too.
  // In the Greek theme an opened wall of the cell itself suppresses the post.
  if (post && (c.theme == MAZE_MT_HAUNTED || !ownOpened)) return 3;
  return -1;
}

namespace {

// Gorlan inside the grid and Haunted Vessik: the cel follows the walls meeting at the corner.
int32_t CornerFloorCel(const GorlanCorner& c) {
  // e and f are the cell's own top and left walls, cw and d the walls that run on from the corner
  // to the left and upward. A top wall alone gives cel 1 if the left neighbour has one too, and
  // cel 0 if the wall ends here.
  const bool e = IsFloorWall(c.top, c.leftExitOpen);
  const bool f = IsFloorWall(c.left, c.leftExitOpen);
  const bool cw = c.leftCellTop >= 0 && IsFloorWall(c.leftCellTop, c.leftExitOpen);
  const bool d = c.aboveCellLeft >= 0 && IsFloorWall(c.aboveCellLeft, c.leftExitOpen);
  if (e && f) return 4;
  if (e) return cw ? 1 : 0;
  if (f) return d ? 3 : 2;
  if (cw && d) return 7;
  if (cw) return 5;
  if (d) return 6;
  return 8;
}

int32_t GorlanBorderFloorCel(const GorlanCorner& c) {
  if (c.rightBorder && c.bottomBorder) return c.borderCellGate ? 17 : 18;
  if (c.rightBorder) {
    // The gate is tested before the row, so a gate in the first row gets 13 and not 10.
    if (c.borderCellGate) return 13;
    return c.firstRow ? 10 : 11;
  }
  // The strip under the first column starts at the left border: a cel of its own, since cel 8 is
  // the open floor inside the grid.
  return c.firstColumn ? 12 : 9;
}

int32_t GreekBorderFloorCel(const GorlanCorner& c) {
  if (c.rightBorder && c.bottomBorder) return (c.borderCellGate && c.rightExitOpen) ? 114 : 115;
  if (c.bottomBorder) return c.firstColumn ? 107 : 108;
  // Beside the grid the exit's gap needs two players as well as an open right exit, whereas the
  // corner cel above does not ask for them.
  if (c.borderCellGate && c.rightExitOpen && c.twoPlayers) {
    if (!IsDrawnWall(c.borderCellTop)) return 111;
    return c.firstRow ? 112 : 113;
  }
  return c.firstRow ? 109 : 110;
}

// Only the right and bottom sides are told apart here; the top and left sides pick the case in
// GreekInsideFloorCel.
enum class Free { kNeither, kRightOnly, kBoth, kBottomOnly };

// Picks the cel of the four cases of which sides of the cell are free of walls.
int32_t ByFree(Free free, int32_t neither, int32_t rightOnly, int32_t both, int32_t bottomOnly) {
  switch (free) {
    case Free::kRightOnly:
      return rightOnly;
    case Free::kBoth:
      return both;
    case Free::kBottomOnly:
      return bottomOnly;
    default:
      return neither;
  }
}

// Greek Vessik inside the grid: the floor's rim follows the walls of the cell's four sides, the
// opened ones among them and the walls that meet it at its corner.
int32_t GreekInsideFloorCel(const GorlanCorner& c) {
  // Up and left must stay the two lowest bits, because they are masked with 3 and added to the
  // wall cel below.
  constexpr int32_t kUp = 1, kLeft = 2, kDown = 4, kRight = 8;
  const int32_t sides[4] = {c.top, c.left, c.bottom, c.right};
  const int32_t bits[4] = {kUp, kLeft, kDown, kRight};
  int32_t walls = 0;
  int32_t opened = 0;
  for (int32_t i = 0; i < 4; ++i) {
    // An opened side still counts as a wall in this mask, so a right or bottom side is free only
    // when it is MAZE_WT_OPEN.
    if (sides[i] != MAZE_WT_OPEN) walls |= bits[i];
    if (sides[i] == MAZE_WT_OPENED) opened |= bits[i];
  }
  const bool d = c.leftCellTop >= 0 && IsDrawnWall(c.leftCellTop);
  const bool cOpened = c.leftCellTop == MAZE_WT_OPENED;
  const bool f = c.aboveCellLeft >= 0 && IsDrawnWall(c.aboveCellLeft);
  const bool eOpened = c.aboveCellLeft == MAZE_WT_OPENED;
  const bool topOpened = (opened & kUp) != 0;
  const bool leftOpened = (opened & kLeft) != 0;
  const bool rightFree = (walls & kRight) == 0;
  const bool bottomFree = (walls & kDown) == 0;
  const Free free = rightFree ? (bottomFree ? Free::kBoth : Free::kRightOnly)
                              : (bottomFree ? Free::kBottomOnly : Free::kNeither);
  // o numbers the walls that meet the corner from outside: 0 for none, 1 for the left neighbour's
  // top wall, 2 for the upper neighbour's left wall, 3 for both.
  int32_t o = 3 - (d ? 0 : 1) - (f ? 0 : 2);
  int32_t ret = o + 2;
  const int32_t wallCel = GorlanState::ChooseWallCel(c);
  // An opened top adds 1 and an opened left adds 2, which turns -1 into the kind of the wall that
  // stood there: 0 for the top, 1 for the left, 2 for both. A top wall beside an opened left side
  // likewise becomes 2. Cel 3, the post, must keep its number.
  const int32_t kind = wallCel > 2 ? wallCel : wallCel + (opened & 3);
  switch (kind) {
    case 0:
      if (!topOpened) ret = d ? 1 : 0;
      // The blocks lie six cels apart, room for ret from 0 to 5. A top wall that continues to the
      // left, with only the right side free, gives 1 + 6 = 7.
      return ret + ByFree(free, 0, 6, 18, 12);
    case 1:
      if (!leftOpened) ret = f ? 1 : 0;
      return ret + ByFree(free, 24, 36, 42, 30);
    case 2:
      if (topOpened && leftOpened) {
        // The two opened walls move o from 0-3 to 5-8, past the values used when at most one is
        // opened.
        o += 5;
      } else if (topOpened) {
        o = (f || eOpened) ? 4 : 3;
      } else if (leftOpened) {
        o = (d || cOpened) ? 2 : 1;
      } else {
        o = 0;
      }
      // The blocks are nine cels long, for o from 0 to 8. A cell with both walls looks the same
      // whether or not its right side is free, as long as the bottom is closed.
      return o + ByFree(free, 48, 48, 66, 57);
    case 3:
      if (c.isGate && c.firstColumn && topOpened) return ByFree(free, 2, 8, 20, 14);
      if (!d && !f && (cOpened || eOpened)) o = 4;
      // With the left neighbour's top wall alone and both sides free, this is 1 + 99 = 100.
      return o + ByFree(free, 75, 91, 99, 83);
    case -1:
      if (cOpened || eOpened) return (f ? 3 : 0) + ByFree(free, 79, 95, 103, 87);
      // No wall meets the corner, the walls around it all opened: the bare floor of a post
      // standing alone on the grid's edge.
      return ByFree(free, 75, 91, 99, 83);
    default:
      VASSERT(false);
      return -1;
  }
}

}  // namespace

int32_t GorlanState::ChooseFloorCel(const GorlanCorner& c) {
  const bool border = c.rightBorder || c.bottomBorder;
  // Haunted borders need only cel 0, since GetFloorView gives the open right gate a view of its
  // own and the rest of the border none.
  if (c.gameType == MAZE_GT_SIMPLE) return border ? GorlanBorderFloorCel(c) : CornerFloorCel(c);
  if (c.theme == MAZE_MT_HAUNTED) return border ? 0 : CornerFloorCel(c);
  return border ? GreekBorderFloorCel(c) : GreekInsideFloorCel(c);
}

int32_t GorlanState::GetWallView(int32_t x, int32_t y) const {
  if (GetGameType() == MAZE_GT_SIMPLE) return 3602104;
  if (GetMazeTheme() == MAZE_MT_GREEK) return 3602204;
  // A corner on the right or bottom border has no floor style, so it borrows that of the cell just
  // inside and its walls match the floor beside them.
  const int32_t cellX = x >= GetMazeGridWidth() ? x - 1 : x;
  const int32_t cellY = y >= GetMazeGridHeight() ? y - 1 : y;
  return 3602440 + GetFloorStyle(cellX, cellY);
}

int32_t GorlanState::GetWallCel(int32_t x, int32_t y) const {
  return ChooseWallCel(GetCorner(x, y));
}

int32_t GorlanState::GetFloorView(int32_t x, int32_t y) const {
  if (GetGameType() == MAZE_GT_SIMPLE) return 3602105;
  const bool water = IsCellWater(GetCell(x, y));
  if (GetMazeTheme() == MAZE_MT_GREEK) return water ? 3602255 : 3602205;
  const int32_t width = GetMazeGridWidth();
  if (x >= width || y >= GetMazeGridHeight()) {
    const bool gateRow = x >= width && IsGateAt(width - 1, y);
    return (gateRow && IsExitOpenForSide(1)) ? 3602431 : 0;
  }
  if (water) return 3602355;
  const int32_t style = GetFloorStyle(x, y);
  // Each style has ten numbers: the parity of x + y makes a chequerboard, and the pattern moves on
  // by pairs. Style 1 with pattern 2 gives 3602414 at (3, 4) and 3602415 at (3, 5). Style 2 has
  // only its first pair.
  int32_t view = 3602400 + 10 * style + ((x + y) % 2 == 0 ? 1 : 0);
  if (style != 2) view += 2 * GetFloorPattern(x, y);
  return view;
}

int32_t GorlanState::GetFloorCel(int32_t x, int32_t y) const {
  const int32_t cel = ChooseFloorCel(GetCorner(x, y));
  if (cel == -1) DebugPrint("WARNING: Returning -1 cel, x = %d, y = %d\n", x, y);
  return cel;
}

int32_t GorlanState::GetExitDoorView() const {
  if (GetGameType() == MAZE_GT_REGULAR && GetMazeTheme() == MAZE_MT_HAUNTED) return 3602430;
  // Outside Haunted Vessik the door is a cel of the floor picture, 19 or 116 from GetExitDoorCel,
  // so the view and the cel must change together.
  return GetFloorView(0, 0);
}

int32_t GorlanState::GetExitDoorCel(int32_t x, int32_t y) const {
  if (GetGameType() == MAZE_GT_SIMPLE) return 19;
  if (GetMazeTheme() == MAZE_MT_HAUNTED) return 0;
  VASSERT(x == 0);
  // An opened wall above the door is drawn as open floor, as everywhere else.
  (void)y;
  return 116;
}

// --- Pieces ---

int32_t GorlanState::GetPieceViewBase(int32_t p) const {
  int32_t base = GetPieceGender(p) == MAZE_GIRL ? 3602230 : 3602240;
  if (GetMazeTheme() == MAZE_MT_HAUNTED) base += 100;
  // Each colour takes four views, one for each facing: a Haunted boy of colour 1 has 3602344 to
  // 3602347. Girls and boys lie ten apart, so their ranges stay separate only for colours 0 and 1.
  return base + 4 * GetPieceColor(p);
}

int32_t GorlanState::GetPieceView(int32_t p) const {
  if (GetGameType() == MAZE_GT_SIMPLE) {
    // Each of the five colours has a piece of its own, so red and blue players tell apart.
    return 3602109 + GetPieceColor(p);
  }
  int32_t direction = GetPlayerDirection(p);
  if (direction < MAZE_DIR_UNMOVING || direction > MAZE_DIR_RIGHT) direction = GetPlayerMotion(p);
  // Directions 1 to 4 become facings 0 to 3, and a piece without a direction takes facing 2.
  const int32_t facing = direction == MAZE_DIR_UNMOVING ? 2 : direction - 1;
  return GetPieceViewBase(p) + facing;
}

int32_t GorlanState::GetExitMarkerView(int32_t p) const {
  const int32_t seat = std::clamp(p, 0, MAZE_MAX_PLAYERS - 1);
  // Each seat has five colours in a row: seat 0 from 3602154, seat 1 from 3602149.
  if (GetGameType() == MAZE_GT_SIMPLE) return 3602154 - 5 * seat + GetPieceColor(seat);
  return 3602295 + 100 * GetMazeTheme() + seat + 2 * GetPieceColor(seat);
}

int32_t GorlanState::GetPieceCel(int32_t p) {
  const int32_t motion = GetPlayerMotion(p);
  if (GetGameType() == MAZE_GT_SIMPLE) {
    constexpr int32_t kCelByMotion[5] = {0, 0, 3, 2, 1};
    return (motion >= MAZE_DIR_UNMOVING && motion <= MAZE_DIR_RIGHT) ? kCelByMotion[motion] : 0;
  }
  if (GetPlayerPower(p) == MAZE_POWER_FLY) {
    // The flying power goes before knock-outs and walking, so its holder shows cel 5 on the ground
    // whatever else is happening.
    if (!IsPlayerFlying(p)) return 5;
    // The two flight cels change every ten ticks: 13 ticks give cel 6, 25 give cel 7.
    return (GetPlayerPowerTicks(p) / 10) % 2 != 0 ? 6 : 7;
  }
  if (IsPlayerKOShown(p)) return GetMazeTheme() == MAZE_MT_HAUNTED ? 3 : 8;
  if (motion == MAZE_DIR_UNMOVING) return 0;
  const int32_t cel = GetPlayerWalkCel(p);
  // Each call for a walking piece moves the walk on by one, so asking twice for the same drawing
  // skips a cel.
  SetPlayerWalkCel(p, PlayerRecord(p).walkCel + 1);
  return cel;
}

// --- Items, monsters and indicators ---

int32_t GorlanState::GetItemView(int32_t code) const {
  const int32_t base = GetItemViewBase();
  // This range goes before the general one, whose offset is three higher and would pick a
  // different picture.
  if (code >= MAZE_I_SPEEDUP_YOU && code <= MAZE_I_STOP_YOU) return base + code - 5;
  if (code == MAZE_I_APHRODITE_YOU) return 3602250;
  if (code < MAZE_I_MINOTAUR) return base + code - 2;
  if (code < MAZE_I_CREATURE) return code + 3602147;
  switch (code) {
    case MAZE_I_BLACK_CAT_YOU:
      return 3602353;
    case MAZE_I_PLANT_FOOD:
      return 3602356;
    case MAZE_I_CRUSHING_WALL:
      return 3602357;
    case MAZE_I_AXE_CORRIDOR:
      return 3602326;
    default:
      return code + 3602146;
  }
}

int32_t GorlanState::GetMonsterView(int32_t which) const {
  const int32_t type = GetMonsterType(which);
  int32_t dir = GetMonsterDirection(which);
  if (dir == MAZE_DIR_UNMOVING) dir = MAZE_DIR_DOWN;
  if (type >= MAZE_I_MINOTAUR && type <= MAZE_I_HYDRA) {
    // Mode 2 is tested first, so it overrides the Hydra's single view as well as the facing.
    // Otherwise a type's views start five after those of the type before: the second type in
    // direction 1 gives 5 + 1 + 3602259 = 3602265.
    if (GetMonsterMode(which) == 2) return (type - MAZE_I_MINOTAUR) * 5 + 3602262;
    if (type == MAZE_I_HYDRA) return 3602270;
    return (type - MAZE_I_MINOTAUR) * 5 + dir + 3602259;
  }
  if (type >= MAZE_I_CREATURE && type <= MAZE_I_KILLERPLANT)
    return (type - MAZE_I_CREATURE) * 5 + dir + 3602359;
  if (GetMazeTheme() == MAZE_MT_GREEK) {
    VASSERT(type >= MAZE_I_MINOTAUR && type <= MAZE_I_HYDRA);
  } else {
    VASSERT(type >= MAZE_I_CREATURE && type <= MAZE_I_KILLERPLANT);
  }
  // Reached only for a type outside both ranges, for which the assertions above fail.
  return 0;
}

namespace {

struct IndicatorView {
  int32_t kind;
  int32_t view;
};

constexpr IndicatorView kGreekIndicators[] = {
    {MAZE_I_SPEEDUP_ME, 3602280},    {MAZE_I_SPEEDUP_YOU, 3602280},  {MAZE_I_SLOWDOWN_ME, 3602281},
    {MAZE_I_SLOWDOWN_YOU, 3602281},  {MAZE_I_STOP_ME, 3602282},      {MAZE_I_STOP_YOU, 3602282},
    {MAZE_I_MINOTAUR, 3602283},      {MAZE_I_CYCLOPS, 3602283},      {MAZE_I_HYDRA, 3602283},
    {MAZE_I_TRAP_DOOR, 3602283},     {MAZE_EVENT_KNOCKOUT, 3602283}, {MAZE_EVENT_PENALTY, 3602283},
    {MAZE_I_NEPTUNE, 3602284},       {MAZE_I_FLEECE, 3602285},       {MAZE_I_SHIELD, 3602286},
    {MAZE_I_FLY, 3602287},           {MAZE_I_WEAPON, 3602288},       {MAZE_I_APHRODITE_ME, 3602289},
    {MAZE_I_APHRODITE_YOU, 3602289}, {MAZE_I_STRONG, 3602290},
};

constexpr IndicatorView kHauntedIndicators[] = {
    {MAZE_I_SPEEDUP_ME, 3602380},       {MAZE_I_SPEEDUP_YOU, 3602380}, {MAZE_I_SCYTHE, 3602381},
    {MAZE_I_WEAPON, 3602382},           {MAZE_I_GHOST, 3602383},       {MAZE_I_VAMPIRE, 3602384},
    {MAZE_I_CREATURE, 3602283},         {MAZE_I_DOCTOR, 3602283},      {MAZE_I_SPIDER, 3602283},
    {MAZE_EVENT_CREATURE_MAD, 3602385},
};

template <std::size_t N>
int32_t FindIndicator(const IndicatorView (&table)[N], int32_t kind) {
  for (const IndicatorView& entry : table)
    if (entry.kind == kind) return entry.view;
  return 0;
}

}  // namespace

int32_t GorlanState::GetIndicatorView(int32_t kind) const {
  if (GetMazeTheme() == MAZE_MT_HAUNTED) {
    // The Haunted table wins where both have the kind, as for MAZE_I_WEAPON. A kind it lacks, such
    // as MAZE_EVENT_KNOCKOUT, falls through to the Greek table, and 0 means no picture.
    if (const int32_t view = FindIndicator(kHauntedIndicators, kind)) return view;
  }
  return FindIndicator(kGreekIndicators, kind);
}

int32_t GorlanState::GetRoundSoundNumber() const {
  VASSERT(GetGameType() == MAZE_GT_REGULAR);
  // GorlanGame plays the same number at the end of a round from a constant of its own, so a change
  // here does not reach it.
  return 3602003;
}
