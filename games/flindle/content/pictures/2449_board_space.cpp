// Flindle's board in deep space: the well, the ceiling's plates, the frame and the dead zone's
// line.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  Board(maker, false);
}

}  // namespace

VARARU_PICTURE_RECIPE(2449, "Flindle board, space", Make);
