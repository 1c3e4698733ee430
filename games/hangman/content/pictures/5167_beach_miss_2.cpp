// Beach's miss mark 2: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 1);
}

}  // namespace

VARARU_PICTURE_RECIPE(5167, "hangman beach miss 2", Make);
