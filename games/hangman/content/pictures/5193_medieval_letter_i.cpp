// Medieval's letter button I in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 8);
}

}  // namespace

VARARU_PICTURE_RECIPE(5193, "hangman medieval letter i", Make);
