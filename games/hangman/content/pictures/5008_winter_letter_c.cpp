// Winter's letter button C in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 2);
}

}  // namespace

VARARU_PICTURE_RECIPE(5008, "hangman winter letter c", Make);
