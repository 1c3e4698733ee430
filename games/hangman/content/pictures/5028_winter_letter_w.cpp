// Winter's letter button W in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 22);
}

}  // namespace

VARARU_PICTURE_RECIPE(5028, "hangman winter letter w", Make);
