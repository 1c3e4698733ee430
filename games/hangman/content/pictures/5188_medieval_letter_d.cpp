// Medieval's letter button D in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(5188, "hangman medieval letter d", Make);
