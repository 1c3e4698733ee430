// A node that was found: a golden orb with a slow pulse; cel 17 is the node lit by a ray of the
// replay.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::NodePicture(maker, style::kSaffron, raysart::kGold);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607033, "Rays node found", Make);
