// While a game is played: two threads of light from the status panel to the ornaments.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  maker.AddCel(
      800, 600,
      [](cairo_t* cr) {
        for (int side = 0; side < 2; ++side) {
          const double from = side == 0 ? 285 : 515;
          const double to = side == 0 ? 253 : 547;
          cairo_move_to(cr, from, 61);
          cairo_curve_to(cr, to + (side == 0 ? 10 : -10), 61, to, 44, to, 26);
          canvas::SetColor(cr, style::kTealLight, 0.55);
          cairo_set_line_width(cr, 1.5);
          cairo_stroke(cr);
          Glow(cr, to, 26, 5, style::kSaffron, 0.8);
          Glow(cr, from, 61, 4, style::kTealLight, 0.8);
        }
      },
      CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(3607105, "Rays play overlay", Make);
