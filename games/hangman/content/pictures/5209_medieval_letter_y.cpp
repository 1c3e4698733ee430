// Medieval's letter button Y in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 24);
}

}  // namespace

VARARU_PICTURE_RECIPE(5209, "hangman medieval letter y", Make);
