// Flindle's wipe-out piece fading out at the wall.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 3; ++cel)
    maker.AddCel(kPiece, kPiece, [=](cairo_t* cr) {
      cairo_push_group(cr);
      WipeOut(cr, cel);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 1.0 - cel / 3.0);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(2510, "Flindle wipe-out fading", Make);
