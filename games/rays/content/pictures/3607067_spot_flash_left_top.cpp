// The flash over a spot on the top or bottom edge where a ray has just left.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, raysart::kBeam, 46, 1.0, 0.7);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607067, "Rays spot flash, a ray has just left, top or bottom edge", Make);
