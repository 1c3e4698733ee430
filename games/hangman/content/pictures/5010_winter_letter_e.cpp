// Winter's letter button E in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 4);
}

}  // namespace

VARARU_PICTURE_RECIPE(5010, "hangman winter letter e", Make);
