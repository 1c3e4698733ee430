// After a game, the mark over a node that was not found: a dashed coral ring, brighter while a
// ray of the replay lights it (cel 1).

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int lit = 0; lit < 2; ++lit) {
    maker.AddCel(kNodeCel, kNodeCel, [lit](cairo_t* cr) {
      const double c = kNodeCel / 2.0;
      const double dashes[2] = {4, 3};
      cairo_set_dash(cr, dashes, 2, 0);
      Circle(cr, c, c, 16);
      canvas::SetColor(cr, lit ? style::kWhite : style::kCoral, 0.95);
      cairo_set_line_width(cr, lit ? 3 : 2);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      canvas::SelectFont(cr, style::kTextBoldFont, 12);
      canvas::SpacedTextPath(cr, "!", 0, c + 11, c + 18);
      canvas::SetColor(cr, style::kCoral);
      cairo_fill(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3607036, "Rays mark of a node not found", Make);
