// A node shown after the game or in the set-up: a coral orb with a slow pulse; cel 17 is the node
// lit by a ray of the replay.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::NodePicture(maker, style::kCoral, raysart::kEmber);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607034, "Rays node revealed", Make);
