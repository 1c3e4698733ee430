// The flash over a spot on the top or bottom edge where a ray went in or out.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 100, 100, 9, style::kTealLight, 46, 1.0, 0.7);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607065, "Rays spot flash, a ray went in or out, top or bottom edge", Make);
