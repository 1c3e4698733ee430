// The solve dialog's Solve button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kShowdown, "Solve", 0, 0, 262, 402);
}

}  // namespace

VARARU_PICTURE_RECIPE(5244, "hangman showdown solve button", Make);
