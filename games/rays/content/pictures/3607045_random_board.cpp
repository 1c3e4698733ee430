// The Rays button "Random Board" in its four states.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::TealButton(maker, 128, 19, "Random Board", 11);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607045, "Rays button Random Board", Make);
