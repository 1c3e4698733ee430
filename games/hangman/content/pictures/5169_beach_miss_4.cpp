// Beach's miss mark 4: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(5169, "hangman beach miss 4", Make);
