// Flindle's wild card spinning in flight.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  for (int frame = 0; frame < kFrames; ++frame)
    maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) { WildCard(cr, frame, false); });
}

}  // namespace

VARARU_PICTURE_RECIPE(2534, "Flindle wild card spinning", Make);
