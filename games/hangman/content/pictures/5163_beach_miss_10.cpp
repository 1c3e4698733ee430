// Beach's miss mark 10: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 9);
}

}  // namespace

VARARU_PICTURE_RECIPE(5163, "hangman beach miss 10", Make);
