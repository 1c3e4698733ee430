// Western's letter button Q in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 16);
}

}  // namespace

VARARU_PICTURE_RECIPE(5062, "hangman western letter q", Make);
