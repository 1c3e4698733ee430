// Medieval's letter button G in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 6);
}

}  // namespace

VARARU_PICTURE_RECIPE(5191, "hangman medieval letter g", Make);
