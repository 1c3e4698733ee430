// Winter's letter button Q in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 16);
}

}  // namespace

VARARU_PICTURE_RECIPE(5022, "hangman winter letter q", Make);
