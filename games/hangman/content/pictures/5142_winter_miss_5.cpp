// Winter's miss mark 5: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 4);
}

}  // namespace

VARARU_PICTURE_RECIPE(5142, "hangman winter miss 5", Make);
