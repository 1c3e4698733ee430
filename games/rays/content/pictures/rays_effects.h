// The light effects of a Rays shot: the launcher along the firing edge and the flash over the
// board.
#pragma once

#include "games/rays/content/pictures/rays_art.h"

namespace raysart {

// The launcher: a rail of light along an edge, 396 long and 100 across, its sparks running with
// the phase; sideways for the left and right edges.
inline void Launcher(cairo_t* cr, bool sideways, double phase) {
  cairo_save(cr);
  if (sideways) {
    cairo_translate(cr, 100, 0);
    cairo_rotate(cr, M_PI / 2);
  }
  // Across the rail the spots' channel lies 35 to 65 from the rail's edge.
  cairo_rectangle(cr, 18, 32, kBoard - 36, 36);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 20, 0, 80);
  canvas::AddStop(band, 0, style::kTealLight, 0);
  canvas::AddStop(band, 0.5, style::kTealLight, 0.45);
  canvas::AddStop(band, 1, style::kTealLight, 0);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  cairo_move_to(cr, 22, 50);
  cairo_line_to(cr, kBoard - 22, 50);
  canvas::SetColor(cr, kBeam, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    const double x = 22 + std::fmod(i * 31.0 + phase * 62.0, kBoard - 44.0);
    Glow(cr, x, 50, 9, style::kWhite, 0.75);
  }
  cairo_restore(cr);
}

// Where a ray ended on an edge (0 top, 1 left, 2 bottom, 3 right): rings opening from the spot,
// the brightest arc towards the outside of the board. The spot lies at (50, 45) of the 130 x 120
// cel; the last cel is empty.
inline void ResultPicture(PictureMaker& maker, int edge) {
  constexpr int kCels = 9;
  constexpr double kX = 65, kY = 60;
  const double angle = edge == 0 ? -M_PI / 2 : edge == 1 ? M_PI : edge == 2 ? M_PI / 2 : 0;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(130, 120, [cel, angle](cairo_t* cr) {
      const double t = double(cel) / (kCels - 1);
      if (t >= 1) return;
      const double fade = 1 - t;
      Glow(cr, kX, kY, 20 + 25 * t, style::kSaffron, 0.6 * fade);
      for (int ring = 0; ring < 2; ++ring) {
        Circle(cr, kX, kY, 10 + 45 * std::max(0.0, t - 0.25 * ring));
        canvas::SetColor(cr, kGold, 0.7 * fade);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
      cairo_arc(cr, kX, kY, 18 + 30 * t, angle - 0.9, angle + 0.9);
      canvas::SetColor(cr, style::kWhite, 0.9 * fade);
      cairo_set_line_width(cr, 3);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    });
}

}  // namespace raysart
