// Filled and framed rectangles on a plane, and the frame whose four sides have their own colours.
#pragma once

#include <cstdint>

#include "gexlib/gexfeature.h"

// A rectangle of its plane filled with one colour and framed by a one-pixel outline of another,
// painted with an alpha and a frame-buffer draw mode. A black fill colour means no fill.
class gexRect : public gexFeature {
 public:
  gexRect() = default;
  ~gexRect() override = default;

  void MoveTo(int32_t x, int32_t y) override;
  void Hide() override;
  void Show() override;
  void SetSize(int32_t width, int32_t height) override;
  void Draw(const Rect& dirty) override;

  void Setup(int32_t width, int32_t height, int32_t x, int32_t y, int32_t newPriority,
             int32_t newId);
  void SetAlpha(uint32_t newAlpha);
  uint32_t GetAlpha() const { return alpha; }
  void SetFillColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetFillColorPacked(uint32_t packedBGR);
  // False without a fill; else the colour as {red, green, blue}.
  bool GetFillColor(uint8_t out[3]) const;
  void SetOutlineColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetOutlineColorPacked(uint32_t packedBGR);
  void ClearOutline() { outlined = 0; }
  bool GetOutlineColor(uint8_t out[3]) const;
  void SetBlendMode(int32_t mode) { blendMode = mode; }
  int32_t GetBlendMode() const { return blendMode; }
  void SetLineMode(bool flag);
  void SetLineReversed(bool flag);
  bool IsFilled() const { return filled != 0; }
  bool IsOutlined() const { return outlined != 0; }

 protected:
  // The feature rect, one pixel larger on every side in line mode.
  Rect GetPaintedArea() const;
  void InvalidatePaintedArea();
  void DrawDiagonal();
  uint32_t Colour(const uint8_t rgb[3]) const;

  uint8_t filled = 0;
  uint8_t outlined = 0;
  uint8_t fillColor[3] = {0, 0, 0};
  uint8_t outlineColor[3] = {0, 0, 0};
  uint32_t alpha = 255;
  int32_t blendMode = 4;
  uint8_t lineMode = 0;
  uint8_t lineReversed = 0;
};

// A frame of four separate one-pixel rectangles whose sides can have different colours. The right
// and bottom sides lie just outside the feature rect.
class FourSidedRect : public gexFeature {
 public:
  enum Side { SIDE_LEFT = 0, SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 3, SIDE_COUNT = 4 };

  FourSidedRect() = default;
  ~FourSidedRect() override;

  void Init() override;
  void MoveTo(int32_t x, int32_t y) override;
  void SetPriority(int32_t newPriority) override;
  void Hide() override;
  void Show() override;
  void SetSize(int32_t width, int32_t height) override;

  void SetSideColors(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom);
  gexRect* GetSide(int32_t side) const { return sides[side]; }

 private:
  gexRect* sides[SIDE_COUNT] = {nullptr, nullptr, nullptr, nullptr};
};
