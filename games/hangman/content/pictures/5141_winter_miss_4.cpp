// Winter's miss mark 4: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(5141, "hangman winter miss 4", Make);
