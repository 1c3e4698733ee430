// Flindle's marbled balls: twelve turning frames per colour, then the same lit as hints.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  Pieces(maker, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(2451, "Flindle marbled balls", Make);
