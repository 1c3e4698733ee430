// The launcher that sweeps along the left and right edges as a ray is fired.

#include "games/rays/content/pictures/rays_effects.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 6;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(100, kBoard, [cel](cairo_t* cr) { Launcher(cr, true, double(cel) / kCels); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607071, "Rays launcher, left and right edges", Make);
