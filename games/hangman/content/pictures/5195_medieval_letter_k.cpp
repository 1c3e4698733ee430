// Medieval's letter button K in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 10);
}

}  // namespace

VARARU_PICTURE_RECIPE(5195, "hangman medieval letter k", Make);
