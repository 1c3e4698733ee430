// The creatures' pictures and cels: which picture a creature shows for its kind, state and
// facing, and which cel of it, as its walking, turning, hatching, hopping, jumping and ending
// animations stand this tick. The state changes at the ends of those animations are the world's
// (AdvanceObstacleAnimations); this only reads them.
#include <algorithm>

#include "games/zanbolt/model/zanboltpictures.h"
#include "gexlib/platform/debug.h"

namespace {

bool IsGoingOut(const ZanboltObstacle& o) {
  return o.state == ZANBOLT_OBSTACLESTATE_ENDING || o.state == ZANBOLT_OBSTACLESTATE_VANISHING;
}

bool IsTurning(const ZanboltObstacle& o) {
  return o.wantedFacing >= 0 && o.facing != o.wantedFacing;
}

// Clockwise (+1) unless the wanted facing lies one to three steps below.
bool TurnsClockwise(const ZanboltObstacle& o) {
  const int32_t below = (o.facing - o.wantedFacing + 8) % 8;
  return !(below >= 1 && below <= 3);
}

// The two cels of a turn step, six ticks each. The step itself is taken by the next tick's
// animation, so the tick on which a period of 12 completes still shows the second cel.
int32_t TurnCel(int32_t stateTicks) {
  return std::min(stateTicks / 6, 1);
}

// The facing rules know the four straight facings only; any other is shown as facing left.
int32_t StraightFacing(int32_t facing) {
  if (facing == 0 || facing == 2 || facing == 4 || facing == 6) return facing;
  VASSERT(0);
  return 0;
}

// Kinds 10 and 12 walk in eight directions, two cels each: `first` is the cel of facing 0, and
// each step clockwise is two cels on; turning through an odd facing plays its two cels forwards
// clockwise and backwards the other way, with k the ticks of the step in sixes.
int32_t EightWayCel(const ZanboltObstacle& o, int32_t first, int32_t walkCelLength) {
  const int32_t s = o.stateTicks, k = TurnCel(s);
  if (!IsTurning(o)) return (first + StraightFacing(o.facing) * 2) % 16 + (s / walkCelLength) % 2;
  const int32_t base = (first + o.facing * 2) % 16;
  if (o.facing % 2 == 0) return base;
  return TurnsClockwise(o) ? base + k : base + 1 - k;
}

int32_t Kind9Cel(const ZanboltObstacle& o) {
  static constexpr int32_t kTurning[8] = {1, 3, 4, 6, 7, 9, 10, 0};
  if (IsTurning(o)) return o.facing >= 0 && o.facing < 8 ? kTurning[o.facing] : 1;
  return (o.stateTicks / 6) % 2 + 1 + StraightFacing(o.facing) / 2 * 3;
}

int32_t Kind11Cel(const ZanboltObstacle& o) {
  const int32_t s = o.stateTicks, k = TurnCel(s);
  if (o.state != ZANBOLT_OBSTACLESTATE_WALKING || !IsTurning(o)) {
    if (o.facing == ZANBOLT_OBSTACLEFACING_SOUTH) return 0;
    if (o.facing != 0 && o.facing != 4) VASSERT(0);
    return (s / 6) % 10 + 3;
  }
  // It turns only through the lower facings.
  const bool clockwise = !(o.facing == 0 || (o.wantedFacing != 0 && o.wantedFacing < o.facing));
  int32_t facing = o.facing;
  if (facing >= 1 && facing <= 3) {
    VASSERT(0);
    facing = 7;
  }
  if (facing == 5) return clockwise ? 2 - k : k + 1;
  if (facing == 7) return clockwise ? k + 1 : 2 - k;
  return 0;
}

int32_t Kind13Cel(const ZanboltObstacle& o) {
  const int32_t s = o.stateTicks, k = TurnCel(s);
  if (IsTurning(o)) {
    if (o.facing == ZANBOLT_OBSTACLEFACING_NORTH) return o.wantedFacing < o.facing ? k + 15 : k + 7;
    return o.facing == ZANBOLT_OBSTACLEFACING_RIGHT ? 9 : 0;
  }
  const bool standing = o.state == ZANBOLT_OBSTACLESTATE_STANDING;
  switch (StraightFacing(o.facing)) {
    case ZANBOLT_OBSTACLEFACING_NORTH:
    case ZANBOLT_OBSTACLEFACING_SOUTH:
      return (s / 6) % 7;  // a hop
    case ZANBOLT_OBSTACLEFACING_RIGHT:
      return standing ? 9 : (s / 6) % 7 + 9;
    default:
      if (o.mirrored) return (s / 6) % 4;  // looking round
      return standing ? 0 : (s / 6) % 7;
  }
}

// Kind 14 jumps away and comes back in a flash, which its effect view shows.
void Kind14Look(const ZanboltObstacle& o, ZanboltObstacleLook& look) {
  const int32_t s = o.stateTicks;
  int32_t flash = -1;
  if (o.state == ZANBOLT_OBSTACLESTATE_JUMPING) {
    look.main.cel = (s / 6) % 7;
    if (look.main.cel < 5) flash = look.main.cel;
  } else if (o.state == ZANBOLT_OBSTACLESTATE_APPEARING && o.mirrored) {
    look.main.cel = s / 6;
    if (look.main.cel < 5) flash = look.main.cel;
  } else if (o.state == ZANBOLT_OBSTACLESTATE_APPEARING && s <= 17) {
    // Its first appearance opens the pod it came from.
    look.main.picture = ZANBOLT_PICTURE_GREAT_SEED_POD;
    look.main.cel = s / 3 + 4;
  } else if (o.state == ZANBOLT_OBSTACLESTATE_APPEARING) {
    look.main.cel = (s - 18) / 6 + 1;
    VASSERT(look.main.cel >= 1);
    VASSERT(look.main.cel <= 6);
    flash = look.main.cel - 1;
  }
  if (flash >= 0) look.effect = {ZANBOLT_PICTURE_JUMPER_FLASH, flash, true};
}

int32_t CreaturePicture(const ZanboltObstacle& o) {
  const int32_t state = o.state, facing = o.facing, wanted = o.wantedFacing;
  const bool out = IsGoingOut(o), appearing = state == ZANBOLT_OBSTACLESTATE_APPEARING;
  switch (o.kind) {
    case 9:
      return state == ZANBOLT_OBSTACLESTATE_ENDING ? 3601702 : 3601701;
    case 10:
      return out ? 3601712 : appearing ? ZANBOLT_PICTURE_GREAT_EGG : 3601711;
    case 11:
      if (out) return 3601753;
      if (facing == 0 || facing == 7) return 3601752;
      if (facing == 4 || facing == 5) return 3601751;
      return wanted != 0 ? 3601751 : 3601752;
    case 12:
      return out ? 3601763 : appearing ? 3601762 : 3601761;
    case 13: {
      if (out) return 3601806;
      if (appearing) return o.stateTicks <= 38 ? ZANBOLT_PICTURE_SEED_POD : 3601802;
      if (o.mirrored) return 3601805;
      const bool walking = state == ZANBOLT_OBSTACLESTATE_WALKING && facing == wanted;
      if (walking && facing == ZANBOLT_OBSTACLEFACING_NORTH) return 3601803;
      if (walking && facing == ZANBOLT_OBSTACLEFACING_SOUTH) return 3601804;
      return 3601801;
    }
    case 14:
      return state == ZANBOLT_OBSTACLESTATE_ENDING      ? 3601812
             : state == ZANBOLT_OBSTACLESTATE_VANISHING ? 3601813
                                                        : 3601811;
    case 15:
      return 3601851;
    case 16:
      return 3601861;
    default:
      return 0;
  }
}

int32_t CreatureCel(const ZanboltObstacle& o) {
  const int32_t s = o.stateTicks, e = o.endTicks;
  const bool ending = o.state == ZANBOLT_OBSTACLESTATE_ENDING;
  const bool appearing = o.state == ZANBOLT_OBSTACLESTATE_APPEARING;
  switch (o.kind) {
    case 9:
      return IsGoingOut(o) ? e / 6 : Kind9Cel(o);
    case 10:
      if (IsGoingOut(o)) return e / 6;
      return appearing ? (s / 6) % 19 + 1 : EightWayCel(o, 4, 6);
    case 11:
      if (IsGoingOut(o)) return e / 6 + (ending ? 1 : 2);
      return Kind11Cel(o);
    case 12:
      if (IsGoingOut(o)) return e / 6;
      return appearing ? (s / 6) % 3 + 1 : EightWayCel(o, 0, 9);
    case 13:
      if (IsGoingOut(o)) return e / 6 + (ending ? 0 : 1);
      if (appearing) return s <= 38 ? s / 3 + 4 : (s - 39) / 6;
      return Kind13Cel(o);
    case 14:
      return IsGoingOut(o) ? e / 6 : 0;
    case 15:
      return IsGoingOut(o) ? e / 6 + 6 : (o.ageTicks / 6) % 6;
    case 16:
      return IsGoingOut(o) ? e / 6 + 12 : (o.ageTicks / 6) % 12;
    default:
      return 0;
  }
}

}  // namespace

ZanboltObstacleLook GetZanboltCreatureLook(const ZanboltObstacle& o) {
  ZanboltObstacleLook look;
  look.main = {CreaturePicture(o), CreatureCel(o), true};
  if (o.kind == 14 && !IsGoingOut(o)) Kind14Look(o, look);
  // The last two kinds come out of their eggs unseen for a moment.
  if ((o.kind == 15 && o.ageTicks < 15) || (o.kind == 16 && o.ageTicks < 9))
    look.main.shown = false;
  return look;
}

int32_t GetZanboltCreaturePictureCels(int32_t picture) {
  for (const ZanboltPictureCels& p : ZANBOLT_CREATURE_PICTURES)
    if (p.picture == picture) return p.cels;
  return 0;
}
