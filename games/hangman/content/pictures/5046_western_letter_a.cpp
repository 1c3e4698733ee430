// Western's letter button A in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWestern, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(5046, "hangman western letter a", Make);
