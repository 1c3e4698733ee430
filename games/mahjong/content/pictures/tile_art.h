// The mahjong tiles' drawing steps: the tile body with its depth, the corner index, characters from
// the CJK font, the motifs both tile sets share, and the face sheet of 42 cels.
#pragma once

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/pictures/canvas.h"

namespace tileart {

// A tile as the board shows it: a 32 x 42 face, and a side of 6 pixels below and to the left,
// the shift of one layer (each layer up is drawn 6 pixels right and 6 up).
constexpr int kFaceWidth = 32;
constexpr int kFaceHeight = 42;
constexpr int kDepth = 6;
constexpr int kCelWidth = kFaceWidth + kDepth;
constexpr int kCelHeight = kFaceHeight + kDepth;
constexpr double kFaceX = kDepth;
constexpr double kFaceRadius = 3;
// The face's corner index and the area left for the motif.
constexpr double kIndexSize = 8;
struct Box {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};
constexpr Box kMotif{kFaceX + 3, 9, kFaceWidth - 6, kFaceHeight - 12};

// The faces where the flowers and the seasons begin (each group matches within itself).
constexpr int kFirstFlower = 35;
constexpr int kFirstSeason = 39;

struct TileColors {
  style::Rgb face, faceShade, side, sideDark, edge;
};
constexpr TileColors kIvoryTile{style::kIvory, style::kIvoryShade, style::kTileSide,
                                style::kTileSideDark, style::kTeal};
constexpr TileColors kSandstoneTile{style::kSandstone, style::kSandstoneShade, style::kTileSide,
                                    style::kTileSideDark, style::kLapis};

// The tile's body at a scale (1 for the board, smaller for previews): the side in two shades with
// a band of the back's colour at its far edge, then the face, lit from the top.
inline void TileBody(cairo_t* cr, const TileColors& colors, double scale = 1) {
  const double d = kDepth * scale, w = kFaceWidth * scale, h = kFaceHeight * scale;
  const double r = kFaceRadius * scale;
  // The left side, then the bottom, each a parallelogram from the face back to the far edge.
  cairo_move_to(cr, d, r);
  cairo_line_to(cr, 0, d + r);
  cairo_line_to(cr, 0, h + d - r);
  cairo_line_to(cr, d, h - r);
  cairo_close_path(cr);
  canvas::SetColor(cr, colors.side);
  cairo_fill(cr);
  cairo_move_to(cr, d + r, h);
  cairo_line_to(cr, r, h + d);
  cairo_line_to(cr, w - r, h + d);
  cairo_line_to(cr, w + d - r, h);
  cairo_close_path(cr);
  canvas::SetColor(cr, colors.sideDark);
  cairo_fill(cr);
  // The back's colour shows along the far edge of both sides.
  const double band = std::max(1.0, 2 * scale);
  cairo_set_line_width(cr, band);
  canvas::SetColor(cr, colors.edge);
  cairo_move_to(cr, band / 2, d + r);
  cairo_line_to(cr, band / 2, h + d - r - band / 2);
  cairo_line_to(cr, w - r, h + d - band / 2);
  cairo_stroke(cr);
  // The face.
  canvas::RoundedRect(cr, d + 0.5, 0.5, w - 1, h - 1, r);
  cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 0, h);
  canvas::AddStop(light, 0, colors.face);
  canvas::AddStop(light, 1, colors.faceShade);
  cairo_set_source(cr, light);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(light);
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, colors.sideDark, 0.9);
  cairo_stroke(cr);
}

// Text centred on (cx, cy) by its ink, in a font at a pixel size.
inline void CentredText(cairo_t* cr, const char* fontFile, const char* text, double size, double cx,
                        double cy, style::Rgb color) {
  canvas::SelectFont(cr, fontFile, size);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text, &ink);
  cairo_move_to(cr, cx - ink.x_bearing - ink.width / 2, cy - ink.y_bearing - ink.height / 2);
  canvas::SetColor(cr, color);
  cairo_show_text(cr, text);
}

// A character of the CJK font, centred on (cx, cy), a little bolder than the font draws it.
inline void Character(cairo_t* cr, const char* utf8, double size, double cx, double cy,
                      style::Rgb color, double weight = 0.5) {
  canvas::SelectFont(cr, style::kCjkFont, size);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, utf8, &ink);
  cairo_move_to(cr, cx - ink.x_bearing - ink.width / 2, cy - ink.y_bearing - ink.height / 2);
  cairo_text_path(cr, utf8);
  canvas::SetColor(cr, color);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, weight);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The small index in the face's top-left corner, so that every face reads at a glance.
inline void CornerIndex(cairo_t* cr, const char* text, style::Rgb color) {
  canvas::SelectFont(cr, style::kTextBoldFont, kIndexSize);
  cairo_text_extents_t ink;
  cairo_text_extents(cr, text, &ink);
  cairo_move_to(cr, kFaceX + 2.5 - ink.x_bearing, 2.5 - ink.y_bearing);
  canvas::SetColor(cr, color);
  cairo_show_text(cr, text);
}

// The places of n marks (1-9) in a box, as dice and mahjong dots set them.
inline std::vector<std::pair<double, double>> Pattern(int n, const Box& box) {
  const double l = box.x + box.w * 0.24, c = box.cx(), r = box.x + box.w * 0.76;
  const double t = box.y + box.h * 0.17, m = box.cy(), b = box.y + box.h * 0.83;
  switch (n) {
    case 1:
      return {{c, m}};
    case 2:
      return {{c, t + 2}, {c, b - 2}};
    case 3:
      return {{l, t}, {c, m}, {r, b}};
    case 4:
      return {{l, t + 2}, {r, t + 2}, {l, b - 2}, {r, b - 2}};
    case 5:
      return {{l, t}, {r, t}, {c, m}, {l, b}, {r, b}};
    case 6:
      return {{l, t}, {r, t}, {l, m}, {r, m}, {l, b}, {r, b}};
    case 7: {
      const double rows[] = {box.y + box.h * 0.1, box.y + box.h * 0.45, box.y + box.h * 0.72,
                             box.y + box.h * 0.92};
      return {{l - 1, rows[0]}, {c, rows[0] + 3}, {r + 1, rows[0] + 6}, {l, rows[2] - 1},
              {r, rows[2] - 1}, {l, rows[3]},     {r, rows[3]}};
    }
    case 8: {
      std::vector<std::pair<double, double>> marks;
      for (int row = 0; row < 4; ++row) {
        const double y = box.y + box.h * (0.12 + 0.253 * row);
        marks.push_back({l, y});
        marks.push_back({r, y});
      }
      return marks;
    }
    default: {
      std::vector<std::pair<double, double>> marks;
      for (double y : {t, m, b})
        for (double x : {l - 1, c, r + 1}) marks.push_back({x, y});
      return marks;
    }
  }
}

// A round coin: a coloured ring round a lighter disc with a dark hole.
inline void Coin(cairo_t* cr, double cx, double cy, double radius, style::Rgb color) {
  canvas::EllipsePath(cr, cx, cy, radius, radius);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
  canvas::EllipsePath(cr, cx, cy, radius * 0.62, radius * 0.62);
  canvas::SetColor(cr, style::kIvory);
  cairo_fill(cr);
  canvas::EllipsePath(cr, cx, cy, radius * 0.3, radius * 0.3);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
}

// A bamboo stick: a rounded stem with a knot in its middle.
inline void Stick(cairo_t* cr, double cx, double cy, double length, style::Rgb color) {
  const double w = 3.8;
  canvas::RoundedRect(cr, cx - w / 2, cy - length / 2, w, length, w / 2);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  canvas::SetColor(cr, style::kIvory);
  cairo_move_to(cr, cx - w / 2, cy);
  cairo_line_to(cr, cx + w / 2, cy);
  cairo_stroke(cr);
  canvas::SetColor(cr, color);
  cairo_move_to(cr, cx - w / 2 - 0.6, cy - 0.9);
  cairo_line_to(cr, cx + w / 2 + 0.6, cy - 0.9);
  cairo_stroke(cr);
}

// Draws one stick of a suit: centre, length and colour.
using StickDraw = std::function<void(cairo_t*, double cx, double cy, double length, style::Rgb)>;

// The sticks of the suit of two to nine, in their traditional places: the upper ones in `upper`,
// the lower ones in `lower`, the middle ones that stand out in `accent`.
inline void SticksOfSuit(cairo_t* cr, int n, const StickDraw& stick, style::Rgb upper,
                         style::Rgb lower, style::Rgb accent) {
  const Box& b = kMotif;
  const double cols3[] = {b.x + b.w * 0.2, b.cx(), b.x + b.w * 0.8};
  const double cols2[] = {b.x + b.w * 0.3, b.x + b.w * 0.7};
  const double cols4[] = {b.x + b.w * 0.14, b.x + b.w * 0.38, b.x + b.w * 0.62, b.x + b.w * 0.86};
  const double top = b.y + b.h * 0.25, bottom = b.y + b.h * 0.75, mid = b.cy();
  const double top3 = b.y + b.h * 0.17, bottom3 = b.y + b.h * 0.83;
  const auto twoRows = [&](const double* cols, int count) {
    for (int i = 0; i < count; ++i) {
      stick(cr, cols[i], top, 12, upper);
      stick(cr, cols[i], bottom, 12, lower);
    }
  };
  switch (n) {
    case 2:
      stick(cr, b.cx(), top, 12, upper);
      stick(cr, b.cx(), bottom, 12, lower);
      break;
    case 3:
      stick(cr, b.cx(), top, 12, upper);
      stick(cr, cols2[0], bottom, 12, lower);
      stick(cr, cols2[1], bottom, 12, lower);
      break;
    case 4:
      twoRows(cols2, 2);
      break;
    case 5:
      for (double x : cols2) {
        stick(cr, x - 2, top, 12, upper);
        stick(cr, x + 2, bottom, 12, lower);
      }
      stick(cr, b.cx(), mid, 12, accent);
      break;
    case 6:
      twoRows(cols3, 3);
      break;
    case 7:
      stick(cr, b.cx(), top3, 8, accent);
      for (double x : cols3) {
        stick(cr, x, mid + 1, 8, upper);
        stick(cr, x, bottom3 + 1, 8, lower);
      }
      break;
    case 8:
      twoRows(cols4, 4);
      break;
    default:
      for (int col = 0; col < 3; ++col)
        for (double y : {top3, mid, bottom3})
          stick(cr, cols3[col], y, 8, col == 1 ? accent : col == 0 ? upper : lower);
      break;
  }
}

// A five-petalled blossom, the family mark of the flowers (also the plum's motif).
inline void Blossom(cairo_t* cr, double cx, double cy, double radius, style::Rgb petals,
                    style::Rgb heart) {
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    canvas::EllipsePath(cr, cx + std::cos(a) * radius * 0.55, cy + std::sin(a) * radius * 0.55,
                        radius * 0.45, radius * 0.45);
    canvas::SetColor(cr, petals);
    cairo_fill(cr);
  }
  canvas::EllipsePath(cr, cx, cy, radius * 0.28, radius * 0.28);
  canvas::SetColor(cr, heart);
  cairo_fill(cr);
}

// A small sun with eight rays, the family mark of the seasons.
inline void Sun(cairo_t* cr, double cx, double cy, double radius, style::Rgb color) {
  cairo_set_line_width(cr, std::max(0.8, radius * 0.22));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  canvas::SetColor(cr, color);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    cairo_move_to(cr, cx + std::cos(a) * radius * 0.7, cy + std::sin(a) * radius * 0.7);
    cairo_line_to(cr, cx + std::cos(a) * radius, cy + std::sin(a) * radius);
  }
  cairo_stroke(cr);
  canvas::EllipsePath(cr, cx, cy, radius * 0.5, radius * 0.5);
  cairo_fill(cr);
}

// The selection highlight laid over a tile's face.
inline void TileHighlight(cairo_t* cr) {
  canvas::RoundedRect(cr, kFaceX + 1, 1, kFaceWidth - 2, kFaceHeight - 2, kFaceRadius);
  canvas::SetColor(cr, style::kSaffron, 0.3);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  canvas::SetColor(cr, style::kSaffron);
  cairo_stroke(cr);
}

// The 42 faces of a tile set in their order (cel = face - 1), each on a tile body.
inline void MakeFaceSheet(PictureMaker& maker, const TileColors& colors,
                          const std::function<void(cairo_t*, int face)>& drawFace) {
  for (int face = 1; face <= 42; ++face)
    maker.AddCel(kCelWidth, kCelHeight, [&](cairo_t* cr) {
      TileBody(cr, colors);
      // Nothing of a motif reaches over the face's edge.
      canvas::RoundedRect(cr, kFaceX + 1, 1, kFaceWidth - 2, kFaceHeight - 2, kFaceRadius);
      cairo_clip(cr);
      drawFace(cr, face);
    });
}

}  // namespace tileart
