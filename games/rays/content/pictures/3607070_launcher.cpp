// The launcher that sweeps along the top and bottom edges as a ray is fired.

#include "games/rays/content/pictures/rays_effects.h"

namespace {

using namespace raysart;

void Make(PictureMaker& maker) {
  constexpr int kCels = 6;
  for (int cel = 0; cel < kCels; ++cel)
    maker.AddCel(kBoard, 100, [cel](cairo_t* cr) { Launcher(cr, false, double(cel) / kCels); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3607070, "Rays launcher, top and bottom edges", Make);
