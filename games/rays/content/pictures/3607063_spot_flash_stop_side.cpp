// The flash over a spot on the left or right edge where a ray has just been stopped.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, raysart::kEmber, 46, 0.7, 1.0);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607063, "Rays spot flash, a ray has just been stopped, left or right edge",
                      Make);
