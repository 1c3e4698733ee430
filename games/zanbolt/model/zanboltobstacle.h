// Zanbolt's obstacles: the obstacle record and the rules of each kind (category, outline, timings).
#pragma once

#include <cstdint>

#include "games/zanbolt/model/zanboltblock.h"
#include "games/zanbolt/model/zanboltgeometry.h"

constexpr int32_t ZANBOLT_MAX_OBSTACLES = 30;

// Categories: 1 drifters (kinds 1..4), 2 bombs (5, 6), 3 space effects (7, 8), 4 creatures (9..16).
constexpr int32_t ZANBOLT_OBSTACLECATEGORY_DRIFTER = 1;
constexpr int32_t ZANBOLT_OBSTACLECATEGORY_BOMB = 2;
constexpr int32_t ZANBOLT_OBSTACLECATEGORY_SPACE_EFFECT = 3;
constexpr int32_t ZANBOLT_OBSTACLECATEGORY_CREATURE = 4;

// Obstacle states.
constexpr int32_t ZANBOLT_OBSTACLESTATE_FREE = 0;
constexpr int32_t ZANBOLT_OBSTACLESTATE_STANDING =
    1;  // also open (space effects), paused (drifters)
constexpr int32_t ZANBOLT_OBSTACLESTATE_WALKING = 2;
constexpr int32_t ZANBOLT_OBSTACLESTATE_ENDING = 4;  // exploding or bursting
constexpr int32_t ZANBOLT_OBSTACLESTATE_MOVING = 5;
constexpr int32_t ZANBOLT_OBSTACLESTATE_LEAVING = 6;
constexpr int32_t ZANBOLT_OBSTACLESTATE_APPEARING = 7;
constexpr int32_t ZANBOLT_OBSTACLESTATE_CLOSING = 8;
constexpr int32_t ZANBOLT_OBSTACLESTATE_VANISHING = 9;
constexpr int32_t ZANBOLT_OBSTACLESTATE_JUMPING = 10;
constexpr int32_t ZANBOLT_OBSTACLESTATE_SWALLOWING = 11;  // 11, 12, 13: a ball swallowed
constexpr int32_t ZANBOLT_OBSTACLESTATE_SWALLOWED = 12;
constexpr int32_t ZANBOLT_OBSTACLESTATE_CARRYING = 13;
constexpr int32_t ZANBOLT_OBSTACLESTATE_THROWING = 14;  // throwing captured balls out
constexpr int32_t ZANBOLT_OBSTACLESTATE_LAST = 14;

// Facings in eighths of a turn: 0 left, 2 up, 4 right, 6 down; -1 none.
constexpr int32_t ZANBOLT_OBSTACLEFACING_LEFT = 0;
constexpr int32_t ZANBOLT_OBSTACLEFACING_NORTHWEST = 1;
constexpr int32_t ZANBOLT_OBSTACLEFACING_NORTH = 2;
constexpr int32_t ZANBOLT_OBSTACLEFACING_NORTHEAST = 3;
constexpr int32_t ZANBOLT_OBSTACLEFACING_RIGHT = 4;
constexpr int32_t ZANBOLT_OBSTACLEFACING_SOUTH = 6;

struct ZanboltObstacle {
  int32_t state = ZANBOLT_OBSTACLESTATE_FREE;
  int32_t kind = 0;
  double x = 0, y = 0;  // centre
  double angle = 0;     // direction of travel
  double speed = 0;     // units per tick
  int32_t ballCooldown[ZANBOLT_MAX_BALLS] = {};
  int32_t lifeTicks = 0;  // ticks to live, 0 unlimited
  int32_t spawnsLeft = 0;
  int32_t stateTicks = 0;  // ticks since the last change of course or state
  uint8_t mirrored = 0;
  int32_t facing = -1;
  int32_t wantedFacing = -1;
  // Overlaps present when it appeared: until they clear, that test uses the inner box.
  uint8_t startedInWall = 0, startedInObstacle = 0, startedInBlock = 0;
  // The outline's extent relative to the centre, and the same divided by 3 (kind 10) or 2.
  double outerTop = 0, outerRight = 0, outerLeft = 0, outerBottom = 0;
  double innerTop = 0, innerRight = 0, innerLeft = 0, innerBottom = 0;
  int32_t hitFlashTicks = 0;
  int32_t ageTicks = 0;
  int32_t endTicks = 0;        // ticks spent exploding or vanishing
  int32_t explosionStyle = 0;  // 0 plain, 1..3 one of three explosions

  bool IsValid() const { return state != ZANBOLT_OBSTACLESTATE_FREE; }
  bool IsFreeMover() const {
    return IsValid() && GetCategory(kind) != ZANBOLT_OBSTACLECATEGORY_CREATURE;
  }
  // What balls and laser shots meet: not free, ending, appearing, vanishing or busy with a ball.
  bool IsSolid() const {
    constexpr uint32_t kNotSolid =
        1u << ZANBOLT_OBSTACLESTATE_FREE | 1u << ZANBOLT_OBSTACLESTATE_ENDING |
        1u << ZANBOLT_OBSTACLESTATE_APPEARING | 1u << ZANBOLT_OBSTACLESTATE_VANISHING |
        1u << ZANBOLT_OBSTACLESTATE_SWALLOWING | 1u << ZANBOLT_OBSTACLESTATE_SWALLOWED |
        1u << ZANBOLT_OBSTACLESTATE_CARRYING | 1u << ZANBOLT_OBSTACLESTATE_THROWING;
    return state >= 0 && state <= ZANBOLT_OBSTACLESTATE_LAST && !(kNotSolid >> state & 1u);
  }
  int32_t GetCategory() const { return GetCategory(kind); }
  void ComputeBounds();
  bool OuterBoxTouchesCircle(double cx, double cy, double r) const {
    return cx + r >= x + outerLeft && cx - r <= x + outerRight && cy + r >= y + outerTop &&
           cy - r <= y + outerBottom;
  }
  // The bounce jitter of a ball off it: 10 for drifters, 60 for bombs and creatures, else 30.
  int32_t GetBounceJitter() const;

  static int32_t GetCategory(int32_t kind);
  static double GetHalfWidth(int32_t kind);
  static double GetHalfHeight(int32_t kind);
  // The closed outline of a kind relative to its centre.
  static const ZanboltPolygon& GetPolygon(int32_t kind);
  static int32_t GetEndLength(int32_t kind);
  static int32_t GetVanishTicks(int32_t kind);
  static int32_t GetAppearTicks(int32_t kind);
  static int32_t GetExplosionLength(int32_t explosionStyle);
};
