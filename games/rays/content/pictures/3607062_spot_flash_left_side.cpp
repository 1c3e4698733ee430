// The flash over a spot on the left or right edge where a ray has just left.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, raysart::kBeam, 46, 0.7, 1.0);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607062, "Rays spot flash, a ray has just left, left or right edge", Make);
