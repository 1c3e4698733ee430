// Showdown's stage in a proverb round.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { hangart::ShowdownRoom(cr, 1); });
}

}  // namespace

VARARU_PICTURE_RECIPE(5229, "hangman showdown proverb stage", Make);
