// The glow that gathers on a spot as its ray is fired.

#include "games/rays/content/pictures/rays_art.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 6;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(100, 100, [cel](cairo_t* cr) {
      const double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * cel / kCels);
      Glow(cr, 50, 50, 32 + 14 * pulse, style::kTealLight, 0.55);
      Glow(cr, 50, 50, 14 + 4 * pulse, style::kWhite, 0.8);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607091, "Rays launch glow", Make);
