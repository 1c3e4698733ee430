// Beach's letter button W in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 22);
}

}  // namespace

VARARU_PICTURE_RECIPE(5108, "hangman beach letter w", Make);
