// Western's letter button K in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 10);
}

}  // namespace

VARARU_PICTURE_RECIPE(5056, "hangman western letter k", Make);
