// A node indicator above a Rays board in play, in saffron.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::IndicatorPicture(maker, style::kSaffron);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607030, "Rays node indicator in play", Make);
