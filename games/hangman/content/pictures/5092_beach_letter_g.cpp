// Beach's letter button G in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 6);
}

}  // namespace

VARARU_PICTURE_RECIPE(5092, "hangman beach letter g", Make);
