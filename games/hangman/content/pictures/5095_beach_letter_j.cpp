// Beach's letter button J in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 9);
}

}  // namespace

VARARU_PICTURE_RECIPE(5095, "hangman beach letter j", Make);
