// Medieval's letter button L in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 11);
}

}  // namespace

VARARU_PICTURE_RECIPE(5196, "hangman medieval letter l", Make);
