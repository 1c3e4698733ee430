// The sheen of the glass over a Rays board's squares: a soft shadow at the window's edges and a
// faint diagonal light.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(
      kBoard, kBoard,
      [](cairo_t* cr) {
        const double size = kGridEnd - kGridStart;
        cairo_rectangle(cr, kGridStart, kGridStart, size, size);
        cairo_clip(cr);
        for (int i = 0; i < 10; ++i) {
          cairo_rectangle(cr, kGridStart + i, kGridStart + i, size - 2 * i, size - 2 * i);
          canvas::SetColor(cr, style::kBlack, 0.05);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        }
        cairo_move_to(cr, kGridStart, kGridStart + 90);
        cairo_line_to(cr, kGridStart + 90, kGridStart);
        cairo_line_to(cr, kGridStart + 160, kGridStart);
        cairo_line_to(cr, kGridStart, kGridStart + 160);
        cairo_close_path(cr);
        canvas::SetColor(cr, style::kWhite, 0.035);
        cairo_fill(cr);
      },
      CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(3607003, "Rays glass sheen", Make);
