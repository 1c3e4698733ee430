// The flash over a spot on the left or right edge where no ray.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, style::kWhite, 46, 0.7, 1.0);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607064, "Rays spot flash, no ray, left or right edge", Make);
