// Medieval's letter button U in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 20);
}

}  // namespace

VARARU_PICTURE_RECIPE(5205, "hangman medieval letter u", Make);
