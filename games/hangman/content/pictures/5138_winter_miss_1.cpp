// Winter's miss mark 1: a frost flake in the row along the eave.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WinterMissMark(maker, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(5138, "hangman winter miss 1", Make);
