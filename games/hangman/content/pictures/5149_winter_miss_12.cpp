// Winter's miss mark 12: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 11);
}

}  // namespace

VARARU_PICTURE_RECIPE(5149, "hangman winter miss 12", Make);
