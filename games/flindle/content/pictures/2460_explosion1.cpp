// A bomb's explosion in eight cels: a flash, fire and smoke.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  Explosion(maker, 2460);
}

}  // namespace

VARARU_PICTURE_RECIPE(2460, "Flindle explosion 1", Make);
