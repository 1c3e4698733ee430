// The light that runs along a replayed ray: drawn along its way, across (cel 0) or upright (1).

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int upright = 0; upright < 2; ++upright)
    maker.AddCel(kSquare, kSquare, [upright](cairo_t* cr) {
      const double c = kSquare / 2.0;
      cairo_save(cr);
      cairo_translate(cr, c, c);
      if (upright) cairo_rotate(cr, M_PI / 2);
      cairo_scale(cr, 1.6, 1.0);
      Glow(cr, 0, 0, 9, style::kWhite, 0.9);
      Glow(cr, 0, 0, 6, kGold, 1.0);
      cairo_restore(cr);
      Circle(cr, c, c, 3);
      canvas::SetColor(cr, style::kWhite);
      cairo_fill(cr);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607056, "Rays replay light", Make);
