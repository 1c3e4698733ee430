// Beach's letter button U in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 20);
}

}  // namespace

VARARU_PICTURE_RECIPE(5106, "hangman beach letter u", Make);
