// Flindle's shooter as it fires: lit, at each of the 71 aims.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  Shooter(maker, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(2469, "Flindle shooter firing", Make);
