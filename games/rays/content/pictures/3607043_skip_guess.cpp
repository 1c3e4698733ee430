// The Rays button "Skip Guess" in its four states.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::TealButton(maker, 126, 30, "Skip Guess", 14);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607043, "Rays button Skip Guess", Make);
