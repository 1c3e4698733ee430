// Winter's letter button P in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 15);
}

}  // namespace

VARARU_PICTURE_RECIPE(5021, "hangman winter letter p", Make);
