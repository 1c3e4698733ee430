// Showdown's board: the slots where the puzzle's cells stand.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::AddPlacedCel(maker, 0, 0, [](cairo_t* cr) { hangart::BoardSlots(cr, 0.9); });
}

}  // namespace

VARARU_PICTURE_RECIPE(5236, "hangman showdown board frame", Make);
