// Beach's miss mark 3: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 2);
}

}  // namespace

VARARU_PICTURE_RECIPE(5168, "hangman beach miss 3", Make);
