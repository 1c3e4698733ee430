// Beach's letter button B in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 1);
}

}  // namespace

VARARU_PICTURE_RECIPE(5087, "hangman beach letter b", Make);
