// Flindle's board under the stars: the well, the ceiling's plates, the frame and the dead zone's
// line.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  Board(maker, true);
}

}  // namespace

VARARU_PICTURE_RECIPE(2521, "Flindle board, stars", Make);
