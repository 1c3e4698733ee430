// Straight lines on a plane: the plain segment, and the stroke painted as a band of colours.
#pragma once

#include <cstdint>

#include "gexlib/gexfeature.h"

// A straight segment between two points of its plane in one colour, alpha and blend mode. Its
// rect is the bounding box of the points, the last column and row of the line lying on right and
// bottom; a repaint draws only the part inside the dirty rect.
class gexLine : public gexFeature {
 public:
  gexLine() = default;
  ~gexLine() override;

  virtual void SetLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t newPriority,
                       int32_t newId);
  void Init() override;
  void Hide() override;
  void Show() override;
  void Draw(const Rect& dirty) override;
  void Invalidate() override;

  void SetEnds(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void SetEndsPair(const Point& startPoint, const Point& endPoint);
  Point SetStart(int32_t x, int32_t y);
  Point SetEnd(int32_t x, int32_t y);
  Point SetStartPoint(const Point& point) { return SetStart(point.x, point.y); }
  Point SetEndPoint(const Point& point) { return SetEnd(point.x, point.y); }
  Point GetStart(int32_t* x = nullptr, int32_t* y = nullptr) const;
  Point GetEnd(int32_t* x = nullptr, int32_t* y = nullptr) const;
  bool IsVertical() const { return start.x == end.x && !IsPoint(); }
  bool IsHorizontal() const { return start.y == end.y && !IsPoint(); }
  bool IsPoint() const { return start.x == end.x && start.y == end.y; }
  uint32_t SetColor(uint8_t red, uint8_t green, uint8_t blue);
  uint32_t SetColorPacked(uint32_t packedBGR);
  uint32_t GetColor(uint8_t* red = nullptr, uint8_t* green = nullptr,
                    uint8_t* blue = nullptr) const;
  void SetAlpha(uint8_t newAlpha);
  uint8_t GetAlpha() const { return alpha; }
  void SetBlendMode(int32_t mode);
  int32_t GetBlendMode() const { return blendMode; }

  // The part of the segment inside rect ∩ the feature rect; false when nothing is left.
  bool ClipToRect(const Rect& area, Point* clippedStart, Point* clippedEnd) const;

 protected:
  void UpdateBounds();

  uint8_t color[3] = {0, 0, 0};
  uint8_t alpha = 255;
  int32_t blendMode = 4;
  Point start;
  Point end;
};

// A horizontal or vertical line painted as a band across it, one pattern colour (with its own
// alpha in the high byte) per pixel of the band; any other line is drawn plain.
class gexStroke : public gexLine {
 public:
  gexStroke() = default;
  ~gexStroke() override;

  virtual void SetStroke(const uint32_t* colors, int32_t count, int32_t x1, int32_t y1, int32_t x2,
                         int32_t y2, int32_t newPriority, int32_t newId);
  void Init() override;
  void Draw(const Rect& dirty) override;

 protected:
  uint32_t* pattern = nullptr;
  int32_t patternCount = 0;
};
