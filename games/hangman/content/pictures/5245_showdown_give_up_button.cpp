// The solve dialog's Give Up button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kShowdown, "Give Up", 0, 0, 406, 402);
}

}  // namespace

VARARU_PICTURE_RECIPE(5245, "hangman showdown give up button", Make);
