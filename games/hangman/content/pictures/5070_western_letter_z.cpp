// Western's letter button Z in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 25);
}

}  // namespace

VARARU_PICTURE_RECIPE(5070, "hangman western letter z", Make);
