// Beach's miss mark 13: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 12);
}

}  // namespace

VARARU_PICTURE_RECIPE(5166, "hangman beach miss 13", Make);
