// Winter's snowman melting in 45 stages, whole to a puddle with its hat.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int cel = 0; cel <= 44; ++cel)
    hangart::AddPlacedCel(maker, 441, 105,
                          [&](cairo_t* cr) { hangart::Snowman(cr, cel / 44.0, 0); });
}

}  // namespace

VARARU_PICTURE_RECIPE(5032, "hangman winter snowman", Make);
