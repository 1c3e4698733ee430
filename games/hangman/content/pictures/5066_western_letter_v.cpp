// Western's letter button V in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 21);
}

}  // namespace

VARARU_PICTURE_RECIPE(5066, "hangman western letter v", Make);
