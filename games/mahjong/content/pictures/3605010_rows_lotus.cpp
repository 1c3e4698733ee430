// Deruvaz Izad's large lotus: cel 0 the lotus without colour (its background), cels 1-5 its
// colour risen to a fifth, two fifths ... all of it (a whole click).

#include "games/mahjong/content/pictures/rows_art.h"

namespace {

void Make(PictureMaker& maker) {
  for (int cel = 0; cel <= 5; ++cel)
    maker.AddCel(rowsart::kLotusWidth, rowsart::kLotusHeight,
                 [cel](cairo_t* cr) { rowsart::Lotus(cr, cel / 5.0); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3605010, "deruvaz izad lotus", Make);
