// The portrait ground behind the face of the high-score board's top row.

#include "tools/pictures/highscore_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(100, 84, [](cairo_t* cr) { highscoreart::PaintFaceFrame(cr, 100, 84); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600010, "high-score face frame", Make);
