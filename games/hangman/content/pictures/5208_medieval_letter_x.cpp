// Medieval's letter button X in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 23);
}

}  // namespace

VARARU_PICTURE_RECIPE(5208, "hangman medieval letter x", Make);
