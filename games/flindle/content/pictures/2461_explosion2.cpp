// A bomb's explosion in eight cels: a flash, fire and smoke.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  Explosion(maker, 2461);
}

}  // namespace

VARARU_PICTURE_RECIPE(2461, "Flindle explosion 2", Make);
