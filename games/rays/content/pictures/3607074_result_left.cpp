// Where a ray ended on the left edge.

#include "games/rays/content/pictures/rays_effects.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::ResultPicture(maker, 1);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607074, "Rays result at a spot of the left edge", Make);
