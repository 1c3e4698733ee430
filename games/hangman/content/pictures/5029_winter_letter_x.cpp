// Winter's letter button X in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 23);
}

}  // namespace

VARARU_PICTURE_RECIPE(5029, "hangman winter letter x", Make);
