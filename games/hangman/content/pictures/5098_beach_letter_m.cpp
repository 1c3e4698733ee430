// Beach's letter button M in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 12);
}

}  // namespace

VARARU_PICTURE_RECIPE(5098, "hangman beach letter m", Make);
