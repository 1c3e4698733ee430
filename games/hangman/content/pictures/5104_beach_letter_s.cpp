// Beach's letter button S in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 18);
}

}  // namespace

VARARU_PICTURE_RECIPE(5104, "hangman beach letter s", Make);
