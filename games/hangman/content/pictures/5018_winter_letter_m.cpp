// Winter's letter button M in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 12);
}

}  // namespace

VARARU_PICTURE_RECIPE(5018, "hangman winter letter m", Make);
