// The environment dialog's sliders: the groove the thumb runs in, under the label's strip, with a
// tick for each of the eleven steps.

#include "tools/pictures/dialog_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(222, 44, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 6, 26, 210, 6, 3);
    canvas::SetColor(cr, style::kPaperShade);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kFrame);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int step = 0; step <= 10; ++step) {
      const double x = 7.5 + step * 20;
      cairo_move_to(cr, x, 35);
      cairo_line_to(cr, x, step % 5 == 0 ? 42 : 39);
    }
    canvas::SetColor(cr, style::kEtched);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300211, "Environment: the slider's groove.", Make);
