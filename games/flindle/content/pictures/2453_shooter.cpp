// Flindle's shooter: its arrow at each of the 71 aims, two degrees apart.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  Shooter(maker, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(2453, "Flindle shooter", Make);
