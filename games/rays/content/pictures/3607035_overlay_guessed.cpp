// After a game, the mark over a node that was found: a teal check in a ring, brighter while a
// ray of the replay lights it (cel 1).

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int lit = 0; lit < 2; ++lit) {
    maker.AddCel(kNodeCel, kNodeCel, [lit](cairo_t* cr) {
      const double c = kNodeCel / 2.0;
      Circle(cr, c, c, 16);
      canvas::SetColor(cr, lit ? style::kWhite : style::kTealLight, 0.9);
      cairo_set_line_width(cr, lit ? 3 : 2);
      cairo_stroke(cr);
      cairo_move_to(cr, c + 8, c + 8);
      cairo_line_to(cr, c + 12, c + 13);
      cairo_line_to(cr, c + 20, c + 3);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      canvas::SetColor(cr, style::kNightBottom);
      cairo_set_line_width(cr, 5);
      cairo_stroke_preserve(cr);
      canvas::SetColor(cr, style::kTealLight);
      cairo_set_line_width(cr, 2.6);
      cairo_stroke(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3607035, "Rays mark of a node found", Make);
