/*
 * Feeds tables of rectangles to SubtractRect and ClipBlitRects and compares the results exactly,
 * the order of the parts included. Rectangles are given as left, top, right, bottom, with right
 * and bottom just outside the area, so two that share an edge do not overlap.
 */
#include "gexlib/platform/rect.h"

#include <gtest/gtest.h>

#include <vector>

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

// The order of the parts matters: for the hole they are the full-width band above (0 to 25), the
// pieces left and right of the hole (25 to 75), then the full-width band below (75 to 100).
TEST(RectTest, SubtractRectListsTheUncoveredBands) {
  struct Case {
    const char* what;
    Rect a, b;
    std::vector<Rect> parts;
  } cases[] = {
      {"hole in the middle",
       {0, 0, 100, 100},
       {25, 25, 75, 75},
       {{0, 0, 100, 25}, {0, 25, 25, 75}, {75, 25, 100, 75}, {0, 75, 100, 100}}},
      {"covered", {10, 10, 20, 20}, {0, 0, 30, 30}, {}},
      {"apart", {0, 0, 10, 10}, {20, 20, 30, 30}, {}},
      {"touching is apart", {0, 0, 10, 10}, {10, 0, 20, 10}, {}},
      {"right half covered", {0, 0, 10, 10}, {5, -5, 20, 20}, {{0, 0, 5, 10}}},
      {"bottom strip uncovered", {0, 0, 10, 10}, {-1, -1, 11, 4}, {{0, 4, 10, 10}}},
  };
  for (const Case& c : cases) {
    // At most one part is left on each side of b, so four entries suffice; entries from count on
    // are not read.
    Rect out[4];
    int count = SubtractRect(c.a, c.b, out);
    EXPECT_EQ(std::vector<Rect>(out, out + count), c.parts) << c.what;
  }
}

TEST(RectTest, ClipBlitRectsTrimsBothSidesAlike) {
  struct Case {
    const char* what;
    Rect dst, dstBounds, src, srcBounds;
    bool left;
    Rect dstAfter, srcAfter;
  } cases[] = {
      {"destination left of the bounds moves the source right",
       {-5, 0, 10, 10},
       {0, 0, 100, 100},
       {0, 0, 15, 10},
       {0, 0, 50, 50},
       true,
       {0, 0, 10, 10},
       {5, 0, 15, 10}},
      {"source beyond its bounds trims the destination",
       {10, 10, 30, 30},
       {0, 0, 100, 100},
       {40, 40, 60, 60},
       {0, 0, 50, 50},
       true,
       {10, 10, 20, 20},
       {40, 40, 50, 50}},
      {"destination outside leaves nothing",
       {200, 0, 210, 10},
       {0, 0, 100, 100},
       {0, 0, 10, 10},
       {0, 0, 50, 50},
       false,
       {},
       {}},
      {"source outside leaves nothing",
       {0, 0, 10, 10},
       {0, 0, 100, 100},
       {50, 0, 60, 10},
       {0, 0, 50, 50},
       false,
       {},
       {}},
  };
  for (const Case& c : cases) {
    // ClipBlitRects writes through both pointers, so it gets copies. A cut on one side is repeated
    // on the other: 5 columns off the destination's left move the source's left from 0 to 5.
    Rect dst = c.dst, src = c.src;
    EXPECT_EQ(ClipBlitRects(&dst, c.dstBounds, &src, c.srcBounds), c.left) << c.what;
    EXPECT_EQ(dst, c.dstAfter) << c.what;
    EXPECT_EQ(src, c.srcAfter) << c.what;
  }
}
