// A node indicator above a Rays board while the nodes are hidden, in coral.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::IndicatorPicture(maker, style::kCoral);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607031, "Rays node indicator while the nodes are hidden", Make);
