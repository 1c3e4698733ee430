// Medieval's letter button T in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 19);
}

}  // namespace

VARARU_PICTURE_RECIPE(5204, "hangman medieval letter t", Make);
