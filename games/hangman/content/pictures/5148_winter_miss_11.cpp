// Winter's miss mark 11: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 10);
}

}  // namespace

VARARU_PICTURE_RECIPE(5148, "hangman winter miss 11", Make);
