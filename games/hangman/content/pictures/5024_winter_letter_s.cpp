// Winter's letter button S in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 18);
}

}  // namespace

VARARU_PICTURE_RECIPE(5024, "hangman winter letter s", Make);
