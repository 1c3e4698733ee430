// Deruvaz Izad's drawing steps: the lotus flowers whose petals count the clicks, the large lotus
// that fills with the part of the next click and blooms, the slide indicator and the arrows.
#pragma once

#include <cairo.h>

#include <cmath>

#include "tools/pictures/canvas.h"

namespace rowsart {

constexpr style::Rgb kPetalPink{0xF4, 0x9A, 0xB8};
constexpr style::Rgb kPetalDeep{0xC8, 0x4A, 0x78};
constexpr style::Rgb kLeafGreen{0x3E, 0x8E, 0x5A};
constexpr style::Rgb kLeafDark{0x22, 0x5E, 0x3A};
constexpr style::Rgb kWater{0x2E, 0x6F, 0x8E};

// A flower of the click counter: a lily pad as its base and five petals around its heart.
constexpr int kFlowerWidth = 76, kFlowerHeight = 52;
constexpr double kFlowerX = 38, kFlowerY = 30;

inline void LilyPad(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, 1, -M_PI / 2 + 0.25, 3 * M_PI / 2 - 0.25);
  cairo_close_path(cr);
  cairo_restore(cr);
  canvas::FillAndLine(cr, kLeafGreen, kLeafDark, 1.2);
}

// One petal, leaning out from the heart at an angle (0 straight up), scaled by size.
inline void Petal(cairo_t* cr, double cx, double cy, double angle, double size, style::Rgb fill,
                  style::Rgb line) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -0.45 * size, -0.35 * size, -0.3 * size, -0.85 * size, 0, -size);
  cairo_curve_to(cr, 0.3 * size, -0.85 * size, 0.45 * size, -0.35 * size, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_pattern_t* shade = cairo_pattern_create_linear(cx, cy - size, cx, cy);
  canvas::AddStop(shade, 0, style::kWhite, 1);
  canvas::AddStop(shade, 0.45, fill, 1);
  canvas::AddStop(shade, 1, line, 1);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  canvas::SetColor(cr, line);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The five petals of a counter flower, left to right: the angles they lean at.
constexpr double kPetalAngles[5] = {-1.25, -0.62, 0, 0.62, 1.25};

// The large lotus: an outline of seven petals whose fill rises from the water with the share of
// the next click (0 to 1).
constexpr int kLotusWidth = 96, kLotusHeight = 78;
inline void Lotus(cairo_t* cr, double share) {
  const double cx = kLotusWidth / 2.0, cy = 64;
  const double angles[7] = {-1.35, -0.9, -0.45, 0, 0.45, 0.9, 1.35};
  LilyPad(cr, cx, cy + 4, 44, 10);
  for (double a : angles) {
    const double size = 52 - 9 * std::fabs(a);
    if (share <= 0) {
      Petal(cr, cx, cy, a, size, style::kIvory, style::kFrame);
      continue;
    }
    Petal(cr, cx, cy, a, size, style::kIvoryShade, style::kFrame);
  }
  if (share <= 0) return;
  // The colour rises from the heart to the tips.
  cairo_save(cr);
  cairo_rectangle(cr, 0, cy - 54 * share, kLotusWidth, kLotusHeight);
  cairo_clip(cr);
  for (double a : angles) Petal(cr, cx, cy, a, 52 - 9 * std::fabs(a), kPetalPink, kPetalDeep);
  cairo_restore(cr);
}

}  // namespace rowsart
