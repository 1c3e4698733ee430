// Beach's letter button K in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kBeach, 10);
}

}  // namespace

VARARU_PICTURE_RECIPE(5096, "hangman beach letter k", Make);
