/*
 * Turns the whole game record into a fixed-size run of bytes and back, and refuses bytes that do
 * not describe a plausible game. SaveRecord and RestoreRecord both run RecordFields, which
 * descends through cells, objects, monsters and players, so the order of calls in these templates
 * is the stored format. After reading, IsPlausibleRecord descends through the same structure and
 * checks values against their ranges. Only a record that passes replaces record_, which lets the
 * rest of the game use its values as indexes and enum codes.
 */
#include <memory>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/recordfields.h"

namespace {

// One description of the stored layout serves the writer, the reader and the size check: each
// walks the fields in order through an Io that writes, reads or counts them. Padding and the
// player's unused area are fields too, kept byte for byte.
template <class Io, class Point>
constexpr void PointFields(Io& io, Point& p) {
  io.I32(p.x);
  io.I32(p.y);
}

// The type parameter is deduced as const when saving or counting and as non-const when reading, so
// one body serves both. Being constexpr lets the size assertions below run it at compile time.
// Swapping two calls of equal width keeps those assertions satisfied but changes the meaning of
// bytes saved earlier.
template <class Io, class Object>
constexpr void ObjectFields(Io& io, Object& o) {
  io.I32(o.item);
  io.I32(o.cycleCounter);
  io.I32(o.updatesLeft);
  io.I32(o.phaseLength);
  io.I32(o.state);
  io.U8(o.displayFlag);
  // The number in a padding name is its byte offset within the structure: five words and one flag
  // byte come before it, 5 * 4 + 1 = 21.
  io.Bytes(o.padding21);
  io.I32(o.corridorLength);
  io.I32(o.orientation);
  io.I32(o.pattern);
  io.I32(o.corridorIndex);
  io.U8(o.water);
  io.U8(o.dark);
  io.U8(o.web);
  io.U8(o.padding43);
  io.I32(o.animation.firstCel);
  io.I32(o.animation.lastCel);
  io.I32(o.animation.bounce);
  io.I32(o.animation.reserved);
  io.I32(o.animation.currentCel);
  io.I32(o.animation.updatesToNextCel);
  io.I32(o.animation.step);
  io.I32(o.animation.targetPlayer);
}

template <class Io, class Cell>
constexpr void CellFields(Io& io, Cell& c) {
  io.I32(c.x);
  io.I32(c.y);
  io.U8(c.topWall);
  io.U8(c.leftWall);
  io.U8(c.floorStyle);
  io.U8(c.floorPattern);
  io.U8(c.rotatingWall);
  io.U8(c.isGate);
  io.Bytes(c.padding14);
  // The object is stored inside its cell, so any change to the object's size also changes the
  // cell's size and, through it, the size of the record.
  ObjectFields(io, c.object);
}

template <class Io, class Monster>
constexpr void MonsterFields(Io& io, Monster& m) {
  io.I32(m.type);
  io.I32(m.waitTicks);
  io.I32(m.moveTicks);
  io.I32(m.direction);
  io.I32(m.walkCycle);
  io.I32(m.stepCount);
  io.I32(m.stepsWithoutChase);
  PointFields(io, m.trackPoint);
  io.I32(m.chasePlayer);
  PointFields(io, m.lurePoint);
  io.U8(m.behaviourFlag48);
  io.U8(m.reoriented);
  io.U8(m.pausedAtJunction);
  io.U8(m.padding51);
  io.I32(m.followStepsLeft);
  io.I32(m.cooldownTicks);
  io.I32(m.charmTicks);
  io.I32(m.charmedBy);
  PointFields(io, m.position);
  PointFields(io, m.treasureCell);
  io.U8(m.behaviourFlag84);
  io.Bytes(m.padding85);
  // These loops write no element count. The array lengths are part of the format, and changing one
  // shifts each field that follows.
  for (auto& point : m.behaviourPoints) PointFields(io, point);
  io.I32(m.facing);
  io.I32(m.lastWebTick);
  io.I32(m.webCount);
  for (auto& extent : m.sightExtent) io.I32(extent);
  io.I32(m.plantState);
  io.I32(m.plantStateTicks);
  io.I32(m.attackPlayer);
  for (auto& count : m.attacksOn) io.I32(count);
  io.I32(m.mode);
  io.U8(m.behaviourFlag156);
  io.Bytes(m.padding157);
  io.I32(m.behaviourWord160);
  io.I32(m.hydraCel);
  io.I32(m.habit.firstCel);
  io.I32(m.habit.lastCel);
  io.I32(m.habit.currentCel);
  io.U8(m.habit.repeatFlag);
  io.U8(m.habit.attackFlag);
  io.Bytes(m.habit.padding);
}

template <class Io, class Player>
constexpr void PlayerFields(Io& io, Player& p) {
  io.I32(p.score);
  io.I32(p.roundStartScore);
  io.I32(p.exitBonus);
  io.I32(p.motion);
  io.I32(p.direction);
  io.I32(p.walkCel);
  io.U8(p.moving);
  io.U8(p.finished);
  io.Bytes(p.padding26);
  io.I32(p.displayWord);
  io.I32(p.speed);
  io.I32(p.speedTicks);
  io.I32(p.power);
  io.I32(p.powerTicks);
  io.I32(p.koTicks);
  io.U8(p.koShown);
  io.Bytes(p.padding53);
  io.I32(p.safeTicks);
  io.U8(p.walkOnWater);
  io.U8(p.fellThroughTrapDoor);
  io.U8(p.creatureMadAtYou);
  io.U8(p.padding63);
  io.I32(p.shields);
  io.I32(p.weapons);
  PointFields(io, p.projectile);
  io.I32(p.projectileDirection);
  io.I32(p.projectileSteps);
  PointFields(io, p.position);
  PointFields(io, p.lastCell);
  // These bytes must stay in the sequence even though no rule reads them here; without them
  // oracleTicks and all that follows would be read from the wrong place.
  io.Bytes(p.unused);
  io.I32(p.oracleTicks);
  for (auto& square : p.hintPath) {
    io.I32(square.x);
    io.I32(square.y);
    io.I32(square.value);
  }
  for (auto& kind : p.indicators) io.I32(kind);
}

template <class Io, class Record>
constexpr void RecordFields(Io& io, Record& r) {
  io.U8(r.betweenGames);
  io.Bytes(r.padding1);
  io.I32(r.mazeCount);
  io.I32(r.round);
  io.U8(r.paused);
  io.U8(r.solutionShown);
  io.U8(r.playersMet);
  io.U8(r.padding15);
  // Cells go row by row, x running fastest, and the full maximum grid is stored whatever the size
  // of the current maze. That keeps the record length constant.
  for (auto& row : r.cells)
    for (auto& cell : row) CellFields(io, cell);
  for (auto& point : r.solutionPath) PointFields(io, point);
  io.I32(r.pathDepth);
  io.I32(r.tickCount);
  io.I32(r.roundTime);
  io.I32(r.roundBonus);
  for (auto& goal : r.roundGoals) io.I32(goal);
  for (auto& level : r.roundLevels) io.I32(level);
  io.I32(r.animatingObjectCount);
  io.I32(r.darkMazesLeft);
  io.I32(r.teleportUser);
  io.I32(r.doctorDropsLeft);
  io.I32(r.lastPickupTick);
  io.I32(r.stage);
  io.I32(r.firstFinisher);
  io.I32(r.wallsSmashed);
  for (auto& monster : r.monsters) MonsterFields(io, monster);
  for (auto& player : r.players) PlayerFields(io, player);
}

// Each assertion counts the bytes its field template visits and compares them with the published
// constant, so a field added to a template without adjusting the constant stops the build.
static_assert(
    StoredRecordSize<GorlanObject, ObjectFields<RecordSizeCounter, const GorlanObject>>() ==
    GORLAN_OBJECT_BYTES);
static_assert(StoredRecordSize<GorlanCell, CellFields<RecordSizeCounter, const GorlanCell>>() ==
              GORLAN_CELL_BYTES);
static_assert(
    StoredRecordSize<GorlanMonster, MonsterFields<RecordSizeCounter, const GorlanMonster>>() ==
    GORLAN_MONSTER_BYTES);
static_assert(
    StoredRecordSize<GorlanPlayer, PlayerFields<RecordSizeCounter, const GorlanPlayer>>() ==
    GORLAN_PLAYER_BYTES);
// This sum is worked out from the constants and does not walk RecordFields. The 16 is the header
// up to padding15, the 8 is one solution point of two words, and the 72 covers the words from
// pathDepth to wallsSmashed: twelve single ones take 48 bytes and the two round arrays the other
// 24. A field added in those places has to be added here by hand.
static_assert(GORLAN_RECORD_BYTES == 16 + MAZE_MAX_CELLS * GORLAN_CELL_BYTES + MAZE_MAX_CELLS * 8 +
                                         72 + MAZE_MAX_MONSTERS_IN_ROUND * GORLAN_MONSTER_BYTES +
                                         MAZE_MAX_PLAYERS * GORLAN_PLAYER_BYTES);

// --- The checks of a restored record ---

// Counters the rules raise stay below this, so a restored counter can run for years.
constexpr int32_t kCounterLimit = 1 << 30;
// Pixel positions lie on the 800 x 600 screen, with room for a piece that has left through the
// exit or a monster pushed just outside the grid.
constexpr int32_t kPixelLow = -200;
// Both limits are themselves accepted by IsPixel.
constexpr int32_t kPixelHigh = 1000;
// The largest monster mode the behaviour uses (the Hydra's guard).
constexpr int32_t kLastMonsterMode = 14;
// Fire patterns are numbered 0 to 29; corridors are at most five cells long.
constexpr int32_t kLastPattern = 29;
constexpr int32_t kLongestCorridor = 5;
// StartOracle sets exactly this many ticks, so a smaller value here would refuse a game saved just
// after an Oracle was started.
constexpr int32_t kOracleTicks = 3600;
constexpr int32_t kLastRoundLevel = 4;

bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}
// A stored byte can hold anything up to 255, while the flags have just the two values 0 and 1.
bool IsFlag(uint8_t value) {
  return value <= 1;
}
// The limit is 2^30, about half of what an int32_t can hold, so an accepted counter can still grow
// by more than a thousand million before it overflows. Negative values are refused.
bool IsCounter(int32_t value) {
  return InRange(value, 0, kCounterLimit);
}
bool IsDirection(int32_t value) {
  return InRange(value, MAZE_DIR_UNMOVING, MAZE_DIR_RIGHT);
}
bool IsPlayerOrNone(int32_t value) {
  return InRange(value, -1, MAZE_MAX_PLAYERS - 1);
}
// The bounds are those of the largest grid, not of the maze in play, so a cell beyond a smaller
// maze still passes.
bool IsGridCell(GorlanPoint p) {
  return InRange(p.x, 0, MAZE_MAX_GRID_WIDTH - 1) && InRange(p.y, 0, MAZE_MAX_GRID_HEIGHT - 1);
}
// None means the default point exactly. A point with just one coordinate at its default value must
// pass as a grid cell or is refused.
bool IsCellOrNone(GorlanPoint p) {
  return p == GorlanPoint{} || IsGridCell(p);
}
bool IsPixel(GorlanPoint p) {
  return InRange(p.x, kPixelLow, kPixelHigh) && InRange(p.y, kPixelLow, kPixelHigh);
}
bool IsItemCode(int32_t code) {
  return InRange(code, MAZE_I_NONE, MAZE_I_LASTITEM);
}
// Type 0 is accepted beside the two ranges of monster codes; a code that falls between the ranges
// is refused even though it may be a valid item.
bool IsMonsterType(int32_t type) {
  return type == 0 || InRange(type, MAZE_I_MINOTAUR, MAZE_I_HYDRA) ||
         InRange(type, MAZE_I_CREATURE, MAZE_I_KILLERPLANT);
}
// Indicator slots show item codes and the codes of events.
bool IsIndicatorKind(int32_t kind) {
  return IsItemCode(kind) || InRange(kind, MAZE_EVENT_KNOCKOUT, MAZE_EVENT_CREATURE_MAD);
}
// The type is unsigned, so an upper bound is sufficient.
bool IsWallType(uint8_t type) {
  return type <= MAZE_WT_SPECIAL_LAST;
}

// The animation step has to be 1 or -1, the two ways to move through the cels; a step of 0 is
// refused. The current cel may be -1, while the first and last cel may not be negative.
bool IsPlausibleObject(const GorlanObject& o) {
  const GorlanAnimation& a = o.animation;
  const bool corridor =
      o.orientation == MAZE_CORRIDOR_VERTICAL || o.orientation == MAZE_CORRIDOR_HORIZONTAL;
  return IsItemCode(o.item) && IsCounter(o.cycleCounter) && IsCounter(o.updatesLeft) &&
         IsCounter(o.phaseLength) && InRange(o.state, MAZE_OS_ACTIVE, MAZE_OS_GONE) &&
         IsFlag(o.displayFlag) && InRange(o.corridorLength, 0, kLongestCorridor) &&
         (corridor || o.orientation == MAZE_CORRIDOR_NONE) && InRange(o.pattern, 0, kLastPattern) &&
         InRange(o.corridorIndex, 0, kLongestCorridor - 1) && IsFlag(o.water) && IsFlag(o.dark) &&
         IsFlag(o.web) && InRange(a.bounce, 0, 1) && a.currentCel >= -1 && a.firstCel >= 0 &&
         a.lastCel >= 0 && IsCounter(a.updatesToNextCel) && (a.step == 1 || a.step == -1) &&
         IsPlayerOrNone(a.targetPlayer);
}

// A cell carries its own coordinates, and they must agree with its slot: cells[2][5] has to hold x
// 5 and y 2. GetPlayerEffectiveSpeed, for one, passes the stored pair on to look for a web, so a
// mismatch would make it look at another cell.
bool IsPlausibleCell(const GorlanCell& c, int32_t x, int32_t y) {
  return c.x == x && c.y == y && IsWallType(c.topWall) && IsWallType(c.leftWall) &&
         c.floorStyle <= 2 && c.floorPattern <= 3 && IsFlag(c.rotatingWall) && IsFlag(c.isGate) &&
         IsPlausibleObject(c.object);
}

// Cel numbers may go down to -1 here, unlike the first and last cel of an object's animation.
bool IsPlausibleHabit(const GorlanHabit& h) {
  return h.firstCel >= -1 && h.lastCel >= -1 && h.currentCel >= -1 && IsFlag(h.repeatFlag) &&
         IsFlag(h.attackFlag);
}

// The arrays are checked first, since one bad element is enough to refuse the monster. The lure
// point has its own rule: any negative x means there is none and y is then ignored, whereas the
// track point and treasure cell must be the exact default point or lie on the grid.
bool IsPlausibleMonster(const GorlanMonster& m) {
  for (int32_t extent : m.sightExtent)
    if (!InRange(extent, 0, 4)) return false;
  for (int32_t count : m.attacksOn)
    if (!IsCounter(count)) return false;
  for (const GorlanPoint& point : m.behaviourPoints)
    if (!IsPixel(point)) return false;
  return IsMonsterType(m.type) && IsCounter(m.waitTicks) && IsCounter(m.moveTicks) &&
         IsDirection(m.direction) && InRange(m.walkCycle, 0, 11) && IsCounter(m.stepCount) &&
         IsCounter(m.stepsWithoutChase) && IsCellOrNone(m.trackPoint) &&
         IsPlayerOrNone(m.chasePlayer) && (m.lurePoint.x < 0 || IsGridCell(m.lurePoint)) &&
         IsFlag(m.behaviourFlag48) && IsFlag(m.reoriented) && IsFlag(m.pausedAtJunction) &&
         IsCounter(m.followStepsLeft) && IsCounter(m.cooldownTicks) && IsCounter(m.charmTicks) &&
         IsPlayerOrNone(m.charmedBy) && IsPixel(m.position) && IsCellOrNone(m.treasureCell) &&
         IsFlag(m.behaviourFlag84) && InRange(m.facing, 0, 4) && IsCounter(m.lastWebTick) &&
         IsCounter(m.webCount) && InRange(m.plantState, MAZE_KPS_REST, MAZE_KPS_CHOPPED) &&
         IsCounter(m.plantStateTicks) && IsPlayerOrNone(m.attackPlayer) &&
         InRange(m.mode, 0, kLastMonsterMode) && IsFlag(m.behaviourFlag156) && m.hydraCel >= 0 &&
         IsPlausibleHabit(m.habit);
}

// The speeds are compared one by one, so this does not depend on their values being consecutive.
bool IsSpeed(int32_t speed) {
  return speed == MAZE_SPEED_NORMAL || speed == MAZE_SPEED_FAST || speed == MAZE_SPEED_SLOW ||
         speed == MAZE_SPEED_STOPPED;
}

// Hint squares are checked in all slots, including those behind the end of the path, because a
// later SetHintPathSquare can fill the gap and bring them back into view. Their value is not
// restricted.
bool IsPlausiblePlayer(const GorlanPlayer& p) {
  for (const GorlanHintSquare& square : p.hintPath)
    if (!IsCellOrNone({square.x, square.y})) return false;
  for (int32_t kind : p.indicators)
    if (!IsIndicatorKind(kind)) return false;
  return IsCounter(p.score) && IsCounter(p.roundStartScore) && IsCounter(p.exitBonus) &&
         IsDirection(p.motion) && IsDirection(p.direction) && InRange(p.walkCel, 0, 5) &&
         IsFlag(p.moving) && IsFlag(p.finished) && IsSpeed(p.speed) && IsCounter(p.speedTicks) &&
         InRange(p.power, MAZE_POWER_NONE, MAZE_POWER_VAMPIRE) && IsCounter(p.powerTicks) &&
         IsCounter(p.koTicks) && IsFlag(p.koShown) && IsCounter(p.safeTicks) &&
         IsFlag(p.walkOnWater) && IsFlag(p.fellThroughTrapDoor) && IsFlag(p.creatureMadAtYou) &&
         IsCounter(p.shields) && IsCounter(p.weapons) && IsPixel(p.projectile) &&
         IsDirection(p.projectileDirection) && IsCounter(p.projectileSteps) &&
         IsPixel(p.position) && IsCellOrNone(p.lastCell) && InRange(p.oracleTicks, 0, kOracleTicks);
}

// Starts with the grid, then the arrays, and ends with the single fields; the first implausible
// value ends the check. A new field that serves as an index or enum code needs its range added
// here or in the matching helper, as RecordFields only moves bytes.
bool IsPlausibleRecord(const GorlanRecord& r) {
  for (int32_t y = 0; y < MAZE_MAX_GRID_HEIGHT; ++y)
    for (int32_t x = 0; x < MAZE_MAX_GRID_WIDTH; ++x)
      if (!IsPlausibleCell(r.cells[y][x], x, y)) return false;
  for (const GorlanPoint& point : r.solutionPath)
    if (!IsCellOrNone(point)) return false;
  for (int32_t level : r.roundLevels)
    if (!InRange(level, 0, kLastRoundLevel)) return false;
  for (const GorlanMonster& monster : r.monsters)
    if (!IsPlausibleMonster(monster)) return false;
  for (const GorlanPlayer& player : r.players)
    if (!IsPlausiblePlayer(player)) return false;
  return IsFlag(r.betweenGames) && IsCounter(r.mazeCount) && InRange(r.round, 0, MAZE_NUM_ROUNDS) &&
         IsFlag(r.paused) && IsFlag(r.solutionShown) && IsFlag(r.playersMet) &&
         InRange(r.pathDepth, 0, MAZE_MAX_CELLS) && IsCounter(r.tickCount) &&
         IsCounter(r.roundTime) && IsCounter(r.roundBonus) &&
         InRange(r.animatingObjectCount, 0, MAZE_MAX_CELLS) &&
         InRange(r.darkMazesLeft, 0, SKILL_EXPERT - 1) && IsPlayerOrNone(r.teleportUser) &&
         InRange(r.doctorDropsLeft, 0, MAZE_MAX_OBJECTS_IN_ROUND) && IsCounter(r.lastPickupTick) &&
         InRange(r.stage, MAZE_GS_PREGAME, MAZE_GS_GAME_OVER) && IsPlayerOrNone(r.firstFinisher) &&
         IsCounter(r.wallsSmashed);
}

}  // namespace

std::vector<uint8_t> GorlanState::SaveRecord() const {
  std::vector<uint8_t> bytes;
  // The final size is known beforehand, so the vector can take all the bytes without growing on
  // the way.
  bytes.reserve(GORLAN_RECORD_BYTES);
  ByteWriter out(bytes);
  RecordWriter writer{out};
  // The method is const, so record_ reaches the templates as a const record and saving cannot
  // alter the game.
  RecordFields(writer, record_);
  return bytes;
}

// Returns false for null data, a wrong size, a failed read or an implausible value, and in each
// case the running game goes on unchanged. The caller keeps ownership of the bytes.
bool GorlanState::RestoreRecord(const uint8_t* data, std::size_t size) {
  // The size must match exactly, so a record that is longer is refused as well as one cut short.
  if (!data || size != GORLAN_RECORD_BYTES) return false;
  // Read into a copy first: a refused record leaves the game as it was.
  auto restored = std::make_unique<GorlanRecord>();
  ByteReader in(data, size);
  RecordReader reader{in};
  RecordFields(reader, *restored);
  // The reader's result is tested first, so the range checks run only on a record that was read
  // completely.
  if (!reader.ok || !IsPlausibleRecord(*restored)) return false;
  // The whole record is replaced in one assignment, so no mixture of old and restored fields can
  // arise. Pointers into record_, such as those from GetPlayerCell, stay valid but now see the
  // restored values.
  record_ = *restored;
  return true;
}
