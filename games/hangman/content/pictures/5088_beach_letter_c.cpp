// Beach's letter button C in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 2);
}

}  // namespace

VARARU_PICTURE_RECIPE(5088, "hangman beach letter c", Make);
