// The marks on Rays' squares: the player's marker, the two notes and a missed guess.
#pragma once

#include "games/rays/content/pictures/rays_art.h"

namespace raysart {

// The marker: a saffron diamond in a ring that breathes with the phase (0 to 1).
inline void Marker(cairo_t* cr, double phase) {
  const double c = kSquare / 2.0;
  const double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * phase);
  Glow(cr, c, c, 13, style::kSaffron, 0.25 + 0.3 * pulse);
  Circle(cr, c, c, 9 + 1.5 * pulse);
  canvas::SetColor(cr, style::kSaffron, 0.7 + 0.3 * pulse);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, c, c - 5);
  cairo_line_to(cr, c + 5, c);
  cairo_line_to(cr, c, c + 5);
  cairo_line_to(cr, c - 5, c);
  cairo_close_path(cr);
  canvas::SetColor(cr, kGold);
  cairo_fill(cr);
}

// The second note: a small teal question mark, in the corner or in the middle of the square.
inline void SecondNote(cairo_t* cr, bool corner) {
  canvas::SelectFont(cr, style::kTextBoldFont, corner ? 10 : 15);
  const double width = canvas::SpacedTextWidth(cr, "?", 0);
  const double x = corner ? kSquare - width - 2 : (kSquare - width) / 2;
  canvas::SpacedTextPath(cr, "?", 0, x, corner ? 10 : 20.5);
  canvas::SetColor(cr, style::kTealLight);
  cairo_fill(cr);
}

constexpr int kMarkerCels = 10;

}  // namespace raysart
