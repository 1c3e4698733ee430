// The Rays button "Show Solution" in its four states.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::TealButton(maker, 120, 30, "Show Solution", 13);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607041, "Rays button Show Solution", Make);
