/*
 * Draws filled, outlined or diagonal-line rectangles, and frames built from four thin ones.
 * Setters of gexRect change a field and invalidate the painted area; Draw later paints the part
 * that meets the dirty rectangle. Changes that alter the painted area invalidate it both before
 * and after, so the old pixels are cleared too. FourSidedRect paints through its four child
 * rectangles, which exist only after Init, and its Show doubles as the layout step.
 */
#include "gexlib/gexrect.h"

#include <cstdlib>

#include "gexlib/gexplane.h"

void gexRect::Setup(int32_t width, int32_t height, int32_t x, int32_t y, int32_t newPriority,
                    int32_t newId) {
  InitAt(x, y, newPriority, newId);
  SetSize(width, height);
}

// Right and bottom are exclusive for fills, but the diagonal plots its end point on them, so line
// mode needs a margin. A rectangle from 10 to 20 is invalidated from 9 to 21.
Rect gexRect::GetPaintedArea() const {
  if (!lineMode) return rect;
  return Rect{rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
}

void gexRect::InvalidatePaintedArea() {
  InvalidateRect(GetPaintedArea());
}

// The first call covers the place being left, the second the new one.
void gexRect::MoveTo(int32_t x, int32_t y) {
  InvalidatePaintedArea();
  gexFeature::MoveTo(x, y);
  InvalidatePaintedArea();
}

void gexRect::SetSize(int32_t width, int32_t height) {
  InvalidatePaintedArea();
  gexFeature::SetSize(width, height);
  InvalidatePaintedArea();
}

void gexRect::Show() {
  if (!hidden) return;
  hidden = 0;
  if (attached) InvalidatePaintedArea();
}

void gexRect::Hide() {
  if (hidden) return;
  hidden = 1;
  if (attached) InvalidatePaintedArea();
}

void gexRect::SetAlpha(uint32_t newAlpha) {
  if (newAlpha == alpha) return;
  alpha = newAlpha;
  if (attached && IsVisible()) InvalidatePaintedArea();
}

void gexRect::SetFillColor(uint8_t red, uint8_t green, uint8_t blue) {
  if (fillColor[0] == red && fillColor[1] == green && fillColor[2] == blue) return;
  fillColor[0] = red;
  fillColor[1] = green;
  fillColor[2] = blue;
  // Black (0, 0, 0) means no fill, and GetFillColor then returns false.
  filled = (red | green | blue) != 0 ? 1 : 0;
  InvalidatePaintedArea();
}

// Red is in the lowest byte: 0x336699 gives red 0x99, green 0x66, blue 0x33.
void gexRect::SetFillColorPacked(uint32_t packedBGR) {
  SetFillColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}

bool gexRect::GetFillColor(uint8_t out[3]) const {
  if (!filled) return false;
  for (int i = 0; i < 3; i++) out[i] = fillColor[i];
  return true;
}

void gexRect::SetOutlineColor(uint8_t red, uint8_t green, uint8_t blue) {
  // The flag is part of the test so that a first call with the colour already stored still turns
  // the outline on. Unlike the fill, a black outline is drawn.
  if (outlined && outlineColor[0] == red && outlineColor[1] == green && outlineColor[2] == blue) {
    return;
  }
  outlined = 1;
  outlineColor[0] = red;
  outlineColor[1] = green;
  outlineColor[2] = blue;
  InvalidatePaintedArea();
}

void gexRect::SetOutlineColorPacked(uint32_t packedBGR) {
  SetOutlineColor(packedBGR & 0xFF, (packedBGR >> 8) & 0xFF, (packedBGR >> 16) & 0xFF);
}

bool gexRect::GetOutlineColor(uint8_t out[3]) const {
  if (!outlined) return false;
  for (int i = 0; i < 3; i++) out[i] = outlineColor[i];
  return true;
}

void gexRect::SetLineMode(bool flag) {
  if ((lineMode != 0) == flag) return;
  InvalidatePaintedArea();
  lineMode = flag ? 1 : 0;
  InvalidatePaintedArea();
}

void gexRect::SetLineReversed(bool flag) {
  if ((lineReversed != 0) == flag) return;
  InvalidatePaintedArea();
  lineReversed = flag ? 1 : 0;
  InvalidatePaintedArea();
}

// Packs alpha, blue, green, red from the top byte down, using the low 8 bits of alpha: 0x11, 0x22,
// 0x33 with alpha 0xFF gives 0xFF332211.
uint32_t gexRect::Colour(const uint8_t rgb[3]) const {
  return rgb[0] | (static_cast<uint32_t>(rgb[1]) << 8) | (static_cast<uint32_t>(rgb[2]) << 16) |
         ((alpha & 0xFF) << 24);
}

void gexRect::Draw(const Rect& dirty) {
  if (hidden || !plane) return;
  Rect clip;
  if (!IntersectRects(GetPaintedArea(), dirty, &clip)) return;
  if (lineMode && outlined) {
    DrawDiagonal();
    return;
  }
  if (filled) {
    uint32_t colour = Colour(fillColor);
    for (int32_t y = clip.top; y < clip.bottom; y++) {
      // The clip's right is exclusive while the line's end is inclusive, hence the -1.
      plane->DrawHLine(clip.left, clip.right - 1, y, colour, blendMode);
    }
  }
  if (outlined) {
    uint32_t colour = Colour(outlineColor);
    // An edge is drawn only where the clip reaches it; otherwise a partial repaint would draw a
    // false edge at the clip's border.
    if (clip.top == rect.top)
      plane->DrawHLine(clip.left, clip.right - 1, rect.top, colour, blendMode);
    if (clip.bottom == rect.bottom) {
      plane->DrawHLine(clip.left, clip.right - 1, rect.bottom - 1, colour, blendMode);
    }
    if (clip.left == rect.left)
      plane->DrawVLine(rect.left, clip.top, clip.bottom - 1, colour, blendMode);
    if (clip.right == rect.right) {
      plane->DrawVLine(rect.right - 1, clip.top, clip.bottom - 1, colour, blendMode);
    }
  }
}

// Steps one pixel at a time along the longer axis, and v decides when the shorter one moves too.
// For 5 across and 2 down from (0, 0), v starts at -1 and the points are (0,0), (1,0), (2,1),
// (3,1), (4,2), (5,2).
void gexRect::DrawDiagonal() {
  int32_t x = lineReversed ? rect.right : rect.left;
  int32_t y = rect.top;
  int32_t endX = lineReversed ? rect.left : rect.right;
  int32_t endY = rect.bottom;
  int32_t dx = endX - x;
  int32_t dy = endY - y;
  int32_t sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
  int32_t sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  int32_t ax = std::abs(dx);
  int32_t ay = std::abs(dy);
  uint32_t colour = Colour(outlineColor);
  plane->PlotPixel(x, y, colour, blendMode);
  // Equal lengths take the other branch, where v stays at the length and each step moves both
  // axes.
  if (2 * ay < 2 * ax) {
    int32_t v = 2 * ay - ax;
    for (int32_t i = 0; i < ax; i++) {
      x += sx;
      if (v >= 0) {
        y += sy;
        v += 2 * ay - 2 * ax;
      } else {
        v += 2 * ay;
      }
      plane->PlotPixel(x, y, colour, blendMode);
    }
  } else {
    int32_t v = 2 * ax - ay;
    for (int32_t i = 0; i < ay; i++) {
      y += sy;
      if (v >= 0) {
        x += sx;
        v += 2 * ax - 2 * ay;
      } else {
        v += 2 * ax;
      }
      plane->PlotPixel(x, y, colour, blendMode);
    }
  }
}

FourSidedRect::~FourSidedRect() {
  for (gexRect*& side : sides) {
    gexRect* old = side;
    side = nullptr;
    delete old;
  }
}

void FourSidedRect::Init() {
  gexFeature::Init();
  for (gexRect*& side : sides) {
    side = new gexRect();
    side->SetPlane(plane);
    side->Init();
  }
}

// Lays the strips out again from the current rectangle, even if already visible. For 10,10 to
// 50,30 the right strip is at x 50 and the bottom one at y 30, just outside the rectangle. Before
// Init, only the flag changes.
void FourSidedRect::Show() {
  hidden = 0;
  if (!sides[SIDE_LEFT]) return;
  int32_t width = rect.right - rect.left;
  int32_t height = rect.bottom - rect.top;
  sides[SIDE_LEFT]->MoveTo(rect.left, rect.top);
  sides[SIDE_LEFT]->SetSize(1, height);
  sides[SIDE_TOP]->MoveTo(rect.left, rect.top);
  sides[SIDE_TOP]->SetSize(width, 1);
  sides[SIDE_RIGHT]->MoveTo(rect.right, rect.top);
  sides[SIDE_RIGHT]->SetSize(1, height);
  sides[SIDE_BOTTOM]->MoveTo(rect.left, rect.bottom);
  sides[SIDE_BOTTOM]->SetSize(width, 1);
  for (gexRect* side : sides) side->Show();
}

void FourSidedRect::Hide() {
  hidden = 1;
  for (gexRect* side : sides) {
    if (side) side->Hide();
  }
}

void FourSidedRect::SetSize(int32_t width, int32_t height) {
  gexFeature::SetSize(width, height);
  // A hidden frame skips this; its strips are placed at the next Show.
  if (IsVisible()) Show();
}

void FourSidedRect::MoveTo(int32_t x, int32_t y) {
  gexFeature::MoveTo(x, y);
  if (IsVisible()) Show();
}

void FourSidedRect::SetPriority(int32_t newPriority) {
  gexFeature::SetPriority(newPriority);
  for (gexRect* side : sides) {
    if (side) side->SetPriority(newPriority + 2);
  }
  if (IsVisible()) Show();
}

void FourSidedRect::SetSideColors(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) {
  const uint32_t colours[SIDE_COUNT] = {left, top, right, bottom};
  for (int i = 0; i < SIDE_COUNT; i++) {
    // The strips are one pixel thick, so their outline colour covers them whole. Before Init the
    // colours are dropped.
    if (sides[i]) sides[i]->SetOutlineColorPacked(colours[i]);
  }
}
