// Zanbolt's blocks: the block record and the rules of each block type (class, size, outline).
#pragma once

#include <cstdint>

#include "games/zanbolt/model/zanboltgeometry.h"

constexpr int32_t ZANBOLT_MAX_BALLS = 3;
constexpr int32_t ZANBOLT_MAX_BLOCKS = 150;
constexpr double ZANBOLT_FAR_AWAY = 99999;

// Block states: 0 gone; 1..4 intact, waiting for the first..fourth hit; 5..8 reacting to the hit
// that left 1..4; 9..12 flashing after a contact without damage in 1..4; 13 splitting; 14 cracked;
// 15, 16 breaking; 17 a half of a splitting block waiting to be revealed.
constexpr int32_t ZANBOLT_BLOCKSTATE_GONE = 0;
constexpr int32_t ZANBOLT_BLOCKSTATE_SPLITTING = 13;
constexpr int32_t ZANBOLT_BLOCKSTATE_CRACKED = 14;
constexpr int32_t ZANBOLT_BLOCKSTATE_BREAKING = 15;
constexpr int32_t ZANBOLT_BLOCKSTATE_BROKEN = 16;
constexpr int32_t ZANBOLT_BLOCKSTATE_HIDDEN = 17;

// Block classes: how a block takes its hits.
constexpr int32_t ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE = 10;
constexpr int32_t ZANBOLT_BLOCKCLASS_SPLITTING = 11;

struct ZanboltBlock {
  int32_t index = 0;  // own slot
  int32_t state = ZANBOLT_BLOCKSTATE_GONE;
  int32_t type = 0;
  int32_t pill = 0;          // pill code 1..12 released when it breaks, 0 none
  int32_t obstacleKind = 0;  // obstacle kind 9..16 released when it breaks, 0 none
  int32_t animSeed = 0;      // 5..104: the intro tick at which the display shows it
  int32_t childIndex[2] = {-1, -1};
  int32_t ballCooldown[ZANBOLT_MAX_BALLS] = {};       // ticks in which that ball does no damage
  double x = ZANBOLT_FAR_AWAY, y = ZANBOLT_FAR_AWAY;  // centre of the picture
  double boundTop = 0, boundRight = 0, boundLeft = 0, boundBottom = 0;
  int32_t stateTimer = 0;  // ticks until the state advances by itself, 0 idle
  int32_t animTicks = 0;
  int32_t hits = 0;

  bool IsInUse() const { return state != ZANBOLT_BLOCKSTATE_GONE; }
  bool IsPresent() const { return state >= 1 && state <= ZANBOLT_BLOCKSTATE_CRACKED; }
  bool IsIntact() const { return state >= 1 && state <= 4; }
  bool IsBreaking() const {
    return state == ZANBOLT_BLOCKSTATE_BREAKING || state == ZANBOLT_BLOCKSTATE_BROKEN;
  }

  // The outline of this block's type in its current state and wear, relative to its centre.
  const ZanboltPolygon& GetPolygon() const;
  // The bounds from the centre widened by every outline point.
  void ComputeBounds();
  bool BoundsTouchCircle(double cx, double cy, double r) const {
    return cx + r >= boundLeft && cx - r <= boundRight && cy + r >= boundTop &&
           cy - r <= boundBottom;
  }

  // The rules of block types (type ids FFNN: family FF, number NN).
  static bool IsValidID(int32_t type);
  static int32_t GetBlockClass(int32_t type);
  static int32_t GetBounceJitter(int32_t type);
  static int32_t GetObstacleKind(int32_t type);
  // Picture size class: 0 85 x 85, 1 and 2 185 x 105, 3 101 x 101, 4 and 5 200 x 200.
  static int32_t GetSizeClass(int32_t type);
  static double GetHalfWidth(int32_t type);
  static double GetHalfHeight(int32_t type);
  // The type of half 0 or 1 of a splitting block, -1 for any other type or half.
  static int32_t GetChildType(int32_t type, int32_t half);
  static bool HasWearPictures(int32_t type);
  int32_t GetWearFrame() const;
  // The cel of its picture that shows this block in its state, or -1 for a state that has no
  // picture of its own (the view keeps the cel it shows).
  int32_t GetCel(bool animationsOn) const;
  // The outline of a type in a state after so many hits, relative to the block centre.
  static const ZanboltPolygon& GetPolygon(int32_t type, int32_t state, int32_t hits);
  // How far from the centre any outline of the type reaches, in whatever state.
  static double GetOutlineReach(int32_t type);
};

// The 'TEX ' picture that shows a block type with a wear frame (0 for types without wear
// pictures), 0 for any other type.
int32_t GetZanboltBlockPicture(int32_t type, int32_t wearFrame);

// The stored outline tables: a point count n (at most ZANBOLT_MAX_POLYGON_POINTS), n pairs x, y in
// picture pixels from the picture's top-left corner, then a 0. Variant 0 is the block's usual
// outline; type 3108 has a mirrored variant 1 (after an odd number of hits), 4109..4112 a variant
// 1 in states 3, 7 and 11, and 4113 variants 1 (states 2, 6, 10), 2 (3, 7, 11) and 3 (4, 8, 12).
// Null for a type without a table of its own.
const int32_t* FindBlockOutlineCoords(int32_t type, int32_t variant);
// The outline a type without a table of its own gets.
extern const int32_t kZanboltDefaultBlockOutline[];
