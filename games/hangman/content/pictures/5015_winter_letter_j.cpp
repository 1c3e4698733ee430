// Winter's letter button J in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 9);
}

}  // namespace

VARARU_PICTURE_RECIPE(5015, "hangman winter letter j", Make);
