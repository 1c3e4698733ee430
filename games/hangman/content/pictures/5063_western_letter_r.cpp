// Western's letter button R in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 17);
}

}  // namespace

VARARU_PICTURE_RECIPE(5063, "hangman western letter r", Make);
