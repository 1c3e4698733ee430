// Winter's miss mark 8: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 7);
}

}  // namespace

VARARU_PICTURE_RECIPE(5145, "hangman winter miss 8", Make);
