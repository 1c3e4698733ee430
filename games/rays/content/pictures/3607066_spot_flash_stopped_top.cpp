// The flash over a spot on the top or bottom edge where a stopped ray.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, style::kCoral, 46, 1.0, 0.7);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607066, "Rays spot flash, a stopped ray, top or bottom edge", Make);
