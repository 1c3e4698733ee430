// Beach's letter button H in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 7);
}

}  // namespace

VARARU_PICTURE_RECIPE(5093, "hangman beach letter h", Make);
