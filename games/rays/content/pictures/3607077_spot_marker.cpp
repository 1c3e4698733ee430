// The ring round the spot being fired, turning.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 6;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(kSquare, kSquare, [cel](cairo_t* cr) {
      const double c = kSquare / 2.0;
      // Each cel turns the ring by 60 degrees; dividing by kCels makes the step from cel 5 back to
      // cel 0 the same size.
      const double start = 2 * M_PI * cel / kCels;
      for (int i = 0; i < 3; ++i) {
        // Without a new sub-path, cairo_arc would join the arcs with straight lines.
        cairo_new_sub_path(cr);
        cairo_arc(cr, c, c, 13, start + i * 2 * M_PI / 3, start + i * 2 * M_PI / 3 + 1.3);
      }
      canvas::SetColor(cr, style::kSaffron);
      cairo_set_line_width(cr, 2.5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607077, "Rays ring of the spot fired", Make);
