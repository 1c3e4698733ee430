// Winter's letter button T in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 19);
}

}  // namespace

VARARU_PICTURE_RECIPE(5025, "hangman winter letter t", Make);
