// The flash over a spot on the left or right edge where a ray went in or out.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, style::kTealLight, 46, 0.7, 1.0);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607060, "Rays spot flash, a ray went in or out, left or right edge", Make);
