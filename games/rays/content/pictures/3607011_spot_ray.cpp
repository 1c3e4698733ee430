// A spot a ray went in or came out by: an arrow into or out of the grid, right, left, up or down
// (cels 0, 2, 4, 6, each followed by its lit cel); from cel 8 the same for a ray that met more
// than one node, in saffron with a second chevron.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int bent = 0; bent < 2; ++bent)
    for (int direction = 0; direction < 4; ++direction)
      for (int lit = 0; lit < 2; ++lit) {
        maker.AddCel(kSquare, kSquare, [=](cairo_t* cr) {
          const style::Rgb color = bent ? style::kSaffron : kBeam;
          Port(cr, bent ? style::kSaffron : style::kTealLight, lit != 0);
          const double angle = ArrowAngle(direction);
          const double c = kSquare / 2.0;
          if (bent) {
            ChevronPath(cr, c - 3.5 * std::cos(angle), c - 3.5 * std::sin(angle), angle, 11);
            ChevronPath(cr, c + 2.5 * std::cos(angle), c + 2.5 * std::sin(angle), angle, 11);
            canvas::SetColor(cr, color);
            cairo_set_line_width(cr, 2.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
          } else {
            ArrowPath(cr, c, c, angle, 14);
            canvas::SetColor(cr, color);
            cairo_fill(cr);
          }
        });
      }
}

}  // namespace

VARARU_PICTURE_RECIPE(3607011, "Rays spot with a ray", Make);
