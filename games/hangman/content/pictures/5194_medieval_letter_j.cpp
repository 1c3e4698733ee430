// Medieval's letter button J in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 9);
}

}  // namespace

VARARU_PICTURE_RECIPE(5194, "hangman medieval letter j", Make);
