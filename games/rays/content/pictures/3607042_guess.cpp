// The Rays button "Guess" in its four states.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::TealButton(maker, 82, 30, "Guess", 14);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607042, "Rays button Guess", Make);
