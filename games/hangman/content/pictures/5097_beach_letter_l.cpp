// Beach's letter button L in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 11);
}

}  // namespace

VARARU_PICTURE_RECIPE(5097, "hangman beach letter l", Make);
