// Western's letter button T in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 19);
}

}  // namespace

VARARU_PICTURE_RECIPE(5064, "hangman western letter t", Make);
