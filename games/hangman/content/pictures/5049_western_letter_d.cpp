// Western's letter button D in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 3);
}

}  // namespace

VARARU_PICTURE_RECIPE(5049, "hangman western letter d", Make);
