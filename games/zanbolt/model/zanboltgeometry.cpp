/*
 * Supplies the angle and distance arithmetic for circles meeting outlines. An outline's segment is
 * moved to its place in the field, tested by its box and then by exact distance; its angle can
 * then serve as the mirror line for a travel angle. Nothing is kept between calls, but Move and
 * Translate change their object in place.
 */
#include "games/zanbolt/model/zanboltgeometry.h"

#include <algorithm>
#include <cmath>

#include "gexlib/platform/debug.h"

double NormalizeAngle(double degrees) {
  // fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  return a >= 360.0 ? 0.0 : a;
}

double ZanboltPoint::DistanceTo(const ZanboltPoint& p) const {
  return std::hypot(p.x - x, p.y - y);
}

void ZanboltPoint::Move(double d, double radians) {
  x += d * std::cos(radians);
  y += d * std::sin(radians);
}

double ZanboltAngle::Difference(double a) const {
  // From 350 to 10 this starts at -340 and ends at 20. Exact opposites give -180, because the
  // second loop runs last.
  double d = a - value;
  while (d <= -180.0) d += 360.0;
  while (d >= 180.0) d -= 360.0;
  return d;
}

double ReflectAngle(double lineAngle, double travelAngle) {
  // Mirroring about s and about s + 180 is the same line; 2s - a is one value modulo 360.
  const double reflected = NormalizeAngle(2.0 * lineAngle - travelAngle);
  VASSERT(reflected >= 0.0);
  VASSERT(reflected < 360.0);
  return reflected;
}

void ZanboltSegment::Translate(double dx, double dy) {
  x1 += dx;
  x2 += dx;
  y1 += dy;
  y2 += dy;
}

double ZanboltSegment::GetAngle180() const {
  const double rise = y2 - y1;
  const double run = x2 - x1;
  VASSERT((rise != 0.0) || (run != 0.0));
  if (rise == 0.0) return 0.0;
  if (run == 0.0) return 90.0;
  double segmentAngle = std::atan(rise / run) * (180.0 / ZANBOLT_PI);
  // atan ignores direction and gives negative angles for falling slopes: rise -10 over run 10 is
  // -45, so 135.
  if (segmentAngle < 0) segmentAngle += 180.0;
  VASSERT(segmentAngle < 180.0);
  VASSERT(segmentAngle >= 0.0);
  return segmentAngle;
}

double ZanboltSegment::GetAngle360() const {
  const double rise = y2 - y1;
  const double run = x2 - x1;
  if (rise == 0.0 && run == 0.0) return 0.0;
  // atan2 keeps the direction: a segment running left gives 180, where GetAngle180 gives 0.
  const double segmentAngle = NormalizeAngle(std::atan2(rise, run) * (180.0 / ZANBOLT_PI));
  VASSERT(segmentAngle < 360.0);
  VASSERT(segmentAngle >= 0.0);
  return segmentAngle;
}

double ZanboltSegment::DistanceToPoint(const ZanboltPoint& p) const {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double lengthSquared = dx * dx + dy * dy;
  // t is the nearest point's place along the segment, held to its ends: for (0,0)-(10,0) and p
  // (13,4), 1.3 becomes 1 and the distance is 5. A zero-length segment keeps t at 0 and is
  // measured as a point.
  double t = 0;
  if (lengthSquared > 0)
    t = std::clamp(((p.x - x1) * dx + (p.y - y1) * dy) / lengthSquared, 0.0, 1.0);
  return std::hypot(p.x - (x1 + t * dx), p.y - (y1 + t * dy));
}

bool ZanboltSegment::BoxContains(const ZanboltPoint& p, double margin) const {
  return p.x >= std::min(x1, x2) - margin && p.x <= std::max(x1, x2) + margin &&
         p.y >= std::min(y1, y2) - margin && p.y <= std::max(y1, y2) + margin;
}

ZanboltSegment ZanboltPolygon::GetSegment(int32_t segment) const {
  if (!VASSERT(segment >= 0) || !VASSERT(segment < GetSegmentCount())) return {};
  const ZanboltPoint& a = points[size_t(segment)];
  const ZanboltPoint& b = points[size_t((segment + 1) % count)];
  return {a.x, a.y, b.x, b.y};
}

// Shoelace sum, positive for points running clockwise on screen: (0,0), (10,0), (10,10), (0,10)
// gives 200.
double ZanboltPolygon::SignedArea2() const {
  double area = 0;
  for (int32_t i = 0; i < count; ++i) {
    const ZanboltPoint& a = points[size_t(i)];
    const ZanboltPoint& b = points[size_t((i + 1) % count)];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

bool ZanboltPolygon::SegmentWithin(int32_t s, double cx, double cy, const ZanboltPoint& p, double r,
                                   ZanboltSegment& segment, double& distance) const {
  segment = GetSegment(s);
  segment.Translate(cx, cy);
  // A cheap rejection only: a point in a corner of the widened box can still be farther than r. On
  // this return segment is already overwritten but distance is not.
  if (!segment.BoxContains(p, r)) return false;
  distance = segment.DistanceToPoint(p);
  return distance < r;
}

double ShortenStep(double step, double oldDistance, double newDistance, double r, double shortest) {
  // With step 4, distances 12 to 8 and r 10, half the step is left, 2. newDistance must be below
  // oldDistance, or the division fails, and at most r, or the result exceeds step. Starting within
  // r makes the quotient negative, so the lower bound applies.
  return std::max(std::min(shortest, step), step * (oldDistance - r) / (oldDistance - newDistance));
}
