// Western's letter button Y in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 24);
}

}  // namespace

VARARU_PICTURE_RECIPE(5069, "hangman western letter y", Make);
