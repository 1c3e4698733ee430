// Western's letter button E in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 4);
}

}  // namespace

VARARU_PICTURE_RECIPE(5050, "hangman western letter e", Make);
