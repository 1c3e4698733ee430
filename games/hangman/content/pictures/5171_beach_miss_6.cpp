// Beach's miss mark 6: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 5);
}

}  // namespace

VARARU_PICTURE_RECIPE(5171, "hangman beach miss 6", Make);
