// Medieval's letter button Q in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 16);
}

}  // namespace

VARARU_PICTURE_RECIPE(5201, "hangman medieval letter q", Make);
