// The balls: the serve, the paddle's movement, the sub-stepped ball step with its contact search
// and bounces, the paddle's powers at contact, and the ball speed.
#include <algorithm>
#include <array>
#include <cmath>

#include "games/zanbolt/model/zanboltstate.h"
#include "gexlib/platform/debug.h"

namespace {

// A sub-step is at most this long: against a ball of radius 5 no speed can carry the ball past a
// segment it should meet.
constexpr double kSubStep = 0.25;
constexpr double kShortestBlockStep = 0.1;
constexpr double kShortestObstacleStep = 0.25;
constexpr double kShortestWallStep = 0.25;
constexpr double kShortestPaddleStep = 0.1;
// Serves as zero for what is left of a tick's travel and for drift, so that rounding in the
// subtractions can't keep the sub-step loop alive for a meaningless distance.
constexpr double kLeftToTravel = 0.000001;

enum class ContactKind { kNone, kBlock, kObstacle, kPaddle, kTop, kLeft, kRight, kBottom };

// The one contact that a sub-step ends up acting on. The segment is a copy already moved to its
// place in the world, while the outline stays relative to the object's centre. Walls and the
// paddle have no outline and keep index -1, so only block and obstacle contacts may dereference
// it.
struct Contact {
  ContactKind kind = ContactKind::kNone;
  int32_t index = -1;
  ZanboltSegment segment;
  const ZanboltPolygon* outline = nullptr;  // the closed outline the segment belongs to
};

// The paddle's arches, open at the bottom.
ZanboltPolygon MakeArch(std::initializer_list<ZanboltPoint> points) {
  ZanboltPolygon polygon;
  for (const ZanboltPoint& p : points) polygon.points[size_t(polygon.count++)] = p;
  return polygon;
}

// The spread in degrees of the random turn after a wall bounce; it depends on the sector, and
// every sector other than 1 to 3 gets the roughest walls.
int32_t WallJitter(int32_t sector) {
  switch (sector) {
    case 1:
      return 9;
    case 2:
      return 16;
    case 3:
      return 5;
    default:
      return 20;
  }
}

}  // namespace

// Points are relative to the paddle's centre, with negative y above it, and run from left to
// right. The autopilot relies on that order: it takes the last point's x as the half width and
// scans forward for the segment under an offset. Modes without a shape of their own, such as
// catch, split and fire, share arch 0.
const ZanboltPolygon& ZanboltPaddle::GetPolygon(int32_t mode) {
  static const std::array<ZanboltPolygon, 4> arches = {
      MakeArch({{-31, 6},
                {-29, 4},
                {-28, 2},
                {-24, -3},
                {-19, -7},
                {-12, -9},
                {-6, -11},
                {0, -12},
                {6, -11},
                {12, -9},
                {19, -7},
                {24, -3},
                {28, 2},
                {29, 4},
                {31, 6}}),
      MakeArch({{-57, 6},
                {-54, 3},
                {-51, 1},
                {-46, -2},
                {-37, -7},
                {-30, -8.5},
                {-22, -10},
                {-13, -11},
                {0, -12},
                {13, -11},
                {22, -10},
                {30, -8.5},
                {37, -7},
                {46, -2},
                {51, 1},
                {54, 3},
                {57, 6}}),
      MakeArch({{-18, 6},
                {-16, 2},
                {-14, -1},
                {-10, -5},
                {-6, -7},
                {0, -8.4},
                {6, -7},
                {10, -5},
                {14, -1},
                {16, 2},
                {18, 6}}),
      MakeArch({{-23, 6},
                {-22, 3},
                {-18, -2},
                {-15, -6},
                {-9, -8},
                {-3, -9.33},
                {0, -10},
                {3, -9.33},
                {9, -8},
                {15, -6},
                {18, -2},
                {22, 3},
                {23, 6}}),
  };
  switch (mode) {
    case ZANBOLT_PADDLE_WIDE:
    case ZANBOLT_PADDLE_DUD_WIDE:
      return arches[1];
    case ZANBOLT_PADDLE_NARROW:
    case ZANBOLT_PADDLE_DUD_NARROW:
      return arches[2];
    case ZANBOLT_PADDLE_LASER:
    case ZANBOLT_PADDLE_HEAVY:
    case ZANBOLT_PADDLE_CURVE:
      return arches[3];
    default:
      return arches[0];
  }
}

// Keeps a ball from travelling nearly level or nearly upright. Angles are in degrees with y
// growing downward, so 90 is straight down and 270 straight up. Anything within 18 degrees of
// level or 6 of upright is pushed out on the side it already lies, so up stays up: 185 with a draw
// of 4 becomes 200. Expects a normalised angle, because no test matches 360.
double ZanboltState::AvoidAxes(double a) {
  // Each test sees the value the tests before it left.
  if (a >= 180 && a < 198) a = 198 + Draw(18) / 2.0;
  if (a > 162 && a < 180) a = 162 - Draw(18) / 2.0;
  if (a >= 0 && a < 18) a = 18 + Draw(18) / 2.0;
  if (a > 342 && a < 360) a = 342 - Draw(18) / 2.0;
  if (a >= 90 && a < 96) a = 96 + Draw(6);
  if (a > 84 && a < 90) a = 84 - Draw(6);
  if (a >= 270 && a < 276) a = 276 + Draw(6);
  if (a > 264 && a < 270) a = 264 - Draw(6);
  return a;
}

// The result always lies above 180, so the ball rises. A downward angle is replaced by a nearly
// level one on the same side, which AvoidAxes then lifts out of the level band: 60 becomes 359 and
// then at most 342. StepBallOnce depends on this to stop testing the paddle after a bounce.
double ZanboltState::ForceUpward(double a) {
  if (a < 90)
    a = 359;
  else if (a < 180)
    a = 181;
  return AvoidAxes(a);
}

// Overwrites slot 0 without looking at what it holds. The ball starts at mid-height, or 23 below
// the lowest block near the centre if that is lower, so it does not begin among the blocks.
void ZanboltState::ServeBall() {
  ZanboltWorldState& w = World();
  ZanboltBall& ball = w.balls[0];
  ball.state = ZANBOLT_BALLSTATE_MOVING;
  ball.kind = ZANBOLT_BALL_NORMAL;
  ball.radius = 5;
  ball.x = (w.left + w.right) / 2;
  ball.y = std::max((w.top + w.bottom) / 2, GetLowestBlockBottomNearCentre() + 23);
  ball.flashTicks = ball.dudHits = ball.ageTicks = 0;
  ball.drift = 0;
  double angle;
  // The serve goes downward, and directions within 10 degrees of straight down are drawn again, so
  // the ball does not simply drop onto the middle.
  do {
    angle = AvoidAxes(NormalizeAngle(90 + Jitter(60)));
  } while (angle > 80 && angle < 100);
  ball.angle = angle;
}

void ZanboltState::MovePaddle() {
  ZanboltWorldState& w = World();
  ZanboltPaddle& paddle = w.paddle;
  // Controller 1 reaches its target in effect at once; any other controller moves the paddle at
  // most 30 a tick.
  const double maxStep = gameState.controller == 1 ? 10000 : 30;
  const double dx = std::clamp(paddle.targetX - paddle.x, -maxStep, maxStep);
  paddle.x += dx;
  // Held balls take the same clamped dx as the paddle, which keeps each one at the spot on the
  // arch where it was caught.
  for (ZanboltBall& ball : w.balls)
    if (ball.state == ZANBOLT_BALLSTATE_HELD) ball.x += dx;
  // The lag point follows the same target but is limited to 30 a tick for every controller. Drift
  // is half its movement, so it stays within 15 either way even when the paddle itself jumps
  // across the field.
  const double d = std::clamp(paddle.targetX - paddle.lagX, -30.0, 30.0);
  paddle.lagX += d;
  // Drift is set afresh for every valid ball on each call. A contact that clears it therefore
  // straightens a curve ball only until the next paddle move.
  for (ZanboltBall& ball : w.balls)
    if (ball.IsValid())
      ball.drift =
          paddle.mode == ZANBOLT_PADDLE_CURVE && ball.kind == ZANBOLT_BALL_CURVE ? d / 2 : 0;
}

void ZanboltState::StepBalls() {
  ZanboltWorldState& w = World();
  if (w.paddle.mode == ZANBOLT_PADDLE_CATCH) {
    int32_t held = 0;
    for (const ZanboltBall& ball : w.balls) held += ball.state == ZANBOLT_BALLSTATE_HELD;
    // The paddle holds one ball at a time: catching a second releases both. The cooldown of 8
    // makes MeetPaddle bounce them instead of catching them again at once.
    if (held > 1) {
      host_.QueueSound(ZANBOLT_SOUND_RELEASE);
      for (ZanboltBall& ball : w.balls)
        if (ball.state == ZANBOLT_BALLSTATE_HELD) ball.state = ZANBOLT_BALLSTATE_MOVING;
      w.paddle.catchCooldown = 8;
    }
  }
  // Slots are stepped in order, so a ball split off into a later slot already travels in this
  // tick, while one placed in an earlier slot waits for the next.
  for (int32_t i = 0; i < ZANBOLT_MAX_BALLS; ++i) StepBall(i);
  AccelerateBalls();
}

void ZanboltState::StepBall(int32_t i) {
  ZanboltWorldState& w = World();
  ZanboltBall& ball = w.balls[i];
  if (!ball.IsValid()) return;
  // Age counts held and captured ticks too, since it comes before the early returns; it stops at
  // the largest value instead of overflowing.
  if (ball.ageTicks < INT32_MAX) ++ball.ageTicks;
  // Heavy and curve balls last only as long as the paddle keeps the matching mode. The check runs
  // before any movement, so damage and drift in this tick already follow the new kind.
  if (ball.kind == ZANBOLT_BALL_HEAVY && w.paddle.mode != ZANBOLT_PADDLE_HEAVY)
    ball.kind = ZANBOLT_BALL_NORMAL;
  if (ball.kind == ZANBOLT_BALL_CURVE && w.paddle.mode != ZANBOLT_PADDLE_CURVE)
    ball.kind = ZANBOLT_BALL_NORMAL;
  // A held ball is let go as soon as the paddle leaves catch mode, and it travels its full
  // distance in the same tick.
  if (ball.state == ZANBOLT_BALLSTATE_HELD) {
    if (w.paddle.mode == ZANBOLT_PADDLE_CATCH) return;
    ball.state = ZANBOLT_BALLSTATE_MOVING;
  }
  if (ball.state == ZANBOLT_BALLSTATE_CAPTURED) return;
  // Cooldowns are kept per object and per ball slot, and count down once a tick. Held and captured
  // balls have returned above, so their cooldowns stand still until they move again.
  for (ZanboltBlock& block : w.blocks)
    if (block.IsInUse() && block.ballCooldown[i] > 0) --block.ballCooldown[i];
  for (ZanboltObstacle& o : w.obstacles)
    if (o.IsValid() && o.ballCooldown[i] > 0) --o.ballCooldown[i];

  // Only blocks within this tick's reach can be met: the ball travels at most its speed plus
  // its curve's drift. Hidden halves count, as they may be revealed during the tick.
  double remaining = w.ballSpeed;
  const double reach = remaining + std::fabs(ball.drift) + ball.radius + 1;
  std::array<int16_t, ZANBOLT_MAX_BLOCKS> candidates;
  int32_t candidateCount = 0;
  for (int32_t b = 0; b < ZANBOLT_MAX_BLOCKS; ++b) {
    const ZanboltBlock& block = w.blocks[b];
    if (!block.IsInUse()) continue;
    const double limit = reach + ZanboltBlock::GetOutlineReach(block.type);
    const double dx = block.x - ball.x, dy = block.y - ball.y;
    if (dx * dx + dy * dy <= limit * limit) candidates[size_t(candidateCount++)] = int16_t(b);
  }
  // Each pass spends part of the tick's travel, and being caught, captured or lost ends the loop
  // early. The one pass that may spend nothing is a paddle overlap, which leaves the ball held or
  // rising, so it can't repeat.
  while (ball.state == ZANBOLT_BALLSTATE_MOVING && remaining > kLeftToTravel)
    StepBallOnce(i, remaining, candidates.data(), candidateCount);
}

void ZanboltState::StepBallOnce(int32_t i, double& remaining, const int16_t* candidates,
                                int32_t candidateCount) {
  ZanboltWorldState& w = World();
  ZanboltBall& ball = w.balls[i];
  const double r = ball.radius;
  double step = std::min(remaining, kSubStep);
  const double a = DegreesToRadians(ball.angle);
  // The curve acts only on a rising ball; one on its way down flies straight.
  const bool curving = ball.kind == ZANBOLT_BALL_CURVE && a > ZANBOLT_PI;
  if (curving) {
    // Sideways movement in a sub-step is limited to 0.25 as well. At speed 5 and drift 15 a step
    // of 0.25 would push the ball 0.75 sideways, so the step becomes 5 * 0.25 / 15, about 0.083.
    if (ball.drift > kLeftToTravel && (step / w.ballSpeed) * ball.drift > 0.25)
      step = w.ballSpeed * 0.25 / ball.drift;
    else if (ball.drift < -kLeftToTravel && (step / w.ballSpeed) * -ball.drift > 0.25)
      step = w.ballSpeed * 0.25 / -ball.drift;
  }
  const ZanboltPoint old{ball.x, ball.y};
  const double cosA = std::cos(a), sinA = std::sin(a);
  // Always measured from the old position, so the step can be shortened several times in one
  // search without errors adding up. Change step and p together: the later tests read both.
  const auto advance = [&](double s) {
    ZanboltPoint p{old.x + s * cosA, old.y + s * sinA};
    if (curving) {
      // A curve ball moving up is pushed sideways; at a wall it is put just past it, so that the
      // wall test below meets it.
      p.x += ball.drift * s / w.ballSpeed;
      if (p.x - r <= w.left) p.x = w.left - 0.01 + r;
      if (p.x + r >= w.right) p.x = w.right + 0.01 - r;
    }
    return p;
  };
  ZanboltPoint p = advance(step);

  // The contact search: each later contact replaces an earlier one, so walls win over the paddle,
  // the paddle over obstacles and obstacles over blocks.
  Contact contact;
  // A closed outline at (cx, cy): a segment within reach is a contact; without a cooldown for
  // this ball the step is shortened to where the ball meets it.
  const auto searchOutline = [&](ContactKind kind, int32_t index, const ZanboltPolygon& outline,
                                 double cx, double cy, int32_t cooldown, double shortest) {
    ZanboltSegment segment;
    double newDistance = 0;
    for (int32_t s = 0; s < outline.count; ++s) {
      if (!outline.SegmentWithin(s, cx, cy, p, r, segment, newDistance)) continue;
      contact = {kind, index, segment, &outline};
      if (cooldown != 0) break;
      const double oldDistance = segment.DistanceToPoint(old);
      // The ball is already moving away from this segment. The contact still counts, but there is
      // no meeting point ahead to shorten the step to.
      if (oldDistance - newDistance < 0) break;
      // With equal distances the ball moves along the segment: the step stays as it is.
      if (oldDistance > newDistance) {
        step = ShortenStep(step, oldDistance, newDistance, r, shortest);
        p = advance(step);
      }
    }
  };
  for (int32_t k = 0; k < candidateCount; ++k) {
    const int32_t b = candidates[k];
    const ZanboltBlock& block = w.blocks[b];
    // Presence is asked again in every sub-step, because the candidate list was made once for the
    // tick and also holds blocks that are in use but not present.
    if (!block.IsPresent() || !block.BoundsTouchCircle(old.x, old.y, r)) continue;
    searchOutline(ContactKind::kBlock, b, block.GetPolygon(), block.x, block.y,
                  block.ballCooldown[i], kShortestBlockStep);
  }
  for (int32_t o = 0; o < ZANBOLT_MAX_OBSTACLES; ++o) {
    const ZanboltObstacle& obstacle = w.obstacles[o];
    if (!obstacle.IsSolid() || !obstacle.OuterBoxTouchesCircle(old.x, old.y, r)) continue;
    searchOutline(ContactKind::kObstacle, o, ZanboltObstacle::GetPolygon(obstacle.kind), obstacle.x,
                  obstacle.y, obstacle.ballCooldown[i], kShortestObstacleStep);
  }
  const ZanboltPaddle& paddle = w.paddle;
  // Only a ball that is not rising can meet the paddle, so a ball just bounced passes out through
  // the arch freely.
  if (ball.angle <= 180 && paddle.y - 50 < old.y) {
    // The paddle moved this tick and may have landed on the ball: an overlap meets it where it
    // is, and the closest overlap wins.
    const ZanboltPolygon& arch = ZanboltPaddle::GetPolygon(paddle.mode);
    bool overlap = false;
    double overlapDistance = 0;
    // The arch is open, so the segment from the last point back to the first is left out, unlike
    // in the closed outlines above.
    for (int32_t s = 0; s + 1 < arch.count; ++s) {
      ZanboltSegment segment = arch.GetSegment(s);
      segment.Translate(paddle.x, paddle.y);
      if (!segment.BoxContains(p, r)) continue;
      const double oldDistance = segment.DistanceToPoint(old);
      if (oldDistance < r) {
        // On equal distances the later segment wins. Step 0 leaves the ball where it was and
        // spends none of the tick's travel; the bounce then uses it.
        if (!overlap || !(overlapDistance < oldDistance)) {
          contact = {ContactKind::kPaddle, -1, segment, nullptr};
          step = 0;
          p = old;
          overlap = true;
          overlapDistance = oldDistance;
        }
        continue;
      }
      // Once the ball overlaps the arch, segments it would merely reach by moving no longer
      // matter.
      if (overlap) continue;
      const double newDistance = segment.DistanceToPoint(p);
      if (newDistance < r) {
        contact = {ContactKind::kPaddle, -1, segment, nullptr};
        step = ShortenStep(step, oldDistance, newDistance, r, kShortestPaddleStep);
        p = advance(step);
      }
    }
  }
  // Walls; a ball past a wall is drawn back along its path to where it met it.
  if (p.y - r <= w.top && ball.angle >= 180) {
    contact = {ContactKind::kTop, -1, {}, nullptr};
    const double travel = -sinA * step;
    if (p.y - r < w.top && travel > 0) {
      step = std::max(std::min(kShortestWallStep, step), step * (1 - (w.top - (p.y - r)) / travel));
      p = advance(step);
    }
  }
  if (p.x - r <= w.left && ball.angle >= 90 && ball.angle <= 270) {
    contact = {ContactKind::kLeft, -1, {}, nullptr};
    const double travel = -cosA * step;
    if (p.x - r < w.left && travel > 0) {
      step =
          std::max(std::min(kShortestWallStep, step), step * (1 - (w.left - (p.x - r)) / travel));
      p = advance(step);
    }
  }
  if (p.x + r >= w.right && (ball.angle >= 270 || ball.angle <= 90)) {
    contact = {ContactKind::kRight, -1, {}, nullptr};
    const double travel = cosA * step;
    if (p.x + r > w.right && travel > 0) {
      step =
          std::max(std::min(kShortestWallStep, step), step * (1 - ((p.x + r) - w.right) / travel));
      p = advance(step);
    }
  }
  // Tested last and without regard to direction, so reaching the bottom beats any other contact of
  // the same sub-step, the paddle's included.
  if (p.y + r >= w.bottom) contact = {ContactKind::kBottom, -1, {}, nullptr};

  if (contact.kind != ContactKind::kNone) {
    ball.flashTicks = 5;
    ball.drift = 0;
  }
  switch (contact.kind) {
    case ContactKind::kNone:
      break;
    case ContactKind::kBlock: {
      ZanboltBlock& block = w.blocks[contact.index];
      const int32_t cooldown = block.ballCooldown[i];
      // Only a first meeting does damage; the cooldown keeps the many sub-steps spent touching one
      // block from each counting as a hit.
      if (block.IsIntact() && cooldown == 0) {
        // Comes before the damage is worked out, so the hit that uses up a dud ball's last count
        // already does the normal damage of 1.
        LoseDudHit(ball);
        const int32_t damage = ball.kind == ZANBOLT_BALL_FIRE    ? 99
                               : ball.kind == ZANBOLT_BALL_DUD   ? 0
                               : ball.kind == ZANBOLT_BALL_HEAVY ? 3
                                                                 : 1;
        HitBlock(contact.index, damage, true);
      }
      // A fire ball burns straight on through blocks and turns only at the indestructible ones.
      if (ball.kind != ZANBOLT_BALL_FIRE ||
          ZanboltBlock::GetBlockClass(block.type) == ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE)
        BounceOff(i, cooldown, ZanboltBlock::GetBounceJitter(block.type), contact.segment,
                  *contact.outline, {block.x, block.y}, p);
      // The value 5 has a meaning of its own: BounceOff reads it as a contact made earlier in this
      // same tick. The count falls to 4 before the next tick's movement.
      block.ballCooldown[i] = std::max(block.ballCooldown[i], 5);
      break;
    }
    case ContactKind::kObstacle: {
      ZanboltObstacle& obstacle = w.obstacles[contact.index];
      const int32_t cooldown = obstacle.ballCooldown[i];
      const bool spaceEffect = obstacle.GetCategory() == ZANBOLT_OBSTACLECATEGORY_SPACE_EFFECT;
      if (cooldown == 0) {
        // Capture puts the ball at the centre and draws the direction it will have afterwards. The
        // swallowing state then lets AnimateSpaceEffect carry the obstacle through its further
        // states. During a cooldown the ball is neither captured nor bounced, so it can leave.
        if (spaceEffect) {
          ball.state = ZANBOLT_BALLSTATE_CAPTURED;
          p = {obstacle.x, obstacle.y};
          ball.angle = AvoidAxes(Draw(360));
          obstacle.state = ZANBOLT_OBSTACLESTATE_SWALLOWING;
        } else {
          LoseDudHit(ball);
          const int32_t damage = ball.kind == ZANBOLT_BALL_DUD     ? 0
                                 : ball.kind == ZANBOLT_BALL_HEAVY ? 3
                                                                   : 1;
          HitObstacle(contact.index, damage, true);
        }
      }
      // A fire ball is not turned by the contact that does the damage. If the obstacle is still
      // solid, the next sub-step finds a cooldown of 5 and goes through BounceOff.
      if (!spaceEffect && !(ball.kind == ZANBOLT_BALL_FIRE && cooldown == 0))
        BounceOff(i, cooldown, obstacle.GetBounceJitter(), contact.segment, *contact.outline,
                  {obstacle.x, obstacle.y}, p);
      // A longer time without damage (a creature just released) is not cut short by a contact.
      obstacle.ballCooldown[i] = std::max(obstacle.ballCooldown[i], 5);
      break;
    }
    case ContactKind::kPaddle:
      MeetPaddle(i, contact.segment, old);
      break;
    case ContactKind::kBottom:
      // The slot is empty from here on, so the return must skip the position update and the
      // assertion below.
      LoseBall(i);
      return;
    case ContactKind::kTop:
    case ContactKind::kLeft:
    case ContactKind::kRight: {
      host_.SetMinorSound(ZANBOLT_SOUND_WALL);
      LoseDudHit(ball);
      // The top is a level line and the sides are upright ones, given as the angle to mirror
      // about.
      const double line = contact.kind == ContactKind::kTop ? 0 : 90;
      const double reflected = ReflectAngle(line, ball.angle);
      ball.angle = AvoidAxes(NormalizeAngle(reflected + Jitter(WallJitter(GetSector(w.level)))));
      break;
    }
  }
  VASSERT(ball.IsValid());
  ball.x = p.x;
  ball.y = p.y;
  // Only the distance really travelled is spent; the rest of the tick continues from here with the
  // new angle.
  remaining -= step;
}

// Chooses the new angle by cooldown: 0 is a fresh bounce, 5 a contact already handled in this
// tick, which keeps its angle, and any other value a ball still inside, which is driven out. The
// last test applies to all three.
void ZanboltState::BounceOff(int32_t i, int32_t cooldown, int32_t jitter,
                             const ZanboltSegment& segment, const ZanboltPolygon& outline,
                             ZanboltPoint centre, ZanboltPoint position) {
  ZanboltBall& ball = World().balls[i];
  double angle = ball.angle;
  if (cooldown == 0) {
    // First met: a mirror bounce, roughened unless it nearly turns the ball round.
    angle = ReflectAngle(segment.GetAngle180(), ball.angle);
    if (ZanboltAngle{angle}.AbsDifference(ball.angle) < 150) angle += Jitter(std::min(jitter, 60));
  } else if (cooldown != 5) {
    // Met again while still inside from a recent contact (or released inside it): straight away
    // from the object's centre.
    angle = ZanboltSegment{centre.x, centre.y, position.x, position.y}.GetAngle360() +
            Jitter(std::min(2 * jitter, 60));
  }
  angle = AvoidAxes(NormalizeAngle(angle));
  // Whatever the roughening, a ball never leaves a contact heading into the side it touched: with
  // the angle kept for the rest of the tick it could otherwise be carried through the object.
  const double outwardX =
      outline.SignedArea2() > 0 ? segment.y2 - segment.y1 : segment.y1 - segment.y2;
  const double outwardY =
      outline.SignedArea2() > 0 ? segment.x1 - segment.x2 : segment.x2 - segment.x1;
  const double radians = DegreesToRadians(angle);
  if (std::cos(radians) * outwardX + std::sin(radians) * outwardY < 0)
    angle = ReflectAngle(segment.GetAngle180(), angle);
  ball.angle = angle;
}

void ZanboltState::LoseDudHit(ZanboltBall& ball) {
  if (ball.kind != ZANBOLT_BALL_DUD) return;
  if (ball.dudHits > 0) --ball.dudHits;
  if (ball.dudHits == 0) ball.kind = ZANBOLT_BALL_NORMAL;
}

void ZanboltState::MeetPaddle(int32_t i, const ZanboltSegment& segment, ZanboltPoint old) {
  ZanboltWorldState& w = World();
  ZanboltBall& ball = w.balls[i];
  ZanboltPaddle& paddle = w.paddle;
  host_.QueueSound(ZANBOLT_SOUND_PADDLE);
  LoseDudHit(ball);
  // With catch mode and a cooldown still running neither branch applies, and the ball bounces as
  // usual. Outside catch mode each contact sets a cooldown of 5, so a paddle that has just gained
  // catch mode does not grab the ball it has just struck.
  if (paddle.mode == ZANBOLT_PADDLE_CATCH && paddle.catchCooldown == 0) {
    host_.QueueSound(ZANBOLT_SOUND_CATCH);
    ball.state = ZANBOLT_BALLSTATE_HELD;
    // The direction kept for the release is square to the touched segment, turned to point up. The
    // segment from (-6, -11) to (0, -12) lies at about 350.5; adding 90 gives 80.5, and adding 180
    // gives 260.5, up and slightly left.
    double angle = NormalizeAngle(segment.GetAngle360() + 90 + Jitter(5));
    if (angle < 180) angle += 180;
    ball.angle = ForceUpward(angle);
  } else if (paddle.mode != ZANBOLT_PADDLE_CATCH) {
    paddle.catchCooldown = 5;
  }
  if (ball.state != ZANBOLT_BALLSTATE_HELD)
    ball.angle =
        ForceUpward(NormalizeAngle(ReflectAngle(segment.GetAngle180(), ball.angle) + Jitter(10)));
  // Fire ends at the paddle. It has to be cleared before the switch below, where a paddle in fire
  // mode lights the ball again.
  if (ball.kind == ZANBOLT_BALL_FIRE) ball.kind = ZANBOLT_BALL_NORMAL;
  LoseDudHit(ball);

  // The paddle's one-shot powers are spent on this ball.
  const int32_t spent = paddle.mode;
  int32_t after = spent;
  switch (spent) {
    case ZANBOLT_PADDLE_SPLIT:
      // One twin turns each way from the bounced ball, and a full ball table simply yields fewer.
      // The sum of three draws makes middling turns likelier than very small or very large ones.
      for (int32_t copy = 0; copy < 2; ++copy) {
        int32_t slot = 0;
        while (slot < ZANBOLT_MAX_BALLS && w.balls[slot].IsValid()) ++slot;
        if (slot == ZANBOLT_MAX_BALLS) break;
        int32_t turn = Draw(20);
        turn += Draw(20);
        turn += Draw(20);
        ZanboltBall twin = ball;
        twin.x = old.x;
        twin.y = old.y;
        twin.angle = ForceUpward(NormalizeAngle(ball.angle + (copy == 0 ? turn : -turn)));
        w.balls[slot] = twin;
      }
      after = ZANBOLT_PADDLE_NORMAL;
      break;
    case ZANBOLT_PADDLE_FIRE:
      ball.kind = ZANBOLT_BALL_FIRE;
      after = ZANBOLT_PADDLE_NORMAL;
      break;
    case ZANBOLT_PADDLE_DUD:
    case ZANBOLT_PADDLE_DUD_WIDE:
    case ZANBOLT_PADDLE_DUD_NARROW:
      ball.kind = ZANBOLT_BALL_DUD;
      // Added to any count still left, so a dud ball with 10 to go gets 35. LoseDudHit uses the
      // count up at walls, blocks, creatures and the paddle.
      ball.dudHits += 25;
      after = spent == ZANBOLT_PADDLE_DUD_WIDE     ? ZANBOLT_PADDLE_WIDE
              : spent == ZANBOLT_PADDLE_DUD_NARROW ? ZANBOLT_PADDLE_NARROW
                                                   : ZANBOLT_PADDLE_NORMAL;
      break;
    // Heavy and curve are not used up: the paddle keeps its mode and gives the power to every ball
    // it meets.
    case ZANBOLT_PADDLE_HEAVY:
      ball.kind = ZANBOLT_BALL_HEAVY;
      break;
    case ZANBOLT_PADDLE_CURVE:
      ball.kind = ZANBOLT_BALL_CURVE;
      break;
    default:
      break;
  }
  if (after != spent) {
    paddle.mode = after;
    paddle.shownMode = spent;
    paddle.changeTicks = 6;
  }
}

void ZanboltState::LoseBall(int32_t i) {
  ZanboltWorldState& w = World();
  // The slot must be emptied before the count, or the lost ball would count as still in play. Only
  // the last ball costs a life and resets the paddle and the speed.
  w.balls[i].state = ZANBOLT_BALLSTATE_NONE;
  if (CountBalls() != 0) return;
  if (gameState.lives > 0) --gameState.lives;
  w.paddle.changeTicks = 3;
  // Must be read before the mode is reset, or the form being left would be lost.
  w.paddle.shownMode = w.paddle.mode;
  w.paddle.mode = ZANBOLT_PADDLE_NORMAL;
  host_.QueueSound(ZANBOLT_SOUND_BALL_LOST);
  SetLevelSpeed(false);
  EnterWindDown(ZANBOLT_WIND_DOWN_TICKS);
}

// At level index 10 with one sector done the speed is 4 + 1.5 + 0.75 = 6.25, which skill 2 keeps
// and skill 1 cuts to 5.5; skill 0 always gets 4. The cap comes last, so even a faster speed that
// was to be kept is cut to it.
void ZanboltState::SetLevelSpeed(bool keepFaster) {
  ZanboltWorldState& w = World();
  double speed = std::clamp(4 + 0.15 * LevelIndex() + 0.75 * CountSectorsDone(), 4.0, 20.0);
  if (keepFaster) speed = std::max(speed, w.ballSpeed);
  static constexpr double kCaps[3] = {4.0, 5.5, 7.0};
  w.ballSpeed = std::min(speed, kCaps[std::clamp(gameState.skill, 0, 2)]);
}

// Runs once a tick for the speed all balls share, and the gain shrinks at each threshold. At skill
// 0 it takes about 1000 ticks from 4 to 5, another 1000 to 5.5 and 2000 more to 6, and then the
// speed barely grows.
void ZanboltState::AccelerateBalls() {
  static constexpr double kFirst[3] = {5.0, 5.5, 6.0};
  static constexpr double kSecond[3] = {5.5, 6.75, 8.0};
  static constexpr double kThird[3] = {6.0, 8.0, 10.0};
  const int32_t skill = std::clamp(gameState.skill, 0, 2);
  double& speed = World().ballSpeed;
  if (speed < kFirst[skill])
    speed += 0.001;
  else if (speed < kSecond[skill])
    speed += 0.0005;
  else if (speed < kThird[skill])
    speed += 0.00025;
  else
    speed += 0.00001;
  speed = std::min(speed, 20.0);
}

// The fixed 1.5 is the larger gain below 15, the tenth above it: 5 becomes 6.5 and 16 becomes
// 17.6. The skill caps of SetLevelSpeed do not apply here, only the limit of 20.
void ZanboltState::SpeedUpPill() {
  double& speed = World().ballSpeed;
  speed = std::min(20.0, std::max(speed * 1.1, speed + 1.5));
}

// Takes the larger cut, which is 1.5 below 7.5 and a fifth above it: 10 becomes 8, while 5 would
// become 3.5 and is held at 4.
void ZanboltState::SlowDownPill() {
  double& speed = World().ballSpeed;
  speed = std::max(4.0, std::min(speed * 0.8, speed - 1.5));
}
