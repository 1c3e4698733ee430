// Beach's miss mark 7: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 6);
}

}  // namespace

VARARU_PICTURE_RECIPE(5172, "hangman beach miss 7", Make);
