// Beach's letter button T in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 19);
}

}  // namespace

VARARU_PICTURE_RECIPE(5105, "hangman beach letter t", Make);
