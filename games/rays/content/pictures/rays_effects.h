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

}  // namespace raysart
