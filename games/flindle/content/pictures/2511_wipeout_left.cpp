// Flindle's wipe-out piece sweeping left, its trail behind it.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  Sweep(maker, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(2511, "Flindle wipe-out sweeping left", Make);
