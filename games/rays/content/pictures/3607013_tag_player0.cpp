// The badge behind the numbers of player 0's rays, in saffron.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::TagPicture(maker, style::kSaffron);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607013, "Rays ray number badge, player 0", Make);
