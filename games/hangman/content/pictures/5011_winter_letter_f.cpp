// Winter's letter button F in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 5);
}

}  // namespace

VARARU_PICTURE_RECIPE(5011, "hangman winter letter f", Make);
