// Showdown's round banner, behind the round's title.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::AddPlacedCel(maker, 0, 0, [](cairo_t* cr) {
    // The rays stand 22.5 degrees apart, each 0.16 radians wide; the unequal radii 260 and 160
    // spread them over an ellipse wider than it is tall.
    for (int k = 0; k < 16; ++k) {
      const double a = k * M_PI / 8;
      cairo_move_to(cr, 400, 300);
      cairo_line_to(cr, 400 + 260 * std::cos(a - 0.08), 300 + 160 * std::sin(a - 0.08));
      cairo_line_to(cr, 400 + 260 * std::cos(a + 0.08), 300 + 160 * std::sin(a + 0.08));
      cairo_close_path(cr);
    }
    hangart::Fill(cr, style::kSaffron, 0.35);
    // Drawn after the rays, the box hides the point at 400, 300 where they meet.
    canvas::RoundedRect(cr, 230, 258, 340, 84, 24);
    hangart::Gradient(cr, 258, 342, hangart::kStageMagenta, hangart::kStagePurple);
    cairo_fill_preserve(cr);
    hangart::Stroke(cr, style::kSaffron, 4);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(5250, "hangman showdown round banner", Make);
