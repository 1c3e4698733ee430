// Beach's letter button Q in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 16);
}

}  // namespace

VARARU_PICTURE_RECIPE(5102, "hangman beach letter q", Make);
