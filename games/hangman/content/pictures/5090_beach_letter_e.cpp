// Beach's letter button E in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 4);
}

}  // namespace

VARARU_PICTURE_RECIPE(5090, "hangman beach letter e", Make);
