// Zanbolt's geometry: points, angles in degrees, segments and outline polygons of the field.
#pragma once

#include <array>
#include <cstdint>

// Angles are degrees in [0, 360): 0 points right, 90 down, 180 left, 270 up (screen y grows
// downwards). Positions are field units, one pixel of the 800 x 600 main plane.

constexpr int32_t ZANBOLT_MAX_POLYGON_POINTS = 30;
constexpr double ZANBOLT_PI = 3.14159265358979323846;

// Brings any finite angle into [0, 360). A value a rounding step below 0 or 360 would give 360
// itself, which lies outside the range; it is 0.
double NormalizeAngle(double degrees);

inline double DegreesToRadians(double degrees) {
  return degrees * (ZANBOLT_PI / 180.0);
}

struct ZanboltPoint {
  double x = 0;
  double y = 0;

  double DistanceTo(const ZanboltPoint& p) const;
  // Moves by d along the angle a, in radians.
  void Move(double d, double radians);
};

// One angle and its distance to another.
struct ZanboltAngle {
  double value = 0;

  // a - this in [-180, 180).
  double Difference(double a) const;
  double AbsDifference(double a) const {
    return Difference(a) < 0 ? -Difference(a) : Difference(a);
  }
};

// The travel angle a mirrored about a line of angle s, in [0, 360).
double ReflectAngle(double lineAngle, double travelAngle);

struct ZanboltSegment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  void Translate(double dx, double dy);
  // The line's angle in [0, 180).
  double GetAngle180() const;
  // The direction from the first point to the second in [0, 360); 0 for a point.
  double GetAngle360() const;
  double DistanceToPoint(const ZanboltPoint& p) const;
  // The segment's bounding box, widened by margin on every side, holds p (edges count).
  bool BoxContains(const ZanboltPoint& p, double margin) const;
};

// The step of a sub-step shortened so that a circle of radius r moving from a distance
// `oldDistance` to `newDistance` of a segment stops where it comes within r of it; never shorter
// than `shortest`, nor longer than the step it shortens.
double ShortenStep(double step, double oldDistance, double newDistance, double r, double shortest);

// A closed outline of at most ZANBOLT_MAX_POLYGON_POINTS points in order around it; segment i runs
// from point i to point i + 1, the last back to point 0.
struct ZanboltPolygon {
  int32_t count = 0;
  std::array<ZanboltPoint, ZANBOLT_MAX_POLYGON_POINTS> points{};

  int32_t GetSegmentCount() const { return count; }
  ZanboltSegment GetSegment(int32_t segment) const;
  // Twice the signed area: its sign tells on which side of each segment the inside lies.
  double SignedArea2() const;
  // Segment s of the outline placed at (cx, cy), with its distance to p, when p lies within r of
  // it; the segment's widened box is tested first.
  bool SegmentWithin(int32_t s, double cx, double cy, const ZanboltPoint& p, double r,
                     ZanboltSegment& segment, double& distance) const;
};
