// Winter's letter button L in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 11);
}

}  // namespace

VARARU_PICTURE_RECIPE(5017, "hangman winter letter l", Make);
