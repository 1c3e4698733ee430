// The flash over a spot on the top or bottom edge where a ray has just been stopped.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, raysart::kEmber, 46, 1.0, 0.7);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607068, "Rays spot flash, a ray has just been stopped, top or bottom edge",
                      Make);
