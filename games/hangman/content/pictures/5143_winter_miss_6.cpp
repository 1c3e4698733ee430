// Winter's miss mark 6: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 5);
}

}  // namespace

VARARU_PICTURE_RECIPE(5143, "hangman winter miss 6", Make);
