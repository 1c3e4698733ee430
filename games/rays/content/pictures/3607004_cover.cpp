// The cover over a Rays board its player may not see: a closed plate with a great question mark.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(kBoard, kBoard, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, kBoard - 2, kBoard - 2, 18);
    canvas::SetVerticalGradient(cr, kBoard, kGlass, style::kNightBottom);
    // The path is kept so that the stroke below can outline the same plate; a plain fill would
    // clear it.
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kTealLight, 0.75);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Rays crossing behind the mark.
    for (int i = 0; i < 12; ++i) {
      // Twelve full diameters, 15 degrees apart, cover the whole circle within half a turn; i = 6
      // gives the vertical one.
      const double a = M_PI * i / 12;
      cairo_move_to(cr, kBoard / 2.0 + 170 * std::cos(a), kBoard / 2.0 + 170 * std::sin(a));
      cairo_line_to(cr, kBoard / 2.0 - 170 * std::cos(a), kBoard / 2.0 - 170 * std::sin(a));
    }
    canvas::SetColor(cr, style::kTealLight, 0.08);
    cairo_set_line_width(cr, 3);
    // One stroke paints all twelve lines, so the faint colour doesn't build up where they cross.
    cairo_stroke(cr);
    Glow(cr, kBoard / 2.0, kBoard / 2.0, 120, style::kTeal, 0.45);
    canvas::SelectFont(cr, style::kTitleFont, 150);
    // The measured width centres the mark whatever the font's glyph width is.
    const double width = canvas::SpacedTextWidth(cr, "?", 0);
    canvas::SpacedTextPath(cr, "?", 0, (kBoard - width) / 2, 250);
    canvas::SetColor(cr, style::kSaffron, 0.9);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kNightBottom);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607004, "Rays board cover", Make);
