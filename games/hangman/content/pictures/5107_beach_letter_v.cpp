// Beach's letter button V in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 21);
}

}  // namespace

VARARU_PICTURE_RECIPE(5107, "hangman beach letter v", Make);
