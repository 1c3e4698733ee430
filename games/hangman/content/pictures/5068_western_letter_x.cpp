// Western's letter button X in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 23);
}

}  // namespace

VARARU_PICTURE_RECIPE(5068, "hangman western letter x", Make);
