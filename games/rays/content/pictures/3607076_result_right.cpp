// Where a ray ended on the right edge.

#include "games/rays/content/pictures/rays_effects.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::ResultPicture(maker, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607076, "Rays result at a spot of the right edge", Make);
