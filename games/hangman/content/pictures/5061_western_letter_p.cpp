// Western's letter button P in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 15);
}

}  // namespace

VARARU_PICTURE_RECIPE(5061, "hangman western letter p", Make);
