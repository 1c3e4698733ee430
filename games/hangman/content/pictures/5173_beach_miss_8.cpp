// Beach's miss mark 8: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 7);
}

}  // namespace

VARARU_PICTURE_RECIPE(5173, "hangman beach miss 8", Make);
