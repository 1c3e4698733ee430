// Winter's letter button Y in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 24);
}

}  // namespace

VARARU_PICTURE_RECIPE(5030, "hangman winter letter y", Make);
