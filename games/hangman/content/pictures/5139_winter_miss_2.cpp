// Winter's miss mark 2: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 1);
}

}  // namespace

VARARU_PICTURE_RECIPE(5139, "hangman winter miss 2", Make);
