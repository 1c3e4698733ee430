// Beach's figure: thirteen parts of a sunbather and the wave, one a cel.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int part = 0; part < 13; ++part)
    hangart::AddPlacedCel(maker, 79, 45, [&](cairo_t* cr) { hangart::BeachFigurePart(cr, part); });
}

}  // namespace

VARARU_PICTURE_RECIPE(5081, "hangman beach figure", Make);
