// Medieval's letter button O in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 14);
}

}  // namespace

VARARU_PICTURE_RECIPE(5199, "hangman medieval letter o", Make);
