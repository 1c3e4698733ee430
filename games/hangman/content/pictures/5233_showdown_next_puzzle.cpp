// Showdown's next-puzzle button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kShowdown, "Next Puzzle", 0, 0, 334, 436);
}

}  // namespace

VARARU_PICTURE_RECIPE(5233, "hangman showdown next puzzle", Make);
