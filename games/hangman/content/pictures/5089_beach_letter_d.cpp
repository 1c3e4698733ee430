// Beach's letter button D in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(5089, "hangman beach letter d", Make);
