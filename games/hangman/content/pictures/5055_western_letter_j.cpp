// Western's letter button J in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 9);
}

}  // namespace

VARARU_PICTURE_RECIPE(5055, "hangman western letter j", Make);
