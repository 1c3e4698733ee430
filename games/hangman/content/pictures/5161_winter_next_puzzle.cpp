// Winter's next-puzzle button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kWinter, "Next Puzzle", 147, 114, 255, 330);
}

}  // namespace

VARARU_PICTURE_RECIPE(5161, "hangman winter next puzzle", Make);
