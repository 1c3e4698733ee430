// Winter's letter button I in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 8);
}

}  // namespace

VARARU_PICTURE_RECIPE(5014, "hangman winter letter i", Make);
