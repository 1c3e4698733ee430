// Medieval's letter button F in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 5);
}

}  // namespace

VARARU_PICTURE_RECIPE(5190, "hangman medieval letter f", Make);
