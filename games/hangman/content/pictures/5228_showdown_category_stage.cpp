// Showdown's stage in a category round.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { hangart::ShowdownRoom(cr, 0); });
}

}  // namespace

VARARU_PICTURE_RECIPE(5228, "hangman showdown category stage", Make);
