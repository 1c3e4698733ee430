// The flash where a replayed ray was stopped before it entered the grid.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::BurstPicture(maker, 60, 60, 7, style::kCoral, 30, 1.0, 1.0);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607057, "Rays flash of a ray stopped at the edge", Make);
