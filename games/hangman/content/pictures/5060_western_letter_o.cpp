// Western's letter button O in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 14);
}

}  // namespace

VARARU_PICTURE_RECIPE(5060, "hangman western letter o", Make);
