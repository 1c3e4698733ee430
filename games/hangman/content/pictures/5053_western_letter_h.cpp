// Western's letter button H in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 7);
}

}  // namespace

VARARU_PICTURE_RECIPE(5053, "hangman western letter h", Make);
