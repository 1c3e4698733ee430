// Western's letter button M in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 12);
}

}  // namespace

VARARU_PICTURE_RECIPE(5058, "hangman western letter m", Make);
