// Winter's letter button Z in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 25);
}

}  // namespace

VARARU_PICTURE_RECIPE(5031, "hangman winter letter z", Make);
