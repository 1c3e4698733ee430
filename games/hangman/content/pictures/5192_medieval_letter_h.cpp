// Medieval's letter button H in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 7);
}

}  // namespace

VARARU_PICTURE_RECIPE(5192, "hangman medieval letter h", Make);
