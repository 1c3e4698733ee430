// The ray counter's one cell when the rays are not limited: an endless loop of light, which
// swells when a ray is fired.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 5;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(64, 34, [cel](cairo_t* cr) {
      const double swell = double(cel) / (kCels - 1);
      canvas::RoundedRect(cr, 1, 3, 62, 28, 8);
      canvas::SetColor(cr, style::kNightBottom, 0.85);
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, style::kTealLight, 0.5);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      Glow(cr, 32, 17, 18 + 8 * swell, style::kSaffron, 0.25 + 0.35 * swell);
      // The loop: two ellipses meeting in the middle.
      for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 32 + side * 9, 17);
        cairo_scale(cr, 9, 6.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
      }
      canvas::SetColor(cr, Mix(kGold, style::kWhite, swell * 0.5));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607101, "Rays ray counter without a limit", Make);
