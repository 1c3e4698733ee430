/*
 * Lays and times the maze's hazards: fire, axe and crushing-wall corridors, trap doors,
 * teleporters, the Doctor's drops, and walls that are smashed or turned. A corridor has no record
 * of its own; each of its cells holds an object with the same item, orientation and length, told
 * apart by corridorIndex. What a corridor cell does or shows is worked out from its cycleCounter,
 * its index and the timing tables, so those fields must be set before its state or cel is asked
 * for. The functions here set counters, states and animation runs; the stepping is done by the
 * game's object update.
 */
#include <algorithm>
#include <cstdlib>

#include "games/maze/model/gorlanstate.h"
#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kMaxCorridorStarts = 45;
constexpr int32_t kMinCorridorLength = 3;
constexpr int32_t kFlameCounter = 50000;
constexpr int32_t kCrushingCounter = 100000;
constexpr int32_t kFirstFlameUpdates = 15;
constexpr int32_t kFlightSound = 3602018;
constexpr int32_t kDoctorDropWait = 900;
constexpr int32_t kSmashPauseTicks = 30;

// Removes what lies on a cell but keeps its water, darkness and web, which belong to the floor.
void ClearKeepingFloor(GorlanObject& object) {
  // Starting from a fresh object resets the counters, state and animation too. A new field that
  // belongs to the floor must be copied here, or it is lost whenever an item is cleared.
  GorlanObject cleared;
  cleared.water = object.water;
  cleared.dark = object.dark;
  cleared.web = object.web;
  object = cleared;
}

// Gives the place in the pattern's cycle, 0 to 2 * steps - 1, from a counter that runs down from
// its start value. Each pattern row takes two places: the even one holds the row, the odd one
// leads to the next. With 4 steps and a counter of 49995 the place is 5, the second half of row 2.
// The second modulo keeps the result from being negative if the counter stands above its start.
int32_t FlameStep(const GorlanObject& object, int32_t steps) {
  int32_t span = std::max(2 * steps, 1);
  return ((kFlameCounter - object.cycleCounter) % span + span) % span;
}

int32_t CrushingPhase(const GorlanObject& object) {
  return ((kCrushingCounter - object.cycleCounter) % GORLAN_CRUSHING_PHASES +
          GORLAN_CRUSHING_PHASES) %
         GORLAN_CRUSHING_PHASES;
}

// A smashed wall of a crushing-wall or axe corridor cell takes the corridor's blade with it.
void RemoveCorridorOnSmash(GorlanCell& cell, int32_t side) {
  // The cell is the one that stores the broken wall. The far wall of a passage is stored in the
  // neighbouring cell, so breaking that one does not clear the blade. Only this cell is cleared;
  // the corridor's other cells keep their objects, with index and length unchanged.
  int32_t item = cell.object.item;
  if (item != MAZE_I_CRUSHING_WALL && item != MAZE_I_AXE_CORRIDOR) return;
  int32_t orientation = cell.object.orientation;
  if ((side == MAZE_WALL_TOP && orientation == MAZE_CORRIDOR_HORIZONTAL) ||
      (side == MAZE_WALL_LEFT && orientation == MAZE_CORRIDOR_VERTICAL)) {
    ClearKeepingFloor(cell.object);
  }
}

// Only inner walls break; the border and the exit door hold.
bool SmashWall(uint8_t& wall) {
  // The result tells the callers whether a wall really broke, which decides about the player's
  // pause, the count of smashed walls and the corridor's removal.
  if (wall != MAZE_WT_INNER) return false;
  wall = MAZE_WT_OPENED;
  return true;
}

// Starts an animation run from its first cel, forward.
void StartForwardRun(GorlanAnimation& animation, const GorlanCelRange& range,
                     int32_t updatesPerCel) {
  animation.firstCel = range.firstCel;
  animation.lastCel = range.lastCel;
  animation.bounce = range.bounce;
  animation.currentCel = range.firstCel;
  animation.step = 1;
  animation.updatesToNextCel = updatesPerCel;
}

}  // namespace

// Takes a template object with item, length and orientation filled in, and lists the cells where
// such a corridor could begin. The list is in row order and stops at max, so later places are not
// offered once it is full.
int32_t GorlanState::FindCorridorStarts(const GorlanObject& corridor, GorlanPoint* cells,
                                        int32_t max) const {
  int32_t width = GetMazeGridWidth();
  int32_t height = GetMazeGridHeight();
  int32_t length = corridor.corridorLength;
  bool vertical = corridor.orientation == MAZE_CORRIDOR_VERTICAL;
  int32_t forward = vertical ? MAZE_DIR_DOWN : MAZE_DIR_RIGHT;
  bool bladed = corridor.item == MAZE_I_CRUSHING_WALL || corridor.item == MAZE_I_AXE_CORRIDOR;
  // The corridor stops short of the last row or column: with a height of 10 and a length of 3 the
  // last start is row 6, covering rows 6 to 8.
  int32_t lastY = vertical ? height - length - 1 : height - 1;
  int32_t lastX = vertical ? width - 1 : width - length - 1;
  int32_t count = 0;
  // No corridor runs through a gate, where the players start and leave.
  for (int32_t y = 0; y <= lastY && count < max; ++y) {
    for (int32_t x = 0; x <= lastX && count < max; ++x) {
      bool fits = length > 0;
      for (int32_t i = 0; i < length && fits; ++i) {
        const GorlanCell* cell = vertical ? GetCell(x, y + i) : GetCell(x + i, y);
        // An open way forward and exactly two blocking walls make the cell part of a passage
        // without branches. Its first cell may still be a bend, which a fire corridor accepts; the
        // test for blades below rules it out.
        fits = cell && cell->object.item <= MAZE_I_NONE &&
               !IsThereWallInDirection(cell, forward, true, false) &&
               CountBlockingWalls(cell) == 2 && !cell->object.water && !cell->object.dark &&
               !cell->isGate;
        if (fits && bladed) {
          // The blades swing across a straight passage between two standing walls.
          bool top = IsThereWallInDirection(cell, MAZE_DIR_UP, true, false);
          bool left = IsThereWallInDirection(cell, MAZE_DIR_LEFT, true, false);
          fits = vertical ? left && !top : top && !left;
        }
      }
      if (fits) cells[count++] = {x, y};
    }
  }
  return count;
}

void GorlanState::MakeFireCorridor(int32_t orientation, int32_t length, int32_t pattern) {
  bool greek = GetMazeTheme() == MAZE_MT_GREEK;
  GorlanObject corridor;
  corridor.item = greek ? MAZE_I_FIRE_CORRIDOR : MAZE_I_AXE_CORRIDOR;
  // Picks 3 to 5 cells for fire but only 3 or 4 for axes.
  if (length < 1) length = kMinCorridorLength + host_.RandomInt(greek ? 3 : 2);
  if (orientation == 0) {
    orientation = host_.RandomInt(2) == 1 ? MAZE_CORRIDOR_VERTICAL : MAZE_CORRIDOR_HORIZONTAL;
  }
  // Patterns exist for three to five flames only.
  if (!VASSERT(CountPatternsOfLength(length) > 0)) return;
  corridor.corridorLength = length;
  corridor.orientation = orientation;
  GorlanPoint starts[kMaxCorridorStarts];
  int32_t count = FindCorridorStarts(corridor, starts, kMaxCorridorStarts);
  if (count == 0) return;
  GorlanPoint start = starts[host_.RandomInt(count)];
  // Patterns are grouped in tens by length, so length 4 draws from index 10 upwards. The draw
  // relies on each group being filled from its first slot without gaps.
  if (pattern < 0) pattern = (length - 3) * 10 + host_.RandomInt(CountPatternsOfLength(length));
  if (!VASSERT(pattern >= 0 && pattern < GORLAN_FIRE_PATTERNS &&
               kGorlanFirePatterns[pattern].flames == length)) {
    return;
  }
  bool vertical = orientation == MAZE_CORRIDOR_VERTICAL;
  for (int32_t i = 0; i < length; ++i) {
    // Each cell gets its own copy of the template, and its index in the corridor selects its
    // column of the pattern.
    GorlanObject object = corridor;
    InitFlame(pattern, i, object);
    SetMazeGridCellObject(vertical ? start.x : start.x + i, vertical ? start.y + i : start.y,
                          object);
  }
}

void GorlanState::MakeCrushingWallCorridor(int32_t orientation, int32_t length) {
  static constexpr int32_t kOrientations[2] = {MAZE_CORRIDOR_VERTICAL, MAZE_CORRIDOR_HORIZONTAL};
  // A given orientation of 3 selects the first entry, vertical, and 4 the second, horizontal;
  // other non-zero values are clamped to one of these.
  int32_t which = orientation == 0 ? host_.RandomInt(2) : std::clamp(orientation - 3, 0, 1);
  if (length < 1) {
    length = GetSkillLevel() == SKILL_POOR || host_.RandomInt(4) == 1 ? 3 : 4;
  }
  length = std::min(length, GORLAN_CRUSHING_CELLS);
  // Prefers a shorter corridor to a turned one. For a vertical length of 4 the order is vertical
  // 4, vertical 3, horizontal 4, horizontal 3; if none fits, no corridor is laid.
  for (int32_t attempt = 0; attempt < 2; ++attempt, which = 1 - which) {
    for (int32_t tryLength = length; tryLength >= kMinCorridorLength; --tryLength) {
      GorlanObject corridor;
      corridor.item = MAZE_I_CRUSHING_WALL;
      corridor.corridorLength = tryLength;
      corridor.orientation = kOrientations[which];
      GorlanPoint starts[kMaxCorridorStarts];
      int32_t count = FindCorridorStarts(corridor, starts, kMaxCorridorStarts);
      if (count == 0) continue;
      GorlanPoint start = starts[host_.RandomInt(count)];
      bool vertical = corridor.orientation == MAZE_CORRIDOR_VERTICAL;
      for (int32_t i = 0; i < tryLength; ++i) {
        int32_t x = vertical ? start.x : start.x + i;
        int32_t y = vertical ? start.y + i : start.y;
        GorlanObject object = corridor;
        // Must be set before InitCrushingWall, which reads the phase from it. The start value
        // gives phase 0, with the walls open.
        object.cycleCounter = kCrushingCounter;
        object.corridorIndex = i;
        InitCrushingWall(x, y, i, object);
        SetMazeGridCellObject(x, y, object);
      }
      return;
    }
  }
}

// Works in two passes: all corridors are noted and lifted first, then laid again, so that no old
// corridor blocks a place for a new one. Fire and axe corridors keep length, orientation and
// pattern and disappear if nothing fits, while a crushing-wall corridor may come back shorter or
// turned.
void GorlanState::RebuildCorridors() {
  struct Corridor {
    int32_t item;
    int32_t orientation;
    int32_t length;
    int32_t pattern;
  };
  Corridor corridors[MAZE_MAX_CELLS];
  int32_t count = 0;
  for (int32_t y = 0; y < GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < GetMazeGridWidth(); ++x) {
      GorlanObject& object = GetCell(x, y)->object;
      int32_t item = object.item;
      if (item != MAZE_I_FIRE_CORRIDOR && item != MAZE_I_AXE_CORRIDOR &&
          item != MAZE_I_CRUSHING_WALL) {
        continue;
      }
      // Only the first cell notes the corridor, so one of four cells is laid once and not four
      // times.
      if (object.corridorIndex == 0) {
        corridors[count++] = {item, object.orientation, object.corridorLength, object.pattern};
      }
      ClearKeepingFloor(object);
    }
  }
  for (int32_t i = 0; i < count; ++i) {
    const Corridor& corridor = corridors[i];
    if (corridor.item == MAZE_I_CRUSHING_WALL) {
      MakeCrushingWallCorridor(corridor.orientation, corridor.length);
    } else {
      MakeFireCorridor(corridor.orientation, corridor.length, corridor.pattern);
    }
  }
}

int32_t GorlanState::GetPatternStepCount(int32_t pattern) {
  if (!VASSERT(pattern >= 0 && pattern < GORLAN_FIRE_PATTERNS)) return 0;
  return kGorlanFirePatterns[pattern].steps;
}

// Looks through the ten table slots kept for this length, 10 to 19 for length 4, and counts those
// in use. The 0 for lengths outside 3 to 5 is what makes MakeFireCorridor refuse them.
int32_t GorlanState::CountPatternsOfLength(int32_t length) {
  if (length < 3 || length > 5) return 0;
  int32_t count = 0;
  for (int32_t i = (length - 3) * 10; i < (length - 2) * 10; ++i) {
    if (kGorlanFirePatterns[i].flames == length) ++count;
  }
  return count;
}

int32_t GorlanState::GetFlameState(int32_t pattern, int32_t flame, int32_t step) {
  if (!VASSERT(pattern >= 0 && pattern < GORLAN_FIRE_PATTERNS)) return MAZE_OS_RESTING;
  const GorlanFirePattern& fire = kGorlanFirePatterns[pattern];
  if (!VASSERT(flame >= 0 && flame < fire.flames) || fire.steps <= 0) return MAZE_OS_RESTING;
  // Wraps in both directions, so a step past the last row, or a negative one, still finds a row.
  int32_t row = (step % fire.steps + fire.steps) % fire.steps;
  // Rows of one character per flame, each followed by a separator.
  char mark = fire.text[row * (fire.flames + 1) + flame];
  return mark == 'O' ? MAZE_OS_ACTIVE : MAZE_OS_RESTING;
}

// All cells of a corridor start from the same counter value, which keeps their flames in step;
// only the index makes their states differ. The first phase has its own fixed length, apart from
// phaseLength.
void GorlanState::InitFlame(int32_t pattern, int32_t index, GorlanObject& object) const {
  object.cycleCounter = kFlameCounter;
  object.updatesLeft = kFirstFlameUpdates;
  object.phaseLength = GetObjectTiming(2);
  object.state = GetFlameState(pattern, index, 0);
  object.pattern = pattern;
  object.corridorIndex = index;
}

// Sets state and duration from the current cycleCounter, so the counter has to be moved on before
// this is called for a new phase. The length depends on the cell's index, which lets the cells of
// one corridor close at different times.
void GorlanState::InitCrushingWall(int32_t x, int32_t y, int32_t index, GorlanObject& object) {
  int32_t phase = CrushingPhase(object);
  object.updatesLeft = object.phaseLength = GetCrushingPhaseLength(index, phase);
  int32_t before = object.state;
  // Open in phases 0, 1, 4, 5 and 8; the walls close in 2, 3, 6 and 7.
  object.state = (phase / 2) % 2 == 0 ? MAZE_OS_RESTING : MAZE_OS_ACTIVE;
  // Compares with the state before the change, so the sound starts as the walls become active and
  // not again in the second active phase.
  if (before == MAZE_OS_RESTING && object.state == MAZE_OS_ACTIVE) {
    PlayCorridorSoundIfNear(x, y, object);
  }
}

// Out-of-range arguments are clamped to the table. Above the lowest skill the time is halved,
// rounding down: 15 becomes 7.
int32_t GorlanState::GetCrushingPhaseLength(int32_t index, int32_t phase) const {
  index = std::clamp(index, 0, GORLAN_CRUSHING_CELLS - 1);
  phase = std::clamp(phase, 0, GORLAN_CRUSHING_PHASES - 1);
  return kGorlanCrushingTiming[index][phase] / (GetSkillLevel() == SKILL_POOR ? 1 : 2);
}

int32_t GorlanState::GetFireCel(const GorlanObject& object) const {
  int32_t steps = GetPatternStepCount(object.pattern);
  int32_t k = FlameStep(object, steps);
  int32_t next = k / 2 + 1;
  if (next > steps - 1) next = 0;
  int32_t state = object.state;
  // In the second half of a row, a flame whose state differs in the next row shows the change. If
  // GetObjectTiming(3) were 20, a resting flame would show cel 2 with 20 updates left and cel 3
  // from 10 down; an active one would run 3, then 2.
  if (k % 2 == 1 && GetFlameState(object.pattern, object.corridorIndex, next) != state) {
    int32_t v = (object.updatesLeft - 1) / std::max(GetObjectTiming(3) / 2, 1);
    return state == MAZE_OS_RESTING ? 3 - v : v + 2;
  }
  GorlanObjectAnimation animation;
  if (!GetObjectAnimation(object.item, animation)) return 0;
  int32_t base = animation.displayWords[state == MAZE_OS_ACTIVE ? 0 : 1];
  // A steady flame flickers between two cels, changing every 10 updates, but stays on the second
  // one in the odd half of a row.
  return k % 2 == 1 || object.updatesLeft % 20 >= 10 ? base + 1 : base;
}

int32_t GorlanState::GetAxeCel(const GorlanObject& object) const {
  int32_t steps = GetPatternStepCount(object.pattern);
  int32_t k = FlameStep(object, steps);
  int32_t next = k / 2 + 1;
  if (next > steps - 1) next = 0;
  // Cels 0 to 3 show the blade across a horizontal corridor and 4 to 7 across a vertical one;
  // within each four, the first is at rest and the last fully out.
  int32_t offset = object.orientation == MAZE_CORRIDOR_HORIZONTAL ? 0 : 4;
  bool safe = object.state == MAZE_OS_RESTING;
  if (k % 2 == 1 && GetFlameState(object.pattern, object.corridorIndex, next) != object.state) {
    // v falls as the time runs out, so a blade coming out moves up to cel 3 and one going back
    // moves down to 0. The cap at 3 keeps the cel within its own orientation's four.
    int32_t v = std::min(object.updatesLeft / std::max(GetObjectTiming(3) / 2, 1), 3);
    return offset + (safe ? 3 - v : v);
  }
  return offset + (safe ? 0 : 3);
}

int32_t GorlanState::GetCrushingWallCel(const GorlanObject& object) const {
  int32_t phase = CrushingPhase(object);
  int32_t offset = object.orientation == MAZE_CORRIDOR_HORIZONTAL ? 0 : 4;
  if (phase % 2 == 1) {
    int32_t third = std::max(GetCrushingPhaseLength(object.corridorIndex, phase) / 3, 1);
    // The phase is shown in thirds. With a length of 9, closing walls show cel 0 at 9 updates
    // left, 1 at 8 to 6, 2 at 5 to 3 and 3 below that.
    int32_t v = std::min(object.updatesLeft / third, 3);
    // Phases 1 and 5 close the walls, 3 and 7 open them.
    return offset + (phase == 1 || phase == 5 ? 3 - v : v);
  }
  return offset + (phase == 2 || phase == 6 ? 3 : 0);
}

void GorlanState::PlayCorridorSoundIfNear(int32_t x, int32_t y, const GorlanObject& object) {
  int32_t sound = object.item == MAZE_I_FIRE_CORRIDOR   ? 3602231
                  : object.item == MAZE_I_CRUSHING_WALL ? 3602331
                  : object.item == MAZE_I_AXE_CORRIDOR  ? 3602332
                                                        : 0;
  // One sound serves all corridors of a kind: while it plays, another cell's change does not
  // restart it.
  if (sound == 0 || host_.IsWavPlaying(sound)) return;
  const GorlanCell* cell = GetCell(x, y);
  if (!cell) return;
  bool vertical = object.orientation == MAZE_CORRIDOR_VERTICAL;
  for (int32_t p = 0; p < GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    GorlanPoint at = GetPlayerCellCoords(p);
    // Within one cell along the corridor, centred on this cell.
    bool along =
        vertical ? at.x == x && std::abs(at.y - y) <= 1 : at.y == y && std::abs(at.x - x) <= 1;
    bool across = false;
    // Fire is also heard from a cell beside the flame, but only where no wall stands between, as
    // after a wall has been smashed.
    if (object.item == MAZE_I_FIRE_CORRIDOR) {
      for (int32_t dir :
           {vertical ? MAZE_DIR_LEFT : MAZE_DIR_UP, vertical ? MAZE_DIR_RIGHT : MAZE_DIR_DOWN}) {
        GorlanPoint side = GetNeighbourPoint(x, y, dir);
        across = across || (side == at && !IsThereWallInDirection(cell, dir, true, false));
      }
    }
    if (along || across) {
      host_.PlayWav(sound);
      return;
    }
  }
}

bool GorlanState::IsTrapDoorOpen(int32_t x, int32_t y, bool ignoreState) const {
  const GorlanCell* cell = GetCell(x, y);
  // With ignoreState the question becomes whether a trap door is here at all; a paused game
  // answers no either way.
  return cell && cell->object.item == MAZE_I_TRAP_DOOR &&
         (cell->object.state == MAZE_OS_ACTIVE || ignoreState) && !IsPaused();
}

bool GorlanState::IsPlayerNearTrapDoor(int32_t x, int32_t y, bool ignoreState) const {
  if (!IsTrapDoorOpen(x, y, ignoreState)) return false;
  // The reach is 3 steps at skill 1 and 2 steps from skill 2 on.
  int32_t reach = std::max(3, 5 - GetSkillLevel()) - 1;
  // The cells a walk of at most `reach` steps leads to from the trap door, by levels.
  int32_t width = GetMazeGridWidth();
  int32_t distance[MAZE_MAX_CELLS];
  std::fill(std::begin(distance), std::end(distance), -1);
  int32_t queue[MAZE_MAX_CELLS];
  int32_t head = 0;
  int32_t tail = 0;
  distance[x + y * width] = 0;
  queue[tail++] = x + y * width;
  while (head < tail) {
    int32_t index = queue[head++];
    if (distance[index] >= reach) continue;
    const GorlanCell* cell = GetCell(index % width, index / width);
    for (int32_t dir = MAZE_DIR_UP; dir <= MAZE_DIR_RIGHT; ++dir) {
      if (IsThereWallInDirection(cell, dir, true, false)) continue;
      const GorlanCell* next = GetCell(cell->x, cell->y, dir);
      // A distance of 0 or more also marks a cell as visited. Each cell therefore enters the queue
      // at most once, which is why a queue of MAZE_MAX_CELLS is enough.
      if (!next || distance[next->x + next->y * width] >= 0) continue;
      distance[next->x + next->y * width] = distance[index] + 1;
      queue[tail++] = next->x + next->y * width;
    }
  }
  for (int32_t p = 0; p < GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    if (IsPlayerFlying(p)) continue;
    const GorlanCell* cell = GetPlayerCell(p);
    if (cell && distance[cell->x + cell->y * width] >= 0) return true;
  }
  return false;
}

// Opens the door at once, whatever its state, and starts a fresh counter and phase, so any phase
// that was running is dropped.
void GorlanState::SpringTrapDoor(int32_t x, int32_t y) {
  GorlanCell* cell = GetCell(x, y);
  if (!cell || cell->object.item != MAZE_I_TRAP_DOOR) return;
  GorlanObject& object = cell->object;
  object.state = MAZE_OS_ACTIVE;
  object.cycleCounter = kFlameCounter;
  object.updatesLeft = object.phaseLength = GetObjectTiming(4);
  StartTrapDoorOpening(object);
}

void GorlanState::StartTrapDoorOpening(GorlanObject& object) const {
  GorlanObjectAnimation table;
  if (!GetObjectAnimation(MAZE_I_TRAP_DOOR, table)) return;
  StartForwardRun(object.animation, table.idleA, GetObjectTiming(5));
}

void GorlanState::StartTrapDoorClosing(GorlanObject& object) const {
  GorlanObjectAnimation table;
  if (!GetObjectAnimation(MAZE_I_TRAP_DOOR, table)) return;
  StartForwardRun(object.animation, table.trigger, GetObjectTiming(6));
  // Closing sets its own phase time, whereas for opening SpringTrapDoor does it. Without an
  // animation record the early return leaves the old time running.
  object.updatesLeft = object.phaseLength = GetObjectTiming(4);
}

void GorlanState::ClearObjectRecord(GorlanObject& object) {
  // A closed landing trap door leaves the floor as it was, dark or wet.
  ClearKeepingFloor(object);
}

void GorlanState::MakeLandingTrapDoor(int32_t x, int32_t y) {
  GorlanCell* cell = GetCell(x, y);
  // Only an empty cell is taken, so callers should pass what ChooseTrapDoorLanding returns. The
  // cell's water and darkness are left as they are.
  if (!VASSERT(cell) || !VASSERT(cell->object.item == MAZE_I_NONE)) return;
  cell->object.item = MAZE_I_TRAP_DOOR;
  cell->object.state = MAZE_OS_LANDING;
  cell->object.cycleCounter = 2;
  cell->object.updatesLeft = 12;
}

GorlanPoint GorlanState::ChooseTrapDoorLanding(int32_t x, int32_t y) {
  int32_t width = GetMazeGridWidth();
  int32_t height = GetMazeGridHeight();
  // Aims about half the maze away, wrapping at the edges: in a maze 10 wide, a fall from column 2
  // aims at column 7, 8, 9, 0 or 1.
  GorlanPoint landing = {(x + host_.RandomInt(5) + width / 2) % width,
                         (y + host_.RandomInt(5) + height / 2) % height};
  // The drift nearly always finds an empty cell at once; it is bounded all the same, and the next
  // empty cell in row order takes over from there.
  for (int32_t draw = 0; draw < 4 * width * height; ++draw) {
    if (GetCell(landing.x, landing.y)->object.item == MAZE_I_NONE) return landing;
    landing.x = (landing.x + host_.RandomInt(3)) % width;
    landing.y = (landing.y + host_.RandomInt(3)) % height;
  }
  int32_t start = landing.x + landing.y * width;
  for (int32_t i = 0; i < width * height; ++i) {
    int32_t index = (start + i) % (width * height);
    if (GetCell(index % width, index / width)->object.item == MAZE_I_NONE) {
      return {index % width, index / width};
    }
  }
  VASSERT(false);
  // Reached only when no cell is empty; the cell returned then holds an item, and
  // MakeLandingTrapDoor refuses it.
  return landing;
}

// Scans column by column, so first is the teleporter further left, or the upper one in the same
// column. Callers must check the count, since a missing teleporter leaves its point at the default
// value.
int32_t GorlanState::FindTeleporters(GorlanPoint& first, GorlanPoint& second) const {
  first = second = GorlanPoint();
  int32_t count = 0;
  for (int32_t x = 0; x < GetMazeGridWidth() && count < MAZE_NUM_TELEPORTERS; ++x) {
    for (int32_t y = 0; y < GetMazeGridHeight() && count < MAZE_NUM_TELEPORTERS; ++y) {
      if (GetCell(x, y)->object.item != MAZE_I_TELEPORT) continue;
      (count == 0 ? first : second) = {x, y};
      ++count;
    }
  }
  VASSERT(count == MAZE_NUM_TELEPORTERS);
  return count;
}

void GorlanState::StartTeleport(int32_t p) {
  GorlanPoint ends[MAZE_NUM_TELEPORTERS];
  if (FindTeleporters(ends[0], ends[1]) != MAZE_NUM_TELEPORTERS) return;
  GorlanObjectAnimation table;
  if (!GetObjectAnimation(MAZE_I_TELEPORT, table)) return;
  // The glow's length in ticks and one cel more.
  int32_t ticks = GetObjectTiming(8) * (table.trigger.lastCel - table.trigger.firstCel + 2) * 5;
  ++record_.animatingObjectCount;
  SetTeleportUser(p);
  for (const GorlanPoint& end : ends) {
    GorlanObject& object = GetCell(end.x, end.y)->object;
    StartForwardRun(object.animation, table.trigger, GetObjectTiming(8));
    object.state = MAZE_OS_GLOWING;
    object.updatesLeft = ticks;
  }
  SetPlayerKOTicks(p, ticks, false);
}

void GorlanState::PlacePlayerOnCell(int32_t p, int32_t x, int32_t y, bool penalise) {
  // The penalty is scored before the cell is checked, so it counts even if the move is then
  // refused.
  if (penalise) host_.ScoreEvent(p, MAZE_I_NONE, false, MAZE_EVENT_PENALTY);
  GorlanPoint point = CellToScreen(x, y);
  if (!VASSERT(point.x >= 0 && point.y >= 0)) return;
  SetPlayerPosition(p, point);
  host_.StopWav(kFlightSound);
  // Comes after the position is set, so that the host's follow-up works with the new cell.
  host_.UpdateAfterMove();
}

void GorlanState::SetTeleportUser(int32_t p) {
  if (!VASSERT(p >= -1 && p < MAZE_MAX_PLAYERS)) return;
  record_.teleportUser = p;
}

// A lastPickupTick of 0 means that no pickup is waiting for a drop. After a pickup at tick 1000
// the Doctor may drop from tick 1900 on, if his mode is 0, the cell is empty and the exit is still
// closed.
bool GorlanState::CanDoctorDrop(int32_t which, int32_t x, int32_t y) const {
  const GorlanCell* cell = GetCell(x, y);
  return record_.doctorDropsLeft > 0 && record_.lastPickupTick != 0 &&
         GetMonsterType(which) == MAZE_I_DOCTOR && GetMonsterMode(which) == 0 && cell &&
         cell->object.item == MAZE_I_NONE && !IsExitOpen() &&
         record_.tickCount - record_.lastPickupTick >= kDoctorDropWait;
}

void GorlanState::DoctorDrop(int32_t which, int32_t x, int32_t y) {
  if (!VASSERT(GetMazeTheme() == MAZE_MT_HAUNTED)) return;
  GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell)) return;
  int32_t choices =
      GetNumPlayersInGame() == 2 ? GORLAN_DOCTOR_DROPS : GORLAN_DOCTOR_DROPS_ONE_PLAYER;
  ClearKeepingFloor(cell->object);
  // With one player only the first entries of the table are drawn from, so the order of that table
  // matters.
  cell->object.item = kGorlanDoctorDrops[host_.RandomInt(choices)];
  cell->object.state = MAZE_OS_ACTIVE;
  // Clearing the tick makes CanDoctorDrop refuse until another pickup has been recorded, even if
  // drops are left.
  record_.lastPickupTick = 0;
  --record_.doctorDropsLeft;
  SetMonsterMode(which, 0);
}

// The caller names the cell that stores the wall, so a wall below or to the right is passed as the
// top or left wall of the next cell. The pause follows only if the wall broke.
void GorlanState::PlayerSmashWall(int32_t p, int32_t x, int32_t y, int32_t side) {
  VASSERT(GetPlayerPower(p) == MAZE_POWER_STRONG);
  GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell) || !VASSERT(side == MAZE_WALL_TOP || side == MAZE_WALL_LEFT)) return;
  if (!SmashWall(side == MAZE_WALL_TOP ? cell->topWall : cell->leftWall)) return;
  SetPlayerKOTicks(p, kSmashPauseTicks, false);
  RemoveCorridorOnSmash(*cell, side);
}

void GorlanState::StartMonsterWallSmash(int32_t which, int32_t direction) {
  SetMonsterMode(which, 3);
  GorlanHabit habit;
  GetMonsterCurrentHabit(which, habit);
  ChooseMonsterHabit(which, habit);
  SetMonsterCurrentHabit(which, habit);
  // FinishMonsterWallSmash reads this direction back to find the wall, so it must hold until the
  // smash ends.
  SetMonsterDirection(which, direction);
}

void GorlanState::FinishMonsterWallSmash(int32_t which) {
  int32_t direction = GetMonsterDirection(which);
  GorlanPoint at = GetMonsterCell(which);
  // The wall between the monster's cell and the next one is stored in one of the two.
  GorlanCell* owner = nullptr;
  int32_t side = MAZE_WALL_TOP;
  switch (direction) {
    case MAZE_DIR_UP:
      owner = GetCell(at.x, at.y);
      break;
    case MAZE_DIR_LEFT:
      owner = GetCell(at.x, at.y);
      side = MAZE_WALL_LEFT;
      break;
    case MAZE_DIR_DOWN:
      // The wall below is the top wall of the next cell down. At the edge of the maze there may be
      // no such cell, and the null owner then skips the smash.
      owner = GetCell(at.x, at.y, MAZE_DIR_DOWN);
      break;
    case MAZE_DIR_RIGHT:
      owner = GetCell(at.x, at.y, MAZE_DIR_RIGHT);
      side = MAZE_WALL_LEFT;
      break;
    default:
      VASSERT(false);
  }
  if (owner && SmashWall(side == MAZE_WALL_TOP ? owner->topWall : owner->leftWall)) {
    ++record_.wallsSmashed;
    RemoveCorridorOnSmash(*owner, side);
  }
  SetMonsterWaitTicks(which, kSmashPauseTicks);
  // Gives 420 ticks at skill 1, 300 at skill 2 and 180 at skill 3. The wait, the cooldown and the
  // return to mode 0 apply even if no wall broke, so the monster does not stay in its smashing
  // mode.
  SetMonsterCooldownTicks(which, 300 - (GetSkillLevel() - 2) * 120);
  SetMonsterDirection(which, direction);
  SetMonsterMode(which, 0);
}

bool GorlanState::ShouldAddRotatingWalls(bool checkOracle) {
  int32_t key = host_.ReadSettingInt("MazeRotatingWall", -1);
  if (GetGameType() != MAZE_GT_REGULAR || GetMazeTheme() != MAZE_MT_HAUNTED ||
      GetSkillLevel() < 2) {
    return false;
  }
  // Only the Killer Plant stays put while walls turn about it.
  int32_t monsters = GetNumMonstersInRound();
  if (monsters > 1 || (monsters == 1 && GetMonsterType(0) != MAZE_I_KILLERPLANT)) return false;
  if (checkOracle && HasOracle()) return false;
  if (key == 0) return false;
  // A setting of 0 turns the walls off, and any other value but -1 forces them once the conditions
  // above hold. Without a setting the chance is 46 in 100.
  return key != -1 || host_.RandomInt(100) < 46;
}

int32_t GorlanState::ListRotatingWalls(GorlanPoint* cells, int32_t max) const {
  if (GetGameType() != MAZE_GT_REGULAR || GetMazeTheme() != MAZE_MT_HAUNTED) return 0;
  int32_t count = 0;
  for (int32_t y = 1; y < GetMazeGridHeight() && count < max; ++y) {
    // Row 0 and column 0 are passed over, since a wall there lies on the maze's border.
    for (int32_t x = 1; x < GetMazeGridWidth() && count < max; ++x) {
      if (GetCell(x, y)->rotatingWall) cells[count++] = {x, y};
    }
  }
  return count;
}

void GorlanState::RotateWall(int32_t x, int32_t y) {
  GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell)) return;
  // The wall swings between the cell's top and left side, so exactly one of the two stands
  // afterwards, and a second turn brings it back.
  bool top = cell->topWall == MAZE_WT_INNER;
  cell->topWall = top ? MAZE_WT_OPEN : MAZE_WT_INNER;
  cell->leftWall = top ? MAZE_WT_INNER : MAZE_WT_OPEN;
}
