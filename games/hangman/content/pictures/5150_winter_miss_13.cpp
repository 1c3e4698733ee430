// Winter's miss mark 13: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 12);
}

}  // namespace

VARARU_PICTURE_RECIPE(5150, "hangman winter miss 13", Make);
