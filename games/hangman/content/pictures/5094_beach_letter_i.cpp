// Beach's letter button I in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 8);
}

}  // namespace

VARARU_PICTURE_RECIPE(5094, "hangman beach letter i", Make);
