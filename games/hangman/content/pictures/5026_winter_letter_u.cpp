// Winter's letter button U in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 20);
}

}  // namespace

VARARU_PICTURE_RECIPE(5026, "hangman winter letter u", Make);
