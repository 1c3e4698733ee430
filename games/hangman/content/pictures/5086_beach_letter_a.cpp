// Beach's letter button A in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(5086, "hangman beach letter a", Make);
