/*
 * Holds the fixed data of the obstacle kinds, their outlines, picture sizes and animation lengths,
 * and derives an obstacle's bounds from its outline. Kinds run from 1 to 16 and index the arrays
 * at kind - 1. The outlines are built on the first call of GetPolygon and shared by all obstacles,
 * with points relative to the obstacle's centre; ComputeBounds reads them for the current kind, so
 * it has to run again when the kind changes.
 */
#include "games/zanbolt/model/zanboltobstacle.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "gexlib/platform/debug.h"

namespace {

// Sizes both arrays and sets the limit of the kind checks; a new kind needs an entry in each.
constexpr int32_t kKinds = 16;

// The picture half sizes of kinds 1..16.
constexpr ZanboltPoint kHalfSizes[kKinds] = {
    {69, 44},     {69, 44},   {69, 44},     {69, 44},     {14, 14},     {14, 14},
    {75, 75},     {50, 50},   {42.5, 42.5}, {100, 100},   {18.5, 28.5}, {100, 100},
    {92.5, 52.5}, {100, 100}, {50.5, 50.5}, {50.5, 50.5},
};

// dx and dy move the origin, so picture pixels become offsets from the centre: (68, 18) less (69,
// 44) gives (-1, -26).
ZanboltPolygon MakePolygon(std::initializer_list<ZanboltPoint> points, double dx = 0,
                           double dy = 0) {
  ZanboltPolygon polygon;
  // No bound is tested here, so ZanboltPolygon must have room for the longest list, the 15 points
  // of kind 1.
  for (const ZanboltPoint& p : points)
    polygon.points[size_t(polygon.count++)] = {p.x - dx, p.y - dy};
  return polygon;
}

// A rectangle clockwise from its top-left corner.
ZanboltPolygon MakeRectangle(double left, double top, double right, double bottom, double dx = 0,
                             double dy = 0) {
  return MakePolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, dx, dy);
}

// The outlines of kinds 1..16, made once; the outlines of kinds 1..4 and 11 are in picture pixels
// less the picture's half size.
std::array<ZanboltPolygon, kKinds> MakeOutlines() {
  std::array<ZanboltPolygon, kKinds> outlines;
  outlines[0] = MakePolygon({{68, 18},
                             {71, 25},
                             {79, 29},
                             {82, 35},
                             {103, 42},
                             {103, 48},
                             {85, 52},
                             {74, 57},
                             {62, 57},
                             {52, 52},
                             {33, 47},
                             {34, 41},
                             {53, 35},
                             {58, 29},
                             {66, 25}},
                            69, 44);
  outlines[1] = MakePolygon({{69, 25},
                             {78, 29},
                             {83, 34},
                             {93, 26},
                             {87, 36},
                             {103, 40},
                             {103, 46},
                             {79, 53},
                             {61, 54},
                             {34, 47},
                             {34, 41},
                             {51, 36},
                             {43, 26},
                             {55, 34}},
                            69, 44);
  outlines[2] = MakePolygon({{69, 17},
                             {71, 25},
                             {84, 35},
                             {105, 41},
                             {105, 47},
                             {80, 53},
                             {69, 58},
                             {59, 54},
                             {32, 46},
                             {34, 40},
                             {54, 35},
                             {67, 25}},
                            69, 44);
  outlines[3] = MakePolygon({{69, 23},
                             {78, 28},
                             {82, 35},
                             {98, 40},
                             {98, 47},
                             {81, 52},
                             {69, 54},
                             {57, 52},
                             {40, 46},
                             {39, 40},
                             {54, 35},
                             {59, 28}},
                            69, 44);
  // Kinds 5 and 6 share one outline. From here on points are already relative to the centre,
  // except for kind 11.
  outlines[4] = outlines[5] =
      MakePolygon({{0, -10}, {7, -7}, {10, 0}, {7, 7}, {0, 10}, {-7, 7}, {-10, 0}, {-7, -7}});
  outlines[6] = MakePolygon({{0, -15}, {20, 0}, {0, 15}, {-20, 0}});
  outlines[7] = MakePolygon(
      {{0, -18}, {13, -13}, {18, 0}, {13, 13}, {0, 18}, {-13, 13}, {-18, 0}, {-13, -13}});
  outlines[8] = MakeRectangle(-8, -8, 8, 8);
  outlines[9] = MakeRectangle(-15, -15, 15, 15);
  // Less the half size this spans -10.5 to 9.5 across and -20.5 to 21.5 down, slightly off centre.
  outlines[10] = MakeRectangle(8, 8, 28, 50, 18.5, 28.5);
  outlines[11] = MakeRectangle(-20, -20, 20, 20);
  outlines[12] = MakeRectangle(-22, -20, 22, 20);
  outlines[13] = MakeRectangle(-10, -21, 10, 23);
  outlines[14] = MakeRectangle(-17, -17, 17, 17);
  outlines[15] = MakeRectangle(-24, -12, 24, 11);
  return outlines;
}

}  // namespace

// The bounds are offsets from the centre; the obstacle's position plays no part in them.
void ZanboltObstacle::ComputeBounds() {
  const ZanboltPolygon& polygon = GetPolygon(kind);
  outerTop = outerRight = outerLeft = outerBottom = 0;
  for (int32_t i = 0; i < polygon.count; ++i) {
    const ZanboltPoint& p = polygon.points[size_t(i)];
    // The first point always replaces the starting 0, so the box would be right even for an
    // outline lying wholly to one side of the centre.
    if (i == 0 || p.y < outerTop) outerTop = p.y;
    if (i == 0 || p.x > outerRight) outerRight = p.x;
    if (i == 0 || p.x < outerLeft) outerLeft = p.x;
    if (i == 0 || p.y > outerBottom) outerBottom = p.y;
  }
  // Dividing offsets from the centre shrinks the box towards it. Kind 10 reaches 15 and gets an
  // inner box of 5, while kind 12 reaches 20 and gets 10.
  const double divisor = kind == 10 ? 3.0 : 2.0;
  innerTop = outerTop / divisor;
  innerRight = outerRight / divisor;
  innerLeft = outerLeft / divisor;
  innerBottom = outerBottom / divisor;
}

// The default of 30 serves the space effects, kinds 7 and 8, and also category 0.
int32_t ZanboltObstacle::GetBounceJitter() const {
  switch (GetCategory()) {
    case ZANBOLT_OBSTACLECATEGORY_DRIFTER:
      return 10;
    case ZANBOLT_OBSTACLECATEGORY_BOMB:
    case ZANBOLT_OBSTACLECATEGORY_CREATURE:
      return 60;
    default:
      return 30;
  }
}

// An unknown kind gives 0 without an assertion, unlike the size and outline lookups.
int32_t ZanboltObstacle::GetCategory(int32_t kind) {
  if (kind >= 1 && kind <= 4) return ZANBOLT_OBSTACLECATEGORY_DRIFTER;
  if (kind == 5 || kind == 6) return ZANBOLT_OBSTACLECATEGORY_BOMB;
  if (kind == 7 || kind == 8) return ZANBOLT_OBSTACLECATEGORY_SPACE_EFFECT;
  if (kind >= 9 && kind <= 16) return ZANBOLT_OBSTACLECATEGORY_CREATURE;
  return 0;
}

// Half the picture's width, not the outline's: kind 10 has 100 here, though its outline reaches
// only 15 from the centre.
double ZanboltObstacle::GetHalfWidth(int32_t kind) {
  // An invalid kind gets the size of kind 1, matching GetPolygon, which falls back to the outline
  // of kind 1.
  if (!VASSERT(kind >= 1 && kind <= kKinds)) return 69;
  return kHalfSizes[size_t(kind - 1)].x;
}

double ZanboltObstacle::GetHalfHeight(int32_t kind) {
  if (!VASSERT(kind >= 1 && kind <= kKinds)) return 44;
  return kHalfSizes[size_t(kind - 1)].y;
}

const ZanboltPolygon& ZanboltObstacle::GetPolygon(int32_t kind) {
  // Built once, on first use, and kept until the program ends, so the returned reference stays
  // valid and can be held.
  static const std::array<ZanboltPolygon, kKinds> outlines = MakeOutlines();
  if (!VASSERT(kind >= 1 && kind <= kKinds)) return outlines[0];
  return outlines[size_t(kind - 1)];
}

// Kinds 2 and 5 to 8 get 1, not 0. For kinds 9 to 16 the values equal those of GetVanishTicks
// except for 11 (18 against 12) and 13 (48 against 42); the two tables are separate, so a change
// in one does not reach the other.
int32_t ZanboltObstacle::GetEndLength(int32_t kind) {
  switch (kind) {
    case 1:
    case 3:
      return 15;
    case 4:
      return 12;
    case 9:
      return 30;
    case 10:
    case 13:
    case 15:
      return 48;
    case 11:
      return 18;
    case 12:
      return 24;
    case 14:
      return 66;
    case 16:
      return 36;
    default:
      return 1;
  }
}

int32_t ZanboltObstacle::GetVanishTicks(int32_t kind) {
  switch (kind) {
    case 7:
    case 12:
      return 24;
    case 8:
    case 13:
      return 42;
    case 9:
      return 30;
    case 10:
    case 15:
      return 48;
    case 11:
      return 12;
    case 14:
      return 66;
    case 16:
      return 36;
    default:
      return 6;
  }
}

// Appearing and vanishing differ for the space effects: kind 7 takes 18 ticks to appear and 24 to
// vanish, kind 8 takes 24 and 42.
int32_t ZanboltObstacle::GetAppearTicks(int32_t kind) {
  switch (kind) {
    case 7:
      return 18;
    case 8:
      return 24;
    default:
      return 6;
  }
}

// A style other than 1, 2 or 3 has length 0.
int32_t ZanboltObstacle::GetExplosionLength(int32_t explosionStyle) {
  switch (explosionStyle) {
    case 1:
      return 42;
    case 2:
      return 81;
    case 3:
      return 87;
    default:
      return 0;
  }
}
