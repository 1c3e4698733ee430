/*
 * Converts a whole game state to a record of fixed size and back, and judges whether a state read
 * back could come from a real game. Field walkers give the order of the stored bytes once, and
 * writing, reading and size counting all go through them, so the three cannot drift apart.
 * Decoding fills a temporary state, checks it from the outer fields inwards, and hands it over
 * only when everything passes. The hash runs over the encoded bytes and not over the structs in
 * memory, whose padding has no defined content.
 */
#include "games/zanbolt/model/zanboltrecord.h"

#include <cmath>

#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/recordfields.h"

namespace {

// One description of the stored layout serves the writer, the reader and the size check: each
// walks the fields in order through an Io that writes, reads or counts them.
template <class Io, class Ball>
constexpr void BallFields(Io& io, Ball& b) {
  io.I32(b.state);
  io.I32(b.kind);
  io.F64(b.x);
  io.F64(b.y);
  io.F64(b.radius);
  io.F64(b.angle);
  io.F64(b.drift);
  io.I32(b.flashTicks);
  io.I32(b.dudHits);
  io.I32(b.ageTicks);
  // The counters end at byte 60; the padding makes the ball 64 bytes, so the doubles of the next
  // slot start on a multiple of 8 again.
  io.Pad(4);
}

template <class Io, class Block>
constexpr void BlockFields(Io& io, Block& b) {
  io.I32(b.index);
  io.I32(b.state);
  io.I32(b.type);
  io.I32(b.pill);
  io.I32(b.obstacleKind);
  io.I32(b.animSeed);
  for (auto& child : b.childIndex) io.I32(child);
  for (auto& cooldown : b.ballCooldown) io.I32(cooldown);
  // The 32-bit numbers above take 44 bytes, and the padding puts x at byte 48, on a multiple of 8.
  io.Pad(4);
  io.F64(b.x);
  io.F64(b.y);
  io.F64(b.boundTop);
  io.F64(b.boundRight);
  io.F64(b.boundLeft);
  io.F64(b.boundBottom);
  io.I32(b.stateTimer);
  io.I32(b.animTicks);
  io.I32(b.hits);
  io.Pad(4);
}

template <class Io, class Paddle>
constexpr void PaddleFields(Io& io, Paddle& p) {
  io.I32(p.mode);
  io.Pad(4);
  io.F64(p.x);
  io.F64(p.y);
  io.I32(p.catchCooldown);
  io.I32(p.shownMode);
  io.I32(p.changeTicks);
  io.I32(p.laserCooldown);
  io.F64(p.targetX);
  io.F64(p.targetY);
  io.F64(p.lagX);
  io.F64(p.lagY);
}

template <class Io, class Pill>
constexpr void PillFields(Io& io, Pill& p) {
  io.I32(p.state);
  io.I32(p.kind);
  io.F64(p.x);
  io.F64(p.y);
  io.F64(p.radius);
  io.F64(p.fallSpeed);
}

template <class Io, class Shot>
constexpr void ShotFields(Io& io, Shot& s) {
  io.I32(s.state);
  io.Pad(4);
  io.F64(s.x);
  io.F64(s.y);
  io.F64(s.radius);
  io.F64(s.speed);
  io.I32(s.burstTicks);
  io.Pad(4);
}

template <class Io, class Obstacle>
constexpr void ObstacleFields(Io& io, Obstacle& o) {
  io.I32(o.state);
  io.I32(o.kind);
  io.F64(o.x);
  io.F64(o.y);
  io.F64(o.angle);
  io.F64(o.speed);
  for (auto& cooldown : o.ballCooldown) io.I32(cooldown);
  io.I32(o.lifeTicks);
  io.I32(o.spawnsLeft);
  io.I32(o.stateTicks);
  io.U8(o.mirrored);
  // The flag is one byte at offset 64; three more bring the next 32-bit number to 68.
  io.Pad(3);
  io.I32(o.facing);
  io.I32(o.wantedFacing);
  io.U8(o.startedInWall);
  io.U8(o.startedInObstacle);
  io.U8(o.startedInBlock);
  // With the three flags before it this byte fills offsets 76 to 79, and the doubles follow at 80.
  io.Pad(1);
  io.F64(o.outerTop);
  io.F64(o.outerRight);
  io.F64(o.outerLeft);
  io.F64(o.outerBottom);
  io.F64(o.innerTop);
  io.F64(o.innerRight);
  io.F64(o.innerLeft);
  io.F64(o.innerBottom);
  io.I32(o.hitFlashTicks);
  io.I32(o.ageTicks);
  io.I32(o.endTicks);
  io.I32(o.explosionStyle);
}

// Slots are stored whole, free ones too, which is why the record never changes size. The order
// here is the format: swapping two fields of equal size keeps every size check content but gives
// bytes stored earlier a different meaning.
template <class Io, class World>
constexpr void WorldFields(Io& io, World& w) {
  io.I32(w.phase);
  io.I32(w.timer);
  io.I32(w.sector);
  io.Pad(4);
  io.F64(w.ballSpeed);
  io.I32(w.level);
  io.Pad(4);
  io.F64(w.top);
  io.F64(w.right);
  io.F64(w.left);
  io.F64(w.bottom);
  for (auto& ball : w.balls) BallFields(io, ball);
  for (auto& block : w.blocks) BlockFields(io, block);
  PaddleFields(io, w.paddle);
  for (auto& pill : w.powerpills) PillFields(io, pill);
  for (auto& shot : w.lasershots) ShotFields(io, shot);
  for (auto& obstacle : w.obstacles) ObstacleFields(io, obstacle);
  io.I32(w.quietTicks);
  io.I32(w.sideSpawnsLeft);
  for (auto& light : w.lights) io.I32(light);
  io.I32(w.fadingLight);
  io.U8(w.fadeDown);
  io.Pad(3);
  io.I32(w.lightTicks);
}

template <class Io, class Record>
constexpr void RecordFields(Io& io, Record& r) {
  io.I32(r.score);
  io.U8(r.continued);
  io.Pad(3);
  io.I32(r.lives);
  for (auto& done : r.sectorDone) io.U8(done);
  io.I32(r.skill);
  io.I32(r.sensitivity);
  io.I32(r.controller);
  // The numbers before this end at byte 28; the padding starts the world at 32, which is
  // ZANBOLT_WORLD_OFFSET.
  io.Pad(4);
  WorldFields(io, r.worldState);
  io.U8(r.cheatsEnabled);
  io.U8(r.hitAllRequest);
  io.U8(r.hitHalfRequest);
  // The world ends at 32 + 22412 = 22444; the three flags and this byte complete the 22448.
  io.Pad(1);
}

// The sizes are counted at compile time by the same walkers that read and write, so a field added
// without its constant stops the build.
static_assert(StoredRecordSize<ZanboltBall, BallFields<RecordSizeCounter, const ZanboltBall>>() ==
              ZANBOLT_BALL_BYTES);
static_assert(
    StoredRecordSize<ZanboltBlock, BlockFields<RecordSizeCounter, const ZanboltBlock>>() ==
    ZANBOLT_BLOCK_BYTES);
static_assert(
    StoredRecordSize<ZanboltPaddle, PaddleFields<RecordSizeCounter, const ZanboltPaddle>>() ==
    ZANBOLT_PADDLE_BYTES);
static_assert(
    StoredRecordSize<ZanboltPowerPill, PillFields<RecordSizeCounter, const ZanboltPowerPill>>() ==
    ZANBOLT_POWERPILL_BYTES);
static_assert(
    StoredRecordSize<ZanboltLaserShot, ShotFields<RecordSizeCounter, const ZanboltLaserShot>>() ==
    ZANBOLT_LASERSHOT_BYTES);
static_assert(
    StoredRecordSize<ZanboltObstacle, ObstacleFields<RecordSizeCounter, const ZanboltObstacle>>() ==
    ZANBOLT_OBSTACLE_BYTES);
// This sums constants and does not walk WorldFields: 64 stands for the fields before the balls and
// 36 for those after the obstacles. A new field in either place needs its number here changed by
// hand.
static_assert(ZANBOLT_WORLD_BYTES == 64 + ZANBOLT_MAX_BALLS * ZANBOLT_BALL_BYTES +
                                         ZANBOLT_MAX_BLOCKS * ZANBOLT_BLOCK_BYTES +
                                         ZANBOLT_PADDLE_BYTES +
                                         ZANBOLT_MAX_POWERPILLS * ZANBOLT_POWERPILL_BYTES +
                                         ZANBOLT_MAX_LASERSHOTS * ZANBOLT_LASERSHOT_BYTES +
                                         ZANBOLT_MAX_OBSTACLES * ZANBOLT_OBSTACLE_BYTES + 36);
static_assert(ZANBOLT_RECORD_BYTES == ZANBOLT_WORLD_OFFSET + ZANBOLT_WORLD_BYTES + 4);

// Ticks counted up by the rules stay below this, so a restored counter can run for years.
constexpr int32_t kCounterLimit = 1 << 30;
// Every position lies within this of the origin (the far-away place of free slots among them).
constexpr double kCoordinateLimit = 100000;
// Outline extents relative to a centre.
constexpr double kExtentLimit = 300;
// Leaves room above the speeds the rules set: a pill falling at 2 reaches 5 in the wind-down, and
// a laser shot flies at 12.
constexpr double kSpeedLimit = 50;

bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}
// Stored flags are whole bytes, so 2 to 255 can turn up in a damaged record and have to be
// refused.
bool IsFlag(uint8_t value) {
  return value <= 1;
}
// Stored bytes can form any double; NaN and the infinities are turned away along with values
// outside the bounds.
bool Within(double value, double low, double high) {
  return std::isfinite(value) && value >= low && value <= high;
}
bool IsCoordinate(double value) {
  return Within(value, -kCoordinateLimit, kCoordinateLimit);
}
// A half-open range: 0 passes, 360 does not, so each direction has one stored form.
bool IsAngle(double value) {
  return std::isfinite(value) && value >= 0 && value < 360;
}
bool IsCounter(int32_t value) {
  return InRange(value, 0, kCounterLimit);
}

// Free slots are held to the same ranges as balls in play, which the default values of ZanboltBall
// meet.
bool IsPlausibleBall(const ZanboltBall& b) {
  return InRange(b.state, 0, ZANBOLT_BALLSTATE_CAPTURED) &&
         InRange(b.kind, ZANBOLT_BALL_NORMAL, ZANBOLT_BALL_CURVE) && IsCoordinate(b.x) &&
         IsCoordinate(b.y) && Within(b.radius, 0, kExtentLimit) && IsAngle(b.angle) &&
         Within(b.drift, -kSpeedLimit, kSpeedLimit) && InRange(b.flashTicks, 0, 5) &&
         IsCounter(b.dudHits) && IsCounter(b.ageTicks);
}

// A block has to name its own slot. One in use needs a valid type, while a free slot may hold 0 or
// a valid type left over from earlier use.
bool IsPlausibleBlock(const ZanboltBlock& b, int32_t slot) {
  if (b.index != slot || !InRange(b.state, 0, ZANBOLT_BLOCKSTATE_HIDDEN)) return false;
  if (b.IsInUse() ? !ZanboltBlock::IsValidID(b.type)
                  : b.type != 0 && !ZanboltBlock::IsValidID(b.type))
    return false;
  if (!InRange(b.pill, 0, 12) || !(b.obstacleKind == 0 || InRange(b.obstacleKind, 9, 16)) ||
      !InRange(b.animSeed, 0, 104))
    return false;
  // A child is -1 or another slot of the block array, never the block itself, so it can serve as
  // an index after the check for -1.
  for (int32_t child : b.childIndex)
    if (!InRange(child, -1, ZANBOLT_MAX_BLOCKS - 1) || child == slot) return false;
  for (int32_t cooldown : b.ballCooldown)
    if (!InRange(cooldown, 0, 30)) return false;
  return IsCoordinate(b.x) && IsCoordinate(b.y) && IsCoordinate(b.boundTop) &&
         IsCoordinate(b.boundRight) && IsCoordinate(b.boundLeft) && IsCoordinate(b.boundBottom) &&
         InRange(b.stateTimer, 0, 1000) && IsCounter(b.animTicks) && IsCounter(b.hits);
}

// The cooldown limits of 8 and 12 equal what ZanboltState::Fire sets; a longer cooldown there
// needs a higher limit here, or games saved just after firing no longer load. The shown mode may
// be 0, its value in a new paddle, while the mode itself starts at 1.
bool IsPlausiblePaddle(const ZanboltPaddle& p) {
  return InRange(p.mode, ZANBOLT_PADDLE_NORMAL, ZANBOLT_PADDLE_LAST) && IsCoordinate(p.x) &&
         IsCoordinate(p.y) && InRange(p.catchCooldown, 0, 8) &&
         InRange(p.shownMode, 0, ZANBOLT_PADDLE_LAST) && InRange(p.changeTicks, 0, 12) &&
         InRange(p.laserCooldown, 0, 12) && IsCoordinate(p.targetX) && IsCoordinate(p.targetY) &&
         IsCoordinate(p.lagX) && IsCoordinate(p.lagY);
}

bool IsPlausiblePill(const ZanboltPowerPill& p) {
  return IsCounter(p.state) && InRange(p.kind, 0, 11) && IsCoordinate(p.x) && IsCoordinate(p.y) &&
         Within(p.radius, 0, kExtentLimit) && Within(p.fallSpeed, 0, kSpeedLimit);
}

// A burst starts with 3 ticks in the wind-down, the most accepted here.
bool IsPlausibleShot(const ZanboltLaserShot& s) {
  return InRange(s.state, 0, 2) && IsCoordinate(s.x) && IsCoordinate(s.y) &&
         Within(s.radius, 0, kExtentLimit) && Within(s.speed, 0, kSpeedLimit) &&
         InRange(s.burstTicks, 0, 3);
}

bool IsPlausibleObstacle(const ZanboltObstacle& o) {
  // State 3 lies inside the numeric range but is still refused.
  if (!InRange(o.state, 0, ZANBOLT_OBSTACLESTATE_LAST) || o.state == 3) return false;
  // Kind 0 passes only in a free slot.
  if (!InRange(o.kind, o.IsValid() ? 1 : 0, 16)) return false;
  for (int32_t cooldown : o.ballCooldown)
    if (!InRange(cooldown, 0, 30)) return false;
  for (double extent : {o.outerTop, o.outerRight, o.outerLeft, o.outerBottom, o.innerTop,
                        o.innerRight, o.innerLeft, o.innerBottom})
    if (!Within(extent, -kExtentLimit, kExtentLimit)) return false;
  return IsCoordinate(o.x) && IsCoordinate(o.y) && IsAngle(o.angle) &&
         Within(o.speed, 0, kSpeedLimit) && IsCounter(o.lifeTicks) && InRange(o.spawnsLeft, 0, 5) &&
         IsCounter(o.stateTicks) && IsFlag(o.mirrored) && InRange(o.facing, -1, 7) &&
         InRange(o.wantedFacing, -1, 7) && IsFlag(o.startedInWall) && IsFlag(o.startedInObstacle) &&
         IsFlag(o.startedInBlock) && InRange(o.hitFlashTicks, 0, 8) && IsCounter(o.ageTicks) &&
         IsCounter(o.endTicks) && InRange(o.explosionStyle, 0, 3);
}

// Covers the paused phases and game over, since a lost game keeps its level. A won game has
// already dropped it.
bool HasLevelLoaded(int32_t phase) {
  return phase >= ZANBOLT_PHASE_LEVEL_INTRO && phase <= ZANBOLT_PHASE_GAME_OVER;
}

// Counts on sectorDone holding only 0 and 1, which IsPlausibleZanboltRecord checks before it calls
// this: the bytes are added up below as a count.
bool IsPlausibleWorld(const ZanboltWorldState& w, const uint8_t* sectorDone) {
  if (!InRange(w.phase, ZANBOLT_PHASE_IDLE, ZANBOLT_PHASE_GAME_WON) ||
      !InRange(w.timer, -kCounterLimit, kCounterLimit) ||
      !InRange(w.sector, 0, ZANBOLT_SECTORS - 1) || !InRange(w.level, 0, ZANBOLT_LEVELS) ||
      (w.level != 0) != HasLevelLoaded(w.phase))
    return false;
  if (w.level != 0) {
    // The level's sector is not finished yet, and the level lies within the six it is played for.
    int32_t done = 0;
    for (int32_t s = 0; s < ZANBOLT_SECTORS; ++s) done += sectorDone[s];
    // Counted from 0. With one sector done the highest index allowed is 2 * 1 + 5 = 7, so in the
    // second sector level 20 passes (19 % 12 = 7) and level 21 does not. This is the same sum
    // IsSectorsLastLevel uses, and the two must change together.
    const int32_t levelInSector = (w.level - 1) % ZANBOLT_LEVELS_PER_SECTOR;
    if (sectorDone[(w.level - 1) / ZANBOLT_LEVELS_PER_SECTOR] || levelInSector > 2 * done + 5)
      return false;
  }
  // The walls never move, so they are compared exactly; a NaN differs from every number and fails
  // too.
  if (!Within(w.ballSpeed, 0, 20) || w.top != 36 || w.right != 603 || w.left != 36 ||
      w.bottom != 536)
    return false;
  for (const ZanboltBall& ball : w.balls)
    if (!IsPlausibleBall(ball)) return false;
  for (int32_t slot = 0; slot < ZANBOLT_MAX_BLOCKS; ++slot)
    if (!IsPlausibleBlock(w.blocks[slot], slot)) return false;
  if (!IsPlausiblePaddle(w.paddle)) return false;
  for (const ZanboltPowerPill& pill : w.powerpills)
    if (!IsPlausiblePill(pill)) return false;
  for (const ZanboltLaserShot& shot : w.lasershots)
    if (!IsPlausibleShot(shot)) return false;
  for (const ZanboltObstacle& obstacle : w.obstacles)
    if (!IsPlausibleObstacle(obstacle)) return false;
  for (int32_t light : w.lights)
    if (!InRange(light, -1, 255)) return false;
  // StepLights uses fadingLight as an index into the four lights whenever it is not negative, so
  // its upper bound protects that access.
  return IsCounter(w.quietTicks) && InRange(w.sideSpawnsLeft, 0, 10) &&
         InRange(w.fadingLight, -1, 3) && IsFlag(w.fadeDown) && IsCounter(w.lightTicks);
}

}  // namespace

// The state is passed as const, which the walkers accept because they take the struct's type as a
// template parameter.
std::vector<uint8_t> EncodeZanboltRecord(const ZanboltGameState& record) {
  std::vector<uint8_t> bytes;
  bytes.reserve(ZANBOLT_RECORD_BYTES);
  ByteWriter out(bytes);
  RecordWriter writer{out};
  RecordFields(writer, record);
  return bytes;
}

bool DecodeZanboltRecord(const uint8_t* bytes, std::size_t size, ZanboltGameState& record) {
  // The size must match exactly; a longer buffer is refused as well as a shorter one.
  if (!bytes || size != ZANBOLT_RECORD_BYTES) return false;
  ByteReader in(bytes, size);
  RecordReader reader{in};
  ZanboltGameState read;
  RecordFields(reader, read);
  // The reader's own result and the leftover count come first, so the range checks see only a
  // completely read state.
  if (!reader.ok || in.Remaining() != 0 || !IsPlausibleZanboltRecord(read)) return false;
  record = read;
  return true;
}

// Checks the outer fields and the finished sectors first, because the world check builds on them.
bool IsPlausibleZanboltRecord(const ZanboltGameState& r) {
  if (r.score < 0 || !IsFlag(r.continued) || !InRange(r.lives, 0, 99) || !InRange(r.skill, 0, 2) ||
      !InRange(r.sensitivity, 0, 2) || !InRange(r.controller, 0, 2) || !IsFlag(r.cheatsEnabled) ||
      !IsFlag(r.hitAllRequest) || !IsFlag(r.hitHalfRequest))
    return false;
  for (uint8_t done : r.sectorDone)
    if (!IsFlag(done)) return false;
  return IsPlausibleWorld(r.worldState, r.sectorDone);
}

uint64_t HashZanboltRecord(const ZanboltGameState& record) {
  uint64_t hash = 14695981039346656037ull;
  for (uint8_t byte : EncodeZanboltRecord(record)) {
    // FNV-1a mixes the byte in before it multiplies; the other order gives different hashes.
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}
