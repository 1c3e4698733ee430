#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "games/zanbolt/model/zanboltgeometry.h"

namespace {

TEST(ZanboltGeometryTest, NormalizeAngleStaysBelow360) {
  const double justBelowZero = -std::numeric_limits<double>::denorm_min();
  const struct {
    double in, out;
  } cases[] = {
      {0, 0},     {359.5, 359.5}, {360, 0},    {720.25, 0.25},
      {-90, 270}, {-360, 0},      {-1e-15, 0}, {justBelowZero, 0},
  };
  for (const auto& c : cases) {
    const double a = NormalizeAngle(c.in);
    EXPECT_GE(a, 0) << c.in;
    EXPECT_LT(a, 360) << c.in;
    EXPECT_NEAR(a, c.out, 1e-9) << c.in;
  }
}

TEST(ZanboltGeometryTest, ReflectMirrorsAboutTheLine) {
  const struct {
    double line, travel, out;
  } cases[] = {
      {0, 315, 45},    // off the top wall
      {90, 135, 45},   // off the left wall
      {90, 45, 135},   // off the right wall
      {0, 90, 270},    // straight down into a floor comes straight back up
      {45, 0, 90},     // a diagonal line
      {135, 0, 270},   // the same line given from its other end's direction
      {0, 0, 0},       // along the line
      {90, 270, 270},  // along a vertical line, whichever way
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ReflectAngle(c.line, c.travel), c.out, 1e-9) << c.line << " " << c.travel;
  // A travel angle a rounding step off the line never gives 360.
  EXPECT_LT(ReflectAngle(0, 1e-14), 360.0);
  EXPECT_LT(ReflectAngle(180, std::nextafter(360.0, 0.0)), 360.0);
}

TEST(ZanboltGeometryTest, DifferenceLiesInAHalfOpenTurn) {
  const struct {
    double from, to, difference;
  } cases[] = {{10, 20, 10},   {350, 10, 20},  {10, 350, -20},
               {0, 180, -180}, {180, 0, -180}, {90, 269, 179}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ZanboltAngle{c.from}.Difference(c.to), c.difference) << c.from << " " << c.to;
  EXPECT_DOUBLE_EQ(ZanboltAngle{350}.AbsDifference(10), 20);
}

TEST(ZanboltGeometryTest, SegmentAnglesOfParallelAndTinySegments) {
  const struct {
    ZanboltSegment segment;
    double angle180, angle360;
  } cases[] = {
      {{0, 0, 5, 0}, 0, 0},                               // horizontal: rise 0
      {{5, 0, 0, 0}, 0, 180},    {{0, 0, 0, 5}, 90, 90},  // vertical: run 0
      {{0, 5, 0, 0}, 90, 270},   {{0, 0, 1, 1}, 45, 45},
      {{0, 0, -1, 1}, 135, 135}, {{0, 0, 1, -1}, 135, 315},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.segment.GetAngle180(), c.angle180, 1e-9);
    EXPECT_NEAR(c.segment.GetAngle360(), c.angle360, 1e-9);
  }
  // A direction a hair below the x axis is 360 less a rounding step: it must come out as 0.
  const ZanboltSegment nearlyFlat{0, 0, 1e6, -1e-300};
  EXPECT_LT(nearlyFlat.GetAngle360(), 360.0);
  EXPECT_EQ(ZanboltSegment{}.GetAngle360(), 0);
}

TEST(ZanboltGeometryTest, DistanceToPointClampsToTheEnds) {
  const ZanboltSegment segment{0, 0, 10, 0};
  EXPECT_DOUBLE_EQ(segment.DistanceToPoint({5, 3}), 3);
  EXPECT_DOUBLE_EQ(segment.DistanceToPoint({-3, 4}), 5);
  EXPECT_DOUBLE_EQ(segment.DistanceToPoint({13, -4}), 5);
  EXPECT_DOUBLE_EQ(ZanboltSegment({2, 2, 2, 2}).DistanceToPoint({5, 6}), 5);
  EXPECT_TRUE(segment.BoxContains({-5, 5}, 5));
  EXPECT_FALSE(segment.BoxContains({-5.01, 0}, 5));
}

}  // namespace
