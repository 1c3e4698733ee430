// A square guessed that holds no node: a coral cross.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(kSquare, kSquare, [](cairo_t* cr) {
    SquareTile(cr);
    cairo_move_to(cr, 9, 9);
    cairo_line_to(cr, 21, 21);
    cairo_move_to(cr, 21, 9);
    cairo_line_to(cr, 9, 21);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    canvas::SetColor(cr, style::kNightBottom);
    cairo_set_line_width(cr, 5);
    // The cross is stroked twice, so its path must survive the first stroke; the dark line, 5
    // wide, then shows as a rim of 1 pixel on each side of the coral one, 3 wide.
    cairo_stroke_preserve(cr);
    canvas::SetColor(cr, style::kCoral);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607024, "Rays square guessed wrong", Make);
