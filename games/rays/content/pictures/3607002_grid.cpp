// The fine lines between the squares of a Rays board, laid over the squares and the nodes.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(
      kBoard, kBoard,
      [](cairo_t* cr) {
        for (int i = 1; i < 10; ++i) {
          const double at = kGridStart + kSquare * i + 0.5;
          cairo_move_to(cr, at, kGridStart);
          cairo_line_to(cr, at, kGridEnd);
          cairo_move_to(cr, kGridStart, at);
          cairo_line_to(cr, kGridEnd, at);
        }
        canvas::SetColor(cr, style::kTealLight, 0.22);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      },
      CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(3607002, "Rays grid lines", Make);
