// Medieval's letter button A in its four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::LetterButton(maker, hangart::kMedieval, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(5185, "hangman medieval letter a", Make);
