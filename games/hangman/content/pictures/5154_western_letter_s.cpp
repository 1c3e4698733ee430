// Western's letter button S in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 18);
}

}  // namespace

VARARU_PICTURE_RECIPE(5154, "hangman western letter s", Make);
