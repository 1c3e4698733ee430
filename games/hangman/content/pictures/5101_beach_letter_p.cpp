// Beach's letter button P in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 15);
}

}  // namespace

VARARU_PICTURE_RECIPE(5101, "hangman beach letter p", Make);
