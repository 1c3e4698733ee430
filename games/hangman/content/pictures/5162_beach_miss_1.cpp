// Beach's miss mark 1: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(5162, "hangman beach miss 1", Make);
