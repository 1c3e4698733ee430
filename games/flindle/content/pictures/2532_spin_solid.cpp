// Flindle's solid balls spinning in flight: twelve frames per colour.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  SpinningPieces(maker, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(2532, "Flindle solid balls spinning", Make);
