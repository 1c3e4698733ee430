// Where a ray ended on the bottom edge.

#include "games/rays/content/pictures/rays_effects.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::ResultPicture(maker, 2);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607075, "Rays result at a spot of the bottom edge", Make);
