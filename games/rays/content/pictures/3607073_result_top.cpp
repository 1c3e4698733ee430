// Where a ray ended on the top edge.

#include "games/rays/content/pictures/rays_effects.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::ResultPicture(maker, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607073, "Rays result at a spot of the top edge", Make);
