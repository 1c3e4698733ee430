// Winter's letter button N in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 13);
}

}  // namespace

VARARU_PICTURE_RECIPE(5019, "hangman winter letter n", Make);
