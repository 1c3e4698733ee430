// Winter's miss mark 7: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 6);
}

}  // namespace

VARARU_PICTURE_RECIPE(5144, "hangman winter miss 7", Make);
