// The getting-started rules panel: an open book on a saffron disc.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(88, 80, [](cairo_t* cr) {
    shellparts::Emblem(cr, 44, 40, 36);
    // Both pages come from one outline: side is -1 for the left page and 1 for the right, and it
    // multiplies each x offset from the spine at x = 44, so the outer edges fall at x = 20 and x =
    // 68.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, 44, 28);
      cairo_curve_to(cr, 44 + side * 8, 22, 44 + side * 18, 22, 44 + side * 24, 25);
      cairo_line_to(cr, 44 + side * 24, 55);
      cairo_curve_to(cr, 44 + side * 18, 52, 44 + side * 8, 52, 44, 58);
      cairo_close_path(cr);
      canvas::SetColor(cr, style::kWhite);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, style::kTeal);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // Rows start at y = 33, 40 and 47 near the spine and end one pixel higher.
      for (int line = 0; line < 3; ++line) {
        canvas::SetColor(cr, style::kFrame, 0.7);
        cairo_move_to(cr, 44 + side * 6, 33 + line * 7);
        cairo_line_to(cr, 44 + side * 19, 32 + line * 7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
      }
    }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300249, "rules panel", Make);
