// The name plate under a Flindle player's face: a paper plate with a saffron rim.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(120, 26, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 1, 1, 118, 24, 6);
    canvas::SetVerticalGradient(cr, 26, style::kPaper, style::kPaperShade);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, style::kSaffron);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3014001, "Flindle name plate", Make);
