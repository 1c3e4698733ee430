// Medieval's letter button V in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 21);
}

}  // namespace

VARARU_PICTURE_RECIPE(5206, "hangman medieval letter v", Make);
