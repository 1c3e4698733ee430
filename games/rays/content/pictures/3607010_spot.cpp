// A spot of a Rays board's edge without a ray: an empty port (cel 0), lit under the pointer (1).

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  for (int lit = 0; lit < 2; ++lit) {
    maker.AddCel(kSquare, kSquare, [lit](cairo_t* cr) {
      Port(cr, style::kTealLight, lit != 0);
      Circle(cr, kSquare / 2.0, kSquare / 2.0, 2.5);
      canvas::SetColor(cr, lit ? style::kSaffron : style::kTealLight, 0.8);
      cairo_fill(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3607010, "Rays spot", Make);
