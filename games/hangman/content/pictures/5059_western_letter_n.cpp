// Western's letter button N in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 13);
}

}  // namespace

VARARU_PICTURE_RECIPE(5059, "hangman western letter n", Make);
