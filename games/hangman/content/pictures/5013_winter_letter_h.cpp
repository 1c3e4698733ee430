// Winter's letter button H in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 7);
}

}  // namespace

VARARU_PICTURE_RECIPE(5013, "hangman winter letter h", Make);
