// Where a ray ended on the top edge: rings opening from the spot, the brightest half towards
// the outside of the board.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 9;
  // The spot's centre in the cel, and the way out of the board.
  constexpr double kX = 65, kY = 60;
  constexpr double kAngle[4] = {-M_PI / 2, M_PI, M_PI / 2, 0};
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(130, 120, [cel, &kAngle](cairo_t* cr) {
      const double t = double(cel) / (kCels - 1);
      if (t >= 1) return;
      const double fade = 1 - t;
      Glow(cr, kX, kY, 20 + 25 * t, style::kSaffron, 0.6 * fade);
      for (int ring = 0; ring < 2; ++ring) {
        const double r = 10 + 45 * std::max(0.0, t - 0.25 * ring);
        Circle(cr, kX, kY, r);
        canvas::SetColor(cr, kGold, 0.7 * fade);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
      const double a = kAngle[0];
      cairo_arc(cr, kX, kY, 18 + 30 * t, a - 0.9, a + 0.9);
      canvas::SetColor(cr, style::kWhite, 0.9 * fade);
      cairo_set_line_width(cr, 3);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607073, "Rays result at a spot of the top edge", Make);
