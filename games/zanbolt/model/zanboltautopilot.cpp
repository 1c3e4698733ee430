#include "games/zanbolt/model/zanboltautopilot.h"

#include <algorithm>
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

}  // namespace

void DriveZanboltAutopilot(ZanboltState& state) {
  ZanboltWorldState& w = state.gameState.worldState;
  ZanboltPaddle& paddle = w.paddle;
  if (w.phase != ZANBOLT_PHASE_PLAY) return;
  if (w.timer >= 16) state.Fire();

  const ZanboltPolygon& arch = ZanboltPaddle::GetPolygon(paddle.mode);
  const double halfWidth = arch.points[size_t(arch.count - 1)].x;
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
    if (const ZanboltBlock* aim = AimBlock(state, threat->ageTicks)) {
      // The right part of the arch sends a ball to the right: meet it off centre towards the aim.
      const double slope = (aim->x - landingX) / std::max(40.0, lineY - aim->y);
      target -= std::clamp(slope * halfWidth, -0.7 * halfWidth, 0.7 * halfWidth);
    }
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
