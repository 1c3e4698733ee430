// Medieval's letter button S in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 18);
}

}  // namespace

VARARU_PICTURE_RECIPE(5203, "hangman medieval letter s", Make);
