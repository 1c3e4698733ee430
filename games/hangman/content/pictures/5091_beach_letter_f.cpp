// Beach's letter button F in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 5);
}

}  // namespace

VARARU_PICTURE_RECIPE(5091, "hangman beach letter f", Make);
