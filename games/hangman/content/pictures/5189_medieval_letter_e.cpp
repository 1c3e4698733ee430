// Medieval's letter button E in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 4);
}

}  // namespace

VARARU_PICTURE_RECIPE(5189, "hangman medieval letter e", Make);
