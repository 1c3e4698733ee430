// Western's letter button W in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 22);
}

}  // namespace

VARARU_PICTURE_RECIPE(5067, "hangman western letter w", Make);
