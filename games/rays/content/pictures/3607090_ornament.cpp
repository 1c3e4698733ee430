// An ornament of the Rays top bar: a row of lights that charge up from the middle as a ray is
// fired.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 8;
  constexpr int kLights = 7;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(97, 30, [cel](cairo_t* cr) {
      canvas::RoundedRect(cr, 2, 9, 93, 12, 6);
      canvas::SetColor(cr, style::kNightBottom, 0.8);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, style::kTealLight, 0.45);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      const double charged = double(cel) / (kCels - 1) * (kLights / 2 + 1);
      for (int i = 0; i < kLights; ++i) {
        const double x = 12 + i * 12.2;
        const bool lit = std::abs(i - kLights / 2) < charged;
        if (lit) Glow(cr, x, 15, 9, style::kSaffron, 0.6);
        Circle(cr, x, 15, 3);
        canvas::SetColor(cr, lit ? kGold : Mix(style::kTeal, style::kNightBottom, 0.3));
        cairo_fill(cr);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607090, "Rays ornament", Make);
