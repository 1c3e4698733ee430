// Winter's letter button V in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 21);
}

}  // namespace

VARARU_PICTURE_RECIPE(5027, "hangman winter letter v", Make);
