// The obstacles' animation rules that change their state: walking creatures turn towards the
// facing they want, appearing, hopping, jumping and swallowing animations end, and two kinds move
// to new places. The display shows the cels; these rules run once per tick before the world step.
#include <algorithm>

#include "games/zanbolt/model/zanboltstate.h"
#include "gexlib/platform/debug.h"

namespace {

// The animation's cycle ends with this tick: the next tick starts cel 0 of `cels` cels of `length`
// ticks each.
bool Wraps(int32_t s, int32_t length, int32_t cels) {
  return ((s + 1) / length) % cels == 0;
}

int32_t Cel(int32_t s, int32_t length, int32_t cels) {
  return (s / length) % cels;
}

// Counter-clockwise when the wanted facing lies one to three steps below, else clockwise.
int32_t DefaultTurn(int32_t facing, int32_t wanted) {
  const int32_t below = (facing - wanted + 8) % 8;
  return below >= 1 && below <= 3 ? 7 : 1;
}

bool IsTurning(const ZanboltObstacle& o) {
  return o.state == ZANBOLT_OBSTACLESTATE_WALKING && o.wantedFacing >= 0 &&
         o.facing != o.wantedFacing;
}

}  // namespace

void ZanboltState::AdvanceObstacleAnimations() {
  for (ZanboltObstacle& o : World().obstacles) {
    if (!o.IsValid()) continue;
    switch (o.GetCategory()) {
      case ZANBOLT_OBSTACLECATEGORY_CREATURE:
        AnimateCreature(o);
        break;
      case ZANBOLT_OBSTACLECATEGORY_SPACE_EFFECT:
        AnimateSpaceEffect(o);
        break;
      default:
        break;
    }
  }
}

void ZanboltState::TurnFacing(ZanboltObstacle& o, int32_t period, int32_t direction) {
  if (o.stateTicks < period) return;
  o.stateTicks = 0;
  o.facing = (o.facing + direction) % 8;
}

void ZanboltState::AnimateCreature(ZanboltObstacle& o) {
  int32_t& s = o.stateTicks;
  const bool odd = o.facing % 2 != 0;
  switch (o.kind) {
    case 9:
      if (IsTurning(o)) TurnFacing(o, 6, DefaultTurn(o.facing, o.wantedFacing));
      break;
    case 10:
    case 12:
      if (o.state == ZANBOLT_OBSTACLESTATE_APPEARING) {
        // Kind 10 appears over 19 cels, kind 12 over 3, and then walks.
        const int32_t cels = o.kind == 10 ? 19 : 3;
        if (Cel(s, 6, cels) == cels - 1 && Wraps(s, 6, cels)) {
          s = 0;
          o.state = ZANBOLT_OBSTACLESTATE_WALKING;
        }
      } else if (IsTurning(o)) {
        TurnFacing(o, odd ? 12 : 6, DefaultTurn(o.facing, o.wantedFacing));
      }
      break;
    case 11:
      if (IsTurning(o)) {
        // It turns through the downward facings only.
        const bool counterClockwise =
            o.facing == 0 || (o.wantedFacing != 0 && o.wantedFacing < o.facing);
        VASSERT(o.facing != ZANBOLT_OBSTACLEFACING_NORTHWEST);
        VASSERT(o.facing != ZANBOLT_OBSTACLEFACING_NORTH);
        VASSERT(o.facing != ZANBOLT_OBSTACLEFACING_NORTHEAST);
        const bool slow = o.facing != 0 && o.facing != 4 && o.facing != 6;
        TurnFacing(o, slow ? 12 : 6, counterClockwise ? 7 : 1);
      }
      break;
    case 13:
      if (o.state == ZANBOLT_OBSTACLESTATE_APPEARING) {
        if (s + 1 > 56) {
          s = 0;
          o.state = ZANBOLT_OBSTACLESTATE_STANDING;
        }
      } else if (IsTurning(o)) {
        // Two facings a step: clockwise unless the wanted facing is below.
        TurnFacing(o, o.facing == ZANBOLT_OBSTACLEFACING_NORTH ? 12 : 6,
                   o.wantedFacing < o.facing ? 6 : 2);
      } else if ((o.state == ZANBOLT_OBSTACLESTATE_STANDING ||
                  o.state == ZANBOLT_OBSTACLESTATE_WALKING) &&
                 o.facing == o.wantedFacing) {
        if (o.facing == ZANBOLT_OBSTACLEFACING_NORTH || o.facing == ZANBOLT_OBSTACLEFACING_SOUTH) {
          // The hop: in its last cel it lands 30 up or down and then wants to walk on.
          if (Cel(s, 6, 7) == 6 && !Wraps(s, 6, 7)) {
            o.y += o.facing == ZANBOLT_OBSTACLEFACING_NORTH ? -30 : 30;
            o.wantedFacing = 4 * Draw(2);
          }
        } else if (o.facing == ZANBOLT_OBSTACLEFACING_LEFT && o.mirrored && (s + 1) / 6 > 3) {
          o.mirrored = 0;  // the look-around is over
        }
      }
      break;
    case 14:
      if (o.state == ZANBOLT_OBSTACLESTATE_JUMPING) {
        if (Cel(s, 6, 7) == 6 && Wraps(s, 6, 7)) {
          s = 0;
          o.state = ZANBOLT_OBSTACLESTATE_APPEARING;
          JumpAway(o);
        }
      } else if (o.state == ZANBOLT_OBSTACLESTATE_APPEARING) {
        // Its first appearance is longer than its reappearance after a jump.
        if (s + 1 > (o.mirrored ? 41 : 53)) {
          s = 0;
          o.state = ZANBOLT_OBSTACLESTATE_STANDING;
          o.mirrored = 1;
        }
      }
      break;
    default:
      break;
  }
}

void ZanboltState::AnimateSpaceEffect(ZanboltObstacle& o) {
  int32_t& s = o.stateTicks;
  const int32_t state = o.state;
  // Kind 7: opening 6 cels, open 8 cels, closing 8 cels; kind 8: 8, 8 and 14.
  const bool seven = o.kind == 7;
  if (state == ZANBOLT_OBSTACLESTATE_APPEARING || state == ZANBOLT_OBSTACLESTATE_CARRYING) {
    const int32_t cels = seven ? 6 : 8;
    if (state == ZANBOLT_OBSTACLESTATE_CARRYING && Cel(s, 3, cels) == cels - 1 &&
        Wraps(s, 3, cels)) {
      s = 0;
      o.state = ZANBOLT_OBSTACLESTATE_THROWING;
    }
  } else if (state == ZANBOLT_OBSTACLESTATE_VANISHING || state == ZANBOLT_OBSTACLESTATE_SWALLOWED) {
    const int32_t cels = seven ? 8 : 14;
    if (state == ZANBOLT_OBSTACLESTATE_SWALLOWED && Cel(s, 3, cels) == cels - 1 &&
        Wraps(s, 3, cels)) {
      s = 0;
      o.state = ZANBOLT_OBSTACLESTATE_CARRYING;
      if (seven)
        Teleport(o);
      else
        o.mirrored = !o.mirrored;
    }
  } else {
    // Kind 7 moves on at the end of its open cycle, kind 8 on the last tick of its first cel.
    const bool due =
        seven ? Cel(s, 3, 8) == 7 && Wraps(s, 3, 8) : Cel(s, 3, 8) == 0 && ((s + 1) / 3) % 8 == 1;
    if (due && state == ZANBOLT_OBSTACLESTATE_SWALLOWING) {
      s = 0;
      o.state = ZANBOLT_OBSTACLESTATE_SWALLOWED;
    } else if (due && state == ZANBOLT_OBSTACLESTATE_CLOSING) {
      s = 0;
      o.state = ZANBOLT_OBSTACLESTATE_VANISHING;
    }
  }
}

void ZanboltState::JumpAway(ZanboltObstacle& o) {
  const ZanboltWorldState& w = World();
  const double oldX = o.x, oldY = o.y;
  const double limit = std::max(GetLowestBlockBottom(), w.top + (w.bottom - w.top) / 2);
  for (int32_t attempt = 0; attempt < 20; ++attempt) {
    o.x = w.left + Draw(int32_t(w.right - w.left));
    o.y = w.top + Draw(int32_t(limit - w.top));
    if (ZanboltPoint{o.x, o.y}.DistanceTo({oldX, oldY}) > 75 && !TouchesBlock(o, true) &&
        !TouchesWall(o, true) && !TouchesObstacle(o, true))
      return;
  }
  o.x = oldX;
  o.y = oldY;
}

void ZanboltState::Teleport(ZanboltObstacle& o) {
  ZanboltWorldState& w = World();
  o.x = w.left + (Draw(71) * 0.01 + 0.15) * (w.right - w.left);
  const double low = GetLowestBlockBottom();
  o.y = low + (Draw(26) * 0.01 + 0.3) * (w.paddle.y - low);
  // The captured balls travel inside it.
  for (ZanboltBall& ball : w.balls)
    if (ball.state == ZANBOLT_BALLSTATE_CAPTURED) {
      ball.x = o.x;
      ball.y = o.y;
    }
}
