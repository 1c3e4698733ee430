// Card backs: the white-bordered frame every design is painted in, the steps the designs share,
// and the designs, each drawn by the recipe of its large picture.
#pragma once

// Every design comes in two sizes: the large pictures for bridge-size cards and the same design
// for poker-size cards. A design paints the inner panel (its width and height given, the origin
// at the panel's top-left); the frame clips it, draws the white border round it and a fine line
// along the panel's edge.

#include <cstdint>
#include <functional>

#include "games/cards/content/pictures/card_art.h"

namespace cardart {

constexpr double kBackBorder = 4;
constexpr double kBackPanelRadius = 3;

using BackPainter = void (*)(cairo_t* cr, double width, double height);

inline void MakeBack(PictureMaker& maker, CardSize size, BackPainter paint) {
  maker.AddCel(size.width, size.height, [&](cairo_t* cr) {
    PaintBlankFront(cr, size);
    double x = kBackBorder, y = kBackBorder;
    double w = size.width - 2 * kBackBorder, h = size.height - 2 * kBackBorder;
    cairo_save(cr);
    canvas::RoundedRect(cr, x, y, w, h, kBackPanelRadius);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    paint(cr, w, h);
    cairo_restore(cr);
    canvas::RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, kBackPanelRadius);
    canvas::SetColor(cr, kCardBlack, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

// --- Shared steps --------------------------------------------------------------------------------

inline style::Rgb Mix(style::Rgb a, style::Rgb b, double t) {
  auto lerp = [t](uint8_t p, uint8_t q) { return uint8_t(p + (q - p) * t + 0.5); };
  return {lerp(a.red, b.red), lerp(a.green, b.green), lerp(a.blue, b.blue)};
}

inline void Fill(cairo_t* cr, double w, double h, style::Rgb color) {
  cairo_rectangle(cr, 0, 0, w, h);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
}

inline void VerticalGradient(cairo_t* cr, double w, double h, style::Rgb top, style::Rgb bottom) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, h);
  canvas::AddStop(gradient, 0, top);
  canvas::AddStop(gradient, 1, bottom);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

// Calls each(x, y, column, row) for the centres of a grid of cells covering the panel and one
// cell beyond it, alternate rows shifted by half a cell when staggered; the grid is centred.
inline void ForEachCell(double w, double h, double stepX, double stepY, bool staggered,
                        const std::function<void(double, double, int, int)>& each) {
  int columns = int(w / stepX) + 3, rows = int(h / stepY) + 3;
  double x0 = w / 2 - stepX * (columns / 2), y0 = h / 2 - stepY * (rows / 2);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      double shift = staggered && row % 2 ? stepX / 2 : 0;
      each(x0 + column * stepX + shift, y0 + row * stepY, column, row);
    }
}

inline void DiamondAt(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_move_to(cr, x, y - ry);
  cairo_line_to(cr, x + rx, y);
  cairo_line_to(cr, x, y + ry);
  cairo_line_to(cr, x - rx, y);
  cairo_close_path(cr);
}

// Every other ray of `rays` equal sectors about (x, y), out to `radius`, added to the path.
inline void SunburstPath(cairo_t* cr, double x, double y, double radius, int rays) {
  for (int ray = 0; ray < rays; ray += 2) {
    double a = ray * 2 * M_PI / rays, b = (ray + 1) * 2 * M_PI / rays;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + radius * std::cos(a), y + radius * std::sin(a));
    cairo_line_to(cr, x + radius * std::cos(b), y + radius * std::sin(b));
    cairo_close_path(cr);
  }
}

// A fixed sequence of numbers in 0 .. 1, so that scattered motifs fall the same way every build.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / double(1u << 24);
  }
  double Between(double low, double high) { return low + (high - low) * Next(); }

 private:
  uint32_t state_;
};

// A daisy: white petals round a yellow heart.
inline void Daisy(cairo_t* cr, double x, double y, double r, style::Rgb petals, style::Rgb heart) {
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * M_PI / 4);
    canvas::EllipsePath(cr, 0, -r * 0.55, r * 0.22, r * 0.48);
    canvas::SetColor(cr, petals);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  canvas::EllipsePath(cr, x, y, r * 0.3, r * 0.3);
  canvas::SetColor(cr, heart);
  cairo_fill(cr);
}

// A five-lobed leaf of size r pointing along angle a.
inline void MapleLeaf(cairo_t* cr, double x, double y, double r, double a, style::Rgb color) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  cairo_scale(cr, r, r);
  cairo_move_to(cr, 0, -1);
  const double points[][2] = {{0.18, -0.55}, {0.55, -0.7}, {0.45, -0.3}, {0.95, -0.2},
                              {0.6, 0.1},    {0.75, 0.4},  {0.25, 0.3},  {0.08, 0.6}};
  for (const auto& p : points) cairo_line_to(cr, p[0], p[1]);
  cairo_line_to(cr, 0.04, 1.0);
  cairo_line_to(cr, -0.04, 1.0);
  for (int i = 7; i >= 0; --i) cairo_line_to(cr, -points[i][0], points[i][1]);
  cairo_close_path(cr);
  canvas::SetColor(cr, color);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The two colour schemes of the argyle, the daisies and the house design.
struct Argyle {
  style::Rgb ground, diamondA, diamondB, line;
};
void PaintArgyle(cairo_t* cr, double w, double h, const Argyle& colors);

struct DaisyField {
  style::Rgb ground, groundDark;
};
void PaintDaisies(cairo_t* cr, double w, double h, const DaisyField& colors);

struct HouseColors {
  style::Rgb ground, groundDark, line, emblem;
};
void PaintHouseDesign(cairo_t* cr, double w, double h, const HouseColors& colors);

// The designs, in the order of the card-back table.
void PaintArgyleBlue(cairo_t* cr, double w, double h);
void PaintArgyleRed(cairo_t* cr, double w, double h);
void PaintBlueAndGold(cairo_t* cr, double w, double h);
void PaintBlueAndGreen(cairo_t* cr, double w, double h);
void PaintBridge(cairo_t* cr, double w, double h);
void PaintCamouflage(cairo_t* cr, double w, double h);
void PaintCubistCafe(cairo_t* cr, double w, double h);
void PaintDaisyBlue(cairo_t* cr, double w, double h);
void PaintDaisyGreen(cairo_t* cr, double w, double h);
void PaintDaisyOrange(cairo_t* cr, double w, double h);
void PaintDaisyPurple(cairo_t* cr, double w, double h);
void PaintDaisyRed(cairo_t* cr, double w, double h);
void PaintDecoOlive(cairo_t* cr, double w, double h);
void PaintDecoYellowBlack(cairo_t* cr, double w, double h);
void PaintEgyptian(cairo_t* cr, double w, double h);
void PaintFallLeaves(cairo_t* cr, double w, double h);
void PaintFence(cairo_t* cr, double w, double h);
void PaintFiesta(cairo_t* cr, double w, double h);
void PaintGardening(cairo_t* cr, double w, double h);
void PaintTavrinBlue(cairo_t* cr, double w, double h);
void PaintTavrinRed(cairo_t* cr, double w, double h);
void PaintLaborDay(cairo_t* cr, double w, double h);
void PaintOrmelais(cairo_t* cr, double w, double h);
void PaintMap(cairo_t* cr, double w, double h);
void PaintVantoli(cairo_t* cr, double w, double h);
void PaintNorthwestNative(cairo_t* cr, double w, double h);
void PaintPlanets(cairo_t* cr, double w, double h);
void PaintRadioWaves(cairo_t* cr, double w, double h);
void PaintRose(cairo_t* cr, double w, double h);
void PaintStripes(cairo_t* cr, double w, double h);
void PaintTrojan(cairo_t* cr, double w, double h);
void PaintUmbrellas(cairo_t* cr, double w, double h);

}  // namespace cardart
