// The Rays button "Done" in its four states.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::TealButton(maker, 132, 30, "Done", 14);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607044, "Rays button Done", Make);
