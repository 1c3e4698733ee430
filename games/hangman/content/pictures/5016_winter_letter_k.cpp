// Winter's letter button K in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kWinter, 10);
}

}  // namespace

VARARU_PICTURE_RECIPE(5016, "hangman winter letter k", Make);
