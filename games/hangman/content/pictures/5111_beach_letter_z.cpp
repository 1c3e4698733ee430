// Beach's letter button Z in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 25);
}

}  // namespace

VARARU_PICTURE_RECIPE(5111, "hangman beach letter z", Make);
