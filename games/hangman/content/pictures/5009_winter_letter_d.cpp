// Winter's letter button D in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(5009, "hangman winter letter d", Make);
