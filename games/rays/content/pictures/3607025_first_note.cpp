// A square with the first note: the player holds it empty (a faint dash).

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(kSquare, kSquare, [](cairo_t* cr) {
    SquareTile(cr);
    cairo_rectangle(cr, 2, 2, kSquare - 4, kSquare - 4);
    canvas::SetColor(cr, style::kNightBottom, 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, 10, 15);
    cairo_line_to(cr, 20, 15);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    canvas::SetColor(cr, style::kPaperShade, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607025, "Rays square with the first note", Make);
