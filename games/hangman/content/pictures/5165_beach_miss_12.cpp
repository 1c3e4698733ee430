// Beach's miss mark 12: a seashell in the row that fills.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::BeachMissMark(maker, 11);
}

}  // namespace

VARARU_PICTURE_RECIPE(5165, "hangman beach miss 12", Make);
