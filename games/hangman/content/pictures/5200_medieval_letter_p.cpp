// Medieval's letter button P in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 15);
}

}  // namespace

VARARU_PICTURE_RECIPE(5200, "hangman medieval letter p", Make);
