// The flash over a spot on the top or bottom edge where no ray.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, style::kWhite, 46, 1.0, 0.7);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607069, "Rays spot flash, no ray, top or bottom edge", Make);
