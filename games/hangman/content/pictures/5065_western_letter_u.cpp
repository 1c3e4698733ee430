// Western's letter button U in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 20);
}

}  // namespace

VARARU_PICTURE_RECIPE(5065, "hangman western letter u", Make);
