// Western's figure: thirteen parts of a cowboy at the rail and the tumbleweed.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int part = 0; part < 13; ++part)
    hangart::AddPlacedCel(maker, 80, 70,
                          [&](cairo_t* cr) { hangart::WesternFigurePart(cr, part); });
}

}  // namespace

VARARU_PICTURE_RECIPE(5074, "hangman western figure", Make);
