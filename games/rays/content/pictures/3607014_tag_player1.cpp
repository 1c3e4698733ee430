// The badge behind the numbers of player 1's rays, in teal.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::TagPicture(maker, style::kTealLight);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607014, "Rays ray number badge, player 1", Make);
