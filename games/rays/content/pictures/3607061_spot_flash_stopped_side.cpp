// The flash over a spot on the left or right edge where a stopped ray.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, style::kCoral, 46, 0.7, 1.0);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607061, "Rays spot flash, a stopped ray, left or right edge", Make);
