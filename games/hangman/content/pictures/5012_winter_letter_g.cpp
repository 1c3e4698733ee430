// Winter's letter button G in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 6);
}

}  // namespace

VARARU_PICTURE_RECIPE(5012, "hangman winter letter g", Make);
