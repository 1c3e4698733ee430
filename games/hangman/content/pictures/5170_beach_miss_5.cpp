// Beach's miss mark 5: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 4);
}

}  // namespace

VARARU_PICTURE_RECIPE(5170, "hangman beach miss 5", Make);
