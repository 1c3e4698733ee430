// Western's letter button G in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 6);
}

}  // namespace

VARARU_PICTURE_RECIPE(5052, "hangman western letter g", Make);
