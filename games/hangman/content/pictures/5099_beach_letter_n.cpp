// Beach's letter button N in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 13);
}

}  // namespace

VARARU_PICTURE_RECIPE(5099, "hangman beach letter n", Make);
