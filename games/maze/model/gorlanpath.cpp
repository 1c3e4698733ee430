/*
 * Answers what lies between and on the cells of the maze grid: which walls block, where the gates
 * are, whether the exit is open, where a cell falls on the screen and how light it is in the dark.
 * A cell stores only its top and left walls, so WallByte finds the other two in the neighbours,
 * and the wall tests build on it. The path search walks the same wall bytes breadth first.
 * FindSolutionPath writes its result into the record, and IsOnSolutionPath reads it from there, so
 * it has to run before a search aims at the solution path.
 */
#include "games/maze/model/gorlanstate.h"
#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

bool IsOpenWallType(int32_t type) {
  return type == MAZE_WT_OPEN || type == MAZE_WT_OPENED;
}

}  // namespace

// --- Cells and neighbours ---

const GorlanCell* GorlanState::GetCell(int32_t x, int32_t y, int32_t dir) const {
  // Both the starting cell and the cell one step on must lie in the grid, or the answer is null.
  // Callers lean on this to probe past the edge without a check of their own.
  if (dir < MAZE_DIR_UNMOVING || dir > MAZE_DIR_LASTDIR) return nullptr;
  const int32_t width = GetMazeGridWidth();
  const int32_t height = GetMazeGridHeight();
  if (x < 0 || x >= width || y < 0 || y >= height) return nullptr;
  x += kGorlanStepX[dir];
  y += kGorlanStepY[dir];
  if (x < 0 || x >= width || y < 0 || y >= height) return nullptr;
  return &record_.cells[y][x];
}

// Casting the const away is sound because this overload is called on a state that is itself not
// const.
GorlanCell* GorlanState::GetCell(int32_t x, int32_t y, int32_t dir) {
  return const_cast<GorlanCell*>(static_cast<const GorlanState*>(this)->GetCell(x, y, dir));
}

// Each coordinate that leaves the grid becomes -1 on its own, the other staying valid: a step to
// the right from the last column in row 3 gives (-1, 3).
GorlanPoint GorlanState::GetNeighbourPoint(int32_t x, int32_t y, int32_t dir) const {
  const int32_t width = GetMazeGridWidth();
  const int32_t height = GetMazeGridHeight();
  VASSERT(x >= 0 && x < width && y >= 0 && y < height);
  if (!VASSERT(dir >= MAZE_DIR_UNMOVING && dir <= MAZE_DIR_LASTDIR)) return {};
  GorlanPoint point{x + kGorlanStepX[dir], y + kGorlanStepY[dir]};
  if (point.x < 0 || point.x >= width) point.x = -1;
  if (point.y < 0 || point.y >= height) point.y = -1;
  return point;
}

int32_t GorlanState::GetNeighbourX(int32_t x, int32_t y, int32_t dir) const {
  return GetNeighbourPoint(x, y, dir).x;
}

int32_t GorlanState::GetNeighbourY(int32_t x, int32_t y, int32_t dir) const {
  return GetNeighbourPoint(x, y, dir).y;
}

// --- Walls ---

bool GorlanState::IsWallTypePassable(int32_t type, bool solidOnly, bool second) const {
  if (IsOpenWallType(type)) return true;
  // With solidOnly set the exit door blocks even while the exit is open, which keeps searches and
  // dead-end counts inside the grid.
  if (type == MAZE_WT_EXIT_DOOR) return !solidOnly && IsExitOpen();
  // Special walls let the caller through unless it asks with second set.
  if (type >= MAZE_WT_SPECIAL_FIRST && type <= MAZE_WT_SPECIAL_LAST) return !second;
  return false;
}

// The walls below and to the right of a cell are its neighbours' bytes; none at the grid's edge.
const uint8_t* GorlanState::WallByte(const GorlanCell* cell, int32_t dir) const {
  // Null stands for a missing cell, for a side at the grid's lower or right edge and for a
  // direction that is not one of the four; callers that must tell these apart check the cell
  // first.
  if (!cell) return nullptr;
  switch (dir) {
    case MAZE_DIR_UP:
      return &cell->topWall;
    case MAZE_DIR_LEFT:
      return &cell->leftWall;
    case MAZE_DIR_DOWN:
    case MAZE_DIR_RIGHT: {
      const GorlanCell* next = GetCell(cell->x, cell->y, dir);
      if (!next) return nullptr;
      return dir == MAZE_DIR_DOWN ? &next->topWall : &next->leftWall;
    }
    default:
      return nullptr;
  }
}

bool GorlanState::IsThereWallInDirection(const GorlanCell* cell, int32_t dir, bool solidOnly,
                                         bool second) const {
  // A missing cell counts as having no wall, while a missing wall byte below counts as a wall, so
  // the lower and right edges of the grid block.
  if (!cell) return false;
  if (!VASSERT(dir >= MAZE_DIR_UP && dir <= MAZE_DIR_RIGHT)) return false;
  const uint8_t* wall = WallByte(cell, dir);
  return !wall || !IsWallTypePassable(*wall, solidOnly, second);
}

// Counts a shut or open exit door as blocking, since only solid walls are asked for. A cell with
// three such walls is a dead end; -1 for a null cell can't be mistaken for a count.
int32_t GorlanState::CountBlockingWalls(const GorlanCell* cell) const {
  if (!cell) return -1;
  int32_t count = 0;
  for (int32_t dir = MAZE_DIR_UP; dir <= MAZE_DIR_RIGHT; ++dir)
    if (IsThereWallInDirection(cell, dir, true, false)) ++count;
  return count;
}

int32_t GorlanState::GetWallType(const GorlanCell* cell, int32_t side) const {
  if (!VASSERT(side >= MAZE_WALL_TOP && side <= MAZE_WALL_RIGHT)) return 0;
  if (!cell) return 0;
  // Wall sides are numbered one below the directions, hence the 1 added here and taken off again
  // in CanPlayerCrossWall.
  const uint8_t* wall = WallByte(cell, side + 1);
  if (!wall) {
    // The right edge of the right gate is its exit while the exit is open.
    if (side == MAZE_WALL_RIGHT && cell->isGate && IsExitOpen()) return MAZE_WT_EXIT_DOOR;
    return MAZE_WT_BORDER;
  }
  // Walls that were opened are reported as plain open ones; whoever needs the difference must ask
  // IsWallOpened, which reads the raw byte.
  return *wall >= MAZE_WT_OPENED ? MAZE_WT_OPEN : *wall;
}

bool GorlanState::IsWallOpened(const GorlanCell* cell, int32_t dir) const {
  const uint8_t* wall = WallByte(cell, dir);
  return wall && *wall == MAZE_WT_OPENED;
}

// Four walls meet at the cell's top left corner. A post is due when the two that belong to this
// cell are open while the two coming in from the left and from above still stand. Cells in the
// first row or column have no such corner.
bool GorlanState::HasCornerPost(const GorlanCell* cell) const {
  if (!cell || !IsOpenWallType(cell->topWall) || !IsOpenWallType(cell->leftWall)) return false;
  const GorlanCell* left = GetCell(cell->x, cell->y, MAZE_DIR_LEFT);
  const GorlanCell* above = GetCell(cell->x, cell->y, MAZE_DIR_UP);
  return left && above && !IsOpenWallType(left->topWall) && !IsOpenWallType(above->leftWall);
}

// The tests go from the wall to what lies behind it. A border yields to a flying player, an inner
// wall also to a ghost or a strong one, and a shut exit door to nobody.
bool GorlanState::CanPlayerCrossWall(int32_t p, const GorlanCell* cell, int32_t dir) const {
  if (!cell || dir < MAZE_DIR_UP || dir > MAZE_DIR_RIGHT) return false;
  const int32_t wall = GetWallType(cell, dir - 1);
  if (wall == MAZE_WT_BORDER) return IsPlayerFlying(p);
  if (wall == MAZE_WT_EXIT_DOOR && !IsExitOpen()) return false;
  if (wall == MAZE_WT_INNER &&
      !(IsPlayerFlying(p) || IsPlayerGhost(p) || GetPlayerPower(p) == MAZE_POWER_STRONG))
    return false;
  const GorlanCell* next = GetCell(cell->x, cell->y, dir);
  const int32_t hydra = GetMonsterIndexOfType(MAZE_I_HYDRA);
  // The Hydra's cell can't be entered by anyone, whatever power let the player past the wall.
  if (next && hydra >= 0) {
    const GorlanPoint hydraCell = GetMonsterCell(hydra);
    if (hydraCell.x == next->x && hydraCell.y == next->y) return false;
  }
  if (wall != MAZE_WT_EXIT_DOOR) return true;
  // The open exit door leads out of the grid, and only to the player's own exit.
  const GorlanCell* exit = GetPlayerExitGate(p);
  const int32_t outX = cell->x + kGorlanStepX[dir];
  // Going out on the left is right for the player whose exit gate is in column 0, going out on the
  // right for the one whose gate is in the last column.
  if (outX < 0) return exit && exit->x == 0;
  if (outX >= GetMazeGridWidth()) return exit && exit->x == GetMazeGridWidth() - 1;
  return true;
}

// --- Cell flags ---

bool GorlanState::IsCellWater(const GorlanCell* cell) const {
  return cell && cell->object.water != 0;
}

void GorlanState::SetCellWater(GorlanCell* cell, bool on) {
  if (!VASSERT(cell)) return;
  cell->object.water = on ? 1 : 0;
}

void GorlanState::SetCellWater(int32_t x, int32_t y, bool on) {
  SetCellWater(GetCell(x, y), on);
}

bool GorlanState::GetCellWeb(int32_t x, int32_t y) const {
  const GorlanCell* cell = GetCell(x, y);
  return cell && cell->object.web != 0;
}

void GorlanState::SetCellWeb(int32_t x, int32_t y, bool on) {
  if (GorlanCell* cell = GetCell(x, y)) cell->object.web = on ? 1 : 0;
}

int32_t GorlanState::GetFloorStyle(int32_t x, int32_t y) const {
  const GorlanCell* cell = GetCell(x, y);
  return cell ? cell->floorStyle : 0;
}

void GorlanState::SetFloorStyle(int32_t x, int32_t y, int32_t style) {
  if (GorlanCell* cell = GetCell(x, y)) cell->floorStyle = uint8_t(style);
}

int32_t GorlanState::GetFloorPattern(int32_t x, int32_t y) const {
  const GorlanCell* cell = GetCell(x, y);
  return cell ? cell->floorPattern : 0;
}

void GorlanState::SetFloorPattern(int32_t x, int32_t y, int32_t pattern) {
  if (GorlanCell* cell = GetCell(x, y)) cell->floorPattern = uint8_t(pattern);
}

bool GorlanState::IsRotatingWall(int32_t x, int32_t y) const {
  const GorlanCell* cell = GetCell(x, y);
  return cell && cell->rotatingWall != 0;
}

void GorlanState::SetRotatingWall(int32_t x, int32_t y, bool on) {
  if (GorlanCell* cell = GetCell(x, y)) cell->rotatingWall = on ? 1 : 0;
}

bool GorlanState::IsGate(const GorlanCell* cell) const {
  return cell && cell->isGate != 0;
}

bool GorlanState::IsGateAt(int32_t x, int32_t y) const {
  return IsGate(GetCell(x, y));
}

// --- Gates and the exit ---

const GorlanCell* GorlanState::FindGateInColumn(int32_t column) const {
  // The topmost gate of the column wins. Gates have to be placed before this is called, since a
  // column without one asserts and gives null.
  for (int32_t y = 0; y < GetMazeGridHeight(); ++y) {
    const GorlanCell* cell = GetCell(column, y);
    if (IsGate(cell)) return cell;
  }
  VASSERT(false);
  return nullptr;
}

// Player 0 starts at the right gate and leaves by the left; player 1 does the reverse, so two
// players cross the maze in opposite directions.
const GorlanCell* GorlanState::GetPlayerStartGate(int32_t p) const {
  VASSERT(p < GetNumPlayersInGame());
  return FindGateInColumn(p == 0 ? GetMazeGridWidth() - 1 : 0);
}

const GorlanCell* GorlanState::GetPlayerExitGate(int32_t p) const {
  VASSERT(p < GetNumPlayersInGame());
  return FindGateInColumn(p == 1 ? GetMazeGridWidth() - 1 : 0);
}

bool GorlanState::IsExitOpen() const {
  return GetGameType() == MAZE_GT_SIMPLE || !AreItemsLeft();
}

bool GorlanState::AreItemsLeft() const {
  return CountItemsLeft() > 0;
}

int32_t GorlanState::CountItemsLeft() const {
  // Outside a running regular round nothing counts as left, and so IsExitOpen answers true there.
  if (GetGameType() != MAZE_GT_REGULAR || !IsRoundRunning()) return 0;
  int32_t count = 0;
  for (int32_t y = 0; y < GetMazeGridHeight(); ++y)
    for (int32_t x = 0; x < GetMazeGridWidth(); ++x) {
      const GorlanObject& object = record_.cells[y][x].object;
      // An item that has left the active state no longer holds the exit shut, even if its code is
      // still on the cell.
      if (object.item == MAZE_I_ITEM && object.state == MAZE_OS_ACTIVE) ++count;
    }
  return count;
}

bool GorlanState::IsExitOpenForSide(int32_t side) const {
  // A lone player in a regular game has one way out, so the exit of any side above 0 stays shut.
  if (GetGameType() == MAZE_GT_REGULAR && GetNumPlayersInGame() == 1 && side > 0) return false;
  return IsExitOpen();
}

// --- Screen points of cells ---

GorlanPoint GorlanState::CellToScreenCorner(int32_t x, int32_t y) const {
  const int32_t size = GetCellSize();
  return {GetGridLeft() + x * size, GetGridTop() + y * size};
}

GorlanPoint GorlanState::CellToScreen(int32_t x, int32_t y) const {
  GorlanPoint point = CellToScreenCorner(x, y);
  if (GetGameType() == MAZE_GT_REGULAR) {
    point.x += 25;
    point.y += 31;
  } else {
    // The division comes first and drops the remainder: a cell of 40 gives 40 / 3 = 13, times 2
    // plus 2, so 28.
    const int32_t offset = GetCellSize() / 3 * 2 + 2;
    point.x += offset;
    point.y += offset;
  }
  return point;
}

GorlanPoint GorlanState::GetMonsterScreenPoint(int32_t type, int32_t x, int32_t y) const {
  GorlanPoint point = CellToScreenCorner(x, y);
  // Types not named below are drawn from the cell's very corner.
  int32_t offset = 0;
  if (type == MAZE_I_MINOTAUR || type == MAZE_I_CYCLOPS ||
      (type >= MAZE_I_CREATURE && type <= MAZE_I_KILLERPLANT)) {
    offset = 20;
  } else if (type == MAZE_I_HYDRA) {
    offset = 10;
  }
  point.x += offset;
  point.y += offset;
  return point;
}

// --- Light in the dark ---

int32_t GorlanState::GetDarkCellLight(int32_t x, int32_t y) const {
  // Returns -1 for a cell that is not dark, 2 to 10 for one beside a player, 6 being full light,
  // and 0 or 1 for a cell away from all players.
  if (!IsCellDark(x, y)) return -1;
  int32_t near = 0;
  GorlanPoint offset;
  for (int32_t p = 0; p < GetNumPlayersInGame(); ++p) {
    const GorlanPoint cell = GetPlayerCellCoords(p);
    const int32_t dx = cell.x - x;
    const int32_t dy = cell.y - y;
    if (dx == 0 && dy == 0) return 6;
    if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
      ++near;
      offset = {dx, dy};
    }
  }
  // Light from two sides has no single direction, so the cell gets the full light.
  if (near >= 2) return 6;
  if (near == 1) {
    // The nine results follow the player's place around the cell, row by row. A player to the left
    // (dx -1, dy 0) gives 4 + 3 = 7, one to the lower right (1, 1) gives 2 + 0 = 2, and (0, 0)
    // would give the 6 returned above.
    const int32_t base = 3 - offset.x;
    const int32_t row = offset.y == -1 ? 6 : (offset.y == 0 ? 3 : 0);
    return base + row;
  }
  for (int32_t which = 0; which < GetNumMonstersInRound(); ++which) {
    const GorlanPoint cell = GetMonsterCell(which);
    if (cell.x != x || cell.y != y) continue;
    const int32_t type = GetMonsterType(which);
    // The two that stay in their place show as 1 like an object; the walkers below answer 0, even
    // when they stand on an item, so they don't show here.
    if (type == MAZE_I_HYDRA || type == MAZE_I_KILLERPLANT) return 1;
    if (type == MAZE_I_MINOTAUR || type == MAZE_I_CYCLOPS || type == MAZE_I_CREATURE ||
        type == MAZE_I_DOCTOR)
      return 0;
  }
  const int32_t item = GetMazeGridCellItem(x, y);
  // A trap door looks the same as an empty cell, so the dark does not give it away.
  return (item == MAZE_I_NONE || item == MAZE_I_TRAP_DOOR) ? 0 : 1;
}

// --- Path finding ---

namespace {

// A visited cell of the search. The parent is an index into the same node array, the level is the
// number of steps from the start, and a junction is a cell from which more than one new cell was
// reached.
struct PathNode {
  int32_t x;
  int32_t y;
  int32_t parent;  // -1 for the start
  int32_t level;
  bool junction;
};

}  // namespace

const GorlanCell* GorlanState::PathPointCell(int32_t point) const {
  if (point == MAZE_FP_PLAYER1 || point == MAZE_FP_PLAYER1 + 1)
    return GetPlayerCell(point - MAZE_FP_PLAYER1);
  if (point == MAZE_FP_LEFT_GATE) return FindGateInColumn(0);
  if (point == MAZE_FP_RIGHT_GATE) return FindGateInColumn(GetMazeGridWidth() - 1);
  // Numbers below the player codes are cell indexes counted row by row: at a width of 10, point 23
  // is column 3, row 2.
  if (point < 0 || point >= MAZE_FP_PLAYER1) return nullptr;
  const int32_t width = GetMazeGridWidth();
  return GetCell(point % width, point / width);
}

// The player standing on the cell who can be a target of a search for any player, or -1.
int32_t GorlanState::PlayerOnCell(const GorlanCell* cell) const {
  for (int32_t p = 0; p < GetNumPlayersInGame(); ++p)
    if (GetPlayerCell(p) == cell) return p;
  return -1;
}

// Finds a shortest path and returns its number of cells, the start at path[0] included. The result
// is 0 when there is no way or the start is already the goal, and -1 when a search for any player
// has nobody to look for. The path array is written only when a goal is found.
int32_t GorlanState::FindPathInMaze(GorlanPoint* path, int32_t maxLength, int32_t startPoint,
                                    int32_t endPoint, int32_t* junctions) {
  const bool storeJunctions = junctions && GetGameType() == MAZE_GT_SIMPLE;
  // Cleared up front so that every early return leaves a count of 0; in other game types the
  // caller's variable is not touched.
  if (storeJunctions) *junctions = 0;
  if (startPoint >= MAZE_FP_PLAYER1 + 2 && startPoint != MAZE_FP_LEFT_GATE &&
      startPoint != MAZE_FP_RIGHT_GATE) {
    VASSERT(startPoint < MAZE_FP_PLAYER1);
    return 0;
  }
  const GorlanCell* start = PathPointCell(startPoint);
  if (!VASSERT(start)) return 0;

  const GorlanCell* target = nullptr;
  const int32_t width = GetMazeGridWidth();
  if (endPoint == MAZE_FP_ANY_PLAYER) {
    bool anyTarget = false;
    for (int32_t p = 0; p < GetNumPlayersInGame(); ++p) {
      const GorlanCell* cell = GetPlayerCell(p);
      // Somebody must be worth walking to: not on the start cell, not knocked out and not
      // finished.
      if (cell && cell != start && GetPlayerKOTicks(p) <= 0 && !HasPlayerFinished(p))
        anyTarget = true;
    }
    if (!anyTarget) return -1;
  } else if (endPoint == MAZE_FP_SOLUTION_PATH) {
    if (IsOnSolutionPath(start)) return 0;
  } else if (endPoint != MAZE_FP_LEFT_GATE && endPoint != MAZE_FP_RIGHT_GATE) {
    target = PathPointCell(endPoint);
    // A player off the grid or a cell outside it cannot be reached.
    if (!target) return 0;
  }
  if (IsGoalCell(start, endPoint) || start == target) return 0;

  // The search reads the walls straight from the record: solid walls only, so the open and
  // opened walls and the special walls pass, and inner, border and exit-door walls block.
  const int32_t height = GetMazeGridHeight();
  const auto passes = [](uint8_t type) { return type == MAZE_WT_OPEN || type >= MAZE_WT_OPENED; };
  // The node array doubles as the queue: current is its head and count its tail. Each cell enters
  // at most once, so MAZE_MAX_CELLS is enough.
  PathNode nodes[MAZE_MAX_CELLS];
  bool visited[MAZE_MAX_CELLS] = {};
  int32_t count = 1;
  nodes[0] = {start->x, start->y, -1, 0, false};
  visited[start->x + start->y * width] = true;
  int32_t goal = -1;
  int32_t foundPlayer = -1;
  for (int32_t current = 0; current < count && goal < 0; ++current) {
    const int32_t x = nodes[current].x;
    const int32_t y = nodes[current].y;
    const GorlanCell& cell = record_.cells[y][x];
    int32_t added = 0;
    for (int32_t dir = MAZE_DIR_UP; dir <= MAZE_DIR_RIGHT && goal < 0; ++dir) {
      const int32_t nx = x + kGorlanStepX[dir];
      const int32_t ny = y + kGorlanStepY[dir];
      if (nx < 0 || nx >= width || ny < 0 || ny >= height || visited[nx + ny * width]) continue;
      const GorlanCell& next = record_.cells[ny][nx];
      const uint8_t wall = dir == MAZE_DIR_UP     ? cell.topWall
                           : dir == MAZE_DIR_LEFT ? cell.leftWall
                           : dir == MAZE_DIR_DOWN ? next.topWall
                                                  : next.leftWall;
      if (!passes(wall)) continue;
      // Marked on entry rather than when its turn comes, or a cell reachable from two sides would
      // be queued twice and overrun the array.
      visited[nx + ny * width] = true;
      nodes[count] = {nx, ny, current, nodes[current].level + 1, false};
      ++added;
      bool reached = false;
      if (endPoint == MAZE_FP_ANY_PLAYER) {
        foundPlayer = PlayerOnCell(&next);
        reached = foundPlayer >= 0;
      } else if (endPoint == MAZE_FP_SOLUTION_PATH) {
        reached = IsOnSolutionPath(&next);
      } else if (target) {
        reached = &next == target;
      } else {
        reached = IsGoalCell(&next, endPoint);
      }
      if (reached) goal = count;
      ++count;
    }
    if (added > 1) nodes[current].junction = true;
  }
  // The goal cut off from the start (walls turned since the maze was carved): no path.
  if (goal < 0) return 0;

  int32_t length = nodes[goal].level + 1;
  int32_t junctionCount = 0;
  for (int32_t node = goal; node >= 0; node = nodes[node].parent) {
    if (nodes[node].junction) ++junctionCount;
    // The walk runs backwards from the goal, but the level picks the slot, so the path comes out
    // in forward order. With a goal at level 12 and room for 5, levels 0 to 4 are kept and the
    // length of 13 is cut to 5.
    if (nodes[node].level < maxLength) path[nodes[node].level] = {nodes[node].x, nodes[node].y};
  }
  if (length > maxLength) length = maxLength;
  if (endPoint >= MAZE_FP_PLAYER1 && endPoint <= MAZE_FP_ANY_PLAYER) {
    if (endPoint != MAZE_FP_ANY_PLAYER) foundPlayer = endPoint - MAZE_FP_PLAYER1;
    if (!VASSERT(foundPlayer >= 0)) return 0;
    // A knocked-out player is no target: the result is 0 although the path has been filled in, so
    // callers must go by the length.
    if (GetPlayerKOTicks(foundPlayer) > 0) return 0;
  }
  // The cell where the path meets the solution is stored but not counted: a start one step away
  // has a length of 2 and returns 1.
  if (endPoint == MAZE_FP_SOLUTION_PATH) --length;
  if (storeJunctions) *junctions = junctionCount;
  return length;
}

int32_t GorlanState::FindSolutionPath(int32_t* junctions) {
  // The buffer holds every cell of the grid, so this path is never cut short. If there is no way
  // through, the path recorded before stays.
  return FindPathInMaze(record_.solutionPath, MAZE_MAX_CELLS, MAZE_FP_RIGHT_GATE, MAZE_FP_LEFT_GATE,
                        junctions);
}

int32_t GorlanState::GetSolutionPathLength() const {
  int32_t length = 0;
  while (length < MAZE_MAX_CELLS) {
    const GorlanPoint cell = record_.solutionPath[length];
    if (cell.x < 0 || cell.y < 0) break;
    ++length;
    // The path begins on a gate, so only a gate after the first cell ends it, and that one is
    // counted. A negative coordinate ends a path that has no closing gate.
    if (length > 1 && IsGateAt(cell.x, cell.y)) break;
  }
  return length;
}

bool GorlanState::IsOnSolutionPath(const GorlanCell* cell) const {
  if (!cell) return false;
  const int32_t length = GetSolutionPathLength();
  for (int32_t i = 0; i < length; ++i)
    if (record_.solutionPath[i].x == cell->x && record_.solutionPath[i].y == cell->y) return true;
  return false;
}

bool GorlanState::IsGoalCell(const GorlanCell* cell, int32_t endPoint) const {
  // A gate is told left from right by its column alone.
  if (!IsGate(cell)) return false;
  if (endPoint == MAZE_FP_LEFT_GATE) return cell->x == 0;
  if (endPoint == MAZE_FP_RIGHT_GATE) return cell->x == GetMazeGridWidth() - 1;
  return false;
}
