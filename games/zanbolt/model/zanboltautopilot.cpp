#include "games/zanbolt/model/zanboltautopilot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The paddle's surface lies about this far above its centre.
constexpr double kPaddleTop = 12;
// A new block to aim at every so many ticks of a ball's life, so that no bounce loop lasts.
constexpr int32_t kAimTicks = 420;

// The x at which a straight path reaches the line, folded between the side walls.
double Fold(double x, double low, double high) {
  const double span = high - low;
  if (span <= 0) return low;
  double u = std::fmod(x - low, 2 * span);
  if (u < 0) u += 2 * span;
  return low + (u > span ? 2 * span - u : u);
}

bool IsGoodPill(int32_t kind) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
      return true;
    default:
      return false;
  }
}

// The present block the bounce should go for: one of those still to break, changing as the
// ball ages.
const ZanboltBlock* AimBlock(const ZanboltState& state, int32_t ballAge) {
  const ZanboltWorldState& w = state.gameState.worldState;
  int32_t count = 0;
  for (const ZanboltBlock& block : w.blocks)
    count += block.IsPresent() && ZanboltBlock::GetObstacleKind(block.type) == 0 &&
             ZanboltBlock::GetBlockClass(block.type) != ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE;
  if (count == 0) return nullptr;
  int32_t pick = (ballAge / kAimTicks) % count;
  for (const ZanboltBlock& block : w.blocks) {
    if (!block.IsPresent() || ZanboltBlock::GetObstacleKind(block.type) != 0 ||
        ZanboltBlock::GetBlockClass(block.type) == ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE)
      continue;
    if (pick-- == 0) return &block;
  }
  return nullptr;
}

// The segment from (x1, y1) to (x2, y2) passes through the box.
bool SegmentMeetsBox(double x1, double y1, double x2, double y2, double left, double top,
                     double right, double bottom) {
  double from = 0, to = 1;
  const double d[2] = {x2 - x1, y2 - y1}, p[2] = {x1, y1}, low[2] = {left, top},
               high[2] = {right, bottom};
  for (int axis = 0; axis < 2; ++axis) {
    if (std::fabs(d[axis]) < 1e-9) {
      if (p[axis] < low[axis] || p[axis] > high[axis]) return false;
      continue;
    }
    double t1 = (low[axis] - p[axis]) / d[axis], t2 = (high[axis] - p[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    from = std::max(from, t1);
    to = std::min(to, t2);
    if (from > to) return false;
  }
  return true;
}

// The blocks that never break, each box widened by the ball's radius.
struct Walls {
  int32_t count = 0;
  std::array<std::array<double, 4>, ZANBOLT_MAX_BLOCKS> boxes{};  // left, top, right, bottom
};

Walls FindWalls(const ZanboltWorldState& w, double radius) {
  Walls walls;
  for (const ZanboltBlock& block : w.blocks)
    if (block.IsPresent() &&
        ZanboltBlock::GetBlockClass(block.type) == ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE)
      walls.boxes[size_t(walls.count++)] = {block.boundLeft - radius, block.boundTop - radius,
                                            block.boundRight + radius, block.boundBottom + radius};
  return walls;
}

// A rising straight path from (x, y) at angle a, bounced between the side walls, reaches the
// height of the aim without crossing a block that never breaks; it tells where it arrives.
bool ReachesClear(const ZanboltWorldState& w, const Walls& walls, double x, double y, double a,
                  double aimY, double radius, double& arrivalX) {
  const double low = w.left + radius, high = w.right - radius;
  double dx = std::cos(a);
  const double dy = std::sin(a);
  for (;;) {
    const double toAim = (aimY - y) / dy;
    const double toWall = dx > 0 ? (high - x) / dx : dx < 0 ? (low - x) / dx : 1e9;
    const double t = std::max(0.0, std::min(toAim, toWall));
    const double nx = x + dx * t, ny = y + dy * t;
    for (int32_t i = 0; i < walls.count; ++i) {
      const auto& box = walls.boxes[size_t(i)];
      if (SegmentMeetsBox(x, y, nx, ny, box[0], box[1], box[2], box[3])) return false;
    }
    x = nx;
    y = ny;
    if (toAim <= toWall) {
      arrivalX = x;
      return true;
    }
    dx = -dx;
  }
}

// Where on the arch to meet a ball coming down at `angle` so that its bounce reaches the aim:
// each point of the arch is tried with the bounce it gives without the rules' random turn, and
// the one whose path, clear of the blocks that never break, passes nearest to the aim's centre
// wins; a path that some such block stops counts only when no path is clear.
double AimOffset(const ZanboltWorldState& w, const ZanboltPolygon& arch, double angle,
                 double landingX, double lineY, const ZanboltBlock& aim, double radius) {
  constexpr int32_t kTries = 41;
  constexpr double kBlockedPenalty = 1e6;
  const double reach = 0.8 * arch.points[size_t(arch.count - 1)].x;
  const Walls walls = FindWalls(w, radius);
  double best = 0, bestMiss = 1e9;
  for (int32_t i = 0; i < kTries; ++i) {
    const double offset = -reach + 2 * reach * i / (kTries - 1);
    int32_t s = 0;
    while (s < arch.count - 2 && arch.points[size_t(s + 1)].x < offset) ++s;
    const double bounce = ReflectAngle(arch.GetSegment(s).GetAngle180(), angle);
    if (bounce <= 180) continue;
    const double a = DegreesToRadians(bounce);
    double x = 0, miss = 0;
    if (ReachesClear(w, walls, landingX, lineY, a, aim.y, radius, x)) {
      miss = std::fabs(x - aim.x);
    } else {
      const double rise = lineY - aim.y;
      miss = kBlockedPenalty + std::fabs(Fold(landingX + std::cos(a) * rise / -std::sin(a),
                                              w.left + radius, w.right - radius) -
                                         aim.x);
    }
    if (miss < bestMiss) {
      bestMiss = miss;
      best = offset;
    }
  }
  return best;
}

}  // namespace

void DriveZanboltAutopilot(ZanboltState& state) {
  ZanboltWorldState& w = state.gameState.worldState;
  ZanboltPaddle& paddle = w.paddle;
  if (w.phase != ZANBOLT_PHASE_PLAY) return;
  if (w.timer >= 16) state.Fire();

  const ZanboltPolygon& arch = ZanboltPaddle::GetPolygon(paddle.mode);
  const double lineY = paddle.y - kPaddleTop;
  // The ball that reaches the paddle first.
  const ZanboltBall* threat = nullptr;
  double threatTicks = 0, landingX = 0;
  bool held = false;
  for (const ZanboltBall& ball : w.balls) {
    held = held || ball.state == ZANBOLT_BALLSTATE_HELD;
    if (ball.state != ZANBOLT_BALLSTATE_MOVING) continue;
    const double a = DegreesToRadians(ball.angle);
    const double down = std::sin(a) * w.ballSpeed;
    if (down <= 0 || ball.y > lineY) continue;
    const double ticks = (lineY - ball.radius - ball.y) / down;
    if (threat && ticks >= threatTicks) continue;
    threat = &ball;
    threatTicks = ticks;
    landingX = Fold(ball.x + std::cos(a) * w.ballSpeed * ticks, w.left + ball.radius,
                    w.right - ball.radius);
  }

  double target = paddle.x;
  if (threat) {
    target = landingX;
    if (const ZanboltBlock* aim = AimBlock(state, threat->ageTicks))
      target -= AimOffset(w, arch, threat->angle, landingX, lineY, *aim, threat->radius);
  }
  // With time to spare, go for a good pill; with no ball coming down, stay under the lowest.
  const double reach = threat ? threatTicks * 30 : 1e9;
  bool chasing = false;
  for (const ZanboltPowerPill& pill : w.powerpills) {
    if (pill.state == 0 || !IsGoodPill(pill.kind) || pill.y < lineY - 200) continue;
    if (std::fabs(pill.x - paddle.x) + std::fabs(pill.x - target) < reach) {
      target = pill.x;
      chasing = true;
      break;
    }
  }
  if (!threat && !held && !chasing) {
    double lowest = -1;
    for (const ZanboltBall& ball : w.balls)
      if (ball.state == ZANBOLT_BALLSTATE_MOVING && ball.y > lowest) {
        lowest = ball.y;
        target = ball.x;
      }
  }
  paddle.targetX = std::clamp(target, state.GetPaddleMinX(), state.GetPaddleMaxX());
  paddle.targetY = ZANBOLT_PADDLE_Y;
  if (held || paddle.mode == ZANBOLT_PADDLE_LASER) state.Fire();
}
