/*
 * Builds a maze in record_ by carving corridors into a grid of shut walls, measuring the result
 * and keeping the best of several tries. MazeGenerate drives it: a try starts in CarveMaze, which
 * calls ResetGrid first, and ends at FindSolutionPath, whose length and depth decide whether the
 * try is kept. A cell stores just its top and left walls, so its bottom and right sides are read
 * from the neighbours below and to the right. FurnishVessikMaze runs last, on the chosen maze,
 * because ResetGrid would clear the floor and rotating walls again.
 */
#include <memory>

#include "games/maze/model/gorlanstate.h"
#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

struct GridSize {
  int32_t width;
  int32_t height;
};

// Gorlan grows with the skill; every Vessik maze has the same size.
constexpr GridSize kVessikGrid = {15, 9};
// Indexed by skill - 1, so a skill value of 2 gives 20 by 14, or 280 cells. MazeGridSize checks
// the range before it indexes and falls back to the Vessik size.
constexpr GridSize kGorlanGrids[3] = {{14, 12}, {20, 14}, {24, 15}};

GridSize MazeGridSize(int32_t gameType, int32_t skill) {
  if (gameType == MAZE_GT_REGULAR) return kVessikGrid;
  if (!VASSERT(skill >= SKILL_POOR && skill <= SKILL_EXPERT)) return kVessikGrid;
  return kGorlanGrids[skill - 1];
}

constexpr int32_t kBranches = 4;
// A branch that has gone the same way this many times turns.
constexpr int32_t kLongestRun = 3;

// One of the growing branches of the carving: a stack of the cells it has carved.
struct Branch {
  // The tip of the branch is cells[size - 1]. CarveMaze pops a cell only once it has no enclosed
  // neighbour, so a branch back at size 0 has nothing left to grow and its slot can take a new
  // sprout.
  int32_t cells[MAZE_MAX_CELLS];
  int32_t size = 0;
  // Counts repeats, not steps: 0 after a turn, 1 after a second step the same way.
  int32_t runLength = 0;
  int32_t lastDir = 0;
  bool IsActive() const { return size > 0; }
};

struct Candidate {
  int32_t dir;
  int32_t cell;  // x + y * width
};

}  // namespace

int32_t GorlanState::GetMazeGridWidth() const {
  return MazeGridSize(GetGameType(), GetSkillLevel()).width;
}

int32_t GorlanState::GetMazeGridHeight() const {
  return MazeGridSize(GetGameType(), GetSkillLevel()).height;
}

// With keepGates the gates, the objects and the monsters survive and just the walls, floor and
// solution are reset, so the same contents can get a new maze around them.
void GorlanState::ResetGrid(bool keepGates) {
  const int32_t width = GetMazeGridWidth();
  const int32_t height = GetMazeGridHeight();
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      GorlanCell& cell = record_.cells[y][x];
      cell.topWall = y == 0 ? MAZE_WT_BORDER : MAZE_WT_INNER;
      cell.leftWall = x == 0 ? MAZE_WT_BORDER : MAZE_WT_INNER;
      if (keepGates && x == 0 && cell.isGate) cell.leftWall = MAZE_WT_EXIT_DOOR;
      cell.x = x;
      cell.y = y;
      cell.floorPattern = 0;
      cell.floorStyle = 0;
      cell.rotatingWall = 0;
      if (!keepGates) {
        cell.isGate = 0;
        ClearObject(cell.object);
      }
    }
  }
  for (GorlanPoint& point : record_.solutionPath) point = {};
  record_.pathDepth = 0;
  if (!keepGates) {
    for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) ResetMonster(which);
  }
}

// The order of a and b does not matter, but they must be direct neighbours. The shared wall
// belongs to the right or lower cell: linking (3, 2) and (4, 2) opens leftWall of (4, 2).
void GorlanState::LinkCells(GorlanCell* a, GorlanCell* b) {
  if (!VASSERT(a && b)) return;
  if (a->y == b->y && a->x == b->x + 1) {
    a->leftWall = MAZE_WT_OPEN;
  } else if (a->y == b->y && b->x == a->x + 1) {
    b->leftWall = MAZE_WT_OPEN;
  } else if (a->x == b->x && a->y == b->y + 1) {
    a->topWall = MAZE_WT_OPEN;
  } else if (a->x == b->x && b->y == a->y + 1) {
    b->topWall = MAZE_WT_OPEN;
  } else {
    VASSERT(false);
  }
}

// The wall a carving edit may change: the border of the grid stays.
uint8_t* GorlanState::EditableWall(GorlanCell* cell, int32_t dir) {
  uint8_t* wall = const_cast<uint8_t*>(WallByte(cell, dir));
  // Only the border is refused here. A kept exit door would pass, which is why RemoveExtraWalls
  // picks its walls through IsInnerWall first.
  return (wall && *wall != MAZE_WT_BORDER) ? wall : nullptr;
}

void GorlanState::SetWallOpen(GorlanCell* cell, int32_t dir, bool opened) {
  // MAZE_WT_OPENED marks a wall taken out after the carving and stays distinct from MAZE_WT_OPEN,
  // the value that IsCellEnclosed looks for.
  if (uint8_t* wall = EditableWall(cell, dir)) *wall = opened ? MAZE_WT_OPENED : MAZE_WT_OPEN;
}

void GorlanState::SetWallClosed(GorlanCell* cell, int32_t dir) {
  if (uint8_t* wall = EditableWall(cell, dir)) *wall = MAZE_WT_INNER;
}

bool GorlanState::IsInnerWall(const GorlanCell* cell, int32_t side) const {
  if (!VASSERT(side >= MAZE_WALL_TOP && side <= MAZE_WALL_RIGHT)) return false;
  // Sides are numbered one below the directions, hence the + 1 here and in RemoveExtraWalls.
  const uint8_t* wall = WallByte(cell, side + 1);
  return wall && *wall == MAZE_WT_INNER;
}

// --- Generation ---

// While carving, every wall is open (0) or shut (inner, border or a kept exit door), so a cell
// is enclosed exactly when none of its four sides is open.
bool GorlanState::IsCellEnclosed(int32_t x, int32_t y, int32_t width, int32_t height) const {
  const GorlanCell& cell = record_.cells[y][x];
  if (cell.topWall == MAZE_WT_OPEN || cell.leftWall == MAZE_WT_OPEN) return false;
  // On the last row or column there is no neighbour to hold the wall, so that side counts as shut.
  if (y + 1 < height && record_.cells[y + 1][x].topWall == MAZE_WT_OPEN) return false;
  if (x + 1 < width && record_.cells[y][x + 1].leftWall == MAZE_WT_OPEN) return false;
  return true;
}

// One carving: up to four branches grow from a cell on the start side until every cell is
// reached, so the maze is a spanning tree of the grid.
void GorlanState::CarveMaze(bool keepGates, int32_t& stepsSinceBranch) {
  const int32_t width = GetMazeGridWidth();
  const int32_t height = GetMazeGridHeight();
  const int32_t cellCount = width * height;
  auto branches = std::make_unique<Branch[]>(kBranches);
  ResetGrid(keepGates);
  // The random number is drawn before the player count is tested, so one-player games use up a
  // draw too. Swapping the operands would change the maze that a given random sequence produces.
  const bool firstColumn = host_.RandomInt(2) != 0 && GetNumPlayersInGame() == 2;
  const int32_t startX = firstColumn ? 0 : width - 1;
  const int32_t startY = host_.RandomInt(height);
  branches[0].cells[0] = startX + startY * width;
  branches[0].size = 1;
  int32_t carved = 1;
  int32_t current = 0;
  // A cell leaves its stack only when no enclosed neighbour remains, and a linked cell never
  // becomes enclosed again. So while cells are unreached, some branch is still active and the loop
  // comes to an end.
  while (carved < cellCount) {
    Branch& branch = branches[current];
    if (!branch.IsActive()) {
      current = (current + 1) % kBranches;
      continue;
    }
    const int32_t from = branch.cells[branch.size - 1];
    const int32_t fromX = from % width;
    const int32_t fromY = from / width;
    Candidate candidates[4];
    int32_t count = 0;
    for (int32_t dir = MAZE_DIR_UP; dir <= MAZE_DIR_RIGHT; ++dir) {
      const int32_t x = fromX + kGorlanStepX[dir];
      const int32_t y = fromY + kGorlanStepY[dir];
      if (x < 0 || x >= width || y < 0 || y >= height) continue;
      if (IsCellEnclosed(x, y, width, height)) candidates[count++] = {dir, x + y * width};
    }
    if (count == 0) {
      --branch.size;
      current = (current + 1) % kBranches;
      continue;
    }
    int32_t chosen = 0;
    if (count > 1) {
      // A straight run brings runLength to 0, 1, 2; a fourth step the same way would make it 3 and
      // is drawn again. The redraw ends because two or more candidates have different directions.
      // A single candidate skips this, so a forced corridor can run longer.
      for (;;) {
        chosen = host_.RandomInt(count);
        if (candidates[chosen].dir == branch.lastDir) {
          ++branch.runLength;
        } else {
          branch.runLength = 0;
        }
        if (branch.runLength < kLongestRun) break;
      }
    }
    const Candidate step = candidates[chosen];
    ++stepsSinceBranch;
    branch.lastDir = step.dir;
    branch.cells[branch.size++] = step.cell;
    ++carved;
    LinkCells(&record_.cells[step.cell / width][step.cell % width], &record_.cells[fromY][fromX]);

    const int32_t next = (current + 1) % kBranches;
    Branch& sprout = branches[next];
    // The random draw comes after the cheaper tests and is made only if they hold. With count > 1
    // a second unreached cell exists beside this one, so the sprout has a place to go and carved
    // cannot pass cellCount.
    if (!sprout.IsActive() && count > 1 && host_.RandomInt(10) == 1 &&
        (stepsSinceBranch > 10 || carved > cellCount / 2)) {
      // A new branch leaves the same cell in another direction.
      stepsSinceBranch = 0;
      int32_t other = 0;
      do {
        other = host_.RandomInt(count);
      } while (candidates[other].dir == step.dir);
      sprout.cells[0] = candidates[other].cell;
      sprout.size = 1;
      sprout.lastDir = candidates[other].dir;
      LinkCells(&record_.cells[candidates[other].cell / width][candidates[other].cell % width],
                &record_.cells[fromY][fromX]);
      ++carved;
    }
    current = next;
  }
}

// Vessik opens a few inner walls, so that the maze has loops to flee round.
void GorlanState::RemoveExtraWalls() {
  const int32_t width = GetMazeGridWidth();
  const int32_t height = GetMazeGridHeight();
  // For the width of 15, skill values 1, 2 and 3 give 7, 3 and 2 openings.
  const int32_t walls = width / (2 * GetSkillLevel());
  for (int32_t i = 0; i < walls; ++i) {
    GorlanCell* cell = nullptr;
    int32_t sides[4];
    int32_t count = 0;
    // The drawn cell lies inside the grid, so every draw can find a wall.
    while (count == 0) {
      // A cell with no inner wall left is drawn again. Walls do not run out: a 15 by 9 grid has
      // 246 inner walls, and the spanning tree opens 134 of them.
      const int32_t r = host_.RandomInt(width * height);
      cell = GetCell(r % width, r / width);
      for (int32_t side = MAZE_WALL_TOP; side <= MAZE_WALL_RIGHT; ++side)
        if (IsInnerWall(cell, side)) sides[count++] = side;
    }
    const int32_t side = sides[host_.RandomInt(count)];
    SetWallOpen(cell, side + 1, true);
    DebugPrint("MazeGenerate(): removing %s wall at (%d, %d)\n", GetDirectionName(side + 1),
               cell->x, cell->y);
  }
}

void GorlanState::MazeGenerate(bool keepGates) {
  const bool vessik = GetGameType() == MAZE_GT_REGULAR;
  const int32_t cellCount = GetMazeGridWidth() * GetMazeGridHeight();
  int32_t attempts = vessik ? 2 : 10;
  int32_t best = 0;
  int32_t lastMeasure = 0;
  // Lives outside the loop, so the count carries over from one carving to the next.
  int32_t stepsSinceBranch = 0;
  bool stoppedEarly = false;
  std::unique_ptr<GorlanRecord> saved;
  while (attempts > 0) {
    CarveMaze(keepGates, stepsSinceBranch);
    // Comes before FindSolutionPath, so that the length is measured with the loops already open.
    if (vessik) RemoveExtraWalls();
    if (!keepGates) {
      PlaceGates();
      if (!vessik) PlacePlayersAtStart();
    }
    int32_t depth = 0;
    const int32_t length = FindSolutionPath(&depth);
    lastMeasure = vessik ? length : depth;
    // A path through more than half the cells is accepted at once: on a 15 by 9 grid, 135 cells,
    // that means 68 or more.
    if (length > cellCount / 2) {
      stoppedEarly = true;
      break;
    }
    // Vessik compares lengths; Gorlan compares depths and also sets minimums. On a 14 by 12 grid,
    // 168 cells, a try needs a length of at least 29 and a depth of at least 5.
    const bool better =
        vessik ? length > best : (length > cellCount / 6 && depth > cellCount / 40 && depth > best);
    if (better) {
      if (!saved) saved = std::make_unique<GorlanRecord>();
      *saved = record_;
      if (!vessik) DebugPrint("Maze Found: depth = %d, length = %d\n", depth, length);
      best = lastMeasure;
    }
    --attempts;
  }
  // The last carving is still in record_, so the copy is needed only when an earlier try measured
  // better. If no try qualified, saved is null and the last carving stays.
  if (!stoppedEarly && saved && lastMeasure < best) record_ = *saved;
  if (!vessik) {
    SetPathDepth(best);
    return;
  }
  FurnishVessikMaze(keepGates);
}

void GorlanState::FurnishVessikMaze(bool keepGates) {
  // Laid even with keepGates, since ResetGrid clears the floor fields in both cases; the same
  // holds for the rotating walls below.
  if (GetMazeTheme() == MAZE_MT_HAUNTED) LayHauntedFloor();
  if (!keepGates) {
    ScatterItems();
    PlaceObjects();
    const int32_t darknessType = host_.ReadSettingInt("MazeDarknessType", -2);
    if (ShouldDarkenMaze(darknessType)) DarkenMaze(darknessType);
    PlacePlayersAtStart();
  }
  AddRotatingWalls(keepGates);
}
