// Beach's letter button X in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 23);
}

}  // namespace

VARARU_PICTURE_RECIPE(5109, "hangman beach letter x", Make);
