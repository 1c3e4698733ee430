// Showdown's stage in a random word round.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { hangart::ShowdownRoom(cr, 2); });
}

}  // namespace

VARARU_PICTURE_RECIPE(5230, "hangman showdown random word stage", Make);
