// Beach's miss mark 11: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 10);
}

}  // namespace

VARARU_PICTURE_RECIPE(5164, "hangman beach miss 11", Make);
