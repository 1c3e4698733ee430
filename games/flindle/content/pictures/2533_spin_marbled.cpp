// Flindle's marbled balls spinning in flight: twelve frames per colour.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  SpinningPieces(maker, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(2533, "Flindle marbled balls spinning", Make);
