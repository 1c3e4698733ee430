// Winter's miss mark 3: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 2);
}

}  // namespace

VARARU_PICTURE_RECIPE(5140, "hangman winter miss 3", Make);
