// Medieval's letter button Z in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 25);
}

}  // namespace

VARARU_PICTURE_RECIPE(5210, "hangman medieval letter z", Make);
