// What hits do to blocks (their state sequence, damage, spill-over, sounds and points), the power
// pills that broken blocks release and the paddle catches, and the paddle's laser shot.
#include <algorithm>
#include <cmath>

#include "games/zanbolt/model/zanboltstate.h"
#include "gexlib/platform/debug.h"

namespace {

// Subtracting steps from a double can leave a tiny rest instead of 0; without this tolerance that
// rest would cost one more sub-step.
constexpr double kLeftToFall = 0.000001;
constexpr double kPillSubStep = 0.5;
constexpr double kShotSubStep = 1;
constexpr double kShortestShotStep = 0.5;
// A hit passes its spare damage to blocks whose centres lie this near.
constexpr double kSpillReach = 60;

// The low-priority sound of one point of damage, by the level's sector.
int32_t SingleHitSound(int32_t sector, int32_t type, int32_t blockClass) {
  // Class 11 counts with the two-hit classes here, although HitBlock deals it a single sub-hit.
  // Class 10 never gets this far, since HitBlock gives it the no-damage sound.
  const bool twoHits = (blockClass >= 2 && blockClass <= 5) || blockClass == 11;
  const bool manyHits = blockClass >= 6 && blockClass <= 9;
  if (sector == 2) {
    switch (type) {
      case 3100:
        return 3601258;
      case 3104:
        return 3601259;
      case 3105:
        return 3601254;
      case 3106:
        return 3601257;
      case 3107:
        return 3601260;
      default:
        return 3601255;
    }
  }
  if (sector == 3) return twoHits ? 3601252 : manyHits ? 3601253 : 3601251;
  if (type >= 1200 && type <= 1222) return 3601007;
  return twoHits ? 3601004 : manyHits ? 3601005 : 3601003;
}

}  // namespace

// Deals damage in four stages: finish a running reaction, pick the sound, apply as many sub-hits
// as the block can still take, and hand the rest to SpillOver. The reaction has to finish first
// because only the intact states 1..4 can take a hit. If finishing it breaks the block, as with
// class 1 in state 5, the middle stages are skipped and the full damage spills over.
void ZanboltState::HitBlock(int32_t b, int32_t damage, bool withSound) {
  if (!VASSERT(b >= 0 && b < ZANBOLT_MAX_BLOCKS)) return;
  ZanboltBlock& block = World().blocks[b];
  // A reaction in progress finishes at once.
  while (block.IsPresent() && !block.IsIntact()) {
    const int32_t before = block.state;
    AdvanceBlockState(b, false);
    // An advance that leaves the state as it was would otherwise keep this loop running forever.
    if (block.state == before) break;
  }
  if (block.IsPresent()) {
    const int32_t blockClass = ZanboltBlock::GetBlockClass(block.type);
    const bool breakable = blockClass != ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE;
    if (withSound) {
      if (damage == 0 || !breakable) {
        host_.SetMinorSound(ZANBOLT_SOUND_NO_DAMAGE);
      } else if (block.obstacleKind == 0) {
        // Damage of 91 or more has its own sound, which is not queued again while it still plays.
        // It also skips the spill-over at the end.
        if (damage >= 91) {
          if (!host_.IsSoundPlaying(ZANBOLT_SOUND_FIRE_HIT))
            host_.QueueSound(ZANBOLT_SOUND_FIRE_HIT);
        } else if (damage >= 2) {
          host_.QueueSound(ZANBOLT_SOUND_HEAVY_HIT);
        } else {
          host_.SetMinorSound(SingleHitSound(GetSector(World().level), block.type, blockClass));
        }
      } else if ((block.type == 2500 || block.type == 2501) && block.state == 1 && damage < 2) {
        host_.SetMinorSound(3601004);
      } else {
        host_.QueueSound(ZANBOLT_SOUND_RELEASER_HIT);
      }
    }
    // Zero damage only flashes the block: no score, no change to hits and nothing to spill.
    if (damage == 0) {
      AdvanceBlockState(b, true);
      return;
    }
    // The sub-hits this damage deals at once.
    int32_t n = 1;
    if (!breakable) {
      // An indestructible block absorbs damage below 91 completely, and each point raises hits, on
      // which the wear of types 3108 and 3110 depends.
      n = damage < 91 ? damage : 1;
      if (block.type == 3109) block.animTicks = 0;
    } else if (blockClass >= 2 && blockClass <= 5 && block.state == 1) {
      n = std::min(damage, 2);
    } else if (blockClass == 6 || blockClass == 7) {
      if (block.state == 1) n = std::min(damage, 3);
      if (block.state == 2) n = std::min(damage, 2);
    } else if (blockClass == 8 || blockClass == 9) {
      // n is limited to the hits the block has left. Class 8 in state 1 with damage 5 takes 4 and
      // has 1 to spare; in state 3 it takes 2 and has 3 to spare.
      if (block.state == 1) n = std::min(damage, 4);
      if (block.state == 2) n = std::min(damage, 3);
      if (block.state == 3) n = std::min(damage, 2);
    }
    if (damage < 90) damage -= n;
    // All sub-hits but the last run through their reactions at once, up to the next intact state.
    // Damage 3 on class 8 in state 1 goes 1, 5, 2, 6, 3, and the last sub-hit leaves it in 7.
    // Class 4 also passes through 14 on its way to 2.
    for (int32_t k = 1; k < n; ++k) {
      int32_t before;
      do {
        before = block.state;
        AdvanceBlockState(b, false);
      } while (block.IsPresent() && !block.IsIntact() && block.state != before);
      if (breakable) AddScore(ZANBOLT_SCORE_BLOCK_HIT);
    }
    // The last sub-hit leaves the block reacting, with its timer.
    AdvanceBlockState(b, false);
    if (breakable) AddScore(ZANBOLT_SCORE_BLOCK_HIT);
  }
  if (damage < 91) SpillOver(b, damage);
}

void ZanboltState::SpillOver(int32_t b, int32_t damage) {
  const ZanboltBlock& me = World().blocks[b];
  // The search starts from the centre rounded to whole pixels, but the reach below is measured
  // between the exact centres, and a distance of exactly 60 is already too far.
  const double x = std::trunc(me.x + 0.5), y = std::trunc(me.y + 0.5);
  // The nearest block takes every point until it is gone.
  for (int32_t point = 0; point < damage; ++point) {
    const int32_t nearby = FindNearestBlock(x, y, b, true);
    if (nearby < 0 || !VASSERT(nearby != b)) break;
    const ZanboltBlock& other = World().blocks[nearby];
    // The neighbour is searched again for every point because the previous hit may have removed
    // it. One that breaks while finishing its own reaction takes no damage and spills the point on
    // from its own place, through HitBlock.
    if (std::hypot(other.x - me.x, other.y - me.y) < kSpillReach) HitBlock(nearby, 1, false);
  }
}

// Takes a block one step through its states and sets the timer of the new one. HitBlock also calls
// it directly to skip the waiting. flashOnly matters only in states 1..4; a block already reacting
// advances as usual.
void ZanboltState::AdvanceBlockState(int32_t b, bool flashOnly) {
  ZanboltWorldState& w = World();
  ZanboltBlock& block = w.blocks[b];
  const int32_t blockClass = ZanboltBlock::GetBlockClass(block.type);
  const int32_t type = block.type;
  // The timer is cleared before the state is examined, so a branch that sets no new state leaves
  // the block idle instead of repeating an old timer.
  block.stateTimer = 0;
  const auto to = [&block](int32_t state, int32_t timer) {
    block.state = state;
    block.stateTimer = timer;
  };
  const int32_t state = block.state;
  if (state >= 1 && state <= 4 && flashOnly) {
    to(state + 8, 3);
  } else {
    switch (state) {
      case 1:
        ++block.hits;
        // The timers set here are the starting lengths that GetCel subtracts from. If this 15
        // became 12, the reaction would start at (15 - 12) / 3 + 1 = 2 and never show cel 1.
        if (blockClass == 6 || blockClass == 9) {
          to(5, 15);
        } else if (blockClass == 7) {
          to(5, type == 3106 ? 45 : 3);
          if (type != 3106) block.animTicks = 0;
        } else if (blockClass == ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE) {
          // hits was raised just above, so a value of 1 means this is the first hit on type 3110.
          to(5, type == 4123                      ? 75
                : type == 4122 || type == 4124    ? 56
                : type == 3110 && block.hits == 1 ? 25
                                                  : 3);
        } else {
          to(5, 3);
        }
        break;
      case 2:
        ++block.hits;
        if (blockClass == 6 || blockClass == 9) {
          to(6, 15);
        } else if (blockClass == 7) {
          to(6, type == 3106 ? 27 : 3);
          if (type != 3106) block.animTicks = 0;
        } else {
          to(6, 3);
        }
        break;
      case 3:
        ++block.hits;
        to(7, blockClass == 7 ? 6 : blockClass == 9 ? 15 : 3);
        break;
      case 4:
        ++block.hits;
        to(8, 3);
        break;
      case 5:
        switch (blockClass) {
          case 1:
            to(ZANBOLT_BLOCKSTATE_BREAKING, type >= 4100 && type <= 4103   ? 15
                                            : type == 4125 || type == 4126 ? 12
                                                                           : 3);
            break;
          case 2:
            to(ZANBOLT_BLOCKSTATE_CRACKED, 3);
            break;
          case 4:
            to(ZANBOLT_BLOCKSTATE_CRACKED, 12);
            break;
          case ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE:
            // Going back to 1 lets the block be hit without end while hits keeps counting.
            to(1, 0);
            break;
          case ZANBOLT_BLOCKCLASS_SPLITTING:
            to(ZANBOLT_BLOCKSTATE_SPLITTING, 3);
            break;
          case 3:
          case 5:
          case 6:
          case 7:
          case 8:
          case 9:
            to(2, 0);
            break;
          default:
            VASSERT(0);
            break;
        }
        break;
      case 6:
        // The second hit finishes classes 2 to 5, while classes 6 to 9 rest in state 3. In the
        // same way the third hit finishes 6 and 7, and the fourth 8 and 9.
        if (blockClass == 2 || blockClass == 3)
          to(ZANBOLT_BLOCKSTATE_BREAKING, 3);
        else if (blockClass == 4 || blockClass == 5)
          to(ZANBOLT_BLOCKSTATE_BREAKING, 9);
        else if (blockClass >= 6 && blockClass <= 9)
          to(3, 0);
        else
          VASSERT(0);
        break;
      case 7:
        if (blockClass == 6)
          to(ZANBOLT_BLOCKSTATE_BREAKING, 9);
        else if (blockClass == 7)
          to(ZANBOLT_BLOCKSTATE_BREAKING, type == 3106 ? 12 : 36);
        else if (blockClass == 8 || blockClass == 9)
          to(4, 0);
        else
          VASSERT(0);
        break;
      case 8:
        to(ZANBOLT_BLOCKSTATE_BREAKING, blockClass == 9 ? 9 : 3);
        break;
      case 9:
      case 10:
      case 11:
      case 12:
        to(state - 8, 0);
        break;
      case ZANBOLT_BLOCKSTATE_SPLITTING:
        // The halves exist from the start in state 17. They are revealed in the same step that
        // removes the parent, so the two never stand in for each other at the same time.
        for (int32_t child : block.childIndex) {
          if (child < 0) continue;
          // Only a half still waiting is revealed.
          if (VASSERT(w.blocks[child].state == ZANBOLT_BLOCKSTATE_HIDDEN))
            w.blocks[child].state = 1;
        }
        to(ZANBOLT_BLOCKSTATE_GONE, 0);
        break;
      case ZANBOLT_BLOCKSTATE_CRACKED:
        to(2, 0);
        break;
      case ZANBOLT_BLOCKSTATE_BREAKING:
        to(ZANBOLT_BLOCKSTATE_BROKEN, 3);
        break;
      case ZANBOLT_BLOCKSTATE_BROKEN:
        to(ZANBOLT_BLOCKSTATE_GONE, 0);
        break;
      default:
        VASSERT(0);
        break;
    }
  }
  // Some outlines change with the state and wear; the bounds follow the outline in use.
  block.ComputeBounds();
  // This is true up to three times for one block, in states 15, 16 and 0, but the contents come
  // out only once because releasing clears them. State 0 has to be included since a splitting
  // block gets there without breaking.
  if (block.state == ZANBOLT_BLOCKSTATE_GONE || block.IsBreaking()) ReleaseBlockContents(block);
}

void ZanboltState::ReleaseBlockContents(ZanboltBlock& block) {
  ZanboltWorldState& w = World();
  if (block.pill != 0) {
    const int32_t kind = PillKindFromCode(block.pill);
    ZanboltPowerPill* free = nullptr;
    for (ZanboltPowerPill& pill : w.powerpills)
      if (pill.state == 0) {
        free = &pill;
        break;
      }
    if (free && kind >= 0) {
      free->state = 1;
      free->kind = kind;
      free->x = block.x;
      free->y = block.y;
      free->radius = 7.5;
      free->fallSpeed = 2;
    }
    // The code is cleared even when no pill slot was free, so that pill is lost rather than
    // released later.
    block.pill = 0;
  }
  if (block.obstacleKind != 0) {
    const int32_t kind = block.obstacleKind;
    block.obstacleKind = 0;
    ReleaseObstacle(kind, block.x, block.y);
    AddScore(ZANBOLT_SCORE_OBSTACLE_RELEASED);
  }
}

int32_t ZanboltState::PillKindFromCode(int32_t code) const {
  // Codes map to kinds one lower, so 12 becomes 11. Code 11 is the exception: it gives the extra
  // life, kind 10, only below 10 lives and otherwise kind 9.
  if (code == 11) return gameState.lives < 10 ? 10 : 9;
  if ((code >= 1 && code <= 10) || code == 12) return code - 1;
  return -1;
}

void ZanboltState::ApplyPowerPill(int32_t kind) {
  ZanboltPaddle& paddle = World().paddle;
  // A mode change with its display animation; true when the paddle did not have the mode yet.
  const auto change = [&paddle](int32_t mode, int32_t changeTicks) {
    if (paddle.mode == mode) return false;
    paddle.mode = mode;
    paddle.changeTicks = changeTicks;
    paddle.shownMode = mode;
    return true;
  };
  const auto backToNormal = [&]() {
    if (paddle.mode == ZANBOLT_PADDLE_NORMAL) return;
    paddle.changeTicks = 3;
    // The old mode must be saved before it is overwritten. On the way back to normal the display
    // keeps the mode being left, while change() shows the new one.
    paddle.shownMode = paddle.mode;
    paddle.mode = ZANBOLT_PADDLE_NORMAL;
    host_.QueueSound(ZANBOLT_SOUND_PILL);
  };
  switch (kind) {
    case 0:
      backToNormal();
      SlowDownPill();
      break;
    case 1:
      if (change(ZANBOLT_PADDLE_CATCH, 12)) host_.QueueSound(ZANBOLT_SOUND_PILL);
      break;
    case 2:
      if (change(ZANBOLT_PADDLE_WIDE, 3)) host_.QueueSound(ZANBOLT_SOUND_PILL_WIDE);
      break;
    case 3:
      if (change(ZANBOLT_PADDLE_NARROW, 3)) host_.QueueSound(ZANBOLT_SOUND_PILL_NARROW);
      break;
    case 4:
      backToNormal();
      SpeedUpPill();
      break;
    case 5:
      if (change(ZANBOLT_PADDLE_LASER, 3)) {
        // The cooldown is reset only when the mode is new; a second laser pill changes nothing and
        // makes no sound.
        paddle.laserCooldown = 0;
        host_.QueueSound(ZANBOLT_SOUND_PILL);
      }
      break;
    case 6:
      if (change(ZANBOLT_PADDLE_FIRE, 3)) host_.QueueSound(ZANBOLT_SOUND_PILL);
      break;
    case 7:
      if (change(ZANBOLT_PADDLE_SPLIT, 3)) host_.QueueSound(ZANBOLT_SOUND_PILL);
      break;
    case 8: {
      // A dud paddle stays as it is, and otherwise the dud keeps the current width: wide becomes
      // DUD_WIDE. The range test relies on DUD_WIDE lying between the other two constants.
      if (paddle.mode >= ZANBOLT_PADDLE_DUD && paddle.mode <= ZANBOLT_PADDLE_DUD_NARROW) break;
      const int32_t mode = paddle.mode == ZANBOLT_PADDLE_WIDE     ? ZANBOLT_PADDLE_DUD_WIDE
                           : paddle.mode == ZANBOLT_PADDLE_NARROW ? ZANBOLT_PADDLE_DUD_NARROW
                                                                  : ZANBOLT_PADDLE_DUD;
      change(mode, 3);
      host_.QueueSound(ZANBOLT_SOUND_PILL);
      break;
    }
    case 9:
      if (change(ZANBOLT_PADDLE_HEAVY, 3)) host_.QueueSound(ZANBOLT_SOUND_PILL);
      break;
    case 10:
      gameState.lives = std::min(gameState.lives + 1, 99);
      host_.QueueSound(ZANBOLT_SOUND_EXTRA_LIFE);
      break;
    case 11:
      if (change(ZANBOLT_PADDLE_CURVE, 3)) host_.QueueSound(ZANBOLT_SOUND_PILL);
      break;
    default:
      break;
  }
}

void ZanboltState::StepPowerPills() {
  ZanboltWorldState& w = World();
  const ZanboltPaddle& paddle = w.paddle;
  // Outside this condition pills keep falling but pass through the paddle.
  const bool catching = w.phase == ZANBOLT_PHASE_PLAY && w.timer < 1;
  for (ZanboltPowerPill& pill : w.powerpills) {
    double remaining = pill.fallSpeed;
    // At fall speed 2 a pill moves in four sub-steps of 0.5 per tick, each tested against the
    // paddle, so it can't jump over the arch.
    while (pill.state != 0 && remaining > kLeftToFall) {
      const double step = std::min(remaining, kPillSubStep);
      const ZanboltPoint old{pill.x, pill.y};
      const ZanboltPoint p{pill.x, pill.y + step};
      if (catching && paddle.y - 50 < p.y) {
        // The outline is fetched anew for each sub-step because a pill caught earlier in the same
        // tick may have changed the mode.
        const ZanboltPolygon& arch = ZanboltPaddle::GetPolygon(paddle.mode);
        bool caught = false;
        // The polygon's last segment is left out, so the arch counts as an open line here; the
        // laser shot below tests every segment of its outlines.
        for (int32_t s = 0; s + 1 < arch.count && !caught; ++s) {
          ZanboltSegment segment = arch.GetSegment(s);
          segment.Translate(paddle.x, paddle.y);
          caught =
              segment.BoxContains(p, pill.radius) && (segment.DistanceToPoint(old) < pill.radius ||
                                                      segment.DistanceToPoint(p) < pill.radius);
        }
        if (caught) {
          AddScore(ZANBOLT_SCORE_PILL_CAUGHT);
          ApplyPowerPill(pill.kind);
          pill.state = 0;
          break;
        }
      }
      if (p.y + pill.radius >= w.bottom) {
        pill.state = 0;
        break;
      }
      pill.y = p.y;
      remaining -= step;
      // Besides marking the slot as used, state counts sub-steps upwards from 1.
      ++pill.state;
    }
  }
}

void ZanboltState::StepLaserShots() {
  ZanboltWorldState& w = World();
  ZanboltLaserShot& shot = w.lasershots[0];
  if (shot.state == 0) return;
  // Losing the laser mode removes a shot in flight, and a burst too, before anything else is done.
  if (w.paddle.mode != ZANBOLT_PADDLE_LASER) {
    shot.state = 0;
    return;
  }
  if (shot.state == 2) {
    if (shot.burstTicks > 0) --shot.burstTicks;
    if (shot.burstTicks == 0) shot.state = 0;
    return;
  }
  const double r = shot.radius;
  double remaining = shot.speed;
  while (shot.state == 1 && remaining > kLeftToFall) {
    double step = std::min(remaining, kShotSubStep);
    const ZanboltPoint old{shot.x, shot.y};
    ZanboltPoint p{shot.x, shot.y - step};
    int32_t hitBlock = -1, hitObstacle = -1;
    ZanboltSegment segment;
    double newDistance = 0;
    for (int32_t b = 0; b < ZANBOLT_MAX_BLOCKS; ++b) {
      const ZanboltBlock& block = w.blocks[b];
      // The bounds are tested at the old position as a quick rejection, the outline then at the
      // new one.
      if (!block.IsPresent() || !block.BoundsTouchCircle(old.x, old.y, r)) continue;
      const ZanboltPolygon& outline = block.GetPolygon();
      for (int32_t s = 0; s < outline.count; ++s) {
        if (!outline.SegmentWithin(s, block.x, block.y, p, r, segment, newDistance)) continue;
        // The search goes on after a hit. Each shortened step moves p back, so later segments and
        // blocks must be within reach of the nearer position, and the last one that is gets the
        // hit.
        hitBlock = b;
        const double oldDistance = segment.DistanceToPoint(old);
        // The step is shortened only when the shot is approaching the segment; if it is already as
        // near or nearer, the full step stands.
        if (oldDistance > newDistance) {
          step = ShortenStep(step, oldDistance, newDistance, r, kShortestShotStep);
          p.y = old.y - step;
        }
      }
    }
    // Obstacles are searched only when no block was hit, and the first one found ends the search
    // without shortening the step.
    for (int32_t o = 0; o < ZANBOLT_MAX_OBSTACLES && hitBlock < 0 && hitObstacle < 0; ++o) {
      const ZanboltObstacle& obstacle = w.obstacles[o];
      if (!obstacle.IsSolid() || !obstacle.OuterBoxTouchesCircle(old.x, old.y, r)) continue;
      const ZanboltPolygon& outline = ZanboltObstacle::GetPolygon(obstacle.kind);
      for (int32_t s = 0; s < outline.count && hitObstacle < 0; ++s)
        if (outline.SegmentWithin(s, obstacle.x, obstacle.y, p, r, segment, newDistance))
          hitObstacle = o;
    }
    // The top edge counts only when nothing was hit in this sub-step, so a block touching the edge
    // is still damaged.
    if (hitBlock < 0 && hitObstacle < 0 && p.y - r <= w.top) {
      shot.state = 0;
      break;
    }
    shot.y = p.y;
    remaining -= step;
    if (hitBlock < 0 && hitObstacle < 0) continue;
    if (hitObstacle >= 0)
      HitObstacle(hitObstacle, 1, true);
    else
      HitBlock(hitBlock, 1, true);
    shot.burstTicks = 3;
    // State 2 ends the loop, so one shot hits one target. The following calls count burstTicks
    // from 3 to 0, and the third frees the slot.
    shot.state = 2;
  }
}
