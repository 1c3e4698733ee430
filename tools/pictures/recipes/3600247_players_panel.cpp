// The getting-started players panel: two seated figures on a saffron disc.

#include "tools/pictures/shellparts.h"

namespace {

// Draws a round head centred on (x, y) with a rounded body below, both in one colour; Make stands
// two of these on the disc.
void Figure(cairo_t* cr, double x, double y, double scale, style::Rgb color) {
  canvas::SetColor(cr, color);
  cairo_arc(cr, x, y, 8 * scale, 0, 2 * M_PI);
  cairo_fill(cr);
  canvas::RoundedRect(cr, x - 13 * scale, y + 10 * scale, 26 * scale, 20 * scale, 9 * scale);
  cairo_fill(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(88, 80, [](cairo_t* cr) {
    shellparts::Emblem(cr, 44, 40, 36);
    Figure(cr, 32, 28, 0.9, style::kTeal);
    // Drawn last, so its left edge at 43 overlaps the teal body's right edge at 43.7.
    Figure(cr, 56, 34, 1.0, style::kCoral);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600247, "players panel", Make);
