// Winter's miss mark 10: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 9);
}

}  // namespace

VARARU_PICTURE_RECIPE(5147, "hangman winter miss 10", Make);
