/*
 * Fills a maze whose walls are already carved: gates, players, floor, items, objects, monsters,
 * darkness and turning walls. Almost all of it is drawn from the host's random numbers, where
 * RandomInt(n) serves as an index from 0 to n - 1. The usual pattern is to draw cells until one is
 * free and not crowded, to settle for less after a number of tries, and at last to search cell by
 * cell, so that a full grid can't hang the round. The steps read each other's marks in the cells:
 * gates keep objects away, the floor style decides where water and turning walls go, and turning
 * walls avoid dark cells, so gates and floor come first and turning walls last.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "games/maze/model/gorlanstate.h"
#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

// CollectDeadEnds scans from the top row down, so in a maze with more dead ends than this the
// lowest ones are left out.
constexpr int32_t kMaxDeadEnds = 35;
constexpr int32_t kCrowdDepth = 4;
constexpr int32_t kItemTries = 21;
constexpr int32_t kObjectTries = 20;
// The setting value that asks for a random number of objects, not a count; a real count is held to
// kMaxObjectsByKey.
constexpr int32_t kRandomObjectCount = 255;
constexpr int32_t kMaxObjectsByKey = 9;
constexpr int32_t kMaxObjectNameLength = 45;
constexpr int32_t kMaxRotatingWalls = 35;
constexpr int32_t kHydraCrowdedDraws = 10;
// Draws that the placement repeats until a free cell turns up end after this many rounds of the
// grid; a free cell is then searched cell by cell.
constexpr int32_t kDrawsPerCell = 4;

// A list of cell indexes from which cells are drawn and taken out, the last taking the place of
// the one drawn.
struct CellList {
  int32_t cells[MAZE_MAX_CELLS];
  int32_t count = 0;

  // Needs an index below count, so the list must not be empty. Order is lost: taking index 0 from
  // 7, 8, 9 returns 7 and leaves 9, 8.
  int32_t Take(int32_t index) {
    int32_t cell = cells[index];
    cells[index] = cells[--count];
    return cell;
  }
};

// Looks at gate and item alone; a player or monster standing on the cell does not make it taken.
bool IsFreeForObject(GorlanState& state, int32_t x, int32_t y) {
  const GorlanCell* cell = state.GetCell(x, y);
  return cell && !cell->isGate && cell->object.item == MAZE_I_NONE;
}

// Tries every cell once, row by row from the given one, and wraps at the end: in a grid of 80
// cells a start at 78 goes on to 79, 0, 1. The coordinates change only when a cell is found.
bool FindFreeCellFrom(GorlanState& state, int32_t& x, int32_t& y) {
  int32_t width = state.GetMazeGridWidth();
  int32_t cells = width * state.GetMazeGridHeight();
  int32_t start = std::clamp(x + y * width, 0, cells - 1);
  for (int32_t i = 0; i < cells; ++i) {
    int32_t index = (start + i) % cells;
    if (IsFreeForObject(state, index % width, index / width)) {
      x = index % width;
      y = index / width;
      return true;
    }
  }
  return false;
}

// Water, dark and web belong to the floor rather than to the object, so they are carried over
// while everything else goes back to its defaults.
void ClearObjectKeepingFloor(GorlanCell& cell) {
  GorlanObject cleared;
  cleared.water = cell.object.water;
  cleared.dark = cell.object.dark;
  cleared.web = cell.object.web;
  cell.object = cleared;
}

bool LayPond(GorlanState& state) {
  int32_t width = state.GetMazeGridWidth();
  int32_t height = state.GetMazeGridHeight();
  // At a width of 20 the pond is 3 to 9 cells wide. The grid must measure at least 8 cells each
  // way, or the range of the draw falls to zero.
  int32_t w = 3 + state.Host().RandomInt(width / 2 - 3);
  int32_t h = 3 + state.Host().RandomInt(height / 2 - 3);
  int32_t x0 = state.Host().RandomInt(width - w);
  int32_t y0 = state.Host().RandomInt(height - h);
  bool any = false;
  for (int32_t y = y0; y < y0 + h; ++y) {
    for (int32_t x = x0; x < x0 + w; ++x) {
      GorlanCell* cell = state.GetCell(x, y);
      // Floor of style 2 stays dry, so a pond that falls wholly on it lays no water and the
      // function returns false.
      if (!cell || cell->floorStyle == 2) continue;
      // The pond's first row and column are ragged.
      if ((x == x0 || y == y0) && state.Host().RandomInt(100) < 40) continue;
      state.SetCellWater(cell, true);
      any = true;
      int32_t item = cell->object.item;
      // Fire and trap doors don't go with water. The water was set just above, and the clearing
      // keeps it.
      if (item == MAZE_I_FIRE_CORRIDOR || item == MAZE_I_TRAP_DOOR) ClearObjectKeepingFloor(*cell);
    }
  }
  return any;
}

void PlaceTeleporters(GorlanState& state, int32_t x, int32_t y) {
  int32_t width = state.GetMazeGridWidth();
  int32_t height = state.GetMazeGridHeight();
  // Set before the partner is looked for, so that the first teleporter's own cell no longer counts
  // as free.
  state.SetMazeGridCellItem(x, y, MAZE_I_TELEPORT);
  // The partner lies across the maze: half a grid on and a few cells more.
  int32_t px = (x + state.Host().RandomInt(5) + width / 2) % width;
  int32_t py = y;
  int32_t step = state.Host().RandomInt(5) + height / 2;
  bool found = false;
  for (int32_t draw = 0; draw < kDrawsPerCell * width * height; ++draw) {
    py = (py + step) % height;
    if (IsFreeForObject(state, px, py)) {
      found = true;
      break;
    }
    // After the first long jump the search drifts by 0 to 2 cells each way. It may stand still or
    // circle without meeting a free cell, which is why the draws are limited.
    px = (px + state.Host().RandomInt(3)) % width;
    step = state.Host().RandomInt(3);
  }
  if (!found && !FindFreeCellFrom(state, px, py)) {
    // A teleporter alone leads nowhere.
    state.SetMazeGridCellItem(x, y, MAZE_I_NONE);
    return;
  }
  state.SetMazeGridCellItem(px, py, MAZE_I_TELEPORT);
}

void PlaceWalkingMonster(GorlanState& state, int32_t code, int32_t x, int32_t y) {
  int32_t which = state.GetNumMonstersInRound();
  // With all monster records in use the monster is silently left out.
  if (which >= MAZE_MAX_MONSTERS_IN_ROUND) return;
  state.ResetMonster(which);
  state.SetMonsterType(which, code);
  // The offset within the cell depends on the type, so the point is worked out from the same code
  // the record was just given.
  state.SetMonsterPosition(which, state.GetMonsterScreenPoint(code, x, y));
  if (code != MAZE_I_CREATURE) return;
  state.SetMonsterWalkCycle(which, 0);
  if (state.GetSkillLevel() != SKILL_EXPERT) return;
  // At the hardest skill the Creature is angry with everyone from the start.
  for (int32_t p = 0; p < state.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    state.SetPlayerIsCreatureMadAtYou(p, true);
    state.SetPlayerIndicator(p, 0, MAZE_EVENT_CREATURE_MAD);
  }
}

// Puts one object down according to its kind: some need a partner, a pond or an attacker to make
// sense, and monsters go into the monster records instead of the cell. The cell is expected to be
// free already, except for walking monsters.
void PlaceObjectOnCell(GorlanState& state, int32_t code, int32_t x, int32_t y, bool hasAttacker) {
  switch (code) {
    case MAZE_I_APHRODITE_ME:
    case MAZE_I_APHRODITE_YOU:
      VASSERT(state.GetMazeTheme() == MAZE_MT_GREEK);
      if (hasAttacker) state.SetMazeGridCellItem(x, y, code);
      return;
    case MAZE_I_BLACK_CAT_ME:
    case MAZE_I_BLACK_CAT_YOU:
      VASSERT(state.GetMazeTheme() == MAZE_MT_HAUNTED);
      if (hasAttacker) state.SetMazeGridCellItem(x, y, code);
      return;
    case MAZE_I_TELEPORT:
      PlaceTeleporters(state, x, y);
      return;
    case MAZE_I_NEPTUNE:
    case MAZE_I_SCYTHE:
      state.SetMazeGridCellItem(x, y, code);
      // The object is withdrawn if its pond came out empty, since it would have no water to go
      // with.
      if (!LayPond(state)) state.SetMazeGridCellItem(x, y, MAZE_I_NONE);
      return;
    case MAZE_I_TRAP_DOOR:
      // A trap door laid after a pond dries its cell; LayPond covers the other order by removing
      // the trap door.
      state.SetCellWater(x, y, false);
      state.SetMazeGridCellItem(x, y, code);
      return;
    case MAZE_I_MINOTAUR:
    case MAZE_I_CYCLOPS:
    case MAZE_I_CREATURE:
    case MAZE_I_DOCTOR:
    case MAZE_I_SPIDER:
      PlaceWalkingMonster(state, code, x, y);
      return;
    case MAZE_I_FLEECE:
      // The Fleece code stands for the Hydra and its treasure together; PlaceHydra sets both and
      // checks for a spare record itself.
      state.PlaceHydra(x, y);
      return;
    case MAZE_I_KILLERPLANT:
      if (state.GetNumMonstersInRound() < MAZE_MAX_MONSTERS_IN_ROUND) {
        state.PlaceKillerPlant(state.GetNumMonstersInRound(), x, y);
      }
      return;
    default:
      state.SetMazeGridCellItem(x, y, code);
  }
}

}  // namespace

// Lists the item-free cells with three blocking walls. The inner ones, at least two cells from
// every edge (columns 2 to 17 at a width of 20), go into the second list as well as the first, so
// inner needs no more room than list.
int32_t GorlanState::CollectDeadEnds(int32_t* list, int32_t max, int32_t* inner,
                                     int32_t* innerCount) const {
  int32_t count = 0;
  int32_t innerFound = 0;
  int32_t width = GetMazeGridWidth();
  int32_t height = GetMazeGridHeight();
  for (int32_t y = 0; y < height && count < max; ++y) {
    for (int32_t x = 0; x < width && count < max; ++x) {
      const GorlanCell* cell = GetCell(x, y);
      if (CountBlockingWalls(cell) != 3 || cell->object.item != MAZE_I_NONE) continue;
      list[count++] = x + y * width;
      if (inner && x >= 2 && x <= width - 3 && y >= 2 && y <= height - 3) {
        inner[innerFound++] = x + y * width;
      }
    }
  }
  if (innerCount) *innerCount = innerFound;
  return count;
}

// Walks through the open walls, up to kCrowdDepth steps, and answers true if any cell on the way,
// the first included, holds an item or a player. Distance is thus measured along corridors:
// something just behind a wall does not crowd the cell.
bool GorlanState::IsCellCrowded(int32_t x, int32_t y, int32_t depth, int32_t from) const {
  const GorlanCell* cell = GetCell(x, y);
  if (!cell) return false;
  if (cell->object.item != MAZE_I_NONE) return true;
  for (int32_t p = 0; p < GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    if (GetPlayerCell(p) == cell) return true;
  }
  if (depth >= kCrowdDepth) return false;
  for (int32_t dir = MAZE_DIR_UP; dir <= MAZE_DIR_RIGHT; ++dir) {
    // Skipping the direction it came from keeps the walk from turning back; in a maze with loops
    // the depth limit is what ends it.
    if (dir == from || IsThereWallInDirection(cell, dir, true, false)) continue;
    const GorlanCell* next = GetCell(x, y, dir);
    if (next && IsCellCrowded(next->x, next->y, depth + 1, GetOppositeDirection(dir))) return true;
  }
  return false;
}

void GorlanState::PlaceGates() {
  int32_t width = GetMazeGridWidth();
  int32_t height = GetMazeGridHeight();
  for (int32_t column : {width - 1, 0}) {
    int32_t rows[MAZE_MAX_GRID_HEIGHT];
    int32_t count = 0;
    for (int32_t y = 0; y < height; ++y) {
      if (CountBlockingWalls(GetCell(column, y)) == 3) rows[count++] = y;
    }
    // In a simple game the gate goes to a dead end of its column if there is one; otherwise any
    // row will do.
    int32_t row = GetGameType() == MAZE_GT_SIMPLE && count > 0 ? rows[host_.RandomInt(count)]
                                                               : host_.RandomInt(height);
    GorlanCell* gate = GetCell(column, row);
    gate->isGate = 1;
    // Only the left gate can store its door, in its own left wall. The right edge has no wall
    // byte, and GetWallType answers for it from the gate mark.
    if (column == 0) gate->leftWall = MAZE_WT_EXIT_DOOR;
  }
}

// Needs the gates in place. In a regular game the gate gives only the column, and the row is drawn
// among the cells there without an item; otherwise the player stands on the gate itself.
void GorlanState::PlacePlayersAtStart() {
  int32_t height = GetMazeGridHeight();
  for (int32_t p = 0; p < GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    const GorlanCell* gate = GetPlayerStartGate(p);
    if (!gate) continue;
    int32_t x = gate->x;
    int32_t y = gate->y;
    if (GetGameType() == MAZE_GT_REGULAR) {
      int32_t rows[MAZE_MAX_GRID_HEIGHT];
      int32_t count = 0;
      for (int32_t row = 0; row < height; ++row) {
        if (GetCell(x, row)->object.item == MAZE_I_NONE) rows[count++] = row;
      }
      y = count > 0 ? rows[host_.RandomInt(count)] : host_.RandomInt(height);
    }
    SetPlayerPosition(p, CellToScreen(x, y));
    // Read back after the position is set, so that it names the new cell.
    SetPlayerLastCell(p, GetPlayerCellCoords(p));
  }
}

void GorlanState::LayHauntedFloor() {
  int32_t width = GetMazeGridWidth();
  int32_t height = GetMazeGridHeight();
  // At a height of 12 the lower band begins at row 4 to 7.
  int32_t bandSplit = host_.RandomInt(4) + height / 2 - 2;
  struct Band {
    int32_t segments;
    int32_t split1;
    int32_t split2;
    int32_t styles[3];
  } bands[2];
  for (Band& band : bands) {
    band.segments = 2 + host_.RandomInt(2);
    band.split2 = width;
    if (band.segments == 3) {
      // Each of the three parts gets a base width and the remainder is shared out at random. At a
      // width of 20 the base is 5 and the slack 5; draws of 2 and then 1 give split1 = 7 and
      // split2 = 5 + 1 + 7 = 13, so the parts cover columns 0 to 6, 7 to 12 and 13 to 19.
      band.split1 = width / 3 - 1;
      band.split2 = width / 3 - 1;
      int32_t slack = width - 3 * band.split1;
      int32_t r = host_.RandomInt(slack);
      band.split1 += r;
      slack -= r;
      if (slack != 0) band.split2 += host_.RandomInt(slack);
      band.split2 += band.split1;
    } else {
      band.split1 = host_.RandomInt(4) + width / 2 - 2;
    }
    // Half the floor plain, a third cracked, the rest the rough floor that never turns.
    for (int32_t s = 0; s < band.segments; ++s) {
      int32_t b = host_.RandomInt(10);
      band.styles[s] = b <= 4 ? 0 : b <= 7 ? 1 : 2;
    }
  }
  for (int32_t y = 0; y < height; ++y) {
    const Band& band = bands[y >= bandSplit ? 1 : 0];
    for (int32_t x = 0; x < width; ++x) {
      int32_t segment = x < band.split1 ? 0 : 1;
      if (band.segments == 3 && x >= band.split2) segment = 2;
      GetCell(x, y)->floorStyle = static_cast<uint8_t>(band.styles[segment]);
    }
  }
  // Between 7 and 31 draws, which may hit the same cell again or floor of style 2, so fewer
  // patterns can appear.
  int32_t patterns = 7 + host_.RandomInt(25);
  for (int32_t i = 0; i < patterns; ++i) {
    int32_t x = host_.RandomInt(width);
    int32_t y = host_.RandomInt(height);
    GorlanCell* cell = GetCell(x, y);
    if (cell->floorStyle != 2) cell->floorPattern = static_cast<uint8_t>(1 + host_.RandomInt(3));
  }
  // A cell whose open sides all lead to one other style joins it, so no lone tile stands out.
  auto open = [](int32_t type) { return type == MAZE_WT_OPEN || type >= MAZE_WT_OPENED; };
  // One pass in reading order that changes the cells in place: a cell already changed counts with
  // its new style for those after it. A cell with no open side keeps its style.
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      GorlanCell* cell = GetCell(x, y);
      const GorlanCell* below = GetCell(x, y, MAZE_DIR_DOWN);
      const GorlanCell* right = GetCell(x, y, MAZE_DIR_RIGHT);
      const GorlanCell* neighbours[4] = {
          open(cell->topWall) ? GetCell(x, y, MAZE_DIR_UP) : nullptr,
          open(cell->leftWall) ? GetCell(x, y, MAZE_DIR_LEFT) : nullptr,
          below && open(below->topWall) ? below : nullptr,
          right && open(right->leftWall) ? right : nullptr};
      int32_t style = -1;
      bool mixed = false;
      for (const GorlanCell* neighbour : neighbours) {
        if (!neighbour) continue;
        if (style >= 0 && neighbour->floorStyle != style) {
          mixed = true;
          break;
        }
        style = neighbour->floorStyle;
      }
      if (!mixed && style >= 0 && style != cell->floorStyle) {
        cell->floorStyle = static_cast<uint8_t>(style);
      }
    }
  }
}

void GorlanState::ScatterItems() {
  int32_t width = GetMazeGridWidth();
  int32_t cells = width * GetMazeGridHeight();
  CellList deadEnds;
  deadEnds.count = CollectDeadEnds(deadEnds.cells, kMaxDeadEnds, nullptr, nullptr);
  int32_t items = 6 + host_.RandomInt(4);
  for (int32_t i = 0; i < items; ++i) {
    int32_t cell = 0;
    int32_t deadEnd = -1;
    for (int32_t attempt = 0; attempt < kItemTries; ++attempt) {
      // Reset on each try, so that only a dead end used by the last draw is taken off the list
      // below.
      deadEnd = -1;
      if (host_.RandomInt(100) < 50 && deadEnds.count > 0) {
        deadEnd = host_.RandomInt(deadEnds.count);
        cell = deadEnds.cells[deadEnd];
      } else {
        cell = host_.RandomInt(cells);
      }
      if (IsFreeForObject(*this, cell % width, cell / width) &&
          !IsCellCrowded(cell % width, cell / width, 0, MAZE_DIR_UNMOVING)) {
        break;
      }
    }
    // Taken out so that the next items don't waste their tries on it.
    if (deadEnd >= 0) deadEnds.Take(deadEnd);
    // Out of tries the item goes where the last draw fell, or the next free cell from there.
    int32_t x = cell % width;
    int32_t y = cell / width;
    // No free cell in the whole grid means the remaining items have no place either.
    if (!IsFreeForObject(*this, x, y) && !FindFreeCellFrom(*this, x, y)) return;
    SetMazeGridCellItem(x, y, MAZE_I_ITEM);
  }
}

int32_t GorlanState::ChooseMonsters(int32_t* monsters) {
  // Held to the table's range, because the level indexes both the monster list and the count.
  int32_t level = std::clamp(GetRoundLevel(GetRound()), 0, GORLAN_ROUND_LEVELS - 1);
  int32_t theme = GetMazeTheme();
  const int32_t* list = kGorlanMonsterLists[theme][level];
  int32_t count = kGorlanMonstersInRound[level];
  // The monsters before the last come in the list's order; the last is drawn from its own place
  // onwards. They are stored last first.
  for (int32_t i = 0; i < count; ++i) {
    int32_t code = list[i];
    if (i == count - 1) {
      int32_t choices = 0;
      while (i + choices < GORLAN_MONSTER_LIST_SIZE && list[i + choices] != 0) ++choices;
      // With a list of A, B, C and a count of 2, A is stored at index 1 and the draw between B and
      // C at index 0.
      code = choices > 0 ? list[i + host_.RandomInt(choices)] : list[i];
    }
    monsters[count - 1 - i] = code;
  }
  // Test keys name the monsters outright; only as many as the records hold are kept.
  int32_t named = 0;
  for (int32_t i = 1; i <= 3; ++i) {
    char key[32];
    std::snprintf(key, sizeof(key), "MazeMonster%d", i);
    std::string text = host_.ReadSettingText(key);
    int32_t code = text.empty() ? -1 : GetItemTypeByName(text.c_str());
    // A setting that is empty or does not name a monster leaves the drawn one in its slot.
    if (!IsMonster(code)) continue;
    if (i - 1 < MAZE_MAX_MONSTERS_IN_ROUND) monsters[i - 1] = code;
    ++named;
  }
  if (named > 0) count = std::min(named, MAZE_MAX_MONSTERS_IN_ROUND);
  return count;
}

void GorlanState::PlaceObjects() {
  int32_t width = GetMazeGridWidth();
  int32_t height = GetMazeGridHeight();
  // Decides first what goes into the round, then where. Objects are chosen to suit the monsters,
  // thinned to the wanted number and joined by the monsters themselves; test keys may replace any
  // entry; then each entry gets its cell.
  int32_t numObjects = host_.ReadSettingInt("MazeNumObjects", kRandomObjectCount);
  numObjects = numObjects == kRandomObjectCount ? 4 + host_.RandomInt(6)
                                                : std::clamp(numObjects, 0, kMaxObjectsByKey);

  int32_t monsters[MAZE_MAX_MONSTERS_IN_ROUND] = {};
  int32_t monsterCount = ChooseMonsters(monsters);
  int32_t kept = 0;
  for (int32_t i = 0; i < monsterCount; ++i) {
    // Packed in place: kept never runs ahead of i, so no monster is overwritten before it has been
    // looked at.
    if (IsItemPlaceable(monsters[i])) monsters[kept++] = monsters[i];
  }
  monsterCount = kept;
  bool hasAttacker = false;
  bool hasHydra = false;
  for (int32_t i = 0; i < monsterCount; ++i) {
    hasAttacker = hasAttacker || IsWalkingMonsterCode(monsters[i]);
    hasHydra = hasHydra || monsters[i] == MAZE_I_HYDRA;
  }

  // The objects that fit the round's monsters: weapons and charms only against an attacker,
  // shields against any monster.
  int32_t monsterKind = hasAttacker ? 2 : monsterCount > 0 ? 1 : 0;
  // Room for the monsters too, which are appended behind the objects.
  int32_t objects[MAZE_MAX_OBJECTS_IN_ROUND + MAZE_MAX_MONSTERS_IN_ROUND];
  int32_t size = GetItemsToPlace(objects, monsterKind);
  for (int32_t draws = 0; size > numObjects; ++draws) {
    int32_t i = host_.RandomInt(size);
    // The Oracle mostly survives the thinning; after many draws it goes like any other.
    if (objects[i] == MAZE_I_ORACLE && host_.RandomInt(100) <= 69 && draws < MAZE_MAX_CELLS) {
      continue;
    }
    objects[i] = objects[--size];
  }
  numObjects = std::min(numObjects, size);
  for (int32_t i = 0; i < monsterCount; ++i) {
    // The Hydra is entered under the Fleece code, which PlaceObjectOnCell turns into the Hydra
    // with its treasure.
    objects[numObjects++] = monsters[i] == MAZE_I_HYDRA ? MAZE_I_FLEECE : monsters[i];
  }
  for (int32_t i = 0; i < numObjects; ++i) {
    char key[32];
    std::snprintf(key, sizeof(key), "MazeObject%d", i);
    std::string text = host_.ReadSettingText(key).substr(0, kMaxObjectNameLength);
    int32_t code = text.empty() ? -1 : GetItemTypeByName(text.c_str());
    if (code > MAZE_I_ITEM) objects[i] = code;
  }
  // Counts the monsters as well, and the half is rounded down: 7 entries give 3.
  if (GetMazeTheme() == MAZE_MT_HAUNTED) SetDoctorDropsLeft(numObjects / 2);

  CellList deadEnds;
  CellList inner;
  // Collected once, before anything is placed, so the lists go stale as cells fill up; hence the
  // test for a free cell after every draw.
  deadEnds.count = CollectDeadEnds(deadEnds.cells, kMaxDeadEnds, inner.cells, &inner.count);
  for (int32_t i = 0; i < numObjects; ++i) {
    int32_t code = objects[i];
    if (code == MAZE_I_FIRE_CORRIDOR || code == MAZE_I_AXE_CORRIDOR) {
      // Corridors take more than a single cell draw, so they go through their own makers and skip
      // the search below.
      MakeFireCorridor(0, 0, -1);
      continue;
    }
    if (code == MAZE_I_CRUSHING_WALL) {
      MakeCrushingWallCorridor(0, 0);
      continue;
    }
    bool monster = IsWalkingMonsterCode(code);
    int32_t x = 0;
    int32_t y = 0;
    for (int32_t attempt = 0;; ++attempt) {
      bool lastLair = false;
      if ((code == MAZE_I_FLEECE || code == MAZE_I_KILLERPLANT) && inner.count > 0) {
        // A lair is taken off the list with each try, so no inner dead end is tried twice, not
        // even for another object.
        int32_t cell = inner.Take(host_.RandomInt(inner.count));
        x = cell % width;
        y = cell / width;
        lastLair = inner.count == 0;
      } else if (IsBonusObject(code) && host_.RandomInt(100) <= 84 && deadEnds.count > 0) {
        int32_t cell = deadEnds.cells[host_.RandomInt(deadEnds.count)];
        x = cell % width;
        y = cell / width;
        // No inner dead end was left for the Hydra: a plain treasure lies there instead.
        if (code == MAZE_I_FLEECE) code = host_.RandomInt(5);
      } else if (monster) {
        // Walking monsters start in the three middle columns, 9 to 11 at a width of 20, and in any
        // row. Their first draw is accepted, free or not, since they don't occupy the cell's
        // object.
        x = host_.RandomInt(3) + width / 2 - 1;
        y = host_.RandomInt(height);
      } else {
        int32_t cell = host_.RandomInt(width * height);
        x = cell % width;
        y = cell / width;
      }
      if (monster) break;
      bool free = IsFreeForObject(*this, x, y);
      // The Hydra and the plant keep the last inner dead end, crowded or not, rather than leave
      // the round without its monster.
      if (lastLair && free) break;
      // The first 19 draws must be both free and uncrowded. From the 20th on a free cell is
      // enough, and past the upper limit the loop ends even on a taken one.
      if (attempt + 1 < kObjectTries) {
        if (free && !IsCellCrowded(x, y, 0, MAZE_DIR_UNMOVING)) break;
      } else if (free || attempt >= kObjectTries + kDrawsPerCell * width * height) {
        break;
      }
    }
    if (code == MAZE_I_NONE) continue;
    // Catches the draws that ran out on a taken cell. If the whole grid is full, the object is
    // left out.
    if (!monster && !IsFreeForObject(*this, x, y) && !FindFreeCellFrom(*this, x, y)) continue;
    PlaceObjectOnCell(*this, code, x, y, hasAttacker);
  }

  // With neither a monster nor a second player there is nothing for a shield to ward off.
  if (monsterCount == 0 && GetNumPlayersInGame() == 1) {
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        if (GetMazeGridCellItem(x, y) == MAZE_I_SHIELD) SetMazeGridCellItem(x, y, MAZE_I_NONE);
      }
    }
  }
}

// An x of -1 moves the Hydra already in the round to a new lair; any other x places a new one
// there, in the next monster record. Returns false when there is no lair, no record or no room for
// the Fleece.
bool GorlanState::PlaceHydra(int32_t x, int32_t y) {
  int32_t width = GetMazeGridWidth();
  int32_t which;
  bool fleecePresent = true;
  if (x == -1) {
    which = GetMonsterIndexOfType(MAZE_I_HYDRA);
    if (!VASSERT(which >= 0)) return false;
    // Has to be asked before the Fleece is removed. If it was already gone, the Hydra moves
    // without bringing it back.
    fleecePresent = FindItemOfType(MAZE_I_FLEECE).x >= 0;
    RemoveFleece();
    CellList deadEnds;
    CellList inner;
    // Collected after the removal, so that the Fleece's old cell can be a dead end without an item
    // again.
    deadEnds.count = CollectDeadEnds(deadEnds.cells, kMaxDeadEnds, inner.cells, &inner.count);
    int32_t heldItems = 0;
    for (;;) {
      int32_t cell;
      if (inner.count > 0) {
        // Inner dead ends are used up first, then all the others. Each draw shortens a list, so
        // the loop comes to an end even if every cell is crowded.
        cell = inner.Take(host_.RandomInt(inner.count));
      } else if (deadEnds.count > 0) {
        cell = deadEnds.Take(host_.RandomInt(deadEnds.count));
      } else {
        return false;
      }
      x = cell % width;
      y = cell / width;
      if (!IsCellCrowded(x, y, 0, MAZE_DIR_UNMOVING)) break;
      if (GetMazeGridCellItem(x, y) != MAZE_I_NONE && ++heldItems >= kHydraCrowdedDraws) break;
    }
  } else {
    which = GetNumMonstersInRound();
    if (which >= MAZE_MAX_MONSTERS_IN_ROUND) return false;
  }
  const GorlanCell* lair = GetCell(x, y);
  if (!lair) return false;
  // The Fleece lies beside the Hydra's lair, on a free cell, never over another object.
  const GorlanCell* fleece = nullptr;
  for (int32_t dir = MAZE_DIR_UP; dir <= MAZE_DIR_RIGHT && !fleece; ++dir) {
    // The Fleece needs an open side, so that it can be reached from the lair; the first free
    // neighbour in the order of the directions gets it.
    if (IsThereWallInDirection(lair, dir, true, false)) continue;
    const GorlanCell* next = GetCell(x, y, dir);
    if (next && next->object.item == MAZE_I_NONE) fleece = next;
  }
  if (!fleece) return false;
  if (fleecePresent) SetMazeGridCellItem(fleece->x, fleece->y, MAZE_I_FLEECE);
  // The reset comes before the fields are set, or it would wipe them.
  ResetMonster(which);
  SetMonsterTreasureCell(which, {fleece->x, fleece->y});
  SetMonsterType(which, MAZE_I_HYDRA);
  SetMonsterPosition(which, GetMonsterScreenPoint(MAZE_I_HYDRA, x, y));
  SetMonsterMode(which, 14);
  return true;
}

// An x of -1 draws a cell, from the inner dead ends if there are any, else in 85 of 100 cases from
// the others, else from the whole grid. Unlike in PlaceObjects, the cell is not tested for being
// free or crowded.
void GorlanState::PlaceKillerPlant(int32_t which, int32_t x, int32_t y) {
  if (!VASSERT(which >= 0 && which < MAZE_MAX_MONSTERS_IN_ROUND)) return;
  int32_t width = GetMazeGridWidth();
  if (x == -1) {
    CellList deadEnds;
    CellList inner;
    deadEnds.count = CollectDeadEnds(deadEnds.cells, kMaxDeadEnds, inner.cells, &inner.count);
    int32_t cell;
    if (inner.count > 0) {
      cell = inner.cells[host_.RandomInt(inner.count)];
    } else if (host_.RandomInt(100) <= 84 && deadEnds.count > 0) {
      cell = deadEnds.cells[host_.RandomInt(deadEnds.count)];
    } else {
      cell = host_.RandomInt(width * GetMazeGridHeight());
    }
    x = cell % width;
    y = cell / width;
  }
  ResetMonsterSight(which);
  SetMonsterDirection(which, MAZE_DIR_RIGHT);
  SetMonsterType(which, MAZE_I_KILLERPLANT);
  SetMonsterPosition(which, GetMonsterScreenPoint(MAZE_I_KILLERPLANT, x, y));
}

bool GorlanState::ShouldDarkenMaze(int32_t darknessType) const {
  // A type of -1 keeps the maze light and 0 or more makes it dark; only lower values leave it to
  // chance.
  if (darknessType == -1) return false;
  if (darknessType >= 0) return true;
  int32_t lightChance = GetMazeTheme() == MAZE_MT_GREEK ? 35 : 50;
  if (host_.RandomInt(100) < lightChance) return false;
  // Rounds 2 and 3 only: the first round, and the maze behind the game's first screen (round 0),
  // stay light.
  return GetDarkMazesLeft() > 0 && GetRound() >= 2;
}

void GorlanState::DarkenMaze(int32_t darknessType) {
  int32_t width = GetMazeGridWidth();
  int32_t height = GetMazeGridHeight();
  // Uses up one of the dark mazes ShouldDarkenMaze counts on, and stops at 0.
  SetDarkMazesLeft(std::max(GetDarkMazesLeft() - 1, 0));
  // The test key is the settings file's: held to the blob sizes there are.
  int32_t blob = darknessType >= 0 ? std::clamp(host_.ReadSettingInt("MazeDarknessWhichBlob", 0), 0,
                                                GORLAN_BLOB_SIZES - 1)
                                   : GetRound() - 2 + (GetSkillLevel() == SKILL_EXPERT ? 1 : 0);
  if (!VASSERT(blob >= 0 && blob < GORLAN_BLOB_SIZES))
    blob = std::clamp(blob, 0, GORLAN_BLOB_SIZES - 1);
  int32_t w = kGorlanBlobSizes[blob].width;
  int32_t h = kGorlanBlobSizes[blob].height;
  // Keeps the blob off the outer cells. At a width of 20 and a blob of 8 the left side falls on 1
  // to 10, so the last column is at most 17, or 18 with the patches' extra cell. A blob too big
  // for that starts at 1.
  int32_t ox = 1 + (width - 2 - w > 0 ? host_.RandomInt(width - 2 - w) : 0);
  int32_t oy = 1 + (height - 2 - h > 0 ? host_.RandomInt(height - 2 - h) : 0);
  auto darken = [this](int32_t x, int32_t y) {
    if (GorlanCell* cell = GetCell(x, y)) cell->object.dark = 1;
  };
  // Patches of two by two cells, 13 of them for blob size 1. They overlap freely, which gives the
  // ragged outline and leaves the holes filled below.
  for (int32_t i = 0; i < 8 + 5 * blob; ++i) {
    int32_t x = ox + host_.RandomInt(w);
    int32_t y = oy + host_.RandomInt(h);
    darken(x, y);
    darken(x + 1, y);
    darken(x, y + 1);
    darken(x + 1, y + 1);
  }
  // Fill the blob's holes: between the first and last dark cell of each inner row after the
  // first row that had any, then the same by columns.
  for (int32_t pass = 0; pass < 2; ++pass) {
    bool rows = pass == 0;
    int32_t lines = rows ? h : w;
    int32_t along = rows ? w : h;
    bool earlier = false;
    for (int32_t line = 1; line < lines - 1; ++line) {
      int32_t first = -1;
      int32_t last = -1;
      for (int32_t k = 1; k < along - 1; ++k) {
        int32_t x = rows ? ox + k : ox + line;
        int32_t y = rows ? oy + line : oy + k;
        if (IsCellDark(x, y)) {
          if (first < 0) first = k;
          last = k;
        }
      }
      if (first < 0) continue;
      if (earlier) {
        // A row whose dark cells run from 2 to 5 becomes dark from 2 through 5. The second pass
        // works on the result of the first.
        for (int32_t k = first; k <= last; ++k) {
          rows ? darken(ox + k, oy + line) : darken(ox + line, oy + k);
        }
      }
      earlier = true;
    }
  }
}

bool GorlanState::IsCellDark(int32_t x, int32_t y) const {
  if (x == GetMazeGridWidth() || y == GetMazeGridHeight()) return false;
  const GorlanCell* cell = GetCell(x, y);
  return cell && cell->object.dark != 0;
}

bool GorlanState::IsCellLit(int32_t x, int32_t y) const {
  // A line past the right or lower edge counts as lit, matching IsCellDark, which calls it not
  // dark.
  if (x == GetMazeGridWidth() || y == GetMazeGridHeight()) return true;
  for (int32_t p = 0; p < GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    GorlanPoint cell = GetPlayerCellCoords(p);
    // Light reaches the eight cells around a player, diagonals included, and walls don't stop it.
    if (std::abs(cell.x - x) <= 1 && std::abs(cell.y - y) <= 1) return true;
  }
  return false;
}

// Gives -1 where there is nothing to draw, and otherwise a picture number. Eyes show only outside
// the players' light; the first walking monster found on the cell decides which.
int32_t GorlanState::GetDarkOverlayView(int32_t x, int32_t y) const {
  if (!IsCellDark(x, y)) return -1;
  if (!IsCellLit(x, y)) {
    // Eyes glow in the dark where a walking monster lurks.
    for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) {
      if (!(GetMonsterCell(which) == GorlanPoint{x, y})) continue;
      switch (GetMonsterType(which)) {
        case MAZE_I_MINOTAUR:
          return 3602264;
        case MAZE_I_CYCLOPS:
          return 3602269;
        case MAZE_I_CREATURE:
          return 3602364;
        case MAZE_I_DOCTOR:
          return 3602369;
      }
    }
  }
  return 3602050;
}

void GorlanState::AddRotatingWalls(bool checkOracle) {
  if (!ShouldAddRotatingWalls(checkOracle)) return;
  CellList candidates;
  // Starts at 1 because the top walls of row 0 and the left walls of column 0 are the maze's outer
  // sides.
  for (int32_t y = 1; y < GetMazeGridHeight() && candidates.count < kMaxRotatingWalls; ++y) {
    for (int32_t x = 1; x < GetMazeGridWidth() && candidates.count < kMaxRotatingWalls; ++x) {
      const GorlanCell* cell = GetCell(x, y);
      int32_t item = cell->object.item;
      // Candidates need floor of style 2 and must lie in the light; corridors with crushing walls
      // or axes keep their walls.
      if (cell->floorStyle != 2 || cell->object.dark || item == MAZE_I_CRUSHING_WALL ||
          item == MAZE_I_AXE_CORRIDOR) {
        continue;
      }
      // A wall pair turns about its corner: exactly one of the two is standing.
      bool top = !IsWallTypePassable(cell->topWall, true, false);
      bool left = !IsWallTypePassable(cell->leftWall, true, false);
      if (top != left) candidates.cells[candidates.count++] = x + y * GetMazeGridWidth();
    }
  }
  int32_t skill = GetSkillLevel();
  // A short list is used whole, a longer one only in part. At skill 1 with 10 candidates and d =
  // 2, 10 is at least 2 + 2 + 2, so a new draw of 3 gives 3 + 2 + 2 = 7 turning walls.
  int32_t d = host_.RandomInt(2 * skill + 2);
  int32_t count = candidates.count;
  if (candidates.count >= d + 2 * skill + 2) {
    count = std::min(host_.RandomInt(2 * skill + 2) + 2 * skill + 2, candidates.count);
  }
  for (int32_t i = 0; i < count; ++i) {
    // Taking the cell out of the list makes sure that count different cells are marked.
    int32_t cell = candidates.Take(host_.RandomInt(candidates.count));
    SetRotatingWall(cell % GetMazeGridWidth(), cell / GetMazeGridWidth(), true);
  }
  if (count == 0) return;
  // The Oracle's path would lie across walls that turn.
  for (int32_t y = 0; y < GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < GetMazeGridWidth(); ++x) {
      if (GetMazeGridCellItem(x, y) == MAZE_I_ORACLE) SetMazeGridCellItem(x, y, MAZE_I_NONE);
    }
  }
}
