// Beach's letter button Y in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 24);
}

}  // namespace

VARARU_PICTURE_RECIPE(5110, "hangman beach letter y", Make);
