/*
 * Keeps a segment by its two end points and paints the part that a repaint touches. Whenever an
 * end is set, the bounding rect is derived again and invalidated; Draw later clips the segment to
 * the dirty area and hands the result to the plane. The stroke reuses the ends and the clipping,
 * but paints its own row of colours across the line when that runs straight along an axis.
 */
#include "gexlib/gexline.h"

#include <algorithm>
#include <cmath>

#include "gexlib/gexplane.h"

gexLine::~gexLine() {
  Invalidate();
}

void gexLine::Init() {
  gexFeature::Init();
}

void gexLine::SetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t newPriority,
                      int32_t newId) {
  SetEnds(x1, y1, x2, y2);
  InitAt(std::min(x1, x2), std::min(y1, y2), newPriority, newId);
}

void gexLine::SetEnds(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  SetStart(x1, y1);
  SetEnd(x2, y2);
}

void gexLine::SetEndsPair(const Point& startPoint, const Point& endPoint) {
  SetStart(startPoint.x, startPoint.y);
  SetEnd(endPoint.x, endPoint.y);
}

// Right and bottom are the last column and row themselves: a line from (10, 5) to (2, 9) gives
// left 2, top 5, right 10, bottom 9.
void gexLine::UpdateBounds() {
  rect = Rect{std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x),
              std::max(start.y, end.y)};
  Invalidate();
}

gexFeature::Point gexLine::SetStart(int32_t x, int32_t y) {
  start = Point{x, y};
  UpdateBounds();
  return start;
}

gexFeature::Point gexLine::SetEnd(int32_t x, int32_t y) {
  end = Point{x, y};
  UpdateBounds();
  return end;
}

gexFeature::Point gexLine::GetStart(int32_t* x, int32_t* y) const {
  if (x) *x = start.x;
  if (y) *y = start.y;
  return start;
}

gexFeature::Point gexLine::GetEnd(int32_t* x, int32_t* y) const {
  if (x) *x = end.x;
  if (y) *y = end.y;
  return end;
}

uint32_t gexLine::SetColor(uint8_t red, uint8_t green, uint8_t blue) {
  if (color[0] != red || color[1] != green || color[2] != blue) {
    color[0] = red, color[1] = green, color[2] = blue;
    Invalidate();
  }
  return GetColor();
}

uint32_t gexLine::SetColorPacked(uint32_t packedBGR) {
  return SetColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}

// The pointers are optional. Alpha is not part of the result; Draw puts it into the high byte.
uint32_t gexLine::GetColor(uint8_t* red, uint8_t* green, uint8_t* blue) const {
  if (red) *red = color[0];
  if (green) *green = color[1];
  if (blue) *blue = color[2];
  return color[0] | uint32_t(color[1]) << 8 | uint32_t(color[2]) << 16;
}

void gexLine::SetAlpha(uint8_t newAlpha) {
  if (newAlpha == alpha) return;
  alpha = newAlpha;
  Invalidate();
}

void gexLine::SetBlendMode(int32_t mode) {
  if (mode == blendMode) return;
  blendMode = mode;
  Invalidate();
}

void gexLine::Show() {
  if (!hidden) return;
  hidden = 0;
  if (attached) Invalidate();
}

void gexLine::Hide() {
  if (hidden) return;
  hidden = 1;
  if (attached) Invalidate();
}

// One is added to turn the inclusive bounds into exclusive ones; otherwise a horizontal line,
// whose top equals its bottom, would invalidate an area of no height.
void gexLine::Invalidate() {
  InvalidateRect(Rect{rect.left, rect.top, rect.right + 1, rect.bottom + 1});
}

// Each end is moved along the line, first to the nearest allowed column, then to the nearest
// allowed row. For a line from (0, 0) to (10, 20) and an area reaching to (5, 6), the end goes to
// (5, 10) and then to (3, 6).
bool gexLine::ClipToRect(const Rect& area, Point* clippedStart, Point* clippedEnd) const {
  Rect clip{std::max(rect.left, area.left), std::max(rect.top, area.top),
            std::min(rect.right, area.right), std::min(rect.bottom, area.bottom)};
  if (clip.right < clip.left || clip.bottom < clip.top) clip = Rect{};
  Point points[2] = {start, end};
  bool vertical = start.x == end.x;
  long double slope = 0, intercept = 0;
  if (!vertical) {
    slope = (long double)(end.y - start.y) / (long double)(end.x - start.x);
    intercept = (long double)start.y - (long double)start.x * slope;
  }
  for (Point& p : points) {
    if (p.x < clip.left || p.x > clip.right) {
      // A vertical line cannot reach another column, and it has no slope to compute with.
      if (vertical) return false;
      p.x = p.x < clip.left ? clip.left : clip.right;
      p.y = int32_t(std::trunc((long double)p.x * slope + intercept));
    }
    if (p.y < clip.top || p.y > clip.bottom) {
      p.y = p.y < clip.top ? clip.top : clip.bottom;
      if (!vertical) {
        // A level line cannot reach another row; this also keeps the division below from dividing
        // by zero.
        if (slope == 0) return false;
        p.x = int32_t(std::trunc(((long double)p.y - intercept) / slope));
        // If the crossing with that row lies outside the columns, the segment passes the area by.
        if (p.x < clip.left || p.x > clip.right) return false;
      }
    }
  }
  if (points[0].x == 0 && points[0].y == 0 && points[1].x == 0 && points[1].y == 0) return false;
  *clippedStart = points[0];
  *clippedEnd = points[1];
  return true;
}

void gexLine::Draw(const Rect& dirty) {
  if (hidden || !plane) return;
  Point a, b;
  if (!ClipToRect(dirty, &a, &b)) return;
  plane->DrawLine(a.x, a.y, b.x, b.y, GetColor() | uint32_t(alpha) << 24, blendMode);
}

gexStroke::~gexStroke() {
  delete[] pattern;
  pattern = nullptr;
}

void gexStroke::Init() {
  gexLine::Init();
}

// The colours are copied, so the caller keeps its array. With no colours the line still moves and
// the earlier pattern stays.
void gexStroke::SetStroke(const uint32_t* colors, int32_t count, int32_t x1, int32_t y1, int32_t x2,
                          int32_t y2, int32_t newPriority, int32_t newId) {
  SetLine(x1, y1, x2, y2, newPriority, newId);
  if (count == 0 || !colors) return;
  delete[] pattern;
  pattern = new uint32_t[size_t(count)];
  std::copy(colors, colors + count, pattern);
  patternCount = count;
}

void gexStroke::Draw(const Rect& dirty) {
  if (hidden || !plane) return;
  // A single point counts as neither vertical nor horizontal, so it is drawn plain too.
  if (!IsVertical() && !IsHorizontal()) {
    gexLine::Draw(dirty);
    return;
  }
  Point a, b;
  if (!ClipToRect(dirty, &a, &b)) return;
  // Three colours cover offsets -1 to 1 around the line, four cover -2 to 1.
  int32_t half = patternCount / 2;
  if (IsVertical()) {
    // The loop counts upwards from the start point, so the start must be the upper end; below,
    // likewise, the left one.
    for (int32_t y = a.y; y <= b.y; y++)
      for (int32_t j = 0; j < patternCount; j++)
        plane->PlotPixel(a.x - half + j, y, pattern[j], blendMode);
  } else {
    for (int32_t x = a.x; x <= b.x; x++)
      for (int32_t j = 0; j < patternCount; j++)
        plane->PlotPixel(x, a.y - half + j, pattern[j], blendMode);
  }
}
