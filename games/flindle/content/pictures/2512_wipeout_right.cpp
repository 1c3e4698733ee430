// Flindle's wipe-out piece sweeping right, its trail behind it.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  Sweep(maker, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(2512, "Flindle wipe-out sweeping right", Make);
