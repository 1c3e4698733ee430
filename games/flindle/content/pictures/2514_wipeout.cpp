// Flindle's wipe-out piece, pulsing in four cels.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 4; ++cel)
    maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) { WipeOut(cr, cel * M_PI / 2); });
}

}  // namespace

VARARU_PICTURE_RECIPE(2514, "Flindle wipe-out piece", Make);
