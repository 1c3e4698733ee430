// The environment dialog's slider thumb: a teal pointer over the groove.

#include "tools/pictures/dialog_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(16, 20, [](cairo_t* cr) {
    cairo_move_to(cr, 2, 1.5);
    cairo_line_to(cr, 14, 1.5);
    cairo_line_to(cr, 14, 13);
    cairo_line_to(cr, 8, 18.5);
    cairo_line_to(cr, 2, 13);
    cairo_close_path(cr);
    canvas::SetColor(cr, style::kTeal);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kSaffron);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300212, "Environment: the slider's thumb.", Make);
