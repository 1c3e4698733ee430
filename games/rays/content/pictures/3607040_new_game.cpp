// The Rays button "New Game" in its four states.

#include "games/rays/content/pictures/rays_art.h"

namespace {

void Make(PictureMaker& maker) {
  raysart::TealButton(maker, 120, 30, "New Game", 13);
}

}  // namespace

VARARU_PICTURE_RECIPE(3607040, "Rays button New Game", Make);
