// A cell of the ray counter when the rays are limited: charged (cel 0) and draining, cel by cel,
// to spent (cel 14) as its ray is fired.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 15;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(14, 14, [cel](cairo_t* cr) {
      const double charge = 1 - double(cel) / (kCels - 1);
      canvas::RoundedRect(cr, 1, 1, 12, 12, 3);
      canvas::SetColor(cr, style::kNightBottom);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, style::kTealLight, 0.5);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      if (charge <= 0) return;
      const double height = 10 * charge;
      canvas::RoundedRect(cr, 2.5, 12 - height + 0.5, 9, height - 0.5 > 1 ? height - 0.5 : 1, 2);
      canvas::SetColor(cr, Mix(style::kSaffron, style::kTealLight, 1 - charge));
      cairo_fill(cr);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607100, "Rays ray counter cell", Make);
