// The obstacles' behaviour: how they appear, move, meet the field and end, what a hit does to
// them, and the drifters and space effects that enter a quiet field.
#include <algorithm>
#include <cmath>

#include "games/zanbolt/model/zanboltstate.h"
#include "gexlib/platform/debug.h"

namespace {

// Runs the obstacles held in the fixed array World().obstacles, where a slot in the free state can
// be reused. ReleaseObstacle, SpawnObstacle and ReleaseBomb fill slots. StepDrifters then drives
// drifters, bombs and space effects, and StepCreatures drives the rest. Movement applies a step
// and checks it with the Touches... tests; creatures take a refused step back. HitObstacle puts
// what it destroys into the ending state, and the step methods count endTicks until the slot is
// free again. The box tests read extents that ComputeBounds derives from the kind, so the kind
// must be set and ComputeBounds called before any of them.
struct Box {
  double left, top, right, bottom;
};

// The extents are relative to the centre, so moving x and y is enough to move the box and no new
// ComputeBounds is needed.
Box ObstacleBox(const ZanboltObstacle& o, bool inner) {
  if (inner) return {o.x + o.innerLeft, o.y + o.innerTop, o.x + o.innerRight, o.y + o.innerBottom};
  return {o.x + o.outerLeft, o.y + o.outerTop, o.x + o.outerRight, o.y + o.outerBottom};
}

// The comparisons are inclusive: a box whose right edge is at 50 overlaps one whose left edge is
// at 50.
bool Overlap(const Box& a, const Box& b) {
  return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

// A wall margin of 8 with the outer box; an obstacle that appeared in a wall tests its inner box
// without a margin until it is out.
double WallMargin(bool inner) {
  return inner ? 0 : 8;
}

// Where a walking creature steps for a facing: 0 left, 2 up, 4 right, 6 down.
void FacingStep(int32_t facing, double speed, double& dx, double& dy) {
  // y grows downwards, so north is negative. Diagonal facings and -1 give a step of 0, 0, which
  // StepWalkerOnce takes as no move.
  dx = facing == ZANBOLT_OBSTACLEFACING_LEFT    ? -speed
       : facing == ZANBOLT_OBSTACLEFACING_RIGHT ? speed
                                                : 0;
  dy = facing == ZANBOLT_OBSTACLEFACING_NORTH   ? -speed
       : facing == ZANBOLT_OBSTACLEFACING_SOUTH ? speed
                                                : 0;
}

// There is no value for the bottom, because creatures are held above a floor height that is
// checked apart from the walls.
enum class Wall { kNone, kLeft, kRight, kTop };

}  // namespace

// --- Box tests ---

bool ZanboltState::TouchesLeftWall(const ZanboltObstacle& o, bool outer) const {
  // Passing outer as true ignores the start flag. With the wall at 0, a centre at 25 and outerLeft
  // -20, the outer box starts at 5 and touches (5 < 8), while an inner box of half that extent
  // starts at 15 and does not.
  const bool inner = !outer && o.startedInWall;
  return ObstacleBox(o, inner).left < World().left + WallMargin(inner);
}

bool ZanboltState::TouchesRightWall(const ZanboltObstacle& o, bool outer) const {
  const bool inner = !outer && o.startedInWall;
  return ObstacleBox(o, inner).right > World().right - WallMargin(inner);
}

bool ZanboltState::TouchesTopWall(const ZanboltObstacle& o, bool outer) const {
  const bool inner = !outer && o.startedInWall;
  return ObstacleBox(o, inner).top < World().top + WallMargin(inner);
}

// The bottom edge is not tested here; bombs may fall out through it and are caught by
// IsOutsideField.
bool ZanboltState::TouchesWall(const ZanboltObstacle& o, bool outer) const {
  return TouchesLeftWall(o, outer) || TouchesRightWall(o, outer) || TouchesTopWall(o, outer);
}

bool ZanboltState::TouchesBlock(const ZanboltObstacle& o, bool outer) const {
  const Box box = ObstacleBox(o, !outer && o.startedInBlock);
  for (const ZanboltBlock& block : World().blocks)
    if (block.IsPresent() &&
        Overlap(box, {block.boundLeft, block.boundTop, block.boundRight, block.boundBottom}))
      return true;
  return false;
}

bool ZanboltState::TouchesObstacle(const ZanboltObstacle& o, bool outer) const {
  // The start flag shrinks only this obstacle's box. The other one is measured by its outer box,
  // and counts even while it is appearing or exploding.
  const Box box = ObstacleBox(o, !outer && o.startedInObstacle);
  for (const ZanboltObstacle& other : World().obstacles) {
    // An obstacle at the very same centre is taken for this one.
    if (!other.IsValid() || (other.x == o.x && other.y == o.y)) continue;
    if (Overlap(box, ObstacleBox(other, false))) return true;
  }
  return false;
}

bool ZanboltState::TouchesPaddle(const ZanboltObstacle& o) const {
  const ZanboltPaddle& paddle = World().paddle;
  const ZanboltPolygon& arch = ZanboltPaddle::GetPolygon(paddle.mode);
  const Box box = ObstacleBox(o, false);
  // A polygon of n points gives n - 1 segments here. Each is tested by its own bounding box, so a
  // slanted part of the arch can be met slightly before its line is reached.
  for (int32_t s = 0; s + 1 < arch.count; ++s) {
    ZanboltSegment segment = arch.GetSegment(s);
    segment.Translate(paddle.x, paddle.y);
    if (Overlap(box, {std::min(segment.x1, segment.x2), std::min(segment.y1, segment.y2),
                      std::max(segment.x1, segment.x2), std::max(segment.y1, segment.y2)}))
      return true;
  }
  return false;
}

bool ZanboltState::IsOutsideField(const ZanboltObstacle& o) const {
  const ZanboltWorldState& w = World();
  const Box box = ObstacleBox(o, false);
  // The box must be wholly outside. One that just touches the edge still counts as inside, which
  // is where SpawnObstacle places a new drifter.
  return box.right < w.left || box.left > w.right || box.bottom < w.top || box.top > w.bottom;
}

// The tests are made with the outer box on purpose. With the inner box a flag would clear while
// the full outline still overlapped, and the next ordinary test would find the obstacle stuck.
void ZanboltState::ClearStartFlagsThatNoLongerHold(ZanboltObstacle& o) const {
  if (o.startedInWall && !TouchesWall(o, true)) o.startedInWall = 0;
  if (o.startedInBlock && !TouchesBlock(o, true)) o.startedInBlock = 0;
  if (o.startedInObstacle && !TouchesObstacle(o, true)) o.startedInObstacle = 0;
}

// --- Appearing ---

ZanboltObstacle* ZanboltState::FreeObstacleSlot() {
  // The first free slot wins; the result is null when all 30 are taken, and the callers then
  // release nothing.
  for (ZanboltObstacle& o : World().obstacles)
    if (!o.IsValid()) return &o;
  return nullptr;
}

void ZanboltState::ReleaseObstacle(int32_t kind, double x, double y) {
  ZanboltObstacle* slot = FreeObstacleSlot();
  if (!slot) return;
  ZanboltObstacle& o = *slot;
  // The slot may hold an earlier obstacle. Resetting it also zeroes the start flags, so that the
  // tests at the end of this method measure the outer box.
  o = ZanboltObstacle();
  o.x = x;
  o.y = y;
  // A ball inside the breaking block cannot hit the creature at once.
  std::fill(std::begin(o.ballCooldown), std::end(o.ballCooldown), 30);
  const int32_t L = LevelIndex();
  // The divisions are whole-number ones. L = 0 with D = 0 sectors done gives 10000 / 1 = 10000
  // ticks; L = 2 with one done gives 10000 / 4 = 2500; L = 4 with one done gives 1666, raised to
  // 2000.
  o.lifeTicks = std::max(2000, 10000 / (((L + 2) / 2) * (CountSectorsDone() + 1)));
  o.kind = kind;
  o.ComputeBounds();
  o.angle = Draw(360);
  o.mirrored = Draw(2) == 0;
  o.state = ZANBOLT_OBSTACLESTATE_STANDING;
  switch (kind) {
    case 9:
      o.speed = 2.5;
      // 7 is a diagonal and wantedFacing is even, so the two differ at first and StepWalker does
      // not move the creature until facing has been turned.
      o.facing = 7;
      o.wantedFacing = 2 * Draw(4);
      o.state = ZANBOLT_OBSTACLESTATE_WALKING;
      host_.QueueSound(3601264);
      break;
    case 10:
      o.speed = 1;
      o.facing = 4;
      o.wantedFacing = 6;
      o.state = ZANBOLT_OBSTACLESTATE_APPEARING;
      host_.QueueSound(3601261 + Draw(3));
      break;
    case 11:
      o.speed = 0.35;
      o.facing = 6;
      o.wantedFacing = Draw(2) != 0 ? 4 : 0;
      o.state = ZANBOLT_OBSTACLESTATE_WALKING;
      host_.QueueSound(3601265);
      break;
    case 12:
      o.speed = 1.33;
      o.facing = o.wantedFacing = 0;
      o.state = ZANBOLT_OBSTACLESTATE_APPEARING;
      break;
    case 13:
      o.speed = 0.1;
      o.mirrored = 0;
      o.facing = o.wantedFacing = 0;
      o.state = ZANBOLT_OBSTACLESTATE_APPEARING;
      break;
    case 14:
      o.mirrored = 0;
      o.state = ZANBOLT_OBSTACLESTATE_APPEARING;
      o.y -= 5;
      break;
    case 15:
      o.speed = 0.3;
      break;
    case 16:
      o.state = ZANBOLT_OBSTACLESTATE_MOVING;
      o.speed = 0.5;
      break;
    default:
      break;
  }
  // The flags let a creature released among blocks work its way out instead of being refused each
  // step. Kind 14 neither walks nor wanders in StepCreatures, so it goes without them.
  if (kind != 14) {
    o.startedInWall = TouchesWall(o, false);
    o.startedInObstacle = TouchesObstacle(o, false);
    o.startedInBlock = TouchesBlock(o, false);
  }
}

void ZanboltState::SpawnObstacle() {
  ZanboltWorldState& w = World();
  // Both waits must be over: more than 239 ticks without a drifter or space effect, and the timer
  // below -239.
  if (!(w.quietTicks > 239 && w.timer < -239)) return;
  const int32_t L = LevelIndex();
  const int32_t D = CountSectorsDone();
  // The odds are one in chance and improve with the quiet time. With L = 0 and D = 0, 240 quiet
  // ticks give 9600 - 1200 = 8400, and from 1880 ticks it stays at 200. The cap of 1 << 20 keeps
  // the product by 5 within 32 bits, since quietTicks can reach 1 << 30.
  int32_t chance = (4 - D) * 200 * (12 - L) - 5 * std::min(w.quietTicks, 1 << 20);
  // This also catches zero and negative results, for instance D = 4, where the first product is 0.
  if (chance < 201) chance = 200;
  if (Draw(chance) != 0) return;
  ZanboltObstacle* slot = FreeObstacleSlot();
  if (!slot) return;
  ZanboltObstacle& o = *slot;
  o.spawnsLeft = o.stateTicks = o.endTicks = o.explosionStyle = o.ageTicks = 0;
  std::fill(std::begin(o.ballCooldown), std::end(o.ballCooldown), 0);
  // A life of 0 means unlimited, so the countdown in StepDrifters leaves these obstacles alone.
  o.lifeTicks = o.hitFlashTicks = 0;
  o.mirrored = Draw(2) == 0;
  o.facing = o.wantedFacing = -1;
  o.startedInWall = o.startedInObstacle = o.startedInBlock = 0;

  int32_t wFour, wThree, wOne, wSpace, wTwo;
  // Each weight is the n of a one-in-n draw, so a larger weight makes its kind rarer. At L = 0,
  // skill 2 gives 3, 3, 3, 2 and 1; skill 1 gives 8, 8, 12, 14 and 16; skill 0 stretches those to
  // 12, 12, 24, 42 and 48.
  if (gameState.skill == 2) {
    wFour = wThree = (L + 1) / 2 + 3;
    wOne = (L + 1) / 3 + 3;
    wSpace = (L + 1) / 9 + 2;
    wTwo = 1;
  } else {
    wFour = wThree = 8 - (L + 1) / 4;
    wOne = 12 - (L + 1) / 4;
    wSpace = 14 - (L + 1) / 4;
    wTwo = 16 - (L + 1) / 3;
    if (gameState.skill == 0) {
      wFour = wFour * 3 / 2;
      wThree = wThree * 3 / 2;
      wOne *= 2;
      wSpace *= 3;
      wTwo *= 3;
    }
  }
  const double floor = GetLowestBlockBottom();
  double speed = 0, heightFactor = 0;
  // The kinds are tried in turn, so a later one needs the earlier draws to fail. At skill 2 and L
  // = 0, with side spawns left, kind 1 comes up with 2/3 * 2/3 * 1/3 = 4/27.
  if (w.sideSpawnsLeft >= 1 && Draw(wFour) == 0) {
    o.kind = 4;
    speed = 0.75;
    heightFactor = 0.35;
  } else if (w.sideSpawnsLeft >= 1 && Draw(wThree) == 0) {
    o.kind = 3;
    speed = 1;
    heightFactor = 0.25;
  } else if (w.sideSpawnsLeft >= 1 && Draw(wOne) == 0) {
    o.kind = 1;
    speed = 1.5;
    heightFactor = 0.45;
    // This is the number of bombs that kind 1 may drop; StepDrifters takes one off for each
    // ReleaseBomb that succeeds.
    o.spawnsLeft = gameState.skill == 0 ? 2 : gameState.skill == 1 ? 3 : 5;
  } else if (Draw(wSpace) == 0) {
    o.kind = Draw(2) == 0 ? 7 : 8;
    host_.StartLoopSound(o.kind == 7 ? ZANBOLT_SOUND_SPACE_SEVEN : ZANBOLT_SOUND_SPACE_EIGHT);
    o.state = ZANBOLT_OBSTACLESTATE_APPEARING;
    o.speed = 0;
    o.angle = 0;
    // A space effect opens inside the field, from 15% to 85% of the width and from 30% to 55% of
    // the way from the lowest block to the paddle. It returns early, so it neither uses up a side
    // spawn nor starts the hum.
    o.x = w.left + (w.right - w.left) * (0.15 + Draw(71) * 0.01);
    o.y = floor + (w.paddle.y - floor) * (0.3 + Draw(26) * 0.01);
    o.ComputeBounds();
    return;
  } else if (wTwo == 1 || Draw(wTwo) == 0) {
    o.kind = 2;
    speed = 2;
    heightFactor = 0.55;
  } else {
    // No kind came up. The state has not been touched, so the slot is still free and the quiet
    // time runs on.
    return;
  }
  if (o.kind != 2) --w.sideSpawnsLeft;
  o.speed = speed;
  o.state = ZANBOLT_OBSTACLESTATE_MOVING;
  o.ComputeBounds();
  if (Draw(2) == 0) {
    o.angle = 0;
    // The right edge is placed exactly on the field's left edge: with left at 0 and outerRight 25,
    // x is -25. ComputeBounds must have run for the new kind by now.
    o.x = w.left - o.outerRight;
  } else {
    o.angle = 180;
    o.x = w.right - o.outerLeft;
  }
  // With the lowest block ending at 200, the paddle at 500 and a factor of 0.35, the drifter
  // enters at 200 + 300 * 0.35 = 305.
  o.y = floor + (w.paddle.y - floor) * heightFactor;
  host_.StartLoopSound(ZANBOLT_SOUND_HUM);
}

// Returns false without changing anything when no slot is free, so that the caller does not spend
// one of the drifter's bombs.
bool ZanboltState::ReleaseBomb(const ZanboltObstacle& drifter) {
  ZanboltWorldState& w = World();
  ZanboltObstacle* slot = FreeObstacleSlot();
  if (!slot) return false;
  ZanboltObstacle& bomb = *slot;
  bomb = ZanboltObstacle();
  bomb.x = drifter.x;
  bomb.y = drifter.y;
  bomb.state = ZANBOLT_OBSTACLESTATE_MOVING;
  bomb.kind = 5;
  bomb.speed = 0.1 + Draw(10) * 0.1;
  bomb.angle = Draw(360);
  const int32_t mode = w.paddle.mode;
  // One bomb in six is aimed at L = 0 and one in three at L = 8, and only while the paddle is in
  // some mode other than these four. An aimed bomb flies at 2 to 3.5 units per tick, a plain one
  // at 0.1 to 1.
  if (Draw(6 - (LevelIndex() + 1) / 3) == 0 && mode != ZANBOLT_PADDLE_NORMAL &&
      mode != ZANBOLT_PADDLE_NARROW && mode != ZANBOLT_PADDLE_DUD &&
      mode != ZANBOLT_PADDLE_DUD_NARROW) {
    // Aimed at the paddle.
    bomb.kind = 6;
    bomb.speed = 2 + Draw(16) * 0.1;
    bomb.angle = ZanboltSegment{drifter.x, drifter.y, w.paddle.x, w.paddle.y}.GetAngle360();
  }
  bomb.ComputeBounds();
  bomb.mirrored = Draw(2) == 0;
  return true;
}

// --- Drifters, bombs and space effects ---

void ZanboltState::TurnCourse(ZanboltObstacle& o, double turn) {
  o.stateTicks = 0;
  double angle = NormalizeAngle(o.angle + Jitter(20));
  // Drifters keep to a course near the horizontal.
  if (angle <= 90 || angle >= 270) {
    // On the right-hand half, with a turn of 20, a course of 30 becomes 10 and 330 becomes 350; on
    // the left-hand half 150 becomes 170. Courses within 20 degrees of the horizontal keep just
    // the jitter.
    if (angle > 20 && angle < 180)
      angle -= turn;
    else if (angle > 180 && angle < 340)
      angle += turn;
  } else {
    if (angle < 160)
      angle += turn;
    else if (angle > 200)
      angle -= turn;
  }
  o.angle = NormalizeAngle(angle);
}

void ZanboltState::StopObstacleLoop(const ZanboltObstacle& o) {
  if (o.kind == 7)
    host_.StopLoopSound(ZANBOLT_SOUND_SPACE_SEVEN);
  else if (o.kind == 8)
    host_.StopLoopSound(ZANBOLT_SOUND_SPACE_EIGHT);
  else
    host_.StopLoopSound(ZANBOLT_SOUND_HUM);
}

// A drifter leaving the field: the field is quiet again and its hum stops.
void ZanboltState::FreeObstacle(ZanboltObstacle& o) {
  World().quietTicks = 0;
  StopObstacleLoop(o);
  o.state = ZANBOLT_OBSTACLESTATE_FREE;
}

void ZanboltState::StepDrifters() {
  ZanboltWorldState& w = World();
  // Counts the ticks since the last drifter or space effect, because the loop below zeroes it
  // while one exists. Bombs do not hold it back. The limit prevents overflow.
  if (w.quietTicks < (1 << 30)) ++w.quietTicks;
  for (int32_t k = 0; k < ZANBOLT_MAX_OBSTACLES; ++k) {
    ZanboltObstacle& o = w.obstacles[k];
    if (!o.IsFreeMover()) continue;
    const int32_t category = o.GetCategory();
    ++o.ageTicks;
    if (category != ZANBOLT_OBSTACLECATEGORY_BOMB) w.quietTicks = 0;
    if (o.lifeTicks > 0 && --o.lifeTicks == 0) {
      // A bomb ends through HitObstacle and so gets its explosion and blast; the others end
      // plainly and harm no blocks.
      if (category == ZANBOLT_OBSTACLECATEGORY_BOMB) {
        HitObstacle(k, 1, false);
      } else {
        o.state = ZANBOLT_OBSTACLESTATE_ENDING;
        o.explosionStyle = 0;
      }
    }
    ++o.stateTicks;
    // Read after the life countdown, so an obstacle that has just run out no longer counts as
    // moving.
    const bool moving = o.state == ZANBOLT_OBSTACLESTATE_MOVING;
    const bool leaving = o.state == ZANBOLT_OBSTACLESTATE_LEAVING;
    if ((o.kind == 3 || o.kind == 4) && moving) {
      // Kinds 3 and 4 do not turn back at the sides: they cross and are freed beyond the edge. The
      // first ten ticks are exempt, as a new drifter is still on the border then.
      if (o.ageTicks > 10 && IsOutsideField(o)) {
        FreeObstacle(o);
        continue;
      }
      if (o.kind == 3) {
        if (o.stateTicks >= 6 && Draw(50) == 0) {
          TurnCourse(o, 20);
        } else if (o.stateTicks > 15 && Draw(50) == 0) {
          o.stateTicks = 0;
          if (w.phase == ZANBOLT_PHASE_PLAY) o.speed = 0.7 + Draw(13) * 0.05;
        }
      }
    } else if (o.kind == 1 || o.kind == 2) {
      const bool standing = o.state == ZANBOLT_OBSTACLESTATE_STANDING;
      // ReleaseBomb stands last because it acts: the position, the timing and the draw must all
      // have passed. A standing drifter drops with one chance in 10 per tick, a moving one with
      // one in 100. If no slot is free, spawnsLeft stays as it is and a later tick may try again.
      if (o.kind == 1 && w.phase == ZANBOLT_PHASE_PLAY && o.spawnsLeft > 0 && o.ageTicks > 60 &&
          o.stateTicks > 60 && o.x > w.left + 40 && o.x < w.right - 40 && (standing || moving) &&
          Draw(standing ? 10 : 100) == 0 && ReleaseBomb(o)) {
        o.stateTicks = 0;
        --o.spawnsLeft;
      }
      if (o.state == ZANBOLT_OBSTACLESTATE_STANDING) {
        if (o.stateTicks > 30 && Draw(50) == 0) {
          o.stateTicks = 0;
          const double base = Draw(2) == 0 ? 180 : 0;
          o.angle = NormalizeAngle(base + Jitter(20));
          o.state = ZANBOLT_OBSTACLESTATE_MOVING;
        }
      } else if (moving || leaving) {
        if (o.ageTicks > 10 && IsOutsideField(o)) {
          FreeObstacle(o);
          continue;
        }
        if (o.stateTicks > 30) {
          if (Draw(200) == 0 && !leaving) {
            o.state = ZANBOLT_OBSTACLESTATE_STANDING;
            o.stateTicks = 0;
          } else if (Draw(50) == 0) {
            TurnCourse(o, 15);
          }
        }
        // A drifter that is not leaving is sent back inwards 10 units before either side. The
        // leaving state switches this off, so that the drifter can pass the edge and be freed
        // above.
        if (!leaving) {
          if (o.x + o.outerLeft < w.left + 10) o.angle = 0;
          if (o.x + o.outerRight > w.right - 10) o.angle = 180;
          if (o.ageTicks > 600) {
            if (Draw(400) == 0) {
              o.angle = NormalizeAngle(Jitter(20));
              o.state = ZANBOLT_OBSTACLESTATE_LEAVING;
              o.stateTicks = 0;
            } else if (Draw(400) == 0) {
              o.angle = NormalizeAngle(180 + Jitter(20));
              o.state = ZANBOLT_OBSTACLESTATE_LEAVING;
              o.stateTicks = 0;
            }
          }
        }
      }
    } else if (category == ZANBOLT_OBSTACLECATEGORY_BOMB) {
      // Freed directly, since FreeObstacle would restart the quiet time and stop the hum of a
      // drifter that may still be flying.
      if (IsOutsideField(o)) {
        o.state = ZANBOLT_OBSTACLESTATE_FREE;
        continue;
      }
    } else if (category == ZANBOLT_OBSTACLECATEGORY_SPACE_EFFECT) {
      StepSpaceEffect(k);
      // StepSpaceEffect may have freed the slot at the end of vanishing.
      if (!o.IsValid()) continue;
    }
    // Also called for obstacles that are ending, because their endTicks are counted there.
    MoveFreeMover(k);
  }
  // Bombs still in flight do not prevent a new arrival.
  if (w.phase == ZANBOLT_PHASE_PLAY && w.timer < 1 &&
      CountObstacles(ZANBOLT_OBSTACLECATEGORY_DRIFTER) == 0 &&
      CountObstacles(ZANBOLT_OBSTACLECATEGORY_SPACE_EFFECT) == 0)
    SpawnObstacle();
}

void ZanboltState::StepSpaceEffect(int32_t k) {
  ZanboltWorldState& w = World();
  ZanboltObstacle& o = w.obstacles[k];
  switch (o.state) {
    case ZANBOLT_OBSTACLESTATE_STANDING:
      if (o.ageTicks > 600 && o.stateTicks > 44 && Draw(200) == 0)
        o.state = ZANBOLT_OBSTACLESTATE_CLOSING;
      break;
    case ZANBOLT_OBSTACLESTATE_APPEARING:
      if (o.stateTicks >= ZanboltObstacle::GetAppearTicks(o.kind)) {
        o.stateTicks = 0;
        o.state = ZANBOLT_OBSTACLESTATE_STANDING;
      }
      break;
    case ZANBOLT_OBSTACLESTATE_VANISHING:
      if (o.stateTicks >= ZanboltObstacle::GetVanishTicks(o.kind)) {
        host_.StopLoopSound(ZANBOLT_SOUND_SPACE_EIGHT);
        host_.StopLoopSound(ZANBOLT_SOUND_SPACE_SEVEN);
        o.state = ZANBOLT_OBSTACLESTATE_FREE;
      }
      break;
    case ZANBOLT_OBSTACLESTATE_CLOSING:
    case ZANBOLT_OBSTACLESTATE_SWALLOWING:
    case ZANBOLT_OBSTACLESTATE_SWALLOWED:
    case ZANBOLT_OBSTACLESTATE_CARRYING:
      break;  // the animation moves these on
    case ZANBOLT_OBSTACLESTATE_THROWING:
      // The odds rise with the wait: one in 5 at tick 5, one in 4 at tick 6, and one in 2 from
      // tick 8 on.
      if (o.stateTicks >= 5 && Draw(std::max(10 - o.stateTicks, 2)) == 0) {
        for (int32_t i = 0; i < ZANBOLT_MAX_BALLS; ++i) {
          ZanboltBall& ball = w.balls[i];
          if (ball.state != ZANBOLT_BALLSTATE_CAPTURED) continue;
          ball.state = ZANBOLT_BALLSTATE_MOVING;
          // The cooldown keeps the effect from taking the ball again straight away, as the ball
          // starts from where it was captured.
          o.ballCooldown[i] = 10;
        }
        o.state = ZANBOLT_OBSTACLESTATE_STANDING;
      }
      break;
    default:
      VASSERT(0);
      break;
  }
}

void ZanboltState::MoveFreeMover(int32_t k) {
  ZanboltWorldState& w = World();
  ZanboltObstacle& o = w.obstacles[k];
  const int32_t category = o.GetCategory();
  if (o.state == ZANBOLT_OBSTACLESTATE_ENDING) {
    ++o.endTicks;
    // Both lengths must have run out, so the longer one decides when the slot is freed.
    if (o.endTicks >= ZanboltObstacle::GetEndLength(o.kind) &&
        o.endTicks >= ZanboltObstacle::GetExplosionLength(o.explosionStyle)) {
      if (category == ZANBOLT_OBSTACLECATEGORY_DRIFTER ||
          category == ZANBOLT_OBSTACLECATEGORY_SPACE_EFFECT)
        FreeObstacle(o);
      else
        o.state = ZANBOLT_OBSTACLESTATE_FREE;
    }
    return;
  }
  if (o.state != ZANBOLT_OBSTACLESTATE_MOVING && o.state != ZANBOLT_OBSTACLESTATE_LEAVING) return;
  const double a = DegreesToRadians(o.angle);
  // y grows downwards, so an angle of 90 goes down and 270 goes up.
  o.x += o.speed * std::cos(a);
  o.y += o.speed * std::sin(a);
  if (category == ZANBOLT_OBSTACLECATEGORY_BOMB) {
    if (TouchesBlock(o, false)) {
      HitObstacle(k, 1, false);
    } else if (TouchesPaddle(o)) {
      ZanboltPaddle& paddle = w.paddle;
      // Either kind of bomb takes a special mode away. The old mode is stored in shownMode before
      // mode is overwritten, otherwise it would be lost for the change.
      if (paddle.mode != ZANBOLT_PADDLE_NORMAL) {
        paddle.changeTicks = 6;
        paddle.shownMode = paddle.mode;
        paddle.mode = ZANBOLT_PADDLE_NORMAL;
      }
      HitObstacle(k, 1, false);
    }
    return;
  }
  // Drifters keep between the blocks and the paddle.
  if (o.angle < 180 && o.y > w.paddle.y - 100) o.angle = NormalizeAngle(360 - o.angle);
  // Kind 3 explodes on a block, while the others turn back 50 units below the lowest one: a course
  // of 330 becomes 30. Testing the direction first keeps a drifter already heading down from being
  // flipped up again.
  if (o.kind == 3 && TouchesBlock(o, false))
    HitObstacle(k, 1, false);
  else if (o.kind != 3 && o.angle > 180 && o.y < GetLowestBlockBottom() + 50)
    o.angle = NormalizeAngle(360 - o.angle);
}

void ZanboltState::HitObstacle(int32_t k, int32_t damage, bool withScore) {
  if (!VASSERT(k >= 0 && k < ZANBOLT_MAX_OBSTACLES)) return;
  ZanboltWorldState& w = World();
  ZanboltObstacle& o = w.obstacles[k];
  if (damage == 0) {
    host_.SetMinorSound(ZANBOLT_SOUND_NO_DAMAGE);
    return;
  }
  // From here on damage counts the blast points for the blocks. A hit of 1 leaves 3 for a drifter
  // or bomb and 0 for a creature; kind 2 and space effects never blast.
  switch (o.GetCategory()) {
    case ZANBOLT_OBSTACLECATEGORY_DRIFTER:
      if (o.kind == 2) {
        // Armoured: it only flashes.
        host_.SetMinorSound(ZANBOLT_SOUND_NO_DAMAGE);
        o.hitFlashTicks = 8;
        damage = 0;
        break;
      }
      o.state = ZANBOLT_OBSTACLESTATE_ENDING;
      host_.StopLoopSound(ZANBOLT_SOUND_HUM);
      host_.QueueSound(ZANBOLT_SOUND_EXPLOSION);
      o.explosionStyle = Draw(3) + 1;
      if (withScore) AddScore(ZANBOLT_SCORE_DRIFTER_DESTROYED);
      damage += 2;
      break;
    case ZANBOLT_OBSTACLECATEGORY_BOMB:
      o.state = ZANBOLT_OBSTACLESTATE_ENDING;
      o.explosionStyle = Draw(3) + 1;
      host_.QueueSound(ZANBOLT_SOUND_EXPLOSION);
      if (withScore) AddScore(ZANBOLT_SCORE_BOMB_DESTROYED);
      damage += 2;
      break;
    case ZANBOLT_OBSTACLECATEGORY_CREATURE:
      o.state = ZANBOLT_OBSTACLESTATE_ENDING;
      o.explosionStyle = 0;
      if (withScore) {
        host_.QueueSound(ZANBOLT_SOUND_CREATURE_DESTROYED);
        AddScore(ZANBOLT_SCORE_CREATURE_DESTROYED);
      }
      damage -= 1;
      break;
    default:
      damage = 0;
      break;
  }
  // Outside play the obstacle still ends, but the blocks are left alone.
  if (w.phase != ZANBOLT_PHASE_PLAY) return;
  // The blast: each remaining point hits the nearest block within reach.
  const double x = std::trunc(o.x + 0.5), y = std::trunc(o.y + 0.5);
  for (int32_t point = 0; point < damage; ++point) {
    // Looked up afresh for each point, since the previous hit may have changed which block is
    // nearest.
    const int32_t nearest = FindNearestBlock(x, y, -1, true);
    if (nearest < 0) break;
    const ZanboltBlock& block = w.blocks[nearest];
    // A block offset by 60 and 60 is about 84.9 away and is hit; one at 70 and 60 is about 92.2
    // away and the point is lost.
    if (std::hypot(block.x - o.x, block.y - o.y) < 90) HitBlock(nearest, 1, false);
  }
}

// --- Creatures ---

double ZanboltState::CreatureFloor() const {
  const ZanboltWorldState& w = World();
  // The larger y is the lower place. In a field from 0 to 600, creatures may go down to 300, or to
  // 350 if the lowest block ends there.
  return std::max(w.top + (w.bottom - w.top) / 2, GetLowestBlockBottom());
}

void ZanboltState::StepCreatures() {
  ZanboltWorldState& w = World();
  const double floor = CreatureFloor();
  for (int32_t k = 0; k < ZANBOLT_MAX_OBSTACLES; ++k) {
    ZanboltObstacle& o = w.obstacles[k];
    if (!o.IsValid() || o.GetCategory() != ZANBOLT_OBSTACLECATEGORY_CREATURE) continue;
    ++o.ageTicks;
    // This comes before the movement, so a creature whose life runs out stays where it is and
    // starts counting endTicks in the same pass.
    if (o.lifeTicks > 0 && --o.lifeTicks == 0) o.state = ZANBOLT_OBSTACLESTATE_VANISHING;
    ++o.stateTicks;
    if (o.kind == 15 || o.kind == 16) {
      StepWanderer(o, floor);
    } else if (o.kind == 14) {
      if (o.state == ZANBOLT_OBSTACLESTATE_STANDING && o.stateTicks > 90 && Draw(210) == 0) {
        o.stateTicks = 0;
        o.state = ZANBOLT_OBSTACLESTATE_JUMPING;
      }
    } else {
      StepWalker(o, floor);
    }
    if (o.state == ZANBOLT_OBSTACLESTATE_ENDING || o.state == ZANBOLT_OBSTACLESTATE_VANISHING) {
      ++o.endTicks;
      const int32_t length = o.state == ZANBOLT_OBSTACLESTATE_ENDING
                                 ? ZanboltObstacle::GetEndLength(o.kind)
                                 : ZanboltObstacle::GetVanishTicks(o.kind);
      if (o.endTicks >= length &&
          o.endTicks >= ZanboltObstacle::GetExplosionLength(o.explosionStyle))
        o.state = ZANBOLT_OBSTACLESTATE_FREE;
    }
  }
}

// The tests respect the start flags, so a creature released inside a block can still move. The
// floor is compared with the centre, not with the lower edge.
bool ZanboltState::IsPlaceFree(const ZanboltObstacle& o, double floor) const {
  return !TouchesBlock(o, false) && !TouchesWall(o, false) && !TouchesObstacle(o, false) &&
         o.y <= floor;
}

void ZanboltState::StepWanderer(ZanboltObstacle& o, double floor) {
  // The base for the odds: kind 15 sets off with one chance in 180 per tick and stops with one in
  // 300, kind 16 with one in 90 and one in 150.
  const int32_t w = o.kind == 15 ? 60 : 30;
  if (o.state == ZANBOLT_OBSTACLESTATE_STANDING) {
    if (o.stateTicks > 45 && Draw(3 * w) == 0) {
      o.stateTicks = 0;
      o.state = ZANBOLT_OBSTACLESTATE_MOVING;
      o.angle = Draw(360);
    }
    return;
  }
  if (o.state != ZANBOLT_OBSTACLESTATE_MOVING) return;
  if (o.stateTicks > 45 && Draw(5 * w) == 0) {
    o.stateTicks = 0;
    o.state = ZANBOLT_OBSTACLESTATE_STANDING;
    return;
  }
  if (o.stateTicks > 45 && Draw(5 * w) == 0) o.angle = Draw(360);
  const double oldX = o.x, oldY = o.y;
  const double a = DegreesToRadians(o.angle);
  o.x += o.speed * std::cos(a);
  o.y += o.speed * std::sin(a);
  if (IsPlaceFree(o, floor)) {
    ClearStartFlagsThatNoLongerHold(o);
    return;
  }
  // The new course is worked out at the refused position, before x and y are restored, because the
  // wall may not be touched from the old one. Blocks, obstacles and the floor turn the creature
  // around: 50 becomes 230 before the jitter.
  double turn = o.angle + 180;
  if (TouchesLeftWall(o, false))
    turn = 0;
  else if (TouchesRightWall(o, false))
    turn = 180;
  else if (TouchesTopWall(o, false))
    turn = 90;
  o.x = oldX;
  o.y = oldY;
  o.angle = NormalizeAngle(turn + Jitter(20));
}

void ZanboltState::StepWalker(ZanboltObstacle& o, double floor) {
  if (o.state == ZANBOLT_OBSTACLESTATE_STANDING) {
    if (o.kind == 13 && o.stateTicks > 45 && o.facing == ZANBOLT_OBSTACLEFACING_LEFT &&
        !o.mirrored && Draw(150) == 0) {
      // The display plays its look-around.
      o.stateTicks = 0;
      o.mirrored = 1;
    } else if (o.stateTicks > 30 && Draw(90) == 0) {
      StartWalking(o, floor);
    }
    return;
  }
  if (o.state != ZANBOLT_OBSTACLESTATE_WALKING) return;
  if (o.kind == 13 && o.stateTicks > 45 && Draw(675) == 0) {
    o.state = ZANBOLT_OBSTACLESTATE_STANDING;
    return;
  }
  // Indexed by kind - 9, which holds because StepCreatures sends kinds 14 to 16 elsewhere. Five
  // times the entry gives the odds per tick, from one in 5 for kind 9 to one in 375 for kind 11.
  static constexpr int32_t kTurnChance[5] = {1, 15, 75, 8, 45};  // kinds 9..13
  if (o.stateTicks > 45 && Draw(5 * kTurnChance[o.kind - 9]) == 0)
    o.wantedFacing = o.kind == 11 || o.kind == 13 ? 4 * Draw(2) : 2 * Draw(4);
  // The display turns it; it walks only once it faces where it wants to go.
  if (o.facing == o.wantedFacing) StepWalkerOnce(o, floor);
}

void ZanboltState::StartWalking(ZanboltObstacle& o, double floor) {
  o.stateTicks = 0;
  o.state = ZANBOLT_OBSTACLESTATE_WALKING;
  if (o.kind == 11) o.wantedFacing = Draw(2) != 0 ? 4 : 0;
  if (o.kind != 13 || o.mirrored) return;
  if (Draw(5) == 0) {
    // A hop up or down, when there is room for it.
    const bool down = Draw(2) != 0;
    const double oldY = o.y;
    // A trial move only: the place 30 units away is tested and y is put back at once, leaving just
    // the wanted facing changed.
    o.y += down ? 30 : -30;
    const bool free = IsPlaceFree(o, floor);
    o.y = oldY;
    if (free) o.wantedFacing = down ? ZANBOLT_OBSTACLEFACING_SOUTH : ZANBOLT_OBSTACLEFACING_NORTH;
  }
  if ((o.wantedFacing == 0 || o.wantedFacing == 4) && Draw(2) == 0)
    o.wantedFacing = o.wantedFacing == 4 ? 0 : 4;
}

void ZanboltState::StepWalkerOnce(ZanboltObstacle& o, double floor) {
  double dx, dy;
  FacingStep(o.facing, o.speed, dx, dy);
  // Kind 13 hops up and down in its animation rather than walking there.
  if (o.kind == 13) dy = 0;
  if (dx == 0 && dy == 0) return;
  const double oldX = o.x, oldY = o.y;
  o.x += dx;
  o.y += dy;
  if (TouchesBlock(o, false) || TouchesObstacle(o, false) || o.y > floor) {
    // Noted before y is restored, since the old position would no longer show that the floor was
    // the obstacle.
    const bool below = o.y > floor;
    o.x = oldX;
    o.y = oldY;
    if (o.kind == 11) {
      o.wantedFacing = (o.facing + 4) % 8;
    } else if (o.kind == 13) {
      if (below && Draw(2) == 0)
        o.wantedFacing = ZANBOLT_OBSTACLEFACING_NORTH;
      else
        o.state = ZANBOLT_OBSTACLESTATE_STANDING;
    } else {
      // Picks one of the three other straight directions: facing 4 leads to 6, 0 or 2. Kind 11
      // above simply reverses, 0 to 4 and 4 to 0.
      o.wantedFacing = (o.facing + 2 + 2 * Draw(3)) % 8;
    }
    return;
  }
  Wall wall = Wall::kNone;
  if (TouchesLeftWall(o, false))
    wall = Wall::kLeft;
  else if (TouchesRightWall(o, false))
    wall = Wall::kRight;
  else if (TouchesTopWall(o, false))
    wall = Wall::kTop;
  if (wall == Wall::kNone) {
    ClearStartFlagsThatNoLongerHold(o);
    return;
  }
  o.x = oldX;
  o.y = oldY;
  // Tested again from the old position: if the creature touches the wall even there, a sideways
  // direction would keep it against the wall, so it must head away.
  const bool stillTouching = wall == Wall::kLeft    ? TouchesLeftWall(o, false)
                             : wall == Wall::kRight ? TouchesRightWall(o, false)
                                                    : TouchesTopWall(o, false);
  // Away from the wall, or at random among the three directions that do not lead into it.
  const int32_t away = wall == Wall::kLeft ? 4 : wall == Wall::kRight ? 0 : 6;
  // Adding 0, 2 or 4 to this start skips the direction of the wall: left gives 2, 4, 6; right
  // gives 6, 0, 2; top gives 4, 6, 0.
  const int32_t first = wall == Wall::kLeft ? 2 : wall == Wall::kRight ? 6 : 4;
  if (stillTouching || o.kind == 11 || o.kind == 13)
    o.wantedFacing = away;
  else
    o.wantedFacing = (first + 2 * Draw(3)) % 8;
}
