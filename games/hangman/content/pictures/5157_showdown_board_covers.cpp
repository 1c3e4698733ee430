// Showdown's board covers: closed, turning and open.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 6; ++cel)
    maker.AddCel(22, 34, [&](cairo_t* cr) { hangart::ShowdownCover(cr, cel / 5.0); });
}

}  // namespace

VARARU_PICTURE_RECIPE(5157, "hangman showdown board covers", Make);
