// Beach's miss mark 9: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 8);
}

}  // namespace

VARARU_PICTURE_RECIPE(5174, "hangman beach miss 9", Make);
