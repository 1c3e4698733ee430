// A square lit by the light that opens a game.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(kSquare, kSquare, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kSquare, kSquare);
    canvas::SetColor(cr, Mix(style::kTealLight, style::kWhite, 0.2));
    cairo_fill(cr);
    Glow(cr, kSquare / 2.0, kSquare / 2.0, 17, style::kWhite, 0.7);
    // Inset by half a pixel, the line of width 1 covers whole pixels, from 0 to 1 and from 29 to
    // 30, so it stays sharp and inside the cel.
    cairo_rectangle(cr, 0.5, 0.5, kSquare - 1, kSquare - 1);
    canvas::SetColor(cr, style::kTeal, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607026, "Rays lit square", Make);
