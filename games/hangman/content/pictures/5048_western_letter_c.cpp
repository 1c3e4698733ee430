// Western's letter button C in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 2);
}

}  // namespace

VARARU_PICTURE_RECIPE(5048, "hangman western letter c", Make);
