// Winter's miss mark 9: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 8);
}

}  // namespace

VARARU_PICTURE_RECIPE(5146, "hangman winter miss 9", Make);
