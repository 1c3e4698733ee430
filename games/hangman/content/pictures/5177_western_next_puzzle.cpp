// Western's next-puzzle button, four states.

#include "games/hangman/content/pictures/hangman_art.h"

namespace {

void Make(PictureMaker& maker) {
  hangart::WordButton(maker, hangart::kWestern, "Next Puzzle", 151, 120, 151, 120);
}

}  // namespace

VARARU_PICTURE_RECIPE(5177, "hangman western next puzzle", Make);
